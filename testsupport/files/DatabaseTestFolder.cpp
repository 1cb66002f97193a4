/*
 * Creates the folder before each test, deletes it afterwards, and reads single values through a
 * prepared SQLite statement.
 */
#include "testsupport/files/DatabaseTestFolder.h"

void DatabaseTestFolder::SetUp()
{
    FFolder = TestSupport::FreshTestFolder("db");
}

void DatabaseTestFolder::TearDown()
{
    std::filesystem::remove_all(FFolder);
}

std::string DatabaseTestFolder::QueryText(sqlite3* connection, const std::string& sql)
{
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(connection, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK) {
        ADD_FAILURE() << sql << ": " << sqlite3_errmsg(connection);
        // SQLite leaves the statement null when preparing fails, so there is nothing to finalize
        // here.
        return {};
    }
    std::string text = "<none>";
    if (sqlite3_step(statement) == SQLITE_ROW) {
        const auto* value = sqlite3_column_text(statement, 0);
        text = value == nullptr ? "<null>" : reinterpret_cast<const char*>(value);
    }
    // The column's text belongs to the statement, so it is copied before this call releases it.
    sqlite3_finalize(statement);
    return text;
}
