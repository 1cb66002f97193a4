// The texts of CSV cells and spreadsheet cells, and CSV lines in the chosen charsets.
#include "client/commons/reports/ExportTexts.h"

#include "ReportsFixture.h"

#include <gtest/gtest.h>

namespace {

using namespace Clientcommons;

struct TFloatCase
{
    double value;
    char separator;
    const char* text;
};

class FloatToExportTextTest : public testing::TestWithParam<TFloatCase>
{
};

TEST_P(FloatToExportTextTest, WritesTheShortestFixedText)
{
    EXPECT_EQ(FloatToExportText(GetParam().value, GetParam().separator), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Numbers, FloatToExportTextTest,
                         testing::Values(TFloatCase{1234.5, ',', "1234,5"}, TFloatCase{-0.25, '.', "-0.25"},
                                         TFloatCase{0.00001, '.', "0.00001"}, TFloatCase{0.00001, ',', "0,00001"},
                                         TFloatCase{1e20, '.', "100000000000000000000"},
                                         TFloatCase{0.1, '.', "0.1"}, TFloatCase{100, ',', "100"},
                                         TFloatCase{-0.0, '.', "0"}, TFloatCase{123.456789, ';', "123;456789"}));

struct TCellCase
{
    std::uint32_t type;
    const char* value;
    const char* shown;
    const char* csv;
    const char* sheet;
};

class ExportCellTest : public testing::TestWithParam<TCellCase>
{
};

TEST_P(ExportCellTest, WritesTheValueByItsType)
{
    Datacore::TSelectResult result;
    ClientcommonsTest::FillResult(result, {{1, "A", GetParam().type}}, {{GetParam().value}});
    const Datacore::TSelectField& field = *result.GetRecord(0)->GetField(0);
    const TCsvCellFormat format{.DecimalSeparator = ',', .DateFormat = "dd-mm-yyyy"};
    EXPECT_EQ(CsvCellText(field, GetParam().type, GetParam().shown, format), GetParam().csv);
    EXPECT_EQ(SpreadsheetCellText(field, GetParam().type, GetParam().shown), GetParam().sheet);
}

INSTANTIATE_TEST_SUITE_P(
    Types, ExportCellTest,
    testing::Values(TCellCase{ColumnTypeDouble, "1234.5", "1 234,50", "1234,5", "1234.5"},
                    TCellCase{ColumnTypeCurrency, "0.00001", "0,00", "0,00001", "0.00001"},
                    TCellCase{ColumnTypeCurrency, "", "", "", ""},
                    TCellCase{ColumnTypeBoolean, "1", "Tak", "1", "1"},
                    TCellCase{ColumnTypeBoolean, "0", "Nie", "0", "0"},
                    TCellCase{ColumnTypeInteger, "42", "42", "42", "42"},
                    TCellCase{ColumnTypeDate, "2024-03-01", "01.03.2024", "01-03-2024", "2024-03-01T00:00:00.000"},
                    TCellCase{ColumnTypeDate, "", "", "", ""},
                    TCellCase{ColumnTypeDateTime, "2024-03-01 14:05:09", "01.03.2024 14:05",
                              "01-03-2024 14:05:09.000", "2024-03-01T14:05:09.000"},
                    TCellCase{ColumnTypeTime, "14:05:09", "14:05:09", "14:05:09.000", "1899-12-30T14:05:09.000"},
                    TCellCase{6, "a\"b", "a\"b", "a\"b", "a\"b"}));

TEST(CsvLineTest, QuotesWhatWouldBreakTheLine)
{
    EXPECT_EQ(CsvLine({"a\"b", "c;d", "e"}, ';', Velmocommons::CharsetUtf8), "\"a\"\"b\";\"c;d\";e");
    EXPECT_EQ(CsvLine({"x\ty", "z"}, '\t', Velmocommons::CharsetUtf8), "\"x\ty\"\tz");
    EXPECT_EQ(CsvLine({"x,y"}, ';', Velmocommons::CharsetUtf8), "x,y");
}

TEST(CsvLineTest, WritesTheCharsetsBytes)
{
    // Windows-1250 is code 11, ISO-8859-2 code 2.
    ASSERT_EQ(Velmocommons::CodeToCharset(11), "Windows-1250");
    ASSERT_EQ(Velmocommons::CodeToCharset(2), "ISO-8859-2");
    EXPECT_EQ(CsvLine({"ą"}, ';', 11), "\xB9");
    EXPECT_EQ(CsvLine({"ą"}, ';', 2), "\xB1");
    EXPECT_EQ(CsvLine({"ą"}, ';', Velmocommons::CharsetUtf8), "ą");
}

} // namespace
