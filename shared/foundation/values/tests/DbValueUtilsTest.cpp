/*
 * Pins the texts in which values travel to and from SQL: hex, dates and times, floats, and the
 * comparison of two such texts by column type. Most tests run a table of inputs and expected
 * results, with a trace naming the row that failed. Others write a value, read it back and
 * compare, or hold the float writer against a slower reference built on TDecimalDigits. The last
 * test repeats a sample of the conversions under another process locale and expects identical
 * results.
 */
#include "shared/foundation/values/DbValueUtils.h"
#include "shared/foundation/application/Exceptions.h"
#include "shared/foundation/numbers/DecimalDigits.h"

#include <gtest/gtest.h>

#include <bit>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

using namespace Velmocommons;

namespace {

// Both encoders' results are dereferenced unchecked, so pass only valid dates and times. The plain
// sum suits days from 1899-12-30 on: before day 0 the fraction counts away from zero (-1.25 is
// 06:00 on 1899-12-29), so a time may not simply be added there.
TDateTime At(int year, int month, int day, int hour = 0, int minute = 0, int second = 0)
{
    return *TryEncodeDate(year, month, day) + *TryEncodeTime(hour, minute, second);
}

} // namespace

TEST(HexText, WritesUpperCaseAndReadsBothCases)
{
    // The length is given because the first byte is zero and would otherwise end the text at once.
    const std::string bytes("\x00\xAB\x10", 3);
    EXPECT_EQ(StreamToHexText(bytes), "00AB10");
    EXPECT_EQ(HexTextToStream("00AB10"), bytes);
    EXPECT_EQ(HexTextToStream("00ab10"), bytes);
    EXPECT_EQ(StreamToHexText(""), "");
    EXPECT_EQ(HexTextToStream(""), "");
    EXPECT_EQ(HexTextToStream("abc"), "");                          // odd length
    EXPECT_EQ(HexTextToStream("zz1g"), std::string("\x00\x10", 2)); // no hex digit counts as 0

    // All 256 byte values make the round trip, including zero and those that are negative as a
    // signed char.
    std::string all;
    for (int i = 0; i < 256; ++i)
        all += static_cast<char>(i);
    EXPECT_EQ(HexTextToStream(StreamToHexText(all)), all);
}

TEST(SqlDates, WriteFixedForms)
{
    // Each part has a single digit, so a missing leading zero would show.
    const TDateTime value = At(2025, 3, 1, 9, 5, 7);
    EXPECT_EQ(DateToSqlText(value), "2025-03-01");
    EXPECT_EQ(TimeToSqlText(value), "09:05:07");
    EXPECT_EQ(DateTimeToSqlText(value), "2025-03-01 09:05:07");
    EXPECT_EQ(DateTimeToSqlText(*TryEncodeDate(1, 1, 1)), "0001-01-01 00:00:00");
    EXPECT_EQ(DateTimeToSqlText(-1.25), "1899-12-29 06:00:00");
    // Milliseconds are cut, not rounded; rounding 23:59:59.999 up would leave the day.
    EXPECT_EQ(TimeToSqlText(*TryEncodeTime(23, 59, 59, 999)), "23:59:59");
    EXPECT_THROW(DateToSqlText(std::nan("")), EConvertError);
}

TEST(SqlDates, ReadFixedFormsAndGiveZeroForAnythingElse)
{
    struct Case
    {
        // One text goes through all three readers. An expected 0 stands for a text the reader does
        // not accept, and is the same number as midnight of day 0.
        const char* text;
        TDateTime date, time, dateTime;
    };
    const TDateTime day = At(2025, 3, 1);
    const Case cases[] = {
        {"2025-03-01", day, 0, day},
        {"  2025-03-01 ", day, 0, 0}, // the date is trimmed, the date-time not
        {"2025-03-01 10:00:00", day, 0, At(2025, 3, 1, 10)},
        {"2025-03-01 10:20", day, 0, At(2025, 3, 1, 10, 20)},
        {"2025-03-01T10:20:30", day, 0, At(2025, 3, 1, 10, 20, 30)},
        {"2025-03-01 10:20:3", day, 0, 0}, // 18 characters
        {"2025-3-1", 0, 0, 0},
        {"2025-02-29", 0, 0, 0},
        {"2025-02-29 10:00", 0, 0, 0},   // no date, so no date-time either
        {"2025-03-01 25:00", day, 0, 0}, // no time, so no date-time either
        {"2025-03-01 -1:00", day, 0, 0},
        {"10:20:30", 0, *TryEncodeTime(10, 20, 30), 0},
        {"10:20", 0, *TryEncodeTime(10, 20, 0), 0},
        {"24:00:00", 0, 0, 0},
        {"10:60", 0, 0, 0},
        {"-:-0", 0, 0, 0}, // a lone minus is no field
        {"ą:20", 0, 0, 0}, // not a wire text
        {"2025—03-01", 0, 0, 0},
        {"", 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(SqlTextToDate(c.text), c.date);
        EXPECT_EQ(SqlTextToTime(c.text), c.time);
        EXPECT_EQ(SqlTextToDateTime(c.text), c.dateTime);
    }
}

TEST(SqlDates, EveryWrittenSecondReadsBack)
{
    // The step is about ten years plus a fraction of a day, which gives some thousand values with
    // changing times of day, on both sides of day 0.
    for (TDateTime value = At(1, 1, 1); value < At(9999, 12, 31); value += 3652.123456) {
        const std::string text = DateTimeToSqlText(value);
        SCOPED_TRACE(text);
        // Texts are compared, not numbers, because writing drops the part below a second and the
        // value read back may differ from the one written.
        EXPECT_EQ(DateTimeToSqlText(SqlTextToDateTime(text)), text);
        EXPECT_EQ(DateToSqlText(SqlTextToDate(text)), text.substr(0, 10));
        // The time starts at index 11, after ten characters of date and one separator.
        EXPECT_EQ(TimeToSqlText(SqlTextToTime(text.substr(11))), text.substr(11));
    }
}

TEST(SqlFloats, WriteOneFormWithAPoint)
{
    struct Case
    {
        // The same value and places go to both writers. With -1 places the SQL form uses as many
        // digits as the value needs, while the format form writes six decimals.
        double value;
        int decimals;
        const char* sql;
        const char* format;
    };
    // 2.675 is stored slightly below itself: its 15 digits give 2.675 and so 2.68, the exact
    // double gives 2.67. 0.125 is an exact half, which the SQL form rounds away from zero and the
    // format form to the even digit. A result that rounds to zero carries no minus in either form.
    const Case cases[] = {
        {1234.5, 2, "1234.50", "1234.50"},
        {-0.25, -1, "-0.25", "-0.250000"},
        {0.1 + 0.2, -1, "0.30000000000000004", "0.300000"},
        {2.675, 2, "2.68", "2.67"}, // the decimal of 15 digits, or the C style of the exact double
        {0.125, 2, "0.13", "0.12"},
        {1e20, -1, "1e+20", "100000000000000000000.000000"},
        {1e-7, -1, "1e-07", "0.000000"},
        {-0.001, 2, "0.00", "0.00"},
        {-0.0, -1, "0", "0.000000"},
        {1234567.891, 0, "1234568", "1234568"},
        {42, -1, "42", "42.000000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sql);
        EXPECT_EQ(FloatToSqlText(c.value, c.decimals), c.sql);
        EXPECT_EQ(FloatToFormatText(c.value, c.decimals), c.format);
    }
    EXPECT_THROW(FloatToSqlText(std::nan(""), 2), EConvertError);
    EXPECT_THROW(FloatToFormatText(std::numeric_limits<double>::infinity(), -1), EConvertError);
    // Appending must keep what the string already holds. The expected size is 2 for the prefix, 4
    // for "0.00", and 102 for "0." with a hundred decimals.
    std::string appended = "v=";
    AppendFloatFormatText(appended, -0.0, 2);
    AppendFloatFormatText(appended, 0.5, 100);
    EXPECT_EQ(appended, "v=0.00" + FloatToFormatText(0.5, 100));
    EXPECT_EQ(appended.size(), 2 + 4 + 102u);
}

TEST(SqlFloats, WriteShortDecimalsAsTheFifteenDigitRoundingDoes)
{
    // Reference: the value's 15 significant digits rounded to the places, the general way.
    const auto reference = [](double value, int decimals) {
        // Rounding happens twice here, first to 15 significant digits and then to the wanted
        // places; FloatToSqlText must give the same text.
        TDecimalDigits digits = TDecimalDigits::FromDouble(value, 15);
        digits.RoundTo(decimals);
        return digits.FixedText(decimals, ".");
    };
    // A fixed seed repeats the same values on every run, so a failure can be reproduced.
    std::mt19937_64 random(20261230);
    for (int i = 0; i < 20000; ++i) {
        const int places = static_cast<int>(random() % 7);
        const double divisor = std::pow(10.0, places);
        // The first two rows are decimals with up to six places, small and near the 15-digit
        // limit. In the third the shift clears the sign bit and the top exponent bit, so the
        // pattern is never an infinity or NaN, which the writer refuses. The last gives thirds,
        // whose decimals do not end.
        const double values[] = {
            static_cast<double>(static_cast<std::int64_t>(random() % 20000001) - 10000000) / divisor,
            static_cast<double>(static_cast<std::int64_t>(random() % 2000000000000000) - 1000000000000000) /
                divisor,
            std::bit_cast<double>(random() >> 2) * (i % 2 ? 1 : -1), // any magnitude below 2
            static_cast<double>(random() % 1000) / 3,
        };
        // ASSERT ends the test at the first mismatch instead of printing thousands, and hexfloat
        // shows the exact double.
        for (const double value : values)
            for (int decimals = 0; decimals <= 9; ++decimals)
                ASSERT_EQ(FloatToSqlText(value, decimals), reference(value, decimals))
                    << std::hexfloat << value << " " << decimals;
    }
    // Edge values: both zeros, halves that fall on a rounding place (5e-9 at eight decimals, 0.005
    // at two), and the numbers on either side of the step from 15 to 16 digits.
    for (const double value : {0.0, -0.0, 5e-9, -5e-9, 0.005, -0.005, 999999999999999.0, 1e15, -1e15})
        for (int decimals = 0; decimals <= 9; ++decimals)
            EXPECT_EQ(FloatToSqlText(value, decimals), reference(value, decimals)) << value << " " << decimals;
}

// Halves, carries through nines into a new digit, signs that round away, many decimals and
// numbers of 15, 16 and 17 digits.
TEST(SqlFloats, FixedDecimalsOfHalvesAndCarries)
{
    // 1.005 is stored a little below itself, yet must give 1.01 because the rounding starts from
    // its 15-digit decimal. Halves go away from zero, so -0.5 gives -1, while -0.4 gives 0 without
    // a minus. Places beyond the 15 digits are filled with zeros, as 0.1 to 20 places shows.
    const std::tuple<double, int, const char*> cases[] = {
        {0.995, 2, "1.00"},
        {-9.995, 2, "-10.00"},
        {99.5, 0, "100"},
        {-0.5, 0, "-1"},
        {-0.4, 0, "0"},
        {0.045, 2, "0.05"},
        {1.005, 2, "1.01"},
        {37.02, 2, "37.02"},
        {1999.0, 6, "1999.000000"},
        {0.1, 20, "0.10000000000000000000"},
        {123456789012345.0, 2, "123456789012345.00"},
        {0.1 + 0.2, 2, "0.30"},
        {1.0 / 3.0, 4, "0.3333"},
        {2.0 / 3.0, 14, "0.66666666666667"},
        {-1e-5, 4, "0.0000"},
        {1e-5, 5, "0.00001"},
        {999.995, 2, "1000.00"},
    };
    for (const auto& [value, decimals, text] : cases)
        EXPECT_EQ(FloatToSqlText(value, decimals), text) << value << " to " << decimals;
}

// Money, quantities and rates as documents hold them, and doubles of every magnitude, against the
// decimal of the value's 15 significant digits rounded in decimal.
TEST(SqlFloats, FixedDecimalsAreThoseOfTheFifteenDigitDecimal)
{
    std::mt19937_64 random(20261230);
    std::uniform_int_distribution<std::int64_t> units(-100000000000, 100000000000);
    std::uniform_int_distribution<int> scale(0, 8);
    std::uniform_real_distribution<double> exponent(-12, 18);
    const auto expected = [](double value, int decimals) {
        TDecimalDigits digits = TDecimalDigits::FromDouble(value, 15);
        digits.RoundTo(decimals);
        return digits.FixedText(decimals, ".");
    };
    for (int i = 0; i < 5000; ++i) {
        // For example, 12345 units at scale 2 make 123.45. The units have at most 12 digits, so 15
        // digits always hold the decimal whole.
        const double decimal = static_cast<double>(units(random)) / std::pow(10.0, scale(random));
        const double any = (i % 2 == 0 ? 1 : -1) * std::pow(10.0, exponent(random));
        // The neighbour one step nearer zero has the same 15-digit decimal, so a half such as
        // 0.125 must still round up there, which rounding the binary value itself would miss.
        for (const double value : {decimal, any, std::nextafter(decimal, 0.0)})
            for (const int decimals : {0, 1, 2, 4, 6, 8, 12}) {
                ASSERT_EQ(FloatToSqlText(value, decimals), expected(value, decimals))
                    << std::hexfloat << value << " to " << decimals;
            }
    }
}

TEST(SqlFloats, ReadWhatIsWrittenExactly)
{
    // Includes the largest, the smallest normal and the smallest subnormal double, where a lost
    // digit or a flush to zero would show.
    const double values[] = {0,
                             -0.25,
                             0.1 + 0.2,
                             1e20,
                             -1.2345678901234567e-300,
                             std::numeric_limits<double>::max(),
                             std::numeric_limits<double>::lowest(),
                             std::numeric_limits<double>::denorm_min(),
                             std::numeric_limits<double>::min(),
                             123456789.123456789};
    for (double value : values) {
        SCOPED_TRACE(FloatToSqlText(value, -1));
        // Exact equality is intended: the text written with -1 places must lead back to the very
        // same double.
        EXPECT_EQ(SqlTextToFloat(FloatToSqlText(value, -1)), value);
    }
    EXPECT_EQ(SqlTextToFloat(FloatToSqlText(1e20, 2)), 1e20);
    EXPECT_EQ(SqlTextToFloat(FloatToFormatText(1e20, -1)), 1e20);
}

TEST(SqlFloats, ReadTheFixedFormAndRefuseOtherTexts)
{
    struct Case
    {
        const char* text;
        double value;
    };
    // An empty text reads as 0 and outer spaces are ignored; digits may be missing on one side of
    // the point.
    const Case cases[] = {
        {"-1.25e2", -125}, {"1e-3", 0.001}, {"1E+3", 1000},   {".5", 0.5}, {"5.", 5},
        {"007", 7},        {"", 0},         {" 12.5 ", 12.5}, {"+3", 3},   {"-0.5", -0.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(SqlTextToFloat(c.text), c.value);
    }
    // A lone sign is refused although an empty text is not. The C forms nan, inf and 0x10 are
    // refused too, and 1e400 throws instead of becoming infinity.
    for (const char* text :
         {"-", "12,5", "1.2.3", "1e", "e5", "abc", "nan", "inf", "0x10", "1e400", "--1", "1 000"}) {
        SCOPED_TRACE(text);
        EXPECT_THROW(SqlTextToFloat(text), EConvertError);
    }
}

// A result of 0 means equal or not comparable. An empty text is the exception to the length rule
// and sorts before a date.
TEST(SqlCompare, ComparesDateTexts)
{
    EXPECT_EQ(CompareDateTexts("2025-03-01", "2025-03-10"), -1);
    EXPECT_EQ(CompareDateTexts("2025-03-10", "2025-03-01"), 1);
    EXPECT_EQ(CompareDateTexts("2025-03-01", "2025-03-01"), 0);
    EXPECT_EQ(CompareDateTexts("2025-03-01", "2025-3-1"), 0); // lengths differ
    EXPECT_EQ(CompareDateTexts("", ""), 0);
    EXPECT_EQ(CompareDateTexts("", "2025-03-01"), -1);
    EXPECT_EQ(CompareDateTexts("2025-03-01", ""), 1);
}

TEST(SqlCompare, ComparesByColumnType)
{
    struct Case
    {
        const char* a;
        const char* b;
        int type;
        int sign;
    };
    // "10" is above "9" as a number but below it as text, since '1' sorts before '9'. Before day 0
    // plain numbers mislead: 06:00 on 1899-12-29 is -1.25 and 12:00 is -1.5, yet 06:00 is earlier.
    // The last two rows give 0 for different texts, so 0 does not prove equality.
    const Case cases[] = {
        {"10", "9", ctInteger, 1},
        {"10", "9", ctVarchar, -1},
        {"10", "9", ctText, -1},
        {"10", "9", 12, -1},
        {"-2000000000", "2000000000", ctInteger, -1}, // a 32-bit difference would wrap
        {"4000000000", "1", ctUnsignedInteger, 1},    // beyond 32 bits
        {"", "0", ctBoolean, 0},
        {"1.5", "1.25", ctDouble, 1},
        {"-1e3", "2", ctCurrency, -1},
        {"ą", "z", ctVarchar, 1}, // code point order
        {"abc", "abcd", ctVarchar, -1},
        {"2025-03-01 10:00", "2025-03-01 09:59:59", ctDateTime, 1},
        {"1899-12-29 06:00", "1899-12-29 12:00", ctDateTime, -1}, // before day 0
        {"1899-12-29 23:00", "1899-12-30 01:00", ctDateTime, -1},
        {"2025-03-01", "2025-03-10", ctDate, -1},
        {"10:00", "10:00:00", ctTime, 0},
        {"x", "y", ctBlob, 0},
        {"1", "2", ctByte, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.a) + " / " + c.b);
        const int result = CompareSqlValues(c.a, c.b, c.type);
        // Only the sign is checked, because callers may not count on the size of the result.
        EXPECT_EQ((result > 0) - (result < 0), c.sign);
    }
}

// Collects writers, readers and comparisons as texts in a fixed order, so two runs can be compared
// whole. The first entry is 1234.5 with -1 places, which the locale test checks by index.
static std::vector<std::string> WireResults()
{
    std::vector<std::string> results;
    for (double value : {1234.5, -0.25, 1e20, 0.1 + 0.2}) {
        results.push_back(FloatToSqlText(value, -1));
        results.push_back(FloatToSqlText(value, 3));
        results.push_back(FloatToFormatText(value, -1));
        results.push_back(std::to_string(SqlTextToFloat(FloatToSqlText(value, -1)) == value));
    }
    results.push_back(DateTimeToSqlText(SqlTextToDateTime("2025-03-01 10:20:30")));
    results.push_back(std::to_string(CompareSqlValues("1.5", "1.25", ctDouble)));
    results.push_back(std::to_string(CompareSqlValues("1000", "999", ctInteger)));
    return results;
}

TEST(WireTexts, DoNotDependOnTheProcessLocale)
{
    const std::vector<std::string> plain = WireResults();
    ASSERT_EQ(plain[0], "1234.5");
    // The name is copied into a string because a later setlocale call may overwrite the storage it
    // points to.
    const std::string previous = std::setlocale(LC_ALL, nullptr);
    // A failed call leaves the locale as it was, so skipping here needs no restore.
    if (std::setlocale(LC_ALL, "pl_PL.UTF-8") == nullptr)
        GTEST_SKIP() << "the pl_PL.UTF-8 locale is not installed";
    const std::vector<std::string> polish = WireResults();
    // The locale belongs to the whole process, so it is put back before the check and before later
    // tests run.
    std::setlocale(LC_ALL, previous.c_str());
    EXPECT_EQ(polish, plain);
}
