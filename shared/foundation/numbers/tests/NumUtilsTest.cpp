/*
 * Checks the functions that read numbers and money from text, write them back, and round or trim
 * them. Table rows pair a text with the result expected under Polish, English or dot-grouping
 * settings, and money is compared by its scaled integer so that no double hides a lost digit.
 * Later tests join the two directions: written values must read back unchanged, and a list of
 * results must stay the same when the process locale changes.
 */
#include "shared/foundation/numbers/NumUtils.h"
#include "shared/foundation/application/Exceptions.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

using namespace Velmocommons;

namespace {

// Table rows hold pointers to these settings, and the trace labels tell them apart by address, so
// pass them on without copying.
const TFormatSettings Polish = PolishFormatSettings();
const TFormatSettings English = EnglishFormatSettings();
// Regional settings that group thousands with ".", as in Germany.
const TFormatSettings DotGrouping = [] {
    // The decimal separator stays the Polish comma; just the grouping differs.
    TFormatSettings fs = PolishFormatSettings();
    fs.thousandSeparator = ".";
    return fs;
}();
// The no-break space U+00A0 in UTF-8, which the Polish settings write between thousands.
const std::string Nbsp = "\xC2\xA0";

struct ReadCase
{
    const char* text;
    const TFormatSettings* fs;
    double number;       // TextToFloat
    // In ten-thousandths, so 1234.5 is 12345000.
    std::int64_t scaled; // TextToCurrency
    const char* normal;  // NormalizeNumberText
};

} // namespace

TEST(NumberReaders, TellTheDecimalPointFromGroupingAndNeverReadAnotherNumber)
{
    // A single separator is judged by the settings and by the digits after it. Under English
    // settings "1,234" has a full group of three and reads as 1234, while "1,2345" cannot be a
    // group and reads as 1.2345. A repeated separator must form full groups, so "1.234.567" is a
    // number and "1.2.3" is not. Letters and currency signs around the number are skipped.
    const ReadCase cases[] = {
        {"1 234,50 zł", &Polish, 1234.5, 12345000, "1234,50"},
        {"1\xC2\xA0"
         "234,50",
         &Polish, 1234.5, 12345000, "1234,50"},
        {"12,5", &Polish, 12.5, 125000, "12,5"},
        {"12.5", &Polish, 12.5, 125000, "12,5"}, // the other separator alone is the point
        {"12.5", &English, 12.5, 125000, "12.5"},
        {"12,5", &English, 12.5, 125000, "12.5"},
        {"1.234", &Polish, 1.234, 12340, "1,234"},       // "." does not group on a Polish system
        {"1.234", &DotGrouping, 1234, 12340000, "1234"}, // but does where it is the grouping
        {"1,234", &English, 1234, 12340000, "1234"},
        {"1,2345", &English, 1.2345, 12345, "1.2345"},
        {"1.234.567", &Polish, 1234567, 12345670000, "1234567"},
        {"1.234.567,89 PLN", &Polish, 1234567.89, 12345678900, "1234567,89"},
        {"1,234,567.89", &English, 1234567.89, 12345678900, "1234567.89"},
        {"-1 234,5", &Polish, -1234.5, -12345000, "-1234,5"},
        {"abc-12", &Polish, -12, -120000, "-12"},
        {",5", &Polish, 0.5, 5000, ",5"},
        {"12,", &Polish, 12, 120000, "12"},
        {"12,50 zł.", &Polish, 12.5, 125000, "12,50"}, // the dot of an abbreviation is no separator
        {"007", &Polish, 7, 70000, "007"},
        // No number: the documented 0.
        {"", &Polish, 0, 0, ""},
        {"-", &Polish, 0, 0, "-"},
        {"abc", &Polish, 0, 0, ""},
        {"1,2,3", &Polish, 0, 0, "1,2,3"},        // two decimal separators
        {"1.2.3", &Polish, 0, 0, "1.2.3"},        // groups of one digit
        {"1.234.56", &Polish, 0, 0, "1.234.56"},  // a short last group
        {"1.234,56", &English, 0, 0, "1.234,56"}, // grouping after the decimal point
        {"12.5,00", &Polish, 0, 0, "12.5,00"},    // a group of one digit before the point
        {"5-", &Polish, 0, 0, "5-"},
        {"--5", &Polish, 0, 0, "--5"},
    };
    for (const ReadCase& c : cases) {
        SCOPED_TRACE(std::string(c.text) + (c.fs == &English  ? " (en)"
                                            : c.fs == &Polish ? " (pl)"
                                                              : " (de)"));
        // Compared exactly: the reader must return the very double that the compiler makes of the
        // same decimal.
        EXPECT_EQ(TextToFloat(c.text, *c.fs), c.number);
        EXPECT_EQ(TextToCurrency(c.text, *c.fs).Scaled(), c.scaled);
        // A malformed number such as "1,2,3" keeps its text here, although both readers turn it
        // into 0.
        EXPECT_EQ(NormalizeNumberText(c.text, *c.fs), c.normal);
    }
}

TEST(NumberReaders, ReadMoneyExactlyAndRoundHalvesAwayFromZero)
{
    struct Case
    {
        const char* text;
        unsigned decimals;
        std::int64_t scaled;
    };
    // The decimals count limits the result, but a Currency holds four at most, so "1,23456" with 9
    // becomes 1.2346. An amount that does not fit gives 0, not the nearest limit; this is tested
    // after rounding, which is why the largest amount fails with 0 decimals.
    const Case cases[] = {
        {"0,00005", 4, 1},
        {"-0,00005", 4, -1},
        {"0,0000499999", 4, 0},
        {"922 337 203 685 477,5807", 4, std::numeric_limits<std::int64_t>::max()}, // beyond a double
        {"-922 337 203 685 477,5808", 4, std::numeric_limits<std::int64_t>::min()},
        {"922 337 203 685 477,5808", 4, 0},  // beyond the range of money
        {"922 337 203 685 477,58075", 4, 0}, // rounds beyond it
        {"99999999999999999999", 4, 0},
        {"2,345", 2, 23500},
        {"-2,345", 2, -23500},
        {"2,344999", 2, 23400}, // rounded once, not first to four decimals
        {"2,5", 0, 30000},
        {"-2,5", 0, -30000},
        {"1,23456", 9, 12346},
        {"922 337 203 685 477,5807", 0, 0}, // 478 would not fit
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // TextToCurrency rounds to four decimals, so its result can be compared just in the rows
        // that ask for four.
        if (c.decimals == 4) {
            EXPECT_EQ(TextToCurrency(c.text, Polish).Scaled(), c.scaled);
        }
        EXPECT_EQ(TextToCurrencyRounded(c.text, c.decimals, Polish).Scaled(), c.scaled);
    }
    EXPECT_EQ(TextToFloatRounded("2,345", 2, Polish), 2.35);
    EXPECT_EQ(TextToFloatRounded("-2,5", 0, Polish), -3);
}

TEST(NumberReaders, ReadLongTextsWithFullPrecision)
{
    // These digits spell out the double nearest to 0.1 far beyond 17 places; a reader that cut or
    // overflowed on them would miss it.
    EXPECT_EQ(TextToFloat("0,1000000000000000055511151231257827", Polish), 0.1);
    // About 1e400, while a double ends near 1.8e308; the result is 0 and not infinity.
    EXPECT_EQ(TextToFloat(std::string(400, '9'), Polish), 0); // no double holds it
}

TEST(IntegerReaders, KeepTheFirstMinusAndRejectFractions)
{
    struct Case
    {
        const char* text;
        // Digits, plus a minus if one stands before the first digit. Separators vanish without a
        // trace, so "12,00" is kept as "1200".
        const char* kept;
        // Read from the original text, not from the kept characters: "12,00" is 12, because its
        // fraction is zero.
        std::int64_t value;
    };
    const Case cases[] = {
        {"abc-12", "-12", -12},
        {"1-2", "12", 12},
        {"--5", "-5", -5},
        {"- 7", "-7", -7},
        {"7-", "7", 7},
        {"", "", 0},
        {"abc", "", 0},
        {"1 000 szt.", "1000", 1000},
        {"12,00", "1200", 12},
        {"12,", "12", 12},
        {"0042", "0042", 42},
        {"9223372036854775807", "9223372036854775807", std::numeric_limits<std::int64_t>::max()},
        {"-9223372036854775808", "-9223372036854775808", std::numeric_limits<std::int64_t>::min()},
        {"000000000000000000000001", "000000000000000000000001", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(KeepIntegerChars(c.text), c.kept);
        EXPECT_EQ(TextToInt64(c.text, Polish), c.value);
    }
    EXPECT_EQ(TextToInt64("1,000", English), 1000);
    // A lone minus is an error, whereas the empty text in the table above reads as 0. A nonzero
    // fraction is refused rather than cut off.
    for (const char* text : {"-", "a-b", "12.5", "12,5", "1,2,3", "9223372036854775808",
                             "-9223372036854775809", "99999999999999999999"}) {
        SCOPED_TRACE(text);
        EXPECT_THROW(TextToInt64(text, Polish), EConvertError);
        // Past the 64-bit range TextToInt throws too; it drops high bits just from values that fit
        // in 64.
        EXPECT_THROW(TextToInt(text, Polish), EConvertError);
    }
}

TEST(IntegerReaders, TextToIntKeepsTheLow32Bits)
{
    EXPECT_EQ(TextToInt("123456"), 123456);
    EXPECT_EQ(TextToInt("-2147483648"), std::numeric_limits<std::int32_t>::min());
    // 2147483648 is 2^31, whose low 32 bits are the sign bit alone; 4294967297 is 2^32 + 1, which
    // leaves 1.
    EXPECT_EQ(TextToInt("2147483648"), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(TextToInt("4294967297"), 1);
    EXPECT_EQ(TextToInt("-1"), -1);
    EXPECT_EQ(TextToInt("id: 15", Polish), 15);
}

TEST(NumberWriters, FormatFloatsWithTheGivenSeparators)
{
    struct Case
    {
        double value;
        // -1 asks for as many decimals as the value needs, and then thousands are not grouped.
        int decimals;
        const TFormatSettings* fs;
        // Asks for a plus sign on positive values; zero gets none.
        bool plus;
        std::string text;
    };
    // Digits are taken from the value as a 15-digit decimal, so 0.1 + 0.2 is 0.3 and 2.675 rounds
    // up although its double lies lower. Rounding can carry into a new group: 999.995 becomes
    // 1,000.00. A negative value that rounds to zero loses its minus. 123456789012345 has 15 whole
    // digits and is still written out, while 1e15 has 16 and turns to an exponent.
    const Case cases[] = {
        {1234.5, 2, &Polish, false, "1" + Nbsp + "234,50"},
        {1234.5, -1, &Polish, false, "1234,5"},
        {1234567.891, 2, &English, false, "1,234,567.89"},
        {-1234567.891, 0, &English, false, "-1,234,568"},
        {123456789012345, 0, &English, false, "123,456,789,012,345"},
        {999.995, 2, &English, false, "1,000.00"},
        {2.675, 2, &English, false, "2.68"}, // halves away from zero in the 15-digit decimal
        {1.005, 2, &English, false, "1.01"},
        {-0.001, 2, &English, false, "0.00"},
        {0.5, 0, &English, false, "1"},
        {0.1 + 0.2, -1, &English, false, "0.3"},
        {0.00001, -1, &English, false, "0.00001"},
        {1.5e-7, -1, &Polish, false, "1,5E-7"},
        {1e20, -1, &English, false, "1E20"},
        {1e15, 2, &English, false, "1E15"}, // more whole digits than the precision
        {0, 2, &English, true, "0.00"},
        {0, -1, &English, true, "0"},
        {3, 0, &English, true, "+3"},
        {-3, 0, &English, true, "-3"},
        {std::nan(""), 2, &English, false, "NAN"},
        {-std::numeric_limits<double>::infinity(), 2, &English, false, "-INF"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(FloatToLocalText(c.value, c.decimals, *c.fs, c.plus), c.text);
    }
}

TEST(NumberWriters, FormatMoneyExactlyFromTheInteger)
{
    struct Case
    {
        std::int64_t scaled;
        int decimals;
        const TFormatSettings* fs;
        bool plus;
        std::string text;
    };
    // 9999950 is 999.995, which carries into a new thousand, and -49 is -0.0049, which becomes
    // 0.00 without a minus. The lowest value is included because negating it does not fit in 64
    // bits, so its digits need another way out.
    const Case cases[] = {
        {12345, 2, &Polish, false, "1,23"},
        {12345, -1, &Polish, true, "+1,2345"},
        {10000, -1, &English, false, "1"},
        {15000, 0, &English, false, "2"},
        {-25000, 0, &English, false, "-3"},
        {-49, 2, &English, false, "0.00"},
        {9999950, 2, &Polish, false, "1" + Nbsp + "000,00"},
        {std::numeric_limits<std::int64_t>::max(), 2, &English, false, "922,337,203,685,477.58"},
        {std::numeric_limits<std::int64_t>::min(), -1, &English, false, "-922337203685477.5808"},
        {std::numeric_limits<std::int64_t>::min(), 4, &English, false, "-922,337,203,685,477.5808"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(CurrencyToLocalText(Currency::FromScaled(c.scaled), c.decimals, *c.fs, c.plus), c.text);
    }
}

TEST(NumberWriters, WhatIsWrittenReadsBack)
{
    for (const TFormatSettings* fs : {&Polish, &English, &DotGrouping}) {
        // About 6000 values on both sides of zero; the uneven step keeps the last digits changing,
        // and the factor below stretches the amounts to some 302 million.
        for (std::int64_t scaled = -3000000007; scaled <= 3000000007; scaled += 999983) {
            const Currency money = Currency::FromScaled(scaled * 1009);
            SCOPED_TRACE(CurrencyToLocalText(money, 4, *fs));
            EXPECT_EQ(TextToCurrency(CurrencyToLocalText(money, 4, *fs), *fs), money);
            // With 4 the text has thousands separators, with -1 it has none, so both shapes are
            // read back.
            EXPECT_EQ(TextToCurrency(CurrencyToLocalText(money, -1, *fs), *fs), money);
            // At most ten significant digits, well within the 15 that the writer keeps, so the
            // same double must return.
            const double number = static_cast<double>(scaled) / 10000;
            EXPECT_EQ(TextToFloat(FloatToLocalText(number, -1, *fs), *fs), number);
            EXPECT_EQ(TextToFloat(FloatToLocalText(number, 4, *fs), *fs), number);
        }
    }
}

TEST(ZeroTrimming, StripsLeadingAndTrimsTrailingZeros)
{
    struct Case
    {
        const char* text;
        const char* stripped;
        const char* trimmed;
    };
    // Trailing zeros go back as far as the decimal separator, which goes with them: "10,0" becomes
    // "10" while "100" stays. When the text ends in a non-digit, that one character is removed and
    // nothing more, so "12,50%" keeps its zero. An empty text becomes "0" both ways.
    const Case cases[] = {
        {"000", "0", "000"}, // no fraction to trim
        {"0012", "12", "0012"},
        {"", "0", "0"},
        {"0,5", "0,5", "0,5"}, // the zero before the point stays
        {"23,5000", "23,5000", "23,5"},
        {"23,0000", "23,0000", "23"},
        {"0,0000", "0,0000", "0"},
        {"10,0", "10,0", "10"},
        {"100", "100", "100"},
        {"0", "0", "0"},
        {"12,50%", "12,50%", "12,50"},
        {"1,5 zł", "1,5 zł", "1,5 z"}, // a non-digit goes whole, never half a character
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(StripLeadingZeros(c.text), c.stripped);
        EXPECT_EQ(TrimTrailingZeros(c.text), c.trimmed);
    }
}

TEST(Rounding, RoundsHalvesAwayFromZero)
{
    struct Case
    {
        double value;
        unsigned decimals;
        double rounded;
    };
    // 4503599627370497 is 2^52 + 1, where doubles have no fraction left and adding a half could
    // shift the value. For 400 decimals the power of ten exceeds a double, so the value has to
    // come back as it is.
    const Case cases[] = {
        {0.49999, 0, 0},
        {-1.5, 0, -2},
        {2.5, 0, 3},
        {-2.5, 0, -3},
        {1.2345, 3, 1.235},
        {-1.2344, 3, -1.234},
        {4503599627370497.0, 0, 4503599627370497.0}, // already whole: left alone
        {1e300, 2, 1e300},
        {0.125, 400, 0.125},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(RoundTo(c.value, c.decimals), c.rounded);
    }
    // NaN is not equal to itself, so a row of the table could not express this.
    EXPECT_TRUE(std::isnan(RoundTo(std::nan(""), 2)));
    EXPECT_EQ(AbsValue(-2.5), 2.5);
    EXPECT_EQ(AbsValue(2.5), 2.5);
}

// Results of every reader and writer, as texts, so that two runs can be compared.
static std::vector<std::string> NumberResults()
{
    std::vector<std::string> results;
    for (const TFormatSettings* fs : {&Polish, &English}) {
        // The order matters to the locale test, which checks the entry with index 1 by its text.
        for (const char* text : {"1 234,50 zł", "12.5", "1,234", "-0,001", "1.234.567,891"}) {
            results.push_back(NormalizeNumberText(text, *fs));
            results.push_back(FloatToLocalText(TextToFloat(text, *fs), -1, *fs));
            results.push_back(FloatToLocalText(TextToFloatRounded(text, 2, *fs), 3, *fs, true));
            results.push_back(CurrencyToLocalText(TextToCurrency(text, *fs), 4, *fs));
            results.push_back(CurrencyToLocalText(TextToCurrencyRounded(text, 1, *fs), -1, *fs));
        }
        results.push_back(std::to_string(TextToInt64("1 000,00", *fs)) +
                          std::to_string(TextToInt("-42", *fs)));
    }
    results.push_back(StripLeadingZeros("007,50") + TrimTrailingZeros("7,500") + KeepIntegerChars("a-1.5"));
    return results;
}

TEST(NumberTexts, DoNotDependOnTheProcessLocale)
{
    const std::vector<std::string> plain = NumberResults();
    // Pins one known result, as two equally wrong lists would also be equal.
    ASSERT_EQ(plain[1], "1234,5");
    // With nullptr setlocale just reports the current name. It is copied because a later call may
    // overwrite the buffer behind the pointer.
    const std::string previous = std::setlocale(LC_ALL, nullptr);
    if (std::setlocale(LC_ALL, "pl_PL.UTF-8") == nullptr)
        GTEST_SKIP() << "the pl_PL.UTF-8 locale is not installed";
    const std::vector<std::string> polish = NumberResults();
    // The locale belongs to the whole process, so it is put back before the comparison and before
    // other tests run.
    std::setlocale(LC_ALL, previous.c_str());
    EXPECT_EQ(polish, plain);
}
