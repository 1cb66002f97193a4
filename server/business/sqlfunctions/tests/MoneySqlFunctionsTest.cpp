#include "server/business/sqlfunctions/tests/BusinessSqlTest.h"

#include <tuple>
#include <vector>

namespace {

using MoneySqlFunctionsTest = BusinessSqlTest;

TEST_F(MoneySqlFunctionsTest, VatOfNetAndGrossAmounts)
{
    ExpectCases({
        {"NETTAXAMOUNT(100, 23)", "real:23.0"},
        {"NETTAXAMOUNT(10.01, 23)", "real:2.3"},
        {"NETTAXAMOUNT(0.03, 23)", "real:0.01"},
        {"NETTAXAMOUNT(0.02, 23)", "real:0.0"},
        {"NETTAXAMOUNT(-100, 23)", "real:-23.0"},
        {"NETTAXAMOUNT(100, -1)", "real:0.0"},
        {"NETTAXAMOUNT(NULL, NULL)", "real:0.0"},
        {"NETTAXAMOUNT('100', '8')", "real:8.0"},
        {"NETTAXAMOUNT(1e300, 23)", "null"},
        {"NETTAXAMOUNT(100, 1e999)", "null"},
        {"GROSSTAXAMOUNT(123, 23)", "real:23.0"},
        {"GROSSTAXAMOUNT(100, 8)", "real:7.41"},
        {"GROSSTAXAMOUNT(100, -2)", "real:0.0"},
        {"GROSSTAXAMOUNT(NULL, 23)", "real:0.0"},
        {"GROSSTAXAMOUNT(-1e300, 23)", "null"},
    });
}

// The tax by rate in one pass is the tax of each rate's total, summed: what grouping the amounts by
// rate gives, to the last bit.
TEST_F(MoneySqlFunctionsTest, TaxByRateIsTheTaxOfEachRatesTotal)
{
    const struct
    {
        std::string rows;
        std::string net;
        std::string gross;
    } cases[] = {
        // 0.06 at 23 % is 0.01 of tax where the two lines alone would make 0.02.
        {"(0.03, 23), (0.03, 23), (100, 8)", "real:8.01", "real:7.42"},
        {"(100, 23), (1, 23)", "real:23.23", "real:18.89"},
        {"(123, 23), (100, 8)", "real:36.29", "real:30.41"},
        // No amount, no rate (read as 0 %), a negative rate code.
        {"(NULL, 23), (100, NULL), (50, -1), (10, 23)", "real:2.3", "real:1.87"},
        // A rate whose total is beyond money gives nothing; the others count.
        {"(1e300, 23), (100, 8)", "real:8.0", "real:7.41"},
        // Each rate summed as TOTAL sums (1e15 and back leave 0.2, not 0.25); a text rate is a rate
        // of its own.
        {"(0.1, 23), (0.2, 50), (0.3, 23), (1e15, 50), (-1e15, 50), (0.7, 8), ('12.5', '23')", "real:3.13",
         "real:2.53"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rows);
        const std::string items = "(SELECT column1 AS amount, column2 AS rate FROM (VALUES " + c.rows + "))";
        for (const auto& [aggregate, function, expected] :
             {std::tuple{"NETTAXBYRATE", "NETTAXAMOUNT", c.net},
              std::tuple{"GROSSTAXBYRATE", "GROSSTAXAMOUNT", c.gross}}) {
            const std::string once =
                std::string("(SELECT ") + aggregate + "(amount, rate) FROM " + items + ")";
            const std::string grouped = std::string("(SELECT TOTAL(tax) FROM (SELECT ") + function +
                                        "(TOTAL(amount), rate) AS tax FROM " + items + " GROUP BY rate))";
            EXPECT_EQ(Evaluate(once), expected) << aggregate;
            EXPECT_EQ(Evaluate(once + " = " + grouped), "integer:1") << aggregate;
        }
    }
    // Over no rows, as TOTAL: 0.0.
    EXPECT_EQ(Evaluate("(SELECT NETTAXBYRATE(column1, column2) FROM (VALUES (100, 23)) WHERE 0)"),
              "real:0.0");
    EXPECT_EQ(Evaluate("(SELECT GROSSTAXBYRATE(column1, column2) FILTER (WHERE 0) FROM (VALUES (100, 23)))"),
              "real:0.0");
}

// Interest is due per day at 1/365 of the yearly rate in percent, both days counted: the one rule of
// the interest arithmetic that the catalog's computed columns rely on.
TEST_F(MoneySqlFunctionsTest, InterestIsPercentPerYearOverA365DayYear)
{
    const std::string noDate = "-2209161600";
    ExpectCases({
        // 1000.00 at 10 % for the 365 days of 2023: exactly a tenth.
        {"CALCULATEINTEREST(1000, 10, " + Unix(2023, 1, 1) + ", " + Unix(2023, 12, 31) + ")", "real:100.0"},
        // The 366 days of a leap year: 1000 * 0.1 * 366 / 365 = 100.2739...
        {"CALCULATEINTEREST(1000, 10, " + Unix(2024, 1, 1) + ", " + Unix(2024, 12, 31) + ")", "real:100.27"},
        // 62 days over the turn of the year: 10000 * 0.1125 * 62 / 365 = 191.0958...
        {"CALCULATEINTEREST(10000, 11.25, " + Unix(2023, 12, 1) + ", " + Unix(2024, 1, 31) + ")",
         "real:191.1"},
        // 7.1 % is taken as exactly 0.071.
        {"CALCULATEINTEREST(1000, 7.1, " + Unix(2023, 1, 1) + ", " + Unix(2023, 12, 31) + ")", "real:71.0"},
        // One day, times of day ignored: 1000 * 0.1 / 365 = 0.2739...
        {"CALCULATEINTEREST(1000, 10, " + Unix(2023, 5, 5, 23, 59) + ", " + Unix(2023, 5, 5, 0, 1) + ")",
         "real:0.27"},
        {"CALCULATEINTEREST(1000, 10, " + Unix(2023, 5, 6) + ", " + Unix(2023, 5, 5) + ")", "real:0.0"},
        // After 2038: the 366 days of 2040.
        {"CALCULATEINTEREST(1000, 10, " + Unix(2040, 1, 1) + ", " + Unix(2040, 12, 31) + ")", "real:100.27"},
        // From the no-date day 1899-12-30 to 1900-01-01: three days.
        {"CALCULATEINTEREST(1000, 10, " + noDate + ", " + Unix(1900, 1, 1) + ")", "real:0.82"},
        {"CALCULATEINTEREST(NULL, NULL, NULL, NULL)", "real:0.0"},
        {"CALCULATEINTEREST(1000, 10, 0, 253402300800)", "null"},
        {"CALCULATEINTEREST(1000, 10, -9223372036854775808, 0)", "null"},
        {"CALCULATEINTEREST(1e300, 10, 0, 86400)", "null"},
    });
}

TEST_F(MoneySqlFunctionsTest, InvoiceLineValuesByMode)
{
    ExpectCases({
        // The whole line from the net price: 3 x 10.00 at 23 %.
        {"NETVALUE(3, 1, 10, 0, 23, 3, 0, 2)", "real:30.0"},
        {"TAXAMOUNT(3, 1, 10, 0, 23, 3, 0, 2)", "real:6.9"},
        {"GROSSVALUE(3, 1, 10, 0, 23, 3, 0, 2)", "real:36.9"},
        // With 10 % discount: 9.00 a unit.
        {"NETVALUE(3, 1, 10, 0, 23, 3, 0.1, 2)", "real:27.0"},
        {"TAXAMOUNT(3, 1, 10, 0, 23, 3, 0.1, 2)", "real:6.21"},
        {"GROSSVALUE(3, 1, 10, 0, 23, 3, 0.1, 2)", "real:33.21"},
        // From the gross price (any basis but 1): 3 x 12.30 at 23 %.
        {"GROSSVALUE(3, 2, 0, 12.3, 23, 3, 0, 2)", "real:36.9"},
        {"NETVALUE(3, 2, 0, 12.3, 23, 3, 0, 2)", "real:30.0"},
        {"TAXAMOUNT(3, 7, 0, 12.3, 23, 3, 0, 2)", "real:6.9"},
        // Mode 1: only the net value of the discounted net price.
        {"NETVALUE(1, 1, 10.555, 0, 23, 3, 0, 4)", "real:31.67"},
        {"GROSSVALUE(1, 1, 10.555, 0, 23, 3, 0, 4)", "real:0.0"},
        {"TAXAMOUNT(1, 1, 10.555, 0, 23, 3, 0, 4)", "real:0.0"},
        // Mode 2: only the gross value; 12.345 less 50 % rounded to 3 decimals (6.173) is 6.172.
        {"GROSSVALUE(2, 2, 0, 12.345, 23, 2, 0.5, 3)", "real:12.34"},
        {"NETVALUE(2, 2, 0, 12.345, 23, 2, 0.5, 3)", "real:0.0"},
        {"TAXAMOUNT(2, 2, 0, 12.345, 23, 2, 0.5, 3)", "real:0.0"},
        {"NETVALUE(0, 1, 10, 12.3, 23, 3, 0, 2)", "real:0.0"},
        {"GROSSVALUE(4, 1, 10, 12.3, 23, 3, 0, 2)", "real:0.0"},
        {"NETVALUE(NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL)", "real:0.0"},
        {"GROSSVALUE(3, 1, NULL, NULL, NULL, NULL, NULL, NULL)", "real:0.0"},
        // Price decimals outside 0 to 4: negative reads as 0 (that is 2), more than 4 as 4.
        {"NETVALUE(1, 1, 10.5555, 0, 0, 1, 0, -5)", "real:10.56"},
        {"NETVALUE(1, 1, 10.5555, 0, 0, 1, 0.5, 99)", "real:5.28"},
        // What money cannot hold gives no value.
        {"NETVALUE(3, 1, 1e300, 0, 23, 1, 0, 2)", "null"},
        {"NETVALUE(1, 1, 10, 0, 23, 1e300, 0, 2)", "null"},
        {"GROSSVALUE(3, 2, 0, 10, 23, 1e999, 0, 2)", "null"},
        // A price the mode does not use is not read.
        {"NETVALUE(1, 1, 10, 1e300, 23, 1, 0, 2)", "real:10.0"},
    });
}

} // namespace
