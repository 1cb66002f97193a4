#pragma once

#include "server/framework/backup/BackupArchive.h"
#include "server/framework/backup/BulkImport.h"
#include "server/framework/backup/DatabaseSwap.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <iosfwd>

namespace Velmoserver {

class TDatabaseLifecycle;
class TSqliteConnection;

// Backup archives, restores and bulk imports of one database, over its life (connections, schema
// chain, maintenance, which tables archives leave out) and the installed schema catalogs; no server
// object and no listener, so kvserver and the manager share it. The database must be initialized
// (catalogs installed, file opened) before any operation.
//
// Threads: one operation at a time per object; each opens connections of its own, so requests may go
// on working on the same file meanwhile.
class TDatabaseStorage
{
public:
    explicit TDatabaseStorage(TDatabaseLifecycle& database) : FDatabase(database) {}

    // (done, total, abort): setting abort stops the operation.
    using TProgress = std::function<void(std::uint64_t, std::uint64_t, bool&)>;
    // After each row archived, row restored and object imported.
    TProgress OnArchiveProgress;
    TProgress OnRestoreProgress;
    TProgress OnImportProgress;
    // Reached by a restore that puts its file in the database's place whole (DatabaseSwap.h).
    TSwapPointHandler OnSwapPoint;
    // What a restore holds at once; a backup writes no value that its restore would refuse.
    TRestoreLimits RestoreLimits;

    // The tables that are not skipped, row by row, read from one snapshot of the database while
    // clients go on working; compressed, a zip file of one entry. EAbort when the archive progress
    // asks to stop.
    void WriteArchive(std::ostream& stream, bool compress);
    // The file (owner-only) takes its name only once the archive is complete.
    void WriteArchiveToFile(const std::filesystem::path& path, bool compress);
    // Replaces the database's contents with the archive's, once the archive's rows, brought up to
    // the newest schema, are complete in a file of the restore's own beside the database: that file
    // takes the database's place when no other connection has the database open, else its pages are
    // copied in one transaction.
    // ECorruptedStorage for an archive that is damaged, cut short or of versions this program does
    // not know, EStorageTooLarge for a value beyond RestoreLimits, EAbort when the restore progress
    // asks to stop; the database is then as it was.
    void ReadArchive(std::istream& stream);
    void ReadArchiveFromFile(const std::filesystem::path& path);

    // Bulk imports for the server manager, each in one transaction that a failure or an abort rolls
    // back. Replaces the data tables (those not preserved on clearing) with the storage's objects,
    // which keep their ids. An abort from the import progress ends it without an error.
    void ImportObjectList(const TBulkImportStorage& storage);
    // Replaces the rows of the type's table with the CSV records (a value per property, "," between
    // them), numbered from 1, and has every session reload its dictionaries. EServerDatabaseError
    // with the translated reason for a record of another length or a text without records.
    void ImportCsvTable(std::uint32_t typeId, std::istream& stream);

private:
    void WritePlainArchive(std::ostream& stream);
    void WriteCompressedArchive(const std::filesystem::path& zipFile);
    void RestoreArchive(TArchiveReader& reader);
    // Every section's rows into their tables of the connection, tableDone after each, then the
    // archive's end checked.
    void RestoreSections(TArchiveReader& reader, const TArchiveHeader& header, TSqliteConnection& connection,
                         const std::function<void()>& tableDone);
    // The rule by which the archive of that header holds a column of a core or business table.
    TArchivedTag ArchivedTag(bool coreTable, const TArchiveHeader& header) const;

    TDatabaseLifecycle& FDatabase;
};

} // namespace Velmoserver
