#pragma once

#include "manager/dbstorage/ArchiveFile.h"
#include "manager/dbstorage/GlobalContainer.h"
#include "manager/dbstorage/StorageErrors.h"
#include "shared/foundation/dates/DateTimeCore.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Dbstorage {

// What an archive header said.
struct TArchiveInformation
{
    std::string Signature;
    // Local time of the writer.
    Velmocommons::TDateTime Created = 0;
};

// What to do with the duplicates of an object: Action 0 nothing, 1 refuse, 2 delete them, 3
// overwrite them; Scope 1 looks only at the records listed in the type's directory.
struct TDuplicatePolicy
{
    std::int32_t Action = 0;
    std::int32_t Scope = 0;
};

// A look-up through a column index: the key in Parameters, the result column described, its
// values the ids found.
struct TStorageQuery
{
    std::vector<std::string> Parameters;
    std::vector<std::string> ColumnIds;
    std::vector<std::string> ColumnAliases;
    std::vector<std::string> ColumnTypes;
    std::vector<std::string> Values;
};

// The in-memory engine of the predecessor's file database: one container per object type, and its
// archives, which carry the containers in one stream:
//
//   14 bytes  the archive signature (the version that wrote it)
//    8 bytes  the creation time, a TDateTime as an IEEE double, little-endian
//   ...       a derived storage's own block, then one data file section per container that has a
//             file name and that the signature's version holds, in container order
//
// An archive may come wrapped in a zip file of one entry. The derived storage names the versions.
// One thread; no locking.
class TDBStorageCore
{
public:
    static constexpr std::size_t SignatureSize = 14;
    static constexpr std::size_t ArchiveHeaderSize = SignatureSize + 8;

    TDBStorageCore();
    TDBStorageCore(const TDBStorageCore&) = delete;
    TDBStorageCore& operator=(const TDBStorageCore&) = delete;
    virtual ~TDBStorageCore();

    // Written at the start of every section and archive; both matter only for writing.
    const std::string& DataVersionTag() const { return FDataVersionTag; }
    void SetDataVersionTag(std::string tag) { FDataVersionTag = std::move(tag); }
    const std::string& ArchiveSignature() const { return FArchiveSignature; }
    void SetArchiveSignature(std::string signature) { FArchiveSignature = std::move(signature); }

    std::uint32_t GetContainerCount() const { return static_cast<std::uint32_t>(FContainers.size()); }
    TGlobalContainer* GetContainer(std::uint32_t position) const { return FContainers[position].get(); }
    // The container of the type when there is one already (the other arguments are then ignored).
    TGlobalContainer* AddContainer(std::uint32_t typeId, std::string sinceVersion, std::string fileName,
                                   bool hasDirectory, std::uint32_t directoryTypeId,
                                   const TColumnSet& columns = {});
    TGlobalContainer* FindContainer(std::uint32_t typeId) const { return FContainerIndex.Get(typeId); }

    // EStorageError ERROR_DBQUERY_FAILED for a type without a container.
    void ClearContainer(std::uint32_t typeId);
    bool ObjectExists(std::uint32_t typeId, std::uint32_t id) const;
    std::uint32_t GetObjectCount(std::uint32_t typeId) const;
    void ClearAllContainers();

    // The plain archive; the file written zipped or plain, replacing the old one.
    virtual void WriteArchive(Datacore::TStreamWriter& stream) const;
    void SaveArchiveToFile(const std::filesystem::path& path, bool zip) const;

    // The header of the archive's bytes; ECorruptedStorage for a short or unknown one. The stream
    // stops just behind the header.
    virtual void ReadArchiveHeader(Datacore::TStreamReader& stream, TArchiveInformation& information);
    // The header of a file, plain or zipped; no container changes.
    void ReadArchiveInformation(const std::filesystem::path& path, TArchiveInformation& information);
    // What the archives read may hold.
    TArchiveLimits Limits;
    // Replaces every container that has a file name by the archive's, then AfterArchiveRead. A
    // refusal (ECorruptedStorage, an empty archive among them) leaves every container as it was.
    void ReadArchive(Datacore::TStreamReader& stream);
    // The archive read from the file in pieces; EStorageTooLarge for one beyond the limits,
    // before the bytes or records beyond them are read.
    void LoadArchiveFromFile(const std::filesystem::path& path);
    // The same walk and refusals, but every record goes to the sink once read and checked, and the
    // containers keep only what their headers said; no AfterArchiveRead. Records handed over before
    // a refusal are the sink's to drop.
    void PassArchiveFromFile(const std::filesystem::path& path, const TRecordSink& sink);

    // Whether the storage reads archives of this signature.
    virtual bool IsKnownArchiveSignature(std::string_view signature) const = 0;
    // Whether data of the version (an archive's signature, empty for a container's own file) holds
    // a container that first appeared in sinceVersion.
    virtual bool IsContainerInVersion(std::string_view sinceVersion, std::string_view version) const = 0;

    [[noreturn]] static void RaiseCorrupted();

    // Object trees on the flat records (StorageObjectTrees.cpp). A sub-object's id lives in its
    // owner's property at the sub-object's link column; a list's items hold the owner's id at the
    // list's link column and, when it has one, the owner's type id at its parent-type column. A
    // referential object is never inserted, saved or deleted with its owner. A type without a
    // container is EStorageError ERROR_DBQUERY_FAILED; nothing done before a failure is undone.
    void InsertObject(Datacore::TBasicDataObject& object);
    // A new record of the object's values under the next id, which the object takes.
    void InsertRecord(Datacore::TBasicDataObject& object);
    // The tree filled from the records; an id not stored leaves the object as it is.
    void LoadObject(Datacore::TBasicDataObject& object);
    // ERROR_OBJECT_DOESNT_EXIST for an id not stored (nothing for a referential object).
    void LoadRecord(Datacore::TBasicDataObject& object);
    // The list items marked inserted are inserted, deleted deleted and modified saved.
    void SaveObject(Datacore::TBasicDataObject& object);
    // The saved columns copied into the record, its indices kept true; ERROR_OBJECT_DOESNT_EXIST
    // for an id not stored.
    void UpdateRecord(Datacore::TBasicDataObject& object);
    void DeleteObject(Datacore::TBasicDataObject& object);
    // The stored record with its whole tree; nothing for an id not stored.
    void DeleteById(std::uint32_t typeId, std::uint32_t id);
    // A directory entry for the object when asked and its type keeps a directory.
    void AddDirectoryEntry(const Datacore::TBasicDataObject& object, bool add);
    // The records the type's directory lists, with their entries; without a directory every record.
    void ClearDirectoryObjects(std::uint32_t typeId);
    // The ids of the object's duplicates; with Action 1 ERROR_DUPLICATED_OBJECT at the first one.
    void FindDuplicates(const Datacore::TBasicDataObject& object, const TDuplicatePolicy& policy,
                        std::vector<std::uint32_t>& ids);
    // Deletes (Action 2) or overwrites (Action 3) the duplicates; the first overwritten id, else 0.
    std::uint32_t ResolveDuplicates(const Datacore::TBasicDataObject& object, const TDuplicatePolicy* policy);
    static void AddResultColumn(TStorageQuery& query, std::uint32_t columnId, std::int32_t typeCode,
                                const std::string& alias);
    // The ids of the type's records whose indexed column holds the first parameter, in index order;
    // ERROR_INVALID_REQUEST without parameters.
    void SelectIdsByIndex(TStorageQuery& query, std::uint32_t typeId, std::uint32_t columnId,
                          std::uint32_t indexColumnId);

protected:
    // Run once a whole archive has been read.
    virtual void AfterArchiveRead(const TArchiveInformation& information);
    void WriteArchiveHeader(Datacore::TStreamWriter& stream) const;
    void WriteContainers(Datacore::TStreamWriter& stream) const;
    TGlobalContainer& ContainerOf(std::uint32_t typeId) const;

private:
    using TContainerList = std::vector<std::unique_ptr<TGlobalContainer>>;

    TContainerList CloneContainers() const;
    // The header, then the sections of the containers that have a file name, into them or the sink.
    TArchiveInformation ReadSections(Datacore::TStreamReader& stream, const TContainerList& containers,
                                     const TRecordSink* sink);
    void ReplaceContainers(TContainerList clones);

    std::string FDataVersionTag;
    std::string FArchiveSignature;
    TContainerList FContainers;
    TSimpleIndex<TGlobalContainer> FContainerIndex;
};

} // namespace Dbstorage
