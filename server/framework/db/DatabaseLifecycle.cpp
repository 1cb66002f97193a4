#include "server/framework/db/DatabaseLifecycle.h"

#include "shared/foundation/application/EmbeddedResources.h"
#include "shared/foundation/application/Exceptions.h"
#include "shared/foundation/text/StrUtils.h"
#include "server/framework/db/DatabaseErrors.h"
#include "server/framework/db/DatabaseStartupCheck.h"
#include "server/framework/db/DbValueConversions.h"
#include "server/framework/db/NewDatabaseFile.h"
#include "server/framework/db/Transaction.h"
#include "server/framework/schema/CoreSchemaIds.h"
#include "server/framework/schema/SchemaCatalogs.h"

#include <algorithm>
#include <exception>
#include <filesystem>
#include <optional>
#include <system_error>

namespace Velmoserver {

namespace {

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
    FCatalogs.emplace(CreateTablesArray(), CreateFieldsArray(), CreateObjectsArray());
    if (DatabasePath().empty()) {
        RaiseUndefinedDatabasePath();
    }
    TDatabasePlace place = TDatabasePlace::Missing;
    try {
        place = InspectDatabasePlace(DatabasePath());
    } catch (const std::exception& exception) {
        LogAndRaise(exception.what());
    }
    std::unique_ptr<TNewDatabaseFile> newFile;
    std::unique_ptr<TSqliteConnection> connection;
    if (place == TDatabasePlace::DatabaseFile) {
        connection = OpenExistingDatabase();
        // A file without any table, left by an interrupted start of an older program, holds nothing
        // to keep; refusing it would stop every later start too.
        if (!ReadDatabaseVersions(*connection, FCoreVersion, FCustomVersion) && HoldsNoSchema(*connection)) {
            connection.reset();
        }
    }
    if (!connection) {
        connection = CreateDatabase(newFile);
    }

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
    if (!newFile) {
        try {
            CheckDatabaseContents(*connection, DatabasePath());
        } catch (const std::exception& exception) {
            LogAndRaise(exception.what());
        }
    }
    try {
        // A new file gets its write-ahead log once in place: the log's name goes with the file's.
        if (!newFile) {
            connection->UseWriteAheadLog();
        }
        UpgradeDatabase(*connection, true, FCoreVersion, FCustomVersion, {}, {});
    } catch (const std::exception& exception) {
        LogError("Unable to update database structure", exception.what());
        throw;
    }
    if (newFile) {
        connection.reset();
        connection = PublishNewDatabase(*newFile, place != TDatabasePlace::Missing);
    }
    LogNotice("Database structure up to date.");
    // An archive written later must carry the versions of the data it holds.
    ReadDatabaseVersions(*connection, FCoreVersion, FCustomVersion);
    RunMaintenance();
}

std::unique_ptr<TSqliteConnection>
TDatabaseLifecycle::CreateDatabase(std::unique_ptr<TNewDatabaseFile>& newFile)
{
    try {
        // Built under a temporary name: a start interrupted before the file is complete leaves none.
        newFile = std::make_unique<TNewDatabaseFile>(DatabasePath());
        auto connection = std::make_unique<TSqliteConnection>(newFile->TemporaryPath(),
                                                              TSqliteConnection::TJournal::AsFound);
        CreateDatabaseTable(*connection, true);
        LogNotice("Database " + DatabasePath() + " created.");
        return connection;
    } catch (const std::exception& exception) {
        LogError("Unable to create database " + DatabasePath(), exception.what());
        throw;
    }
}

std::unique_ptr<TSqliteConnection> TDatabaseLifecycle::PublishNewDatabase(TNewDatabaseFile& newFile,
                                                                          bool replace)
{
    try {
        newFile.Publish(replace);
        return OpenConnection();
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
    const std::string sql = "SELECT " + fields.GetField(CoreSchema::DatabaseCoreVersion) + ", " +
                            fields.GetField(CoreSchema::DatabaseCustomVersion) + " FROM " +
                            GetTablesArray().GetTableName(CoreSchema::DatabaseTable) + " ORDER BY " +
                            fields.GetField(CoreSchema::DatabaseId) + " LIMIT 0, 1";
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

const std::string& TDatabaseLifecycle::FreshDatabaseImage(std::string_view core, std::string_view custom,
                                                          int pageSize)
{
    const std::lock_guard lock(FFreshImagesLock);
    auto key = std::make_tuple(std::string(core), std::string(custom), pageSize);
    const auto found = FFreshImages.find(key);
    if (found != FFreshImages.end()) {
        return found->second;
    }
    TSqliteConnection connection(":memory:", TSqliteConnection::TJournal::AsFound);
    connection.Execute("PRAGMA page_size = " + std::to_string(pageSize));
    {
        TTransaction transaction(connection);
        CreateDatabaseTable(connection, false);
        UpgradeDatabase(connection, false, {}, {}, core, custom);
        transaction.Commit();
    }
    sqlite3_int64 size = 0;
    unsigned char* bytes = sqlite3_serialize(connection.Handle(), "main", &size, 0);
    if (bytes == nullptr) {
        throw EServerDatabaseError::FromSqlite(connection.LastError());
    }
    std::string image(reinterpret_cast<const char*>(bytes), static_cast<std::size_t>(size));
    sqlite3_free(bytes);
    return FFreshImages.emplace(std::move(key), std::move(image)).first->second;
}

void TDatabaseLifecycle::CreateDatabaseTable(TSqliteConnection& connection, bool ownTransaction)
{
    std::optional<TTransaction> transaction = BeginIf(ownTransaction, connection);
    connection.Execute(CreateDatabaseTableSql);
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

bool TDatabaseLifecycle::IsTableSkippedInArchive(std::uint32_t tableId) const
{
    return tableId == CoreSchema::ObjectsTable || tableId == CoreSchema::SessionsTable ||
           IsCustomTableSkipped(tableId);
}

bool TDatabaseLifecycle::IsCustomTableSkipped(std::uint32_t) const
{
    return false;
}

bool TDatabaseLifecycle::IsCustomVersionAtLeast(std::string_view, std::string_view) const
{
    return true;
}

bool TDatabaseLifecycle::RunMaintenance(bool consolidate)
{
    MaintainDatabase(consolidate);
    return CustomMaintenance();
}

bool TDatabaseLifecycle::MaintainDatabase(bool consolidate)
{
    LogNotice("Starting database maintanance.");
    // VACUUM would only copy a file just built compact.
    if (consolidate && Vacuum()) {
        LogNotice("Database consolidation OK.");
    } else if (consolidate) {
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
                connection->Prepare("SELECT " + fields.GetField(CoreSchema::SettingsSessionTimeout) +
                                    " FROM " + tables.GetTableName(CoreSchema::SettingsTable) + " ORDER BY " +
                                    fields.GetField(CoreSchema::SettingsId) + " LIMIT 0, 1");
            if (sqlite3_step(statement.get()) != SQLITE_ROW) {
                return false;
            }
            timeout = sqlite3_column_int64(statement.get(), 0);
        }
        if (timeout <= 0) {
            return true;
        }
        const TSqlParams limits = {timeout, NowAsUnixSeconds()};
        connection->Execute("DELETE FROM " + tables.GetTableName(CoreSchema::SessionsTable) + " WHERE " +
                                fields.GetField(CoreSchema::SessionLastAccess) + " + ? < ?",
                            limits);
        // A lock counts while its session lives, however long ago it was taken.
        connection->Execute("DELETE FROM " + tables.GetTableName(CoreSchema::ObjectsTable) +
                            " WHERE NOT EXISTS (SELECT * FROM " +
                            tables.GetTableName(CoreSchema::SessionsTable) + " WHERE " +
                            fields.GetField(CoreSchema::SessionSessionId) + " = " +
                            fields.GetField(CoreSchema::ObjectSessionId) + ")");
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
