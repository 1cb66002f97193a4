#include "server/framework/backup/DatabaseStorage.h"

#include "shared/datacore/objects/BasicDataObject.h"
#include "shared/datacore/objects/DataObjectFactory.h"
#include "shared/foundation/application/Exceptions.h"
#include "shared/foundation/files/FileDescriptor.h"
#include "shared/foundation/files/ZipUtils.h"
#include "server/framework/backup/ArchiveReader.h"
#include "server/framework/backup/ArchiveWriter.h"
#include "server/framework/backup/ArchiveZip.h"
#include "server/framework/backup/BackupStage.h"
#include "server/framework/backup/DatabaseCopy.h"
#include "server/framework/backup/DatabaseSwap.h"
#include "server/framework/backup/ReadAheadSource.h"
#include "server/framework/backup/StorageErrors.h"
#include "server/framework/db/DataGeneration.h"
#include "server/framework/db/DatabaseErrors.h"
#include "server/framework/db/DatabaseLifecycle.h"
#include "server/framework/db/Transaction.h"
#include "server/framework/schema/SchemaCatalogs.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <fstream>
#include <istream>
#include <limits>
#include <optional>
#include <ostream>
#include <vector>

namespace Velmoserver {

namespace {

constexpr std::size_t CopyBufferSize = 1 << 16;

std::ofstream OpenForWriting(const std::filesystem::path& path)
{
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (!file) {
        throw Velmocommons::EFileError("The file " + path.string() + " could not be opened for writing.");
    }
    return file;
}

std::ifstream OpenForReading(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        throw Velmocommons::EFileError("The file " + path.string() + " could not be opened.");
    }
    return file;
}

// The bytes reach the disk before the file takes the place of an older backup.
void SyncFile(const std::filesystem::path& path)
{
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    const bool synced = descriptor >= 0 && ::fsync(descriptor) == 0;
    if (descriptor >= 0) {
        ::close(descriptor);
    }
    if (!synced) {
        throw Velmocommons::EFileError("The file " + path.string() + " could not be written to the disk.");
    }
}

void CopyStream(std::istream& from, std::ostream& to)
{
    std::vector<char> buffer(CopyBufferSize);
    while (from) {
        from.read(buffer.data(), static_cast<std::streamsize>(buffer.size()));
        if (from.gcount() > 0 && !to.write(buffer.data(), from.gcount())) {
            throw Velmocommons::EFileError("The archive could not be written.");
        }
    }
    if (from.bad()) {
        throw Velmocommons::EFileError("The archive could not be read.");
    }
}

// The stream's bytes after the prefix already read from it.
TArchiveSource StreamSource(std::istream& stream, std::string prefix)
{
    return [&stream, prefix = std::move(prefix)](char* buffer, std::size_t size) mutable -> std::size_t {
        if (!prefix.empty()) {
            const std::size_t count = std::min(size, prefix.size());
            std::copy_n(prefix.data(), count, buffer);
            prefix.erase(0, count);
            return count;
        }
        stream.read(buffer, static_cast<std::streamsize>(size));
        if (stream.bad()) {
            throw Velmocommons::EFileError("The archive could not be read.");
        }
        return static_cast<std::size_t>(stream.gcount());
    };
}

// The first bytes of the stream, as many as it has of the zip signature's length.
std::string ReadSignature(std::istream& stream)
{
    std::array<char, 4> bytes{};
    stream.read(bytes.data(), bytes.size());
    if (stream.bad()) {
        throw Velmocommons::EFileError("The archive could not be read.");
    }
    return std::string(bytes.data(), static_cast<std::size_t>(stream.gcount()));
}

const TDBTable* FindTable(std::uint32_t id)
{
    const TTablesArray& tables = GetTablesArray();
    for (int n = 0; n < tables.GetEntryCount(); ++n) {
        if (tables.GetEntry(n)->Id == id) {
            return tables.GetEntry(n);
        }
    }
    return nullptr;
}

// A table that an archive holds: the kinds of its columns after the id, and its rows.
struct TArchivedTable
{
    const TDBTable* Table;
    std::vector<int> Columns;
    std::uint32_t RowCount = 0;
};

std::uint32_t CountRows(TSqliteConnection& connection, const std::string& table)
{
    const TSqliteStatement statement = connection.Prepare("SELECT COUNT(*) FROM " + table);
    if (sqlite3_step(statement.get()) != SQLITE_ROW) {
        throw EServerDatabaseError::FromSqlite(connection.LastError());
    }
    const sqlite3_int64 count = sqlite3_column_int64(statement.get(), 0);
    if (count > std::numeric_limits<std::uint32_t>::max()) {
        throw Velmocommons::Exception("The table " + table + " has more rows than an archive can hold.");
    }
    return static_cast<std::uint32_t>(count);
}

void WriteFileBytes(const std::filesystem::path& path, const std::string& bytes)
{
    std::ofstream file = OpenForWriting(path);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    file.close();
    if (!file) {
        throw Velmocommons::EFileError("The file " + path.string() + " could not be written.");
    }
}

int PageSize(TSqliteConnection& connection)
{
    const TSqliteStatement statement = connection.Prepare("PRAGMA page_size");
    if (sqlite3_step(statement.get()) != SQLITE_ROW) {
        throw EServerDatabaseError::FromSqlite(connection.LastError());
    }
    return sqlite3_column_int(statement.get(), 0);
}

// EAbort when the progress asks to stop.
void ReportProgress(const TDatabaseStorage::TProgress& progress, std::uint64_t done, std::uint64_t total)
{
    bool abort = false;
    if (progress) {
        progress(done, total, abort);
    }
    if (abort) {
        throw EAbort();
    }
}

} // namespace

void TDatabaseStorage::WriteArchive(std::ostream& stream, bool compress)
{
    if (!compress) {
        WritePlainArchive(stream);
        return;
    }
    const TStageLock lock(std::filesystem::temp_directory_path());
    const TStageFile zip(std::filesystem::temp_directory_path(), "archive");
    WriteCompressedArchive(zip.Path());
    std::ifstream file = OpenForReading(zip.Path());
    CopyStream(file, stream);
    if (!stream.flush()) {
        throw Velmocommons::EFileError("The archive could not be written.");
    }
}

void TDatabaseStorage::WriteArchiveToFile(const std::filesystem::path& path, bool compress)
{
    // Written beside its place, so that an unfinished archive never bears the name of a backup; what
    // a killed backup left there goes first.
    const std::filesystem::path folder = FolderOf(path);
    SweepStages(folder);
    const TStageLock lock(folder);
    TStageFile result(folder, path.filename().string());
    if (compress) {
        WriteCompressedArchive(result.Path());
    } else {
        std::ofstream file = OpenForWriting(result.Path());
        WritePlainArchive(file);
        file.close();
        if (!file) {
            throw Velmocommons::EFileError("The archive could not be written.");
        }
    }
    SyncFile(result.Path());
    result.RenameTo(path);
}

void TDatabaseStorage::WriteCompressedArchive(const std::filesystem::path& zipFile)
{
    const TStageFile plain(zipFile.parent_path(), "plain");
    {
        std::ofstream file = OpenForWriting(plain.Path());
        WritePlainArchive(file);
        file.close();
        if (!file) {
            throw Velmocommons::EFileError("The archive could not be written.");
        }
    }
    ZipArchiveFile(plain.Path(), zipFile);
}

void TDatabaseStorage::WritePlainArchive(std::ostream& stream)
{
    const std::unique_ptr<TSqliteConnection> connection = FDatabase.OpenConnection();
    // A read transaction: every read below sees the database as it was at the first one, while
    // requests go on writing.
    connection->Execute("BEGIN DEFERRED TRANSACTION");
    TArchiveHeader header;
    if (!FDatabase.ReadDatabaseVersions(*connection, header.CoreVersion, header.CustomVersion)) {
        FDatabase.RaiseUnableToDetermineVersion();
    }
    const TTablesArray& tables = GetTablesArray();
    std::vector<TArchivedTable> archived;
    for (int n = 0; n < tables.GetEntryCount(); ++n) {
        const TDBTable* table = tables.GetEntry(n);
        if (table->Name.empty() || FDatabase.IsTableSkippedInArchive(table->Id)) {
            continue;
        }
        const TDBObject* type = GetObjectsArray().FindObjectOfTable(table->Id);
        const std::unique_ptr<Datacore::TBasicDataObject> object =
            type == nullptr ? nullptr : Datacore::CreateDataObject(type->Id, false);
        if (!object) {
            FDatabase.LogWarning(
                "The table " + table->Name + " has no data object type; it is left out of the archive.", {});
            continue;
        }
        // The columns that the reader takes the archive's versions to hold.
        archived.push_back({table, ArchivedColumns(*object, ArchivedTag(table->Core, header)),
                            CountRows(*connection, table->Name)});
        header.TotalRows += archived.back().RowCount;
    }
    header.TableCount = static_cast<std::uint32_t>(archived.size());

    TArchiveWriter writer(stream);
    WriteArchiveHeader(writer, header);
    std::uint64_t done = 0;
    for (const TArchivedTable& table : archived) {
        WriteArchiveSection(
            writer,
            {table.Table->Id, table.Table->Core ? header.CoreVersion : header.CustomVersion, table.RowCount});
        WriteArchiveRows(writer, *connection, table.Table->Name, table.Columns, table.RowCount,
                         RestoreLimits.MaxValueBytes,
                         [&] { ReportProgress(OnArchiveProgress, ++done, header.TotalRows); });
    }
    writer.FinishWithDigest();
    connection->Execute("COMMIT TRANSACTION");
}

void TDatabaseStorage::ReadArchive(std::istream& stream)
{
    std::string signature = ReadSignature(stream);
    if (!Velmocommons::IsZipStream(signature)) {
        TArchiveReader reader(StreamSource(stream, std::move(signature)));
        RestoreArchive(reader);
        return;
    }
    // A zip file is read from its end; the stream becomes a file first.
    const TStageLock lock(std::filesystem::temp_directory_path());
    const TStageFile zip(std::filesystem::temp_directory_path(), "archive");
    {
        std::ofstream file = OpenForWriting(zip.Path());
        file.write(signature.data(), static_cast<std::streamsize>(signature.size()));
        CopyStream(stream, file);
        file.close();
        if (!file) {
            throw Velmocommons::EFileError("The archive could not be read.");
        }
    }
    ReadArchiveFromFile(zip.Path());
}

void TDatabaseStorage::ReadArchiveFromFile(const std::filesystem::path& path)
{
    std::ifstream file = OpenForReading(path);
    std::string signature = ReadSignature(file);
    if (!Velmocommons::IsZipStream(signature)) {
        TArchiveReader reader(StreamSource(file, std::move(signature)));
        RestoreArchive(reader);
        return;
    }
    file.close();
    TZipArchiveSource zip(path);
    // Inflated on a thread of its own while the rows before go in.
    TReadAheadSource inflated([&zip](char* buffer, std::size_t size) { return zip.Read(buffer, size); });
    TArchiveReader reader(
        [&inflated](char* buffer, std::size_t size) { return inflated.Read(buffer, size); });
    RestoreArchive(reader);
}

void TDatabaseStorage::RestoreArchive(TArchiveReader& reader)
{
    const TArchiveHeader header = ReadArchiveHeader(reader);
    if (!TDatabaseLifecycle::AcceptsCoreVersion(header.CoreVersion) ||
        !FDatabase.AcceptsCustomVersion(header.CustomVersion)) {
        throw ECorruptedStorage();
    }
    std::unique_ptr<TSqliteConnection> live = FDatabase.OpenConnection();
    // The archive is restored into a file of the restore's own beside the database, which takes the
    // database's place only once it is complete and checked; until then the database stays as it was.
    const std::filesystem::path database = FDatabase.DatabasePath();
    const std::filesystem::path folder = FolderOf(database);
    SweepStages(folder);
    const TStageLock lock(folder);
    TStageFile fresh(folder, "restore");
    // The schema as it was at the archive's versions, for rows of exactly its columns.
    WriteFileBytes(fresh.Path(),
                   FDatabase.FreshDatabaseImage(header.CoreVersion, header.CustomVersion, PageSize(*live)));
    // Kept open until the file's connection is closed: closing any descriptor of a file lets go of
    // every lock this process holds of it, the connection's too.
    Velmocommons::TFileDescriptor stage(::open(fresh.Path().c_str(), O_RDONLY | O_CLOEXEC));
    if (stage.Get() < 0) {
        throw Velmocommons::EFileError("The file " + fresh.Path().string() + " could not be opened.");
    }
    auto connection =
        std::make_unique<TSqliteConnection>(fresh.Path().string(), TSqliteConnection::TJournal::AsFound);
    // No one else reads the file, and a failure throws it away: it needs no journal and no syncs.
    // Its lock, once taken, is kept until it closes, which makes it the guard of a swap. The cache's
    // bound keeps the heap of a restore of any size within a fixed budget; pages let out go to the
    // system's file cache, from which the indices' builds read them back.
    connection->Execute(
        "PRAGMA locking_mode = EXCLUSIVE; PRAGMA journal_mode = OFF; PRAGMA synchronous = OFF; "
        "PRAGMA cache_size = " +
        std::to_string(-static_cast<std::int64_t>(RestoreLimits.CacheBytes / 1024)));
    // Requests that write meanwhile wait, as for any transaction, rather than write what the restore
    // would overwrite.
    std::optional<TDatabaseCopy> copy(std::in_place, *connection, *live);
    {
        TTransaction transaction(*connection);
        // Each table's pages go to the file once it is in, and on to the disk while the next goes in,
        // so that the sync at the end has less to wait for.
        RestoreSections(reader, header, *connection, [&] {
            connection->Execute("COMMIT; BEGIN IMMEDIATE");
            ::sync_file_range(stage.Get(), 0, 0, SYNC_FILE_RANGE_WRITE);
        });
        std::string coreVersion;
        std::string customVersion;
        if (!FDatabase.ReadDatabaseVersions(*connection, coreVersion, customVersion)) {
            FDatabase.RaiseUnableToDetermineVersion();
        }
        FDatabase.UpgradeDatabase(*connection, false, coreVersion, customVersion, {}, {});
        FDatabase.UpdateAuxiliaryIndices(*connection, false);
        transaction.Commit();
    }
    if (::fsync(stage.Get()) != 0) {
        throw Velmocommons::EFileError("The file " + fresh.Path().string() +
                                       " could not be written to the disk.");
    }
    // A file that no one else has open is replaced whole; one that others have open (or a link) gets
    // the pages copied in, so that they read the restored rows.
    if (MatchStageToDatabase(fresh.Path(), database) && LockDatabaseAlone(*live)) {
        copy.reset();
        SwapInWhole(std::move(live), std::move(connection), std::move(stage), fresh, database, OnSwapPoint);
        MoveDataGeneration();
        live = FDatabase.OpenConnection();
    } else {
        copy->Run();
    }
    // The versions of the data the file holds now, after the upgrade.
    FDatabase.RereadDatabaseVersions(*live);
    FDatabase.RunMaintenance(false);
}

void TDatabaseStorage::RestoreSections(TArchiveReader& reader, const TArchiveHeader& header,
                                       TSqliteConnection& connection, const std::function<void()>& tableDone)
{
    std::uint64_t done = 0;
    std::uint32_t lastTableId = 0;
    for (std::uint32_t n = 0; n < header.TableCount; ++n) {
        const TArchiveSection section = ReadArchiveSection(reader);
        const TDBTable* table = FindTable(section.TableId);
        const TDBObject* type = GetObjectsArray().FindObjectOfTable(section.TableId);
        // Sections come in ascending table order, each once.
        if (table == nullptr || type == nullptr || table->Name.empty() ||
            (n > 0 && section.TableId <= lastTableId) ||
            !(table->Core ? TDatabaseLifecycle::AcceptsCoreVersion(section.Version)
                          : FDatabase.AcceptsCustomVersion(section.Version)) ||
            section.RowCount > header.TotalRows - done) {
            throw ECorruptedStorage();
        }
        lastTableId = section.TableId;
        const std::unique_ptr<Datacore::TBasicDataObject> object =
            Datacore::CreateDataObject(type->Id, false);
        if (!object) {
            throw ECorruptedStorage();
        }
        FDatabase.ClearTable(connection, table->Name);
        RestoreArchiveRows(reader, header.LongForm, connection, table->Name,
                           ArchivedColumns(*object, ArchivedTag(table->Core, header)), section.RowCount,
                           RestoreLimits, [&] { ReportProgress(OnRestoreProgress, ++done, header.TotalRows); });
        tableDone();
    }
    if (done != header.TotalRows) {
        throw ECorruptedStorage();
    }
    if (header.LongForm) {
        reader.CheckDigest();
    }
    reader.CheckEnd();
}

TArchivedTag TDatabaseStorage::ArchivedTag(bool coreTable, const TArchiveHeader& header) const
{
    // Business scripts add columns to core tables too.
    return [this, coreTable, &header](std::string_view tag) {
        return (!coreTable || TDatabaseLifecycle::IsCoreVersionAtLeast(tag, header.CoreVersion)) &&
               FDatabase.IsCustomVersionAtLeast(tag, header.CustomVersion);
    };
}

} // namespace Velmoserver
