/*
 * Hands each archive, restore and import call to a TDatabaseStorage built for that call alone,
 * once the server is known to be initialized, with the server's progress events wired to it.
 */
#include "server/framework/dispatch/VelmoServer.h"

namespace Velmoserver {

namespace {

TDatabaseStorage::TProgress Forwarded(const TVelmoServer::TProgressEvent& event, TVelmoServer* sender)
{
    if (!event) {
        return {};
    }
    // The event is captured by reference, so the callback must not outlive the server holding it;
    // abort is passed on by reference too, so the handler can set it.
    return [&event, sender](std::uint64_t done, std::uint64_t total, bool& abort) {
        event(sender, done, total, abort);
    };
}

} // namespace

TDatabaseStorage TVelmoServer::Storage()
{
    if (!FInitialized) {
        RaiseNotInitialized();
    }
    TDatabaseStorage storage(*this);
    // Unlike restore and import, archive progress arrives with a null sender, which its handler
    // must not dereference.
    storage.OnArchiveProgress = Forwarded(OnArchiveProgress, nullptr);
    storage.OnRestoreProgress = Forwarded(OnRestoreProgress, this);
    storage.OnImportProgress = Forwarded(OnImportProgress, this);
    return storage;
}

void TVelmoServer::WriteArchive(std::ostream& stream, bool compress)
{
    Storage().WriteArchive(stream, compress);
}

void TVelmoServer::WriteArchiveToFile(const std::filesystem::path& path, bool compress)
{
    Storage().WriteArchiveToFile(path, compress);
}

void TVelmoServer::ReadArchive(std::istream& stream)
{
    Storage().ReadArchive(stream);
}

void TVelmoServer::ReadArchiveFromFile(const std::filesystem::path& path)
{
    Storage().ReadArchiveFromFile(path);
}

void TVelmoServer::ImportObjectList(const TBulkImportStorage& storage)
{
    Storage().ImportObjectList(storage);
}

void TVelmoServer::ImportCsvTable(std::uint32_t typeId, std::istream& stream)
{
    Storage().ImportCsvTable(typeId, stream);
}

bool TVelmoServer::IsTableSkippedInArchive(std::uint32_t tableId) const
{
    // Extensions can only add skipped tables; one the lifecycle already skips is never put to
    // them.
    return TDatabaseLifecycle::IsTableSkippedInArchive(tableId) ||
           FExtensions.SkipTableFromBackup(static_cast<std::int32_t>(tableId));
}

} // namespace Velmoserver
