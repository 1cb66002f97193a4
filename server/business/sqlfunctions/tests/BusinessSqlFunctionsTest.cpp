/*
 * Treats the business SQL functions as one set: a table of names and argument counts drives both a
 * check against SQLite's own function list and a run of extreme arguments through each listed
 * function. Two further tests use the functions over table rows and on a second connection.
 * Expressions passed to Evaluate run on the fixture's connection, whose request language is
 * English. The last test opens its own connection to the same database, so that it can start
 * without the functions and change the language without touching the fixture's.
 */
#include "server/business/sqlfunctions/tests/BusinessSqlTest.h"

#include <array>
#include <string>
#include <vector>

namespace {

using BusinessSqlFunctionsTest = BusinessSqlTest;

struct TRegistered
{
    const char* name;
    int arguments;
};

// A new function needs a row here and a larger size. Too many rows do not compile, but too few
// leave entries with a null name, from which no std::string can be built.
constexpr std::array<TRegistered, 42> Registered = {{
    {"PRICELISTTYPEALIAS", 2}, {"TAXRATETOCSVVALUE", 1},     {"PRICETOCSVVALUE", 2},
    {"COMPARENIPS", 2},        {"COMPAREPESELS", 2},         {"NETTAXAMOUNT", 2},
    {"GROSSTAXAMOUNT", 2},     {"CUSTOMERSTRING", 2},        {"CALCULATEINTEREST", 4},
    {"DELAY", 2},              {"USERTYPEALIAS", 2},         {"KSEFSTATUSALIAS", 2},
    {"USERACTIONSALIAS", 2},   {"USERDEPARTMENTSALIAS", 2},  {"RRFUNDALIAS", 2},
    {"INVOICESCOPEALIAS", 2},  {"TRANSACTIONALIAS", 2},      {"PROCEDURESALIAS", 1},
    {"PROCEDURESALIASEX", 6},  {"PRODUCTGROUPSALIAS", 1},    {"ORDERTYPEALIAS", 2},
    {"ORDERSTATUSALIAS", 2},   {"ORDERITEMSTATUSALIAS", 2},  {"PROGRESSALIAS", 2},
    {"PAYMENTMODEDESC", 2},    {"FISCALPAYMENTMODEDESC", 2}, {"REMITTANCEPAYMENTMODEDESC", 2},
    {"REMITTANCEPURPOSEDESC", 2}, {"DOCUMENTTYPEALIAS", 1},  {"JPKINVOICETYPEALIAS", 1},
    {"JPKINVOICETYPE", 3},     {"APPROX", 2},                {"ABSPAYMENTDATE", 4},
    {"NETVALUE", 8},           {"GROSSVALUE", 8},            {"TAXAMOUNT", 8},
    {"QTYVALUETOSTRING", 4},   {"LASTDAYOFMONTH", 1},        {"CUSTOMERRELATIONALIAS", 2},
    {"SUPPLYSTATUSALIAS", 2},  {"FILTERVATNUMBER", 1},       {"FILTERPESEL", 1},
}};

// SQLite keeps registered names in lower case and the "=" in the queries is case-sensitive, so the
// upper-case names of the table would match nothing. Only A to Z change.
std::string Lower(std::string text)
{
    for (char& c : text)
        c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    return text;
}

TEST_F(BusinessSqlFunctionsTest, AllAreRegisteredAsDeterministicUtf8WithTheirArity)
{
    for (const TRegistered& function : Registered) {
        SCOPED_TRACE(function.name);
        // SQLITE_DETERMINISTIC is 0x800 of the flags.
        EXPECT_EQ(Evaluate("count(*) FROM pragma_function_list WHERE name = '" + Lower(function.name) +
                           "' AND narg = " + std::to_string(function.arguments) +
                           " AND enc = 'utf8' AND (flags & 2048) != 0"),
                  "integer:1");
        // Counting again without arity, encoding or flags shows that the row found above is the
        // only one: a second registration of the name with another argument count would make this
        // 2.
        EXPECT_EQ(Evaluate("count(*) FROM pragma_function_list WHERE name = '" + Lower(function.name) + "'"),
                  "integer:1");
    }
}

// Each value fills all arguments of a call at once, as in DELAY(NULL, NULL). The result may be
// anything, NULL included, as long as the statement runs.
TEST_F(BusinessSqlFunctionsTest, NoArgumentMakesAStatementFail)
{
    // Among the numbers are both ends of the 64-bit range, 2^32 + 1, which cut to 32 bits would be
    // 1, and 1e999, which SQLite reads as infinity. The blob holds a zero byte and a byte that is
    // not valid UTF-8.
    const std::vector<std::string> hostile = {
        "NULL",
        "'abc'",
        "''",
        "X'00FF'",
        "9223372036854775807",
        "-9223372036854775808",
        "4294967297",
        "-2209161600",
        "1e308",
        "-1e308",
        "1e999",
        "-1e999",
        "'''; DROP TABLE t; --'",
        "char(0, 13, 10, 65533)",
        "'" + std::string(10000, 'x') + "'",
    };
    // This table is what the DROP TABLE text in the list names; the count after the loops works
    // only while it still exists.
    FConnection->Execute("CREATE TABLE t (x INTEGER)");
    for (const TRegistered& function : Registered) {
        for (const std::string& argument : hostile) {
            std::string call = std::string(function.name) + "(";
            for (int i = 0; i < function.arguments; ++i)
                call += (i ? ", " : "") + argument;
            call += ")";
            // Eight arguments of 10000 characters would make a trace of some 80000, so only the
            // start of the call is kept.
            SCOPED_TRACE(call.substr(0, 200));
            EXPECT_NE(Evaluate(call), "<error>");
        }
    }
    EXPECT_EQ(Evaluate("count(*) FROM t"), "integer:0");
}

TEST_F(BusinessSqlFunctionsTest, FunctionsWorkInsideStatementsOverRows)
{
    FConnection->Execute("CREATE TABLE docs (kind INTEGER, net REAL, rate REAL);"
                         "INSERT INTO docs VALUES (1, 100, 23), (5, 10.01, 23), (22, NULL, -1)");
    // The inner ORDER BY fixes the order in which group_concat gets the rows. The third row shows
    // that a kind without a caption gives empty text and a NULL net gives 0.0: a NULL from either
    // would make the whole "||" NULL and group_concat would skip the row.
    EXPECT_EQ(Evaluate("group_concat(DOCUMENTTYPEALIAS(kind) || '=' || NETTAXAMOUNT(net, rate), '|') FROM "
                       "(SELECT * FROM docs ORDER BY kind)"),
              "text:VAT invoice=23.0|Correcting invoice=2.3|=0.0");
    // COMPARENIPS has constant arguments here and holds for every row, so the count of 1 comes
    // from JPKINVOICETYPE picking one of the three kinds.
    EXPECT_EQ(Evaluate("count(*) FROM docs WHERE COMPARENIPS('PL 1', 'PL-1') AND JPKINVOICETYPE(kind, 1, 0) = 1"),
              "integer:1");
}

TEST_F(BusinessSqlFunctionsTest, TheRequestLanguageBelongsToTheConnection)
{
    Velmoserver::TSqliteConnection bare(DatabasePath());
    // Nothing is registered on this connection yet, so there is no language to change and the call
    // reports false.
    EXPECT_FALSE(Gxserver::SetBusinessSqlLanguage(bare.Handle(), PolishShell));

    // Registering again gives the connection the new language.
    Gxserver::RegisterBusinessSqlFunctions(bare.Handle(), PolishShell);
    EXPECT_EQ(QueryText(bare.Handle(), "SELECT DOCUMENTTYPEALIAS(1)"), "F-ra VAT");
    Gxserver::RegisterBusinessSqlFunctions(bare.Handle(), EnglishShell);
    EXPECT_EQ(QueryText(bare.Handle(), "SELECT DOCUMENTTYPEALIAS(1)"), "VAT invoice");
    // Each connection keeps its own.
    EXPECT_TRUE(Gxserver::SetBusinessSqlLanguage(bare.Handle(), PolishShell));
    EXPECT_EQ(QueryText(bare.Handle(), "SELECT DOCUMENTTYPEALIAS(1)"), "F-ra VAT");
    EXPECT_EQ(Evaluate("DOCUMENTTYPEALIAS(1)"), "text:VAT invoice");
}

} // namespace
