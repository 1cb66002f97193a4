#pragma once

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
    // Replaces every container that has a file name by the archive's, then AfterArchiveRead. A
    // refusal (ECorruptedStorage, an empty archive among them) leaves every container as it was.
    void ReadArchive(std::string_view bytes);
    void LoadArchiveFromFile(const std::filesystem::path& path);

    // Whether the storage reads archives of this signature.
    virtual bool IsKnownArchiveSignature(std::string_view signature) const = 0;
    // Whether data of the version (an archive's signature, empty for a container's own file) holds
    // a container that first appeared in sinceVersion.
    virtual bool IsContainerInVersion(std::string_view sinceVersion, std::string_view version) const = 0;

    [[noreturn]] static void RaiseCorrupted();

protected:
    // Run once a whole archive has been read.
    virtual void AfterArchiveRead(const TArchiveInformation& information);
    void WriteArchiveHeader(Datacore::TStreamWriter& stream) const;
    void WriteContainers(Datacore::TStreamWriter& stream) const;
    TGlobalContainer& ContainerOf(std::uint32_t typeId) const;

private:
    using TContainerList = std::vector<std::unique_ptr<TGlobalContainer>>;

    TContainerList CloneContainers() const;
    void ReplaceContainers(TContainerList clones);

    std::string FDataVersionTag;
    std::string FArchiveSignature;
    TContainerList FContainers;
    TSimpleIndex<TGlobalContainer> FContainerIndex;
};

} // namespace Dbstorage
