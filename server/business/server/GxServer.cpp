/*
 * Adapts the general server to the business application by overriding its hooks: which request
 * object and catalog arrays it creates, which tables are skipped or preserved, and how the custom
 * schema is upgraded. The upgrade walks the ordered schema steps, runs each step's scripts from
 * the embedded resources and inserts the first administrator on the way. Interest rate scripts
 * take a path of their own that saves newer rows. Upgrade code works on the connection it is
 * given, while the restoring of default rates and the currency look-up open their own.
 */
#include "server/business/server/GxServer.h"

#include "shared/datamodel/dictionaries/Currency.h"
#include "shared/datamodel/factory/GxDataObjectFactory.h"
#include "shared/foundation/application/EmbeddedResources.h"
#include "shared/foundation/text/StrUtils.h"
#include "server/business/server/GxListIndices.h"
#include "server/business/server/GxSchemaVersions.h"
#include "server/business/server/GxServerAuxiliaryData.h"
#include "server/business/server/GxServerThread.h"
#include "server/business/sqlnames/SqlNames.h"
#include "server/catalog/fields/GxFieldsArray.h"
#include "server/catalog/objects/GxObjectsArray.h"
#include "server/catalog/tables/GxTablesArray.h"
#include "server/framework/db/DatabaseErrors.h"
#include "server/framework/db/Transaction.h"
#include "server/framework/scheduling/GxAutoBackupScheduler.h"
#include "server/framework/schema/CoreSchemaIds.h"
#include "server/framework/schema/SchemaCatalogs.h"
#include "server/framework/sessions/PasswordHash.h"

#include <sqlite3.h>

#include <algorithm>
#include <array>

namespace Gxserver {

namespace {

constexpr std::int32_t EndOtherSessionsPolicy = 3;
// Compared with a step's schema script to find the step that inserts the administrator, so it must
// stay equal to the name used in the first schema step.
constexpr std::string_view AdministratorScript = "GXDB_VERSION_100";
// The initial administrator's password while a restore builds an archive's schema: the archive's
// users replace the row, so the costly hash waits until a row still holds it. No password matches it.
constexpr std::string_view PendingAdministratorPassword = "pending";
constexpr std::string_view InterestRatesScriptPrefix = "INTERESTRATES_";
// The latest rates script among the schema steps. When a step brings a newer one, this has to
// follow, or a restore of the defaults would go back to older rates.
constexpr std::string_view DefaultInterestRatesScript = "INTERESTRATES_200";
// The settings scope of the administrator: every scope the client knows.
constexpr std::string_view AdministratorSettingsScope = "3903";

constexpr std::array<std::uint32_t, 2> SkippedInArchive = {109, 110};
// Currencies, document translations, designer images, interest rates and countries.
constexpr std::array<std::uint32_t, 5> PreservedOnClear = {31, 88, 89, 90, 115};

template <std::size_t N>
bool Holds(const std::array<std::uint32_t, N>& ids, std::uint32_t id)
{
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

bool IsScriptPresent(std::string_view name)
{
    const auto resources = Velmocommons::EmbeddedResources();
    return std::any_of(resources.begin(), resources.end(),
                       [&](const Velmocommons::EmbeddedResource& resource) { return resource.name == name; });
}

// One step of the statement is enough, since only the presence of a first row counts.
bool HasRow(Velmoserver::TSqliteConnection& connection, const std::string& sql)
{
    const Velmoserver::TSqliteStatement statement = connection.Prepare(sql);
    return sqlite3_step(statement.get()) == SQLITE_ROW;
}

} // namespace

TGxServer::TGxServer()
{
    Gxdataspace::RegisterDataModel();
    FPort = 4501;
    FSessionPolicy = EndOtherSessionsPolicy;
    FObjectHistory = true;
}

bool TGxServer::IsCustomTableSkipped(std::uint32_t tableId) const
{
    return Holds(SkippedInArchive, tableId);
}

bool TGxServer::IsCustomVersionAtLeast(std::string_view required, std::string_view available) const
{
    return IsGxSchemaVersionAtLeast(required, available);
}

// Adds to the base class's choice and does not replace it: a table is kept if either side names
// it.
bool TGxServer::IsTablePreservedOnClear(std::uint32_t tableId) const
{
    return TVelmoServer::IsTablePreservedOnClear(tableId) || Holds(PreservedOnClear, tableId);
}

std::unique_ptr<Velmoserver::TVelmoServerThread> TGxServer::CreateRequestObject()
{
    return std::make_unique<TGxServerThread>();
}

std::unique_ptr<Velmoserver::TTablesArray> TGxServer::CreateTablesArray()
{
    return std::make_unique<Gxserverdatabase::TGxTablesArray>();
}

std::unique_ptr<Velmoserver::TFieldsArray> TGxServer::CreateFieldsArray()
{
    return std::make_unique<Gxserverdatabase::TGxFieldsArray>();
}

std::unique_ptr<Velmoserver::TObjectsArray> TGxServer::CreateObjectsArray()
{
    return std::make_unique<Gxserverdatabase::TGxObjectsArray>();
}

bool TGxServer::AcceptsCustomVersion(std::string_view version)
{
    return IsKnownGxSchemaVersion(version);
}

// Runs the steps above the rank of from, up to and including to; an empty to means up to the
// newest. From KV164ORV22 (rank 15) with an empty to, ranks 16 to 21 run; from an empty version to
// KV120ORV16, ranks 1 to 3 run.
void TGxServer::UpgradeCustomSchema(Velmoserver::TSqliteConnection& connection, std::string_view from,
                                    std::string_view to)
{
    for (const TGxSchemaStep& step : GxSchemaSteps()) {
        // The first test drops steps the database has already reached, the second those beyond the
        // target.
        if (IsCustomVersionAtLeast(step.Tag, from) || (!to.empty() && !IsCustomVersionAtLeast(step.Tag, to))) {
            continue;
        }
        LogNotice("Updating database to " + std::string(step.SchemaScript));
        for (std::string_view script : step.Before) {
            RunScriptIfPresent(connection, script);
        }
        RunScriptIfPresent(connection, step.SchemaScript);
        // The row goes in after the step's schema script and before its After scripts. Only an
        // upgrade to the newest schema pays for the hash here; otherwise the placeholder is
        // stored.
        if (step.SchemaScript == AdministratorScript) {
            InsertInitialAdministrator(connection, to.empty());
        }
        for (std::string_view script : step.After) {
            RunScriptIfPresent(connection, script);
        }
        if (step.UpdatesAuxiliaryData) {
            UpdateAuxiliaryData(connection);
        }
    }
    // A restore to an archive's older schema leaves them to the upgrade to the newest that follows.
    if (to.empty()) {
        // This also runs when no step was due, so a database already at the newest version still
        // gets indices it lacks.
        CreateListIndices(connection);
        HashPendingAdministratorPassword(connection);
    }
}

bool TGxServer::CustomMaintenance()
{
    return true;
}

void TGxServer::CreateScheduler()
{
    FScheduler = std::make_unique<Velmoserver::Schedulers::TGxAutobackupScheduler>();
}

void TGxServer::UpdateCustomAuxiliaryData(Velmoserver::TSqliteConnection& connection)
{
    UpdateAuxiliaryData(connection);
}

void TGxServer::UpdateAuxiliaryData(Velmoserver::TSqliteConnection& connection)
{
    UpdateProductDictionaryLinks(connection);
}

void TGxServer::RestoreDefaultInterestRates()
{
    const std::unique_ptr<Velmoserver::TSqliteConnection> connection = OpenConnection();
    // The script drops the table before it fills it again: one transaction, so that a failure
    // never leaves the database without its interest rates.
    Velmoserver::TTransaction transaction(*connection);
    ExecuteScript(*connection, DefaultInterestRatesScript);
    // No WHERE clause: every session row is flagged. Being in the same transaction, the flags and
    // the new rates become visible together.
    connection->Execute("UPDATE " + Velmoserver::GetTablesArray().GetTableName(Velmoserver::CoreSchema::SessionsTable) +
                        " SET " +
                        Velmoserver::GetFieldsArray().GetColumnName(Velmoserver::CoreSchema::SessionUpdateDicts) +
                        " = 1");
    transaction.Commit();
}

// Keys are upper-case codes, so a caller must look them up in upper case. The rows come in order
// of id and emplace keeps an existing key: if ids 3 and 8 held "EUR" and "eur", the map would give
// 3 for "EUR".
std::map<std::string, std::uint32_t> TGxServer::CurrencyIdsByIso() const
{
    const std::unique_ptr<Velmoserver::TSqliteConnection> connection = OpenConnection();
    const Velmoserver::TSqliteStatement statement =
        connection->Prepare("SELECT id, " + BareColumn<Gxdataspace::TCurrency, "iso">() + " FROM " +
                            Table<Gxdataspace::TCurrency>() + " ORDER BY id");
    std::map<std::string, std::uint32_t> ids;
    int step = SQLITE_ROW;
    while ((step = sqlite3_step(statement.get())) == SQLITE_ROW) {
        // SQLite returns a null pointer for a NULL column, which must not reach a string; such a
        // row goes under the empty key.
        const auto* iso = reinterpret_cast<const char*>(sqlite3_column_text(statement.get(), 1));
        ids.emplace(Velmocommons::AnsiUpperText(iso == nullptr ? "" : iso),
                    static_cast<std::uint32_t>(sqlite3_column_int64(statement.get(), 0)));
    }
    // The loop also ends on an error. Throwing here keeps a partly filled map from passing for the
    // full list.
    if (step != SQLITE_DONE) {
        throw Velmoserver::EServerDatabaseError::FromSqlite(connection->LastError());
    }
    return ids;
}

// A step can name a script that is not embedded: it is passed over without an error or a log
// entry, and the step goes on. A misspelt name has the same effect.
void TGxServer::RunScriptIfPresent(Velmoserver::TSqliteConnection& connection, std::string_view name)
{
    if (!IsScriptPresent(name)) {
        return;
    }
    if (name.starts_with(InterestRatesScriptPrefix)) {
        RunInterestRatesScript(connection, name);
    } else {
        ExecuteScript(connection, name);
    }
}

// Replaces the rates by those of the script but keeps rows dated after the script's last day. With
// rows for days 10, 20 and 30 and a script that ends at day 20, only 30 is put back; 10 and 20 are
// the script's to define. RestoreDefaultInterestRates bypasses this method, so there no newer row
// survives.
void TGxServer::RunInterestRatesScript(Velmoserver::TSqliteConnection& connection, std::string_view name)
{
    // Without the table there is nothing to keep, and the copy below would fail.
    if (!HasRow(connection, "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'tb_interestrates'")) {
        ExecuteScript(connection, name);
        return;
    }
    // The copy must be made before the script runs, because the script drops the table.
    connection.Execute("CREATE TEMP TABLE kv_kept_interestrates AS SELECT first_day, rate FROM tb_interestrates");
    ExecuteScript(connection, name);
    connection.Execute("INSERT INTO tb_interestrates (first_day, rate) SELECT first_day, rate FROM "
                       "kv_kept_interestrates WHERE first_day > (SELECT MAX(first_day) FROM tb_interestrates) "
                       "ORDER BY first_day DESC");
    // One upgrade can run several rates scripts on the same connection; a copy left behind would
    // make the next CREATE TEMP TABLE fail.
    connection.Execute("DROP TABLE temp.kv_kept_interestrates");
}

// The initial password is known to whoever read kvserver.ini: it expires at once, so that the first
// login has to change it.
void TGxServer::InsertInitialAdministrator(Velmoserver::TSqliteConnection& connection, bool hashed)
{
    // The password and the expiry time are bound as ?1 and ?2, while the settings scope is a
    // constant joined into the text as a number.
    connection.Execute("insert into tb_users (login, password, name, privileges, signature, active, "
                       "password_expiration, actions, departments, custom_settings_scope, custom_settings) "
                       "values ('admin', ?1, 'Administrator', 1, 'ADMIN', 1, ?2, 0, 0, " +
                           std::string(AdministratorSettingsScope) + ", '')",
                       {hashed ? HashedInitialAdministratorPassword()
                               : std::string(PendingAdministratorPassword),
                        Clock().Now()});
}

std::string TGxServer::HashedInitialAdministratorPassword() const
{
    return Velmoserver::HashPassword(InitialAdministratorPassword());
}

// Completes what a restore left open. If the archive's users replaced the row, or it was hashed
// earlier, nothing matches and no hash is computed, so repeated calls do no harm.
void TGxServer::HashPendingAdministratorPassword(Velmoserver::TSqliteConnection& connection)
{
    // Shared by the check and the update, so that both pick the same row: the login alone would
    // also match an administrator who already has a real password.
    const std::string pendingRow =
        " FROM tb_users WHERE login = 'admin' AND password = '" + std::string(PendingAdministratorPassword) + "'";
    if (HasRow(connection, "SELECT 1" + pendingRow)) {
        // Expired as of now, as when inserted: the row may come from a schema made long before.
        connection.Execute("UPDATE tb_users SET password = ?1, password_expiration = ?2 WHERE rowid IN "
                           "(SELECT rowid" + pendingRow + ")",
                           {HashedInitialAdministratorPassword(), Clock().Now()});
    }
}

} // namespace Gxserver
