/*
 * Keeps the containers of the storage and moves them to and from archives. Writing puts out the
 * header and then a section for each container with a file name; ReadSections walks the same
 * containers in the same order, so that order is part of the format. ReadArchive fills empty
 * clones and swaps them in only after the whole stream has been read, while PassArchiveFromFile
 * hands the records to a sink instead. FContainers owns the containers and FContainerIndex points
 * to them by type, so the two must change together.
 */
#include "manager/dbstorage/DBStorageCore.h"

#include "manager/dbstorage/ArchiveFile.h"
#include "server/framework/backup/ArchiveZip.h"
#include "server/framework/backup/StorageErrors.h"
#include "shared/foundation/dates/DateUtils.h"

#include <algorithm>
#include <bit>
#include <fstream>

namespace Dbstorage {

namespace {

void WriteFile(const std::filesystem::path& path, const std::string& bytes)
{
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // A failed open or write leaves the stream failed, so this one test covers them as well as the
    // flush.
    if (!file.flush()) {
        throw Velmocommons::EFileError("Nie można zapisać pliku " + path.string() + ".");
    }
}

// An archive is read this many bytes at a time.
constexpr std::size_t ReadWindowBytes = 1 << 20;

// The function holds a reference to the source, so the source must outlive the reader; the callers
// declare it first.
Datacore::TStreamSource SourceOf(TArchiveFileSource& source)
{
    return [&source](char* buffer, std::size_t size) { return source.Read(buffer, size); };
}

} // namespace

TDBStorageCore::TDBStorageCore() = default;

TDBStorageCore::~TDBStorageCore() = default;

void TDBStorageCore::RaiseCorrupted()
{
    throw Velmoserver::ECorruptedStorage();
}

TGlobalContainer* TDBStorageCore::AddContainer(std::uint32_t typeId, std::string sinceVersion,
                                               std::string fileName, bool hasDirectory,
                                               std::uint32_t directoryTypeId, const TColumnSet& columns)
{
    if (TGlobalContainer* existing = FindContainer(typeId)) {
        return existing;
    }
    auto container = std::make_unique<TGlobalContainer>(typeId, this, std::move(sinceVersion));
    container->SetFileName(std::move(fileName));
    container->SetDirectory(hasDirectory, directoryTypeId);
    container->SetColumns(columns);
    // The index keeps the raw pointer, which stays valid when ownership moves into the list on the
    // next line.
    FContainerIndex.Set(typeId, container.get());
    return FContainers.emplace_back(std::move(container)).get();
}

TGlobalContainer& TDBStorageCore::ContainerOf(std::uint32_t typeId) const
{
    TGlobalContainer* container = FindContainer(typeId);
    if (container == nullptr) {
        throw EStorageError(Protocol::ERROR_DBQUERY_FAILED);
    }
    return *container;
}

void TDBStorageCore::ClearContainer(std::uint32_t typeId)
{
    ContainerOf(typeId).Clear();
}

bool TDBStorageCore::ObjectExists(std::uint32_t typeId, std::uint32_t id) const
{
    return ContainerOf(typeId).GetObjectById(id) != nullptr;
}

std::uint32_t TDBStorageCore::GetObjectCount(std::uint32_t typeId) const
{
    return ContainerOf(typeId).GetCount();
}

void TDBStorageCore::ClearAllContainers()
{
    for (const auto& container : FContainers) {
        container->Clear();
    }
}

void TDBStorageCore::WriteArchiveHeader(Datacore::TStreamWriter& stream) const
{
    stream.WriteBytes(FArchiveSignature);
    stream.WriteDouble(Velmocommons::Now());
}

void TDBStorageCore::WriteContainers(Datacore::TStreamWriter& stream) const
{
    for (const auto& container : FContainers) {
        // A container without a file name lives in memory only; reading skips it by the same test,
        // which keeps the sections aligned.
        if (!container->FileName().empty()) {
            container->WriteToStream(stream);
        }
    }
}

void TDBStorageCore::WriteArchive(Datacore::TStreamWriter& stream) const
{
    WriteArchiveHeader(stream);
    WriteContainers(stream);
}

void TDBStorageCore::SaveArchiveToFile(const std::filesystem::path& path, bool zip) const
{
    // The whole plain archive is built in memory before a file is touched, so a failure while
    // building it leaves the old file as it was.
    std::string bytes;
    Datacore::TStreamWriter stream(bytes);
    WriteArchive(stream);
    if (!zip) {
        WriteFile(path, bytes);
        return;
    }
    // Zipping works from a file, so the plain bytes first go beside the target: "a.dat" uses
    // "a.dat.plain". That file is removed whether the zipping succeeds or throws.
    const std::filesystem::path plain = path.string() + ".plain";
    WriteFile(plain, bytes);
    try {
        Velmoserver::ZipArchiveFile(plain, path);
    } catch (...) {
        std::filesystem::remove(plain);
        throw;
    }
    std::filesystem::remove(plain);
}

void TDBStorageCore::ReadArchiveHeader(Datacore::TStreamReader& stream, TArchiveInformation& information)
{
    information = {};
    // The header takes 14 + 8 = 22 bytes; the length is checked before either part is read.
    if (stream.Remaining() < ArchiveHeaderSize) {
        RaiseCorrupted();
    }
    const std::string signature(stream.ReadBytes(SignatureSize));
    if (!IsKnownArchiveSignature(signature)) {
        RaiseCorrupted();
    }
    information.Signature = signature;
    information.Created = stream.ReadDouble();
}

void TDBStorageCore::ReadArchiveInformation(const std::filesystem::path& path, TArchiveInformation& information)
{
    TArchiveFileSource source(path, Limits.MaxBytes);
    // A window of the header's size is enough, as nothing behind the header is read.
    Datacore::TStreamReader stream(SourceOf(source), source.Size(), ArchiveHeaderSize);
    ReadArchiveHeader(stream, information);
}

// Makes empty containers with the set-up of the named ones: file name, directory, columns and
// indices. No records are copied, and a new setting of a container that reading relies on must be
// copied here too.
TDBStorageCore::TContainerList TDBStorageCore::CloneContainers() const
{
    TContainerList clones;
    for (const auto& container : FContainers) {
        if (container->FileName().empty()) {
            continue;
        }
        auto clone = std::make_unique<TGlobalContainer>(container->TypeId(), container->Owner(),
                                                        container->SinceVersion());
        clone->SetFileName(container->FileName());
        clone->SetDirectory(container->HasDirectory(), container->DirectoryTypeId());
        clone->SetColumns(container->Columns());
        for (std::uint32_t i = 0; i < container->GetIndexCount(); ++i) {
            clone->AddIndex(container->GetIndex(i)->GetKeyColumn());
        }
        clones.push_back(std::move(clone));
    }
    return clones;
}

void TDBStorageCore::ReplaceContainers(TContainerList clones)
{
    auto clone = clones.begin();
    for (auto& container : FContainers) {
        // Clones exist only for named containers, in list order, so the iterator advances only on
        // those. With A named, B unnamed and C named, the two clones replace A and C, and B stays.
        if (!container->FileName().empty() && clone != clones.end()) {
            container = std::move(*clone++);
            // The assignment has destroyed the old container, so the index must be pointed at the
            // new one. Pointers obtained earlier from GetContainer or FindContainer are no longer
            // valid for it.
            FContainerIndex.Set(container->TypeId(), container.get());
        }
    }
}

TArchiveInformation TDBStorageCore::ReadSections(Datacore::TStreamReader& stream, const TContainerList& containers,
                                                 const TRecordSink* sink)
{
    // An empty file holds no archive: taken as one, it would empty the storage and then the
    // database it is imported into.
    if (stream.Remaining() == 0) {
        RaiseCorrupted();
    }
    TArchiveInformation information;
    ReadArchiveHeader(stream, information);
    // One budget is passed to all the sections, so the limit holds for the archive as a whole and
    // not for each container.
    TRecordBudget records{Limits.MaxRecords, Limits.MaxRecords};
    for (const auto& container : containers) {
        if (!container->FileName().empty()) {
            container->ReadFromStream(stream, information.Signature, &records, sink);
        }
    }
    // Whatever follows the sections is read too, so that a zipped archive's check is made.
    while (stream.Remaining() > 0) {
        // The last piece is cut to what remains: 2.5 MiB is read as 1, 1 and 0.5 MiB.
        stream.ReadBytes(std::min(stream.Remaining(), ReadWindowBytes));
    }
    return information;
}

void TDBStorageCore::ReadArchive(Datacore::TStreamReader& stream)
{
    TContainerList clones = CloneContainers();
    // Any refusal is thrown here, while only the clones have changed; they are dropped and the
    // storage keeps its records.
    const TArchiveInformation information = ReadSections(stream, clones, nullptr);
    ReplaceContainers(std::move(clones));
    AfterArchiveRead(information);
}

void TDBStorageCore::LoadArchiveFromFile(const std::filesystem::path& path)
{
    TArchiveFileSource source(path, Limits.MaxBytes);
    Datacore::TStreamReader stream(SourceOf(source), source.Size(), ReadWindowBytes);
    ReadArchive(stream);
}

void TDBStorageCore::PassArchiveFromFile(const std::filesystem::path& path, const TRecordSink& sink)
{
    TArchiveFileSource source(path, Limits.MaxBytes);
    Datacore::TStreamReader stream(SourceOf(source), source.Size(), ReadWindowBytes);
    // The storage's own containers are passed, without clones, so what their headers say stays in
    // them even when a later section is refused.
    ReadSections(stream, FContainers, &sink);
}

// Does nothing by default; a derived storage overrides it for work that needs the new containers
// in place, which they are when ReadArchive calls it.
void TDBStorageCore::AfterArchiveRead(const TArchiveInformation&) {}

} // namespace Dbstorage
