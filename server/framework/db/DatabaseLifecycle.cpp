#include "server/framework/db/DatabaseLifecycle.h"

#include "foundation/application/EmbeddedResources.h"
#include "foundation/application/Exceptions.h"
#include "foundation/text/StrUtils.h"
#include "server/framework/db/DatabaseErrors.h"
#include "server/framework/db/DbValueConversions.h"
#include "server/framework/db/Transaction.h"
#include "server/framework/schema/SchemaCatalogs.h"

#include <algorithm>
#include <exception>
#include <filesystem>
#include <optional>
#include <system_error>

namespace Velmoserver {

namespace {

constexpr std::uint32_t ObjectsTable = 7;
constexpr std::uint32_t SessionsTable = 8;
constexpr std::uint32_t SettingsTable = 6;
constexpr std::uint32_t DatabaseTable = 9;
constexpr std::uint32_t ObjectsSessionIdField = 14;
constexpr std::uint32_t SettingsIdField = 71;
constexpr std::uint32_t SessionTimeoutField = 72;
constexpr std::uint32_t SessionsSessionIdField = 153;
constexpr std::uint32_t SessionsLastAccessField = 154;
constexpr std::uint32_t DatabaseIdField = 161;
constexpr std::uint32_t CoreVersionField = 162;
constexpr std::uint32_t CustomVersionField = 163;

constexpr std::uint32_t PreservedTables[] = {1, 4, 5, 6, 9};

const char* const CreateDatabaseTableSql =
    "CREATE TABLE IF NOT EXISTS tb_database (id INT PRIMARY KEY,core_version VARCHAR(32),custom_version "
    "VARCHAR(32));INSERT INTO tb_database VALUES (1, '', '');";

std::optional<TTransaction> BeginIf(bool ownTransaction, TSqliteConnection& connection)
{
    return ownTransaction ? std::optional<TTransaction>(std::in_place, connection) : std::nullopt;
}

void CommitIf(std::optional<TTransaction>& transaction)
{
    if (transaction) {
        transaction->Commit();
    }
}

std::string ColumnText(sqlite3_stmt* statement, int column)
{
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    return text != nullptr ? text : "";
}

} // namespace

void TDatabaseLifecycle::InitializeDatabase()
{
    InstallSchemaCatalogs(CreateTablesArray(), CreateFieldsArray(), CreateObjectsArray());
    if (DatabasePath().empty()) {
        RaiseUndefinedDatabasePath();
    }
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(DatabasePath(), error);
    const std::unique_ptr<TSqliteConnection> connection =
        error || size == 0 ? CreateDatabase() : OpenExistingDatabase();

    if (!ReadDatabaseVersions(*connection, FCoreVersion, FCustomVersion)) {
        RaiseUnableToDetermineVersion();
    }
    LogNotice(FCoreVersion.empty() && FCustomVersion.empty()
                  ? std::string("Database version found: blank.")
                  : "Database version found: " + FCoreVersion + " / " + FCustomVersion);
    // A newer program's file, or a foreign one, is refused before anything in it changes.
    if (!AcceptsCoreVersion(FCoreVersion) || !AcceptsCustomVersion(FCustomVersion)) {
        RaiseInvalidVersion();
    }
    try {
        connection->UseWriteAheadLog();
        UpgradeDatabase(*connection, true, FCoreVersion, FCustomVersion, {}, {});
    } catch (const std::exception& exception) {
        LogError("Unable to update database structure", exception.what());
        throw;
    }
    LogNotice("Database structure up to date.");
    // An archive written later must carry the versions of the data it holds.
    ReadDatabaseVersions(*connection, FCoreVersion, FCustomVersion);
    RunMaintenance();
}

std::unique_ptr<TSqliteConnection> TDatabaseLifecycle::CreateDatabase()
{
    try {
        // An empty file left by someone else becomes the database, which holds users' data.
        std::error_code missing;
        std::filesystem::permissions(DatabasePath(),
                                     std::filesystem::perms::owner_read | std::filesystem::perms::owner_write,
                                     missing);
        std::unique_ptr<TSqliteConnection> connection = OpenConnection();
        CreateDatabaseTable(*connection, true);
        LogNotice("Database " + DatabasePath() + " created.");
        return connection;
    } catch (const std::exception& exception) {
        LogError("Unable to create database " + DatabasePath(), exception.what());
        throw;
    }
}

std::unique_ptr<TSqliteConnection> TDatabaseLifecycle::OpenExistingDatabase()
{
    try {
        // The journal mode is part of the file: it changes only once the versions are accepted.
        return OpenConnection(TSqliteConnection::TJournal::AsFound);
    } catch (const std::exception& exception) {
        LogError("Unable to open database " + DatabasePath(), exception.what());
        throw;
    }
}

std::unique_ptr<TSqliteConnection>
TDatabaseLifecycle::OpenConnection(TSqliteConnection::TJournal journal) const
{
    return std::make_unique<TSqliteConnection>(DatabasePath(), journal);
}

void TDatabaseLifecycle::ExecuteScript(TSqliteConnection& connection, std::string_view name)
{
    const auto resources = Velmocommons::EmbeddedResources();
    const auto found =
        std::find_if(resources.begin(), resources.end(),
                     [&](const Velmocommons::EmbeddedResource& resource) { return resource.name == name; });
    if (found == resources.end()) {
        throw Velmocommons::Exception("The database script " + std::string(name) +
                                      " is missing from the program.");
    }
    const std::vector<std::string> lines = Velmocommons::ResourceBytesToLines(found->bytes);
    if (!lines.empty()) {
        connection.Execute(Velmocommons::JoinStrings(lines, "\r\n"));
    }
}

bool TDatabaseLifecycle::ReadDatabaseVersions(TSqliteConnection& connection, std::string& core,
                                              std::string& custom)
{
    core.clear();
    custom.clear();
    const TFieldsArray& fields = GetFieldsArray();
    const std::string sql = "SELECT " + fields.GetField(CoreVersionField) + ", " +
                            fields.GetField(CustomVersionField) + " FROM " +
                            GetTablesArray().GetTableName(DatabaseTable) + " ORDER BY " +
                            fields.GetField(DatabaseIdField) + " LIMIT 0, 1";
    try {
        const TSqliteStatement statement = connection.Prepare(sql);
        if (sqlite3_step(statement.get()) != SQLITE_ROW) {
            return false;
        }
        core = ColumnText(statement.get(), 0);
        custom = ColumnText(statement.get(), 1);
        return true;
    } catch (const EServerDatabaseError&) {
        return false;
    }
}

bool TDatabaseLifecycle::IsCoreVersionAtLeast(std::string_view required, std::string_view available)
{
    return required != CoreDatabaseVersion || available == CoreDatabaseVersion;
}

bool TDatabaseLifecycle::AcceptsCoreVersion(std::string_view version)
{
    return version.empty() || version == CoreDatabaseVersion;
}

void TDatabaseLifecycle::UpgradeCoreSchema(TSqliteConnection& connection, std::string_view from,
                                           std::string_view to)
{
    if (IsCoreVersionAtLeast(CoreDatabaseVersion, from) ||
        (!to.empty() && !IsCoreVersionAtLeast(CoreDatabaseVersion, to))) {
        return;
    }
    LogNotice("Updating database to " + std::string(CoreSchemaScript));
    ExecuteScript(connection, CoreSchemaScript);
}

void TDatabaseLifecycle::UpgradeDatabase(TSqliteConnection& connection, bool ownTransaction,
                                         std::string_view fromCore, std::string_view fromCustom,
                                         std::string_view toCore, std::string_view toCustom)
{
    std::optional<TTransaction> transaction = BeginIf(ownTransaction, connection);
    UpgradeCoreSchema(connection, fromCore, toCore);
    UpgradeCustomSchema(connection, fromCustom, toCustom);
    CommitIf(transaction);
}

void TDatabaseLifecycle::CreateDatabaseTable(TSqliteConnection& connection, bool ownTransaction)
{
    std::optional<TTransaction> transaction = BeginIf(ownTransaction, connection);
    connection.Execute(CreateDatabaseTableSql);
    CommitIf(transaction);
}

void TDatabaseLifecycle::DropAllTables(TSqliteConnection& connection, bool ownTransaction)
{
    std::optional<TTransaction> transaction = BeginIf(ownTransaction, connection);
    const TTablesArray& tables = GetTablesArray();
    for (int n = 0; n < tables.GetEntryCount(); ++n) {
        const TDBTable* table = tables.GetEntry(n);
        if (!table->Name.empty()) {
            connection.Execute("DROP TABLE IF EXISTS " + table->Name);
        }
    }
    CommitIf(transaction);
}

void TDatabaseLifecycle::ClearTable(TSqliteConnection& connection, std::string_view tableName)
{
    connection.Execute("DELETE FROM " + std::string(tableName));
    connection.Execute("DELETE FROM sqlite_sequence WHERE name = ?", {std::string(tableName)});
}

void TDatabaseLifecycle::ClearDataTables(TSqliteConnection& connection)
{
    const TTablesArray& tables = GetTablesArray();
    for (int n = 0; n < tables.GetEntryCount(); ++n) {
        const TDBTable* table = tables.GetEntry(n);
        if (!IsTablePreservedOnClear(table->Id)) {
            ClearTable(connection, table->Name);
        }
    }
}

bool TDatabaseLifecycle::IsTablePreservedOnClear(std::uint32_t tableId) const
{
    return std::find(std::begin(PreservedTables), std::end(PreservedTables), tableId) !=
           std::end(PreservedTables);
}

bool TDatabaseLifecycle::RunMaintenance()
{
    MaintainDatabase();
    return CustomMaintenance();
}

bool TDatabaseLifecycle::MaintainDatabase()
{
    LogNotice("Starting database maintanance.");
    if (Vacuum()) {
        LogNotice("Database consolidation OK.");
    } else {
        LogWarning("Unable to consolidate database.", {});
    }
    if (PurgeExpiredSessionsAndLocks()) {
        LogNotice("Dead sessions cleaning OK.");
    } else {
        LogWarning("Unable to clean up dead sessions.", {});
    }
    return true;
}

bool TDatabaseLifecycle::Vacuum()
{
    try {
        std::string error;
        return OpenConnection()->TryExecute("VACUUM", error);
    } catch (const std::exception&) {
        return false;
    }
}

bool TDatabaseLifecycle::PurgeExpiredSessionsAndLocks()
{
    try {
        const std::unique_ptr<TSqliteConnection> connection = OpenConnection();
        const TTablesArray& tables = GetTablesArray();
        const TFieldsArray& fields = GetFieldsArray();
        std::int64_t timeout = 0;
        {
            const TSqliteStatement statement =
                connection->Prepare("SELECT " + fields.GetField(SessionTimeoutField) + " FROM " +
                                    tables.GetTableName(SettingsTable) + " ORDER BY " +
                                    fields.GetField(SettingsIdField) + " LIMIT 0, 1");
            if (sqlite3_step(statement.get()) != SQLITE_ROW) {
                return false;
            }
            timeout = sqlite3_column_int64(statement.get(), 0);
        }
        if (timeout <= 0) {
            return true;
        }
        const TSqlParams limits = {timeout, NowAsUnixSeconds()};
        connection->Execute("DELETE FROM " + tables.GetTableName(SessionsTable) + " WHERE " +
                                fields.GetField(SessionsLastAccessField) + " + ? < ?",
                            limits);
        // A lock counts while its session lives, however long ago it was taken.
        connection->Execute("DELETE FROM " + tables.GetTableName(ObjectsTable) +
                            " WHERE NOT EXISTS (SELECT * FROM " + tables.GetTableName(SessionsTable) +
                            " WHERE " + fields.GetField(SessionsSessionIdField) + " = " +
                            fields.GetField(ObjectsSessionIdField) + ")");
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

void TDatabaseLifecycle::UpdateAuxiliaryIndices(TSqliteConnection& connection, bool ownTransaction)
{
    LogNotice("Updating auxiliary indices.");
    std::optional<TTransaction> transaction = BeginIf(ownTransaction, connection);
    UpdateCustomAuxiliaryData(connection);
    CommitIf(transaction);
}

bool TDatabaseLifecycle::RebuildAuxiliaryIndices()
{
    const std::unique_ptr<TSqliteConnection> connection = OpenConnection();
    UpdateAuxiliaryIndices(*connection, true);
    return true;
}

void TDatabaseLifecycle::RaiseUndefinedDatabasePath()
{
    LogAndRaise("Undefined database path.");
}

void TDatabaseLifecycle::RaiseUnableToDetermineVersion()
{
    LogAndRaise("Unable to determine database version.");
}

void TDatabaseLifecycle::RaiseInvalidVersion()
{
    LogAndRaise("Invalid database version.");
}

void TDatabaseLifecycle::LogAndRaise(const std::string& text)
{
    LogError(text, {});
    throw Velmocommons::Exception(text);
}

} // namespace Velmoserver
