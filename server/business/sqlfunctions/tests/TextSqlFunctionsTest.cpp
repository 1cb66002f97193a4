/*
 * Checks SQL text functions by evaluating each call as an SQL expression and comparing the answer
 * with a string that carries the result's type. The prefix matters: "text:" is an empty text,
 * "null" is no value, and "integer:1" differs from "text:1". Evaluate and ExpectCases come from
 * the shared fixture, and the tests keep no state between them. Besides plain values the tables
 * hold NULL, text in place of numbers and numbers beyond 32 bits or beyond a finite double.
 */
#include "server/business/sqlfunctions/tests/BusinessSqlTest.h"

#include <vector>

namespace {

using TextSqlFunctionsTest = BusinessSqlTest;

// The distinct values one a line are what the lists made of GROUP_CONCAT(DISTINCT) with its commas
// as line breaks: first seen first, NULL passed over, an empty value still a line.
TEST_F(TextSqlFunctionsTest, DistinctLinesAreTheDistinctValuesInTheirOrder)
{
    const struct
    {
        std::string rows;
        std::string expected;
    } cases[] = {
        {"('Śruba'), ('Nakrętka'), ('Śruba')", "text:Śruba\r\nNakrętka"},
        {"('a,b'), (NULL), ('a,b'), ('c')", "text:a\r\nb\r\nc"},
        {"(''), ('x'), ('')", "text:\r\nx"},
        {"(''), ('')", "text:"},
        {"(NULL), (NULL)", "null"},
        {"('1'), (x'31'), ('A'), ('a')", "text:1\r\n1\r\nA\r\na"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rows);
        // The last bracket closes the "(SELECT" that both expressions below open. column1 is
        // SQLite's own name for the first column of a VALUES list.
        const std::string values = " FROM (VALUES " + c.rows + "))";
        EXPECT_EQ(Evaluate("(SELECT DISTINCTLINES(column1)" + values), c.expected);
        // IS and not =, because for the rows of NULLs both sides are NULL: = would then give NULL,
        // while IS gives 1.
        EXPECT_EQ(Evaluate("(SELECT DISTINCTLINES(column1) IS REPLACE(GROUP_CONCAT(DISTINCT column1), ',', "
                           "char(13, 10))" +
                           values),
                  "integer:1");
    }
    // WHERE 0 drops the only row; an aggregate over no rows still returns one row, here with null.
    EXPECT_EQ(Evaluate("(SELECT DISTINCTLINES(column1) FROM (VALUES ('a')) WHERE 0)"), "null");
}

TEST_F(TextSqlFunctionsTest, CsvValuesOfRatesAndPrices)
{
    // A rate is divided by 100 (23 gives 0.23), but a negative one passes unchanged (-1 stays -1);
    // NULL and text without a number count as 0. For prices a digit count of zero or less means
    // two digits, and a huge one is capped. Infinite or extremely large values give null instead
    // of a text.
    ExpectCases({
        {"TAXRATETOCSVVALUE(23)", "text:0.23"},
        {"TAXRATETOCSVVALUE(8)", "text:0.08"},
        {"TAXRATETOCSVVALUE(5.5)", "text:0.055"},
        {"TAXRATETOCSVVALUE(0)", "text:0"},
        {"TAXRATETOCSVVALUE(-1)", "text:-1"},
        {"TAXRATETOCSVVALUE(-3)", "text:-3"},
        {"TAXRATETOCSVVALUE(NULL)", "text:0"},
        {"TAXRATETOCSVVALUE('abc')", "text:0"},
        {"TAXRATETOCSVVALUE('23')", "text:0.23"},
        {"TAXRATETOCSVVALUE(1e999)", "null"},
        {"TAXRATETOCSVVALUE(-1e300)", "null"},
        {"PRICETOCSVVALUE(12.5, 2)", "text:12.50"},
        {"PRICETOCSVVALUE(12.3456, 4)", "text:12.3456"},
        {"PRICETOCSVVALUE(12.3456, 2)", "text:12.35"},
        {"PRICETOCSVVALUE(-0.125, 2)", "text:-0.13"},
        {"PRICETOCSVVALUE(12.5, 0)", "text:12.50"},
        {"PRICETOCSVVALUE(12.5, -3)", "text:12.50"},
        {"PRICETOCSVVALUE(NULL, NULL)", "text:0.00"},
        {"PRICETOCSVVALUE('7', '1')", "text:7.0"},
        {"PRICETOCSVVALUE(12.5, 2000000000)", "text:12.50000000000000000000"},
        {"PRICETOCSVVALUE(1e300, 2)", "null"},
    });
}

TEST_F(TextSqlFunctionsTest, NipsCompareTheirLettersAndDigits)
{
    // Only ASCII letters and digits count for a NIP, and their case matters: 'AB 12-34' equals
    // 'AB1234' but not 'ab1234', and a PL prefix makes a difference. The PESEL functions keep
    // digits alone, so 'a1b2' equals '12'. NULL acts as an empty text. The blob X'31003200' shows
    // that a zero byte is skipped and does not end the value.
    ExpectCases({
        {"COMPARENIPS('AB 12-34', 'ab1234')", "integer:0"},
        {"COMPARENIPS('AB 12-34', 'AB1234')", "integer:1"},
        {"COMPARENIPS(NULL, '')", "integer:1"},
        {"COMPARENIPS('--', '')", "integer:1"},
        {"COMPARENIPS('--', '1')", "integer:0"},
        {"COMPARENIPS('1', NULL)", "integer:0"},
        {"COMPARENIPS('PL1234563218', '1234563218')", "integer:0"},
        {"COMPARENIPS('pl1234563218', 'PL1234563218')", "integer:0"},
        {"COMPARENIPS('123-456-32-18', '1234563218')", "integer:1"},
        {"COMPARENIPS('ąę 12', '12')", "integer:1"},
        {"COMPARENIPS(1234563218, '123 456 32 18')", "integer:1"},
        {"COMPARENIPS(X'31003200', '12')", "integer:1"},
        {"COMPAREPESELS('a1b2', '12')", "integer:1"},
        {"COMPAREPESELS('x', '')", "integer:1"},
        {"COMPAREPESELS(NULL, NULL)", "integer:1"},
        {"COMPAREPESELS('85010112345', '850101 12346')", "integer:0"},
        {"COMPAREPESELS('850-101-123-45', 85010112345)", "integer:1"},
        {"FILTERVATNUMBER('PL 123-456.78 ą')", "text:PL12345678"},
        {"FILTERVATNUMBER(NULL)", "text:"},
        {"FILTERVATNUMBER('''; DROP TABLE x; --')", "text:DROPTABLEx"},
        {"FILTERPESEL('850-101 ąb 12')", "text:85010112"},
        {"FILTERPESEL(NULL)", "text:"},
        {"FILTERPESEL(12.5)", "text:125"},
    });
}

TEST_F(TextSqlFunctionsTest, CustomerStringIsOneTrimmedLine)
{
    // Name and address are joined with ", ", each CR LF becomes ", " and only then are the ends
    // trimmed. So '  X ' with ' Y' and a line break turns into "  X ,  Y, " and ends as "X ,  Y,".
    // Blanks next to the inner comma stay, and the comma stays even when both parts are empty.
    ExpectCases({
        {"CUSTOMERSTRING('Name', '')", "text:Name,"},
        {"CUSTOMERSTRING('ACME', 'ul. Długa 1' || char(13, 10) || '00-001 Warszawa')",
         "text:ACME, ul. Długa 1, 00-001 Warszawa"},
        {"CUSTOMERSTRING('  X ', ' Y' || char(13, 10))", "text:X ,  Y,"},
        {"CUSTOMERSTRING(char(9) || 'A', 'B' || char(10))", "text:A, B"},
        {"CUSTOMERSTRING(NULL, NULL)", "text:,"},
        {"CUSTOMERSTRING('', 'Street')", "text:, Street"},
        {"CUSTOMERSTRING('''; DROP TABLE t; --', 'a')", "text:'; DROP TABLE t; --, a"},
    });
}

TEST_F(TextSqlFunctionsTest, ProcedureAndProductGroupCodes)
{
    // Each known bit adds its alias, as in 8193 = 8192 + 1, and unknown bits such as 512 add
    // nothing. Masks outside the signed and unsigned 32-bit ranges count as 0 and are not cut to
    // their low bits: 4294967297 would otherwise give SW. In the EX form the aliases of the flags
    // precede those of the mask, but MPP set in both appears once, in the mask's place. The last
    // argument adds MARŻA for 9, not for 1 or for 4294967305, whose low 32 bits are 9.
    ExpectCases({
        {"PROCEDURESALIAS(1)", "text:SW"},
        {"PROCEDURESALIAS(8193)", "text:SW | MPP"},
        {"PROCEDURESALIAS(3)", "text:SW | EE"},
        {"PROCEDURESALIAS(512)", "text:"},
        {"PROCEDURESALIAS(0)", "text:"},
        {"PROCEDURESALIAS(NULL)", "text:"},
        {"PROCEDURESALIAS(4294967297)", "text:"},
        {"PROCEDURESALIAS(2147483649)", "text:SW"},
        {"PROCEDURESALIAS(-2147483647)", "text:SW"},
        {"PROCEDURESALIAS(-2147483649)", "text:"},
        {"PROCEDURESALIASEX(0, 1, 1, 1, 1, 9)", "text:OO | MPP | UPR | ZW | MARŻA"},
        {"PROCEDURESALIASEX(8192, 0, 1, 0, 0, 1)", "text:MPP"},
        {"PROCEDURESALIASEX(8193, 1, 1, 0, 0, 1)", "text:OO | SW | MPP"},
        {"PROCEDURESALIASEX(2, 0, 0, 0, 0, 9)", "text:MARŻA | EE"},
        {"PROCEDURESALIASEX(0, 0, 0, 0, 0, 0)", "text:"},
        {"PROCEDURESALIASEX(NULL, NULL, NULL, NULL, NULL, NULL)", "text:"},
        {"PROCEDURESALIASEX(0, 'x', -1, 0, 0, 4294967305)", "text:MPP"},
        {"PRODUCTGROUPSALIAS(1)", "text:GTU_01"},
        {"PRODUCTGROUPSALIAS(8193)", "text:GTU_01 | GTU_13"},
        {"PRODUCTGROUPSALIAS(256)", "text:"},
        {"PRODUCTGROUPSALIAS(NULL)", "text:"},
        {"PRODUCTGROUPSALIAS(4294967295)", "text:GTU_01 | GTU_02 | GTU_03 | GTU_04 | GTU_05 | GTU_06 | GTU_07 | "
                                           "GTU_08 | GTU_09 | GTU_10 | GTU_11 | GTU_12 | GTU_13"},
        {"PRODUCTGROUPSALIAS(4294967296)", "text:"},
    });
}

TEST_F(TextSqlFunctionsTest, JpkInvoiceTypeOfADocument)
{
    // The result depends on the arguments together: with 9 and 1 around it, a second argument of 3
    // gives 1 and one of 2 gives 3. Numeric text is read as its number and other text as 0, so
    // ('1', '2', 'x') answers like (1, 2, 0). 4294967297 must not be cut to 1, which would give 3.
    ExpectCases({
        {"JPKINVOICETYPE(1, 1, 0)", "integer:1"},
        {"JPKINVOICETYPE(1, 2, 0)", "integer:3"},
        {"JPKINVOICETYPE(2, 3, 2)", "integer:3"},
        {"JPKINVOICETYPE(9, 3, 1)", "integer:1"},
        {"JPKINVOICETYPE(9, 2, 1)", "integer:3"},
        {"JPKINVOICETYPE(5, 2, 2)", "integer:2"},
        {"JPKINVOICETYPE(3, 2, 0)", "integer:0"},
        {"JPKINVOICETYPE(6, 1, 0)", "integer:0"},
        {"JPKINVOICETYPE(NULL, NULL, NULL)", "integer:0"},
        {"JPKINVOICETYPE(4294967297, 2, 0)", "integer:0"},
        {"JPKINVOICETYPE('1', '2', 'x')", "integer:3"},
    });
}

TEST_F(TextSqlFunctionsTest, ApproxRoundsHalvesAwayFromZero)
{
    // The text has six decimals whatever the digit count, which only sets the rounding; a negative
    // count rounds like 0, so 1234.5 gives 1235. The values 2.5 and 0.125 are exact in binary, so
    // they are true halves: rounding to even would give 2 and 0.12.
    ExpectCases({
        {"APPROX(1.23456, 2)", "text:1.230000"},
        {"APPROX(2.5, 0)", "text:3.000000"},
        {"APPROX(-2.5, 0)", "text:-3.000000"},
        {"APPROX(0.125, 2)", "text:0.130000"},
        {"APPROX(1234.5, -2)", "text:1235.000000"},
        {"APPROX(0.123456789, 100)", "text:0.123457"},
        {"APPROX(NULL, 2)", "text:0.000000"},
        {"APPROX('abc', 'def')", "text:0.000000"},
        {"APPROX(1e20, 2)", "text:100000000000000000000.000000"},
        {"APPROX(1e999, 2)", "null"},
    });
}

TEST_F(TextSqlFunctionsTest, QuantitiesAsNumbersOrDurations)
{
    // A last argument of 0 asks for hours and minutes. Rounding is done on the whole value, so
    // 2.9999 hours, or 179.994 minutes, becomes 3:00 and not 2:60, and -0.25 keeps its sign before
    // a zero hour. For numbers the third argument picks the point (1) or the comma (0), and -1
    // digits shows the decimals the value has.
    ExpectCases({
        {"QTYVALUETOSTRING(1.5, 0, 1, 0)", "text:1:30"},
        {"QTYVALUETOSTRING(-0.25, 0, 1, 0)", "text:-0:15"},
        {"QTYVALUETOSTRING(2.9999, 0, 1, 0)", "text:3:00"},
        {"QTYVALUETOSTRING(3, 2, 1, 1)", "text:3.00"},
        {"QTYVALUETOSTRING(2.125, -1, 1, 1)", "text:2.125"},
        {"QTYVALUETOSTRING(2.125, 2, 0, 1)", "text:2,13"},
        {"QTYVALUETOSTRING(NULL, NULL, NULL, NULL)", "text:0:00"},
        {"QTYVALUETOSTRING(1, 2000000000, 1, 1)", "text:1.00000000000000000000"},
        {"QTYVALUETOSTRING(1e300, 2, 1, 0)", "null"},
        {"QTYVALUETOSTRING(1e999, 2, 1, 1)", "null"},
    });
}

} // namespace
