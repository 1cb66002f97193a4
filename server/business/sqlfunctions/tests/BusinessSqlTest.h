/*
 * Fixture shared by the business SQL tests, which use it under suite names of their own. SetUp
 * opens a new connection for each test after the shells are loaded, and registers both sets of
 * functions on it. A test then hands SQL expressions to Evaluate, singly or as a table through
 * ExpectCases, and compares one string that carries both SQLite's type and the value. UnixTime and
 * Unix supply the dates, the first as a number for expected values and the second as text to build
 * into SQL.
 */
#pragma once

// A database connection with the framework's and the business SQL functions, English as the
// request language, and the server's shells: 0 Polish (active), 1 English.
#include "server/business/sqlfunctions/BusinessSqlFunctions.h"
#include "server/framework/db/SqlFunctions.h"
#include "server/framework/db/SqliteConnection.h"
#include "testsupport/files/DatabaseTestFolder.h"
#include "testsupport/server/ServerTestSupport.h"

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// One expression and what it gives.
struct TSqlCase
{
    std::string expression;
    // In the form Evaluate returns, so the type counts too: "integer:0" and "real:0.0" differ, and
    // so do "text:" for an empty text and "null".
    std::string expected;
};

class BusinessSqlTest : public DatabaseTestFolder
{
protected:
    static constexpr Velmocommons::TShellIndex PolishShell = 0;
    static constexpr Velmocommons::TShellIndex EnglishShell = 1;

    void SetUp() override
    {
        DatabaseTestFolder::SetUp();
        ServerTest::LoadServerShells();
        FConnection = std::make_unique<Velmoserver::TSqliteConnection>(DatabasePath());
        Velmoserver::RegisterSqlFunctions(FConnection->Handle());
        Gxserver::RegisterBusinessSqlFunctions(FConnection->Handle(), EnglishShell);
    }

    void TearDown() override
    {
        // Closes the database before the base class tears down its folder, so that no open handle
        // is left on the file.
        FConnection.reset();
        Velmocommons::InitGUITransl();
        DatabaseTestFolder::TearDown();
    }

    sqlite3* Handle() const { return FConnection->Handle(); }

    // The first column of the one row of a SELECT as "type:text" ("null" for NULL); a statement
    // that fails is a test failure.
    std::string Evaluate(const std::string& expression) const
    {
        // The expression may bring its own FROM and WHERE, as in "count(*) FROM t". Only the first
        // row is read.
        const std::string sql = "SELECT " + expression;
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(Handle(), sql.c_str(), -1, &statement, nullptr) != SQLITE_OK) {
            ADD_FAILURE() << sql << ": " << sqlite3_errmsg(Handle());
            return "<error>";
        }
        std::string result = "<no row>";
        const int step = sqlite3_step(statement);
        if (step == SQLITE_ROW) {
            // The type has to be read before the text: sqlite3_column_text may convert the value,
            // after which the column type is no longer defined.
            const int type = sqlite3_column_type(statement, 0);
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
            const char* typeName = type == SQLITE_INTEGER ? "integer"
                                   : type == SQLITE_FLOAT ? "real"
                                   : type == SQLITE_TEXT  ? "text"
                                   : type == SQLITE_NULL  ? "null"
                                                          : "blob";
            result = std::string(typeName) + (text ? std::string(":") + text : std::string());
        } else {
            // A query that ends without a row (SQLITE_DONE) comes here as well and counts as a
            // failure.
            ADD_FAILURE() << sql << ": " << sqlite3_errmsg(Handle());
            result = "<error>";
        }
        // The text pointer belongs to the statement, so the result is copied before this call ends
        // its life.
        sqlite3_finalize(statement);
        return result;
    }

    void ExpectCases(const std::vector<TSqlCase>& cases) const
    {
        for (const TSqlCase& c : cases) {
            SCOPED_TRACE(c.expression);
            EXPECT_EQ(Evaluate(c.expression), c.expected);
        }
    }

    // Seconds since 1970-01-01 00:00 of a calendar day and time, from the standard library's calendar.
    static std::int64_t UnixTime(int year, unsigned month, unsigned day, int hour = 0, int minute = 0)
    {
        using namespace std::chrono;
        const sys_days date{std::chrono::year{year} / std::chrono::month{month} / std::chrono::day{day}};
        // Days before 1970 count as negative: 1899-12-30 is day -25569, which gives -2209161600
        // seconds. No time zone enters into it.
        return date.time_since_epoch().count() * 86400LL + hour * 3600LL + minute * 60LL;
    }
    static std::string Unix(int year, unsigned month, unsigned day, int hour = 0, int minute = 0)
    {
        return std::to_string(UnixTime(year, month, day, hour, minute));
    }

    std::unique_ptr<Velmoserver::TSqliteConnection> FConnection;
};

