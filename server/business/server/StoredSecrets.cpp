/*
 * Goes through one list of table and column pairs, both to look for enciphered values and to
 * rewrite them. The rewrite has a fixed order: the user_version check, then for each table a read
 * followed by its updates, and the mark last. Neither function begins or ends a transaction, so
 * the updates and the mark belong to whatever transaction the caller holds.
 */
#include "server/business/server/StoredSecrets.h"

#include "shared/foundation/settings/BuiltInKeyValues.h"

#include <array>
#include <string>
#include <utility>
#include <vector>

namespace Gxserver {

namespace {

// user_version of a database whose secrets are all under the installation's key.
constexpr std::int64_t SecretsReencipheredMark = 1;

struct TSettingsColumn
{
    const char* Table;
    const char* Column;
};

// The names are joined into the SQL text because SQLite cannot bind identifiers, so only literals
// belong here. The rewrite also needs an id column in each table. A pair added later is not
// rewritten in a database that already carries the mark.
constexpr std::array<TSettingsColumn, 2> SettingsColumns{{
    {"tb_settings", "global_settings"},
    {"tb_users", "custom_settings"},
}};

std::string ColumnText(sqlite3_stmt* statement, int column)
{
    // A NULL column gives a null pointer, from which no std::string may be built.
    const unsigned char* text = sqlite3_column_text(statement, column);
    return text == nullptr ? std::string() : std::string(reinterpret_cast<const char*>(text));
}

std::int64_t UserVersion(Velmoserver::TSqliteConnection& connection)
{
    const Velmoserver::TSqliteStatement statement = connection.Prepare("PRAGMA user_version");
    return sqlite3_step(statement.get()) == SQLITE_ROW ? sqlite3_column_int64(statement.get(), 0) : 0;
}

} // namespace

bool HoldsStoredSecrets(Velmoserver::TSqliteConnection& connection)
{
    for (const TSettingsColumn& settings : SettingsColumns) {
        const Velmoserver::TSqliteStatement statement = connection.Prepare(
            std::string("SELECT ") + settings.Column + " FROM " + settings.Table);
        while (sqlite3_step(statement.get()) == SQLITE_ROW) {
            if (Velmocommons::HoldsEncipheredValues(ColumnText(statement.get(), 0))) {
                return true;
            }
        }
    }
    return false;
}

int ReencipherStoredSecretsOnce(Velmoserver::TSqliteConnection& connection, std::string_view key)
{
    if (UserVersion(connection) == SecretsReencipheredMark) {
        return 0;
    }
    int changed = 0;
    for (const TSettingsColumn& settings : SettingsColumns) {
        const std::string table = settings.Table;
        const std::string column = settings.Column;
        // Read whole before the first update: a table is not changed under its own open query.
        std::vector<std::pair<std::int64_t, std::string>> texts;
        {
            const Velmoserver::TSqliteStatement rows =
                connection.Prepare("SELECT id, " + column + " FROM " + table);
            while (sqlite3_step(rows.get()) == SQLITE_ROW) {
                // No value means the text needs no update, so only changed rows are collected.
                if (std::optional<std::string> text =
                        Velmocommons::ReencipherBuiltInKeyValues(ColumnText(rows.get(), 1), key)) {
                    texts.emplace_back(sqlite3_column_int64(rows.get(), 0), std::move(*text));
                }
            }
        }
        for (auto& [id, text] : texts) {
            connection.Execute("UPDATE " + table + " SET " + column + " = ?1 WHERE id = ?2", {std::move(text), id});
        }
        changed += static_cast<int>(texts.size());
    }
    connection.Execute("PRAGMA user_version = " + std::to_string(SecretsReencipheredMark));
    return changed;
}

} // namespace Gxserver
