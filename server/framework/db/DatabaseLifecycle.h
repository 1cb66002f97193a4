#pragma once

#include "server/framework/db/SqliteConnection.h"
#include "server/framework/schema/SchemaCatalogs.h"

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>

namespace Velmoserver {

class TNewDatabaseFile;

// The version of the core schema that this program writes; the core script ends by recording it.
inline constexpr std::string_view CoreDatabaseVersion = "VELMOSERVER_VERSIGN_100";
// The embedded script that creates the core schema.
inline constexpr std::string_view CoreSchemaScript = "DBCORE_VERSION_100";

// The life of the server's database file: creation, version check, upgrade of the core and business
// schemas, maintenance, clearing. The server object derives from it and supplies the file's path and
// the log; the business server supplies its catalogs, its schema chain and its maintenance.
//
// Every schema change runs in one immediate transaction that is committed explicitly and otherwise
// rolled back; every operation closes the connections it opens on every path. A file whose versions
// this program does not know is refused before anything in it changes.
class TDatabaseLifecycle
{
public:
    TDatabaseLifecycle() = default;
    TDatabaseLifecycle(const TDatabaseLifecycle&) = delete;
    TDatabaseLifecycle& operator=(const TDatabaseLifecycle&) = delete;
    virtual ~TDatabaseLifecycle() = default;

    // The database side of the server's initialization, before the listener starts: fills the
    // schema catalogs, opens or creates the file, checks its versions, upgrades both schemas in one
    // transaction and runs the maintenance. Logs each step; raises at the first failure.
    //
    // A new file is built whole under a temporary name before it takes the database's name. An
    // existing file is refused, unchanged, when it is no regular file, when it or its folder cannot be
    // written, or when it is damaged (DatabaseStartupCheck.h).
    void InitializeDatabase();

    // The versions the file held when it was last opened by InitializeDatabase, brought up to date
    // after an upgrade: the versions of the data the file holds.
    const std::string& CoreVersion() const { return FCoreVersion; }
    const std::string& CustomVersion() const { return FCustomVersion; }

    // A connection of the server's own (no request SQL functions); EServerDatabaseError when the file
    // cannot be opened.
    std::unique_ptr<TSqliteConnection>
    OpenConnection(TSqliteConnection::TJournal journal = TSqliteConnection::TJournal::WriteAheadLog) const;
    // Runs an embedded script (a UTF-8 byte-order mark skipped) as one batch; Velmocommons::Exception
    // when the program holds no script of that name, EServerDatabaseError when a statement fails.
    void ExecuteScript(TSqliteConnection& connection, std::string_view name);
    // False when the version record cannot be read (no such table, no row, no database).
    bool ReadDatabaseVersions(TSqliteConnection& connection, std::string& core, std::string& custom);

    // False only when required is the current core version and available is not.
    static bool IsCoreVersionAtLeast(std::string_view required, std::string_view available);
    // The empty version (a blank database) and the current one.
    static bool AcceptsCoreVersion(std::string_view version);

    // An empty "from" version is a blank database; an empty "to" version is the newest.
    void UpgradeCoreSchema(TSqliteConnection& connection, std::string_view from, std::string_view to);
    void UpgradeDatabase(TSqliteConnection& connection, bool ownTransaction, std::string_view fromCore,
                         std::string_view fromCustom, std::string_view toCore, std::string_view toCustom);

    // The bytes of a database file that CreateDatabaseTable and UpgradeDatabase from a blank file up
    // to those versions (empty: the newest) make, in pages of that size. Made once per versions and
    // page size, then kept while the object lives: the upgrade scripts cost a restore more than its
    // rows. Any thread; raises as the upgrade does.
    const std::string& FreshDatabaseImage(std::string_view core, std::string_view custom, int pageSize);

    // The version record with a blank row; raises on a file that has one already.
    void CreateDatabaseTable(TSqliteConnection& connection, bool ownTransaction);
    // Deletes the table's rows and restarts its autoincrement counter.
    void ClearTable(TSqliteConnection& connection, std::string_view tableName);
    // ClearTable for every catalog table that is not preserved.
    void ClearDataTables(TSqliteConnection& connection);
    // The users, the history, the system events, the settings and the version record.
    virtual bool IsTablePreservedOnClear(std::uint32_t tableId) const;

    // The tables that backup archives leave out: the edit locks, the sessions and the business
    // server's choice.
    virtual bool IsTableSkippedInArchive(std::uint32_t tableId) const;
    // The business server's tables that archives leave out; none here.
    virtual bool IsCustomTableSkipped(std::uint32_t tableId) const;
    // Whether the business schema version available has the columns added at required: the business
    // server's order of its version tags. Without a business schema chain every version has them.
    virtual bool IsCustomVersionAtLeast(std::string_view required, std::string_view available) const;

    // MaintainDatabase, then CustomMaintenance, whose result is returned. Never raises.
    bool RunMaintenance(bool consolidate = true);
    // Consolidation (unless the file was just built compact, as by a restore) and the purge of
    // expired sessions and locks, each logged; always true.
    bool MaintainDatabase(bool consolidate = true);
    // VACUUM on a connection of its own; false on any failure.
    bool Vacuum();
    // Deletes the sessions whose last access lies more than the session time-out of the settings in
    // the past, then the object locks of sessions that are gone; a time-out of 0 or less deletes
    // nothing. False on any failure, also when there are no settings.
    bool PurgeExpiredSessionsAndLocks();

    void UpdateAuxiliaryIndices(TSqliteConnection& connection, bool ownTransaction);
    // UpdateAuxiliaryIndices in a transaction on a connection of its own.
    bool RebuildAuxiliaryIndices();

    [[noreturn]] void RaiseUndefinedDatabasePath();
    [[noreturn]] void RaiseUnableToDetermineVersion();
    [[noreturn]] void RaiseInvalidVersion();

    virtual const std::string& DatabasePath() const = 0;

    // Service log lines; the message (an exception's text) may be empty.
    virtual void LogNotice(std::string_view text) = 0;
    virtual void LogWarning(std::string_view text, std::string_view message) = 0;
    virtual void LogError(std::string_view text, std::string_view message) = 0;

    // Records the versions the file holds now, as after an upgrade; false when they cannot be read.
    bool RereadDatabaseVersions(TSqliteConnection& connection)
    {
        return ReadDatabaseVersions(connection, FCoreVersion, FCustomVersion);
    }

    // The business schema versions this program knows.
    virtual bool AcceptsCustomVersion(std::string_view version) = 0;

protected:
    // The business server's catalogs, filled and put in use by InitializeDatabase.
    virtual std::unique_ptr<TTablesArray> CreateTablesArray() = 0;
    virtual std::unique_ptr<TFieldsArray> CreateFieldsArray() = 0;
    virtual std::unique_ptr<TObjectsArray> CreateObjectsArray() = 0;

    // The business schema's scripts above "from" and not above "to" (empty: the newest), run inside
    // the upgrade's transaction.
    virtual void UpgradeCustomSchema(TSqliteConnection& connection, std::string_view from,
                                     std::string_view to) = 0;
    virtual bool CustomMaintenance() = 0;
    virtual void UpdateCustomAuxiliaryData(TSqliteConnection& connection) = 0;

private:
    [[noreturn]] void LogAndRaise(const std::string& text);
    // A connection to a new file under a temporary name, with its version record.
    std::unique_ptr<TSqliteConnection> CreateDatabase(std::unique_ptr<TNewDatabaseFile>& newFile);
    // Moves the complete new file into place and opens it.
    std::unique_ptr<TSqliteConnection> PublishNewDatabase(TNewDatabaseFile& newFile, bool replace);
    std::unique_ptr<TSqliteConnection> OpenExistingDatabase();

    std::string FCoreVersion;
    std::string FCustomVersion;
    // This database's catalogs, in use from InitializeDatabase on while the object lives.
    std::optional<TSchemaCatalogsScope> FCatalogs;
    std::mutex FFreshImagesLock;
    std::map<std::tuple<std::string, std::string, int>, std::string> FFreshImages;
};

} // namespace Velmoserver
