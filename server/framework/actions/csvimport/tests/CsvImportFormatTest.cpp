/*
 * Checks how the fields of an import request become a CSV format and how that format then reads
 * the text. The pure steps, splitting into lines and decoding, are tested on their own. Dates and
 * numbers go through a TCsvImportFormat that a test sets up by hand, and the last test builds
 * whole formats from request fields. Cases sit in tables with a trace per row, so a failure names
 * its input and the remaining rows still run.
 */
#include "server/framework/actions/csvimport/CsvImportFormat.h"

#include "server/framework/http/PostArray.h"
#include "testsupport/server/ProtocolForm.h"

#include <gtest/gtest.h>

using namespace Velmoserver;

namespace {

// Percent escapes are decoded on the way in, so %3B in a test reaches the format as a semicolon.
TPostArray Form(std::string_view form)
{
    TPostArray fields;
    fields.LoadFromForm(form);
    return fields;
}

} // namespace

TEST(CsvImportFormatTest, LinesEndOnlyAtCrLf)
{
    using TLines = std::vector<std::string>;
    // A text with n CR LF pairs gives n + 1 lines, which is why empty text is one empty line and a
    // closing CR LF adds another. A lone CR or LF stays in its line: in the last case only the
    // second CR of the two belongs to the break.
    const std::pair<std::string_view, TLines> cases[] = {
        {"", {""}},
        {"a,b", {"a,b"}},
        {"a\r\nb", {"a", "b"}},
        {"a\r\nb\r\n", {"a", "b", ""}},
        {"\r\n", {"", ""}},
        {"a\nb\rc\r\r\nd", {"a\nb\rc\r", "d"}},
    };
    for (const auto& [text, lines] : cases) {
        SCOPED_TRACE(testing::PrintToString(text));
        EXPECT_EQ(SplitCsvLines(text), lines);
    }
}

TEST(CsvImportFormatTest, TheTextIsTakenInItsCharacterSetOrRefusedAtItsFirstBadLine)
{
    using Velmocommons::CharsetUtf8;
    constexpr Velmocommons::TCharsetCode Windows1250 = 11;
    constexpr Velmocommons::TCharsetCode Iso88592 = 2;
    struct TCase
    {
        const char* name;
        std::string bytes;
        Velmocommons::TCharsetCode charset;
        std::vector<std::string> lines;
        // Counted from 1; 0 means that the whole text could be decoded.
        std::size_t invalidLine;
    };
    const TCase cases[] = {
        {"UTF-8", "Nazwa\r\nZa\xC5\xBC\xC3\xB3\xC5\x82\xC4\x87", CharsetUtf8, {"Nazwa", "Zażółć"}, 0},
        {"Windows-1250", "Nazwa\r\nZa\xBF\xF3\xB3\xE6 g\xEA\x9Cl\xB9", Windows1250, {"Nazwa", "Zażółć gęślą"}, 0},
        {"ISO-8859-2", "Za\xBF\xF3\xB3\xE6 g\xEA\xB6l\xB1", Iso88592, {"Zażółć gęślą"}, 0},
        {"Windows-1250 read as UTF-8", "Nazwa\r\nZa\xBF\xF3\xB3\xE6\r\nx", CharsetUtf8, {}, 2},
        {"a byte Windows-1250 does not define", "a\r\nb\r\nc\x98", Windows1250, {}, 3},
        // A replacement character the text holds is a character like any other.
        {"U+FFFD in UTF-8", "\xEF\xBF\xBD", CharsetUtf8, {"\xEF\xBF\xBD"}, 0},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        const TCsvText text = DecodeCsvText(c.bytes, c.charset);
        EXPECT_EQ(text.InvalidLine, c.invalidLine);
        // For refused text only the line number is checked, so the cases with a bad line leave
        // their lines empty.
        if (c.invalidLine == 0) {
            EXPECT_EQ(text.Lines, c.lines);
        }
    }
    // The name is matched whatever its case, but an alias is refused instead of falling back to
    // UTF-8.
    EXPECT_EQ(CsvImportFormatOf(Form("csvcharset=windows-1250"))->Charset, Windows1250);
    EXPECT_EQ(CsvImportFormatOf(Form("csvcharset="))->Charset, CharsetUtf8);
    EXPECT_EQ(CsvImportFormatOf(Form("a=1"))->Charset, CharsetUtf8);
    EXPECT_FALSE(CsvImportFormatOf(Form("csvcharset=CP1250")));
}

TEST(CsvImportFormatTest, DateLayouts)
{
    struct TCase
    {
        std::string_view layout;
        // Positions count from 1, and 0 marks a token that is not in the layout. The year has 4
        // digits only with YYYY; otherwise 2.
        std::int32_t year, month, day, digits;
        std::string_view value, date;
    };
    const TCase cases[] = {
        {"", 1, 6, 9, 4, "2024-12-31", "2024-12-31"},
        {"DD.MM.YYYY", 7, 4, 1, 4, "31.12.2024", "2024-12-31"},
        {"dd.mm.yy", 7, 4, 1, 2, "31.12.24", "24-12-31"},
        {"YYYYMMDD", 1, 5, 7, 4, "20241231", "2024-12-31"},
        // A position counts characters, not bytes.
        {"ŁDD.MM.YYYY", 8, 5, 2, 4, "ł31.12.2024", "2024-12-31"},
        // A token the layout lacks is cut from the start.
        {"MM/DD", 0, 1, 4, 2, "12/31", "12-12-31"},
        // A short field gives what it has.
        {"DD.MM.YYYY", 7, 4, 1, 4, "1.2", "--1."},
    };
    for (const TCase& test : cases) {
        SCOPED_TRACE(test.layout);
        TCsvImportFormat format;
        format.SetDateLayout(test.layout);
        EXPECT_EQ(format.YearPosition, test.year);
        EXPECT_EQ(format.MonthPosition, test.month);
        EXPECT_EQ(format.DayPosition, test.day);
        EXPECT_EQ(format.YearDigits, test.digits);
        // The parts are cut out and joined with hyphens, without a check that they form a date.
        // For "1.2" under DD.MM.YYYY the day at 1 takes "1.", while month at 4 and year at 7 lie
        // past the end and stay empty.
        EXPECT_EQ(format.DateValue(test.value), test.date);
    }
}

TEST(CsvImportFormatTest, NumbersTakeAPoint)
{
    TCsvImportFormat format;
    EXPECT_EQ(format.NumberValue("12,50"), "12.50");
    // Every occurrence of the chosen separator is replaced and nothing else, so a comma now stays
    // as it is.
    format.DecimalSeparator = ';';
    EXPECT_EQ(format.NumberValue("1;5;0"), "1.5.0");
    EXPECT_EQ(format.NumberValue("12,50"), "12,50");
}

TEST(CsvImportFormatTest, FormatOfTheRequestFields)
{
    const std::optional<TCsvImportFormat> defaults =
        CsvImportFormatOf(Form(TestSupport::ActionForm(Protocol::ActionImportCsv)));
    ASSERT_TRUE(defaults);
    EXPECT_EQ(defaults->FieldSeparator, ',');
    EXPECT_EQ(defaults->DecimalSeparator, ',');
    EXPECT_FALSE(defaults->IncludesHeaders);
    EXPECT_EQ(defaults->DateValue("2024-01-02"), "2024-01-02");

    // Only the first character counts; an empty field is the default; presence alone means headers.
    const std::optional<TCsvImportFormat> given = CsvImportFormatOf(
        Form("csvfieldseparator=%3Bx&csvdecimalseparator=&csvincludesheaders=0&csvdateformat=dd.mm.yyyy"));
    ASSERT_TRUE(given);
    EXPECT_EQ(given->FieldSeparator, ';');
    EXPECT_EQ(given->DecimalSeparator, ',');
    EXPECT_TRUE(given->IncludesHeaders);
    EXPECT_EQ(given->DateValue("02.01.2024"), "2024-01-02");

    EXPECT_EQ(CsvImportFormatOf(Form("csvfieldseparator=%09"))->FieldSeparator, '\t');
    // A separator is a single byte, so a character of several bytes in UTF-8 refuses the whole
    // format instead of being cut to its first byte.
    EXPECT_FALSE(CsvImportFormatOf(Form("csvfieldseparator=%C5%82")));
    EXPECT_FALSE(CsvImportFormatOf(Form("csvdecimalseparator=%E2%80%9A")));
}
