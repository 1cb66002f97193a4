#pragma once

#include "manager/dbstorage/StorageIndex.h"
#include "shared/datacore/objects/BasicDataObject.h"
#include "shared/datacore/objects/LargeSet.h"
#include "shared/datacore/wire/BinaryStream.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Dbstorage {

class TDBStorageCore;

using TDataObjectsMultiIndex = TMultiIndex<Datacore::TBasicDataObject>;
using TColumnSet = Datacore::TLargeSet<unsigned int, 0, 4096>;

// Takes each record read, instead of the container.
using TRecordSink = std::function<void(std::unique_ptr<Datacore::TBasicDataObject>)>;

// The records an archive may still bring, of the Limit it may hold in all.
struct TRecordBudget
{
    std::uint64_t Limit = 0;
    std::uint64_t Left = 0;
};

// What the last header read said of a container's data.
struct TContainerInformation
{
    std::string Tag;
    std::uint32_t Count = 0;
    std::uint32_t LastId = 0;
};

// The records of one object type of the predecessor's file database, as one data file holds them:
// flat data objects (each with its own properties only), an index by id and indices by the values
// of link columns. It reads and writes the data file form:
//
//   10 bytes  the data-version tag of the writer (one the data-object factory knows)
//    4 bytes  the record count, unsigned, little-endian
//    4 bytes  the last id handed out, unsigned, little-endian, at most MaxIndexKey
//   records   each in the data core's object stream form of that tag: the id, then the properties
//
// Records carry no length, so a reader walks them by the type's properties. Every refusal of the
// form is Velmoserver::ECorruptedStorage; a record of a type the factory cannot make (the abstract
// document levels) is one.
class TGlobalContainer
{
public:
    static constexpr std::size_t HeaderSize = 18;
    static constexpr std::size_t TagSize = 10;

    TGlobalContainer(std::uint32_t typeId, TDBStorageCore* owner, std::string sinceVersion);
    TGlobalContainer(const TGlobalContainer&) = delete;
    TGlobalContainer& operator=(const TGlobalContainer&) = delete;
    ~TGlobalContainer();

    std::uint32_t TypeId() const { return FTypeId; }
    TDBStorageCore* Owner() const { return FOwner; }
    const std::string& SinceVersion() const { return FSinceVersion; }
    // "Data/customers.dat"; empty for a container in no file or archive.
    const std::string& FileName() const { return FFileName; }
    void SetFileName(std::string fileName) { FFileName = std::move(fileName); }
    bool HasDirectory() const { return FHasDirectory; }
    std::uint32_t DirectoryTypeId() const { return FDirectoryTypeId; }
    void SetDirectory(bool hasDirectory, std::uint32_t directoryTypeId);
    const TColumnSet& Columns() const { return FColumns; }
    void SetColumns(const TColumnSet& columns) { FColumns.Assign(columns); }
    std::uint32_t LastId() const { return FLastId; }

    std::uint32_t GetCount() const { return static_cast<std::uint32_t>(FObjects.size()); }
    Datacore::TBasicDataObject* GetObject(std::uint32_t position) const { return FObjects[position].get(); }
    Datacore::TBasicDataObject* GetObjectById(std::uint32_t id) const { return FIdIndex.Get(id); }
    // LastId + 1; nothing changes.
    std::uint32_t GetNextId() const { return FLastId + 1; }

    void WriteHeader(Datacore::TStreamWriter& stream) const;
    void WriteObjects(Datacore::TStreamWriter& stream) const;
    void WriteToStream(Datacore::TStreamWriter& stream) const;
    // Reads a header and its records when the owner says that data of the version holds this
    // container; otherwise the stream does not move. An empty stream leaves the container as it is.
    // With a budget, a header announcing more records than it has left is refused
    // (EStorageTooLarge) before a record is read. With a sink each record goes there once read and
    // checked (its indexed values too), and the container keeps only the header's information.
    void ReadFromStream(Datacore::TStreamReader& stream, std::string_view version, TRecordBudget* budget = nullptr,
                        const TRecordSink* sink = nullptr);
    const TContainerInformation& GetInformation() const { return FInformation; }

    // The container's own file under the folder; a missing file changes nothing.
    void SaveToFile(const std::filesystem::path& folder) const;
    void LoadFromFile(const std::filesystem::path& folder);
    // Records from CSV text (a UTF-8 mark, then a record per line, "," between values): with new
    // ids the values fill the properties from the first, else the first value is the record's id.
    void LoadFromResource(std::string_view bytes, bool assignNewIds);

    // Takes the record under the next id; a record of another type is left to the caller.
    void Insert(std::unique_ptr<Datacore::TBasicDataObject> record);
    void DeleteAt(std::uint32_t position);
    // A record taken from this container.
    void Delete(Datacore::TBasicDataObject* record);
    void Clear();

    void AddIndex(std::int32_t columnId);
    TDataObjectsMultiIndex* FindIndex(std::int32_t columnId) const;
    std::uint32_t GetIndexCount() const { return static_cast<std::uint32_t>(FIndices.size()); }
    TDataObjectsMultiIndex* GetIndex(std::uint32_t position) const { return FIndices[position].get(); }
    // By the record's current values: a caller changing an indexed value unindexes first.
    void IndexObject(Datacore::TBasicDataObject& record);
    void UnindexObject(Datacore::TBasicDataObject& record);
    const TSimpleIndex<Datacore::TBasicDataObject>& GetIdIndex() const { return FIdIndex; }

    [[noreturn]] static void RaiseCorrupted();

private:
    // False for an empty stream, which leaves the container as it is.
    bool ReadHeader(Datacore::TStreamReader& stream, TContainerInformation& information, TRecordBudget* budget);
    void ReadObjects(Datacore::TStreamReader& stream, const TContainerInformation& information,
                     const TRecordSink* sink);
    // ECorruptedStorage for a value of an indexed column that no index could take.
    void CheckIndexKeys(const Datacore::TBasicDataObject& record) const;
    void RemoveRecordAt(std::size_t position);
    void AppendRead(std::unique_ptr<Datacore::TBasicDataObject> record);

    TDBStorageCore* FOwner;
    std::uint32_t FTypeId;
    std::string FFileName;
    std::string FSinceVersion;
    TContainerInformation FInformation;
    std::uint32_t FLastId = 0;
    bool FHasDirectory = false;
    std::uint32_t FDirectoryTypeId = 0;
    TColumnSet FColumns;
    std::vector<std::unique_ptr<Datacore::TBasicDataObject>> FObjects;
    std::vector<std::unique_ptr<TDataObjectsMultiIndex>> FIndices;
    TSimpleIndex<Datacore::TBasicDataObject> FIdIndex;
};

} // namespace Dbstorage
