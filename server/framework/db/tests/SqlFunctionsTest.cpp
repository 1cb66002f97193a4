/*
 * Runs SELECTs on a connection prepared by RegisterSqlFunctions and compares the results as text,
 * covering letter case, number parsing and event names. The connection is made anew for each test,
 * but the translation texts behind SYSEVENTVALUE are reached without any object. The test that
 * uses them therefore calls InitGUITransl both before it adds its texts and after its last query.
 */
#include "server/framework/db/SqlFunctions.h"

#include "server/framework/db/SqliteConnection.h"
#include "shared/foundation/translation/GuiTransl.h"
#include "testsupport/files/DatabaseTestFolder.h"

using namespace Velmoserver;

namespace {

class SqlFunctionsTest : public DatabaseTestFolder
{
protected:
    void SetUp() override
    {
        DatabaseTestFolder::SetUp();
        FConnection = std::make_unique<TSqliteConnection>(DatabasePath());
        // Registration belongs to one connection, not to the file, so a connection opened
        // elsewhere on the same path keeps SQLite's own functions.
        RegisterSqlFunctions(FConnection->Handle());
    }

    std::string Query(const std::string& sql) { return QueryText(FConnection->Handle(), sql); }

    std::unique_ptr<TSqliteConnection> FConnection;
};

TEST_F(SqlFunctionsTest, LowerAndUpperMapPolishLetters)
{
    struct TCase
    {
        const char* sql;
        const char* expected;
    };
    // NULL is expected to read as empty text, and the integer 42 goes through LOWER as the text
    // "42".
    const TCase cases[] = {
        {"SELECT LOWER('ĄĆĘŁŃÓŚŹŻ')", "ąćęłńóśźż"},
        {"SELECT UPPER('ąćęłńóśźż')", "ĄĆĘŁŃÓŚŹŻ"},
        {"SELECT LOWER('Zażółć GĘŚLĄ Jaźń')", "zażółć gęślą jaźń"},
        {"SELECT UPPER('Zażółć gęślą jaźń 12')", "ZAŻÓŁĆ GĘŚLĄ JAŹŃ 12"},
        {"SELECT LOWER(NULL)", ""},
        {"SELECT UPPER(NULL)", ""},
        {"SELECT LOWER(42)", "42"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.sql);
        EXPECT_EQ(Query(c.sql), c.expected);
    }
}

TEST_F(SqlFunctionsTest, TheyReplaceSqlitesAsciiOnlyFunctionsOnlyWhereRegistered)
{
    // Opened on the same file but without registration: the built-in UPPER changes ASCII letters
    // only, so of "łąka" just the k and the last a are raised.
    TSqliteConnection bare(DatabasePath());
    EXPECT_EQ(QueryText(bare.Handle(), "SELECT UPPER('łąka')"), "łąKA");
    EXPECT_EQ(Query("SELECT UPPER('łąka')"), "ŁĄKA");
    FConnection->Execute("CREATE TABLE t (name TEXT); INSERT INTO t VALUES ('Łódź'), ('ŁÓDŹ'), ('Lodz')");
    // Both sides are lowered to "łódź", which matches the first two rows; "Lodz" becomes "lodz"
    // and stays out, hence 2.
    EXPECT_EQ(Query("SELECT COUNT(*) FROM t WHERE LOWER(name) = LOWER('łÓdź')"), "2");
}

TEST_F(SqlFunctionsTest, VerifyDoubleReadsNumbersWithoutTheLocale)
{
    struct TCase
    {
        const char* argument;
        const char* expected;
    };
    // Text must be a number as a whole, with a point: "12,5" gives 0.0 and not 12.0. A value
    // beyond the range of a double, such as "1e400", also gives 0.0 and not infinity.
    const TCase cases[] = {
        {"'12.5'", "12.5"}, {"'-1.25e2'", "-125.0"},
        {"'.5'", "0.5"},    {"'007'", "7.0"},
        {"'12,5'", "0.0"},  {"'abc'", "0.0"},
        {"''", "0.0"},      {"NULL", "0.0"},
        {"3", "3.0"},       {"0.1 + 0.2", "0.30000000000000004"},
        {"'1e400'", "0.0"}, {"SUM(2.5)", "2.5"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.argument);
        EXPECT_EQ(Query(std::string("SELECT VERIFYDOUBLE(") + c.argument + ")"), c.expected);
        // The type is asked for separately, since a function that returned the text "0.0" would
        // pass the comparison above.
        EXPECT_EQ(Query(std::string("SELECT typeof(VERIFYDOUBLE(") + c.argument + "))"), "real");
    }
}

TEST_F(SqlFunctionsTest, SysEventValueNamesEventsInTheShellOfTheLanguage)
{
    using namespace Velmocommons;
    InitGUITransl();
    const auto addTexts = [](const char* login, const char* logout, const char* timeout) {
        const int section = GTL_AddSection("DBSERVER");
        GTL_AddValue(section, "SYSEVENT_LOGIN", login);
        GTL_AddValue(section, "SYSEVENT_LOGOUT", logout);
        GTL_AddValue(section, "SYSEVENT_TIMEOUT", timeout);
    };
    // Texts go into the shell that is active at the time, so the Polish ones must be added before
    // the English shell is activated.
    addTexts("zalogowanie", "wylogowanie", "wygaśnięcie sesji");
    const TShellIndex english = GTL_CreateNewShell();
    ASSERT_TRUE(GTL_ActivateShell(english));
    addTexts("login", "logout", "session timeout");

    struct TCase
    {
        int event;
        int language;
        const char* expected;
    };
    // Language -1 means the active shell, English at this point, so event 2 gives "logout"; 0 and
    // 1 pick a shell by its index. An unknown event (7 or 0) or shell (9) gives empty text and no
    // error.
    const TCase cases[] = {
        {1, 0, "zalogowanie"},
        {2, 0, "wylogowanie"},
        {3, 0, "wygaśnięcie sesji"},
        {2, -1, "logout"},
        {3, 1, "session timeout"},
        {7, -1, ""},
        {0, 0, ""},
        {1, 9, ""},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.event << ", " << c.language);
        EXPECT_EQ(Query("SELECT SYSEVENTVALUE(" + std::to_string(c.event) + ", " +
                        std::to_string(c.language) + ")"),
                  c.expected);
    }
    InitGUITransl();
}

} // namespace
