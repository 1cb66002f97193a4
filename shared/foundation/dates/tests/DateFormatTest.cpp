#include "shared/foundation/dates/DateFormat.h"

#include "shared/foundation/application/Exceptions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Velmocommons;

namespace {

TDateTime At(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, int millisecond = 0)
{
    return *TryEncodeDate(year, month, day) + *TryEncodeTime(hour, minute, second, millisecond);
}

const std::vector<std::string> PolishMonths = {"styczeń",  "luty",        "marzec",   "kwiecień",
                                               "maj",      "czerwiec",    "lipiec",   "sierpień",
                                               "wrzesień", "październik", "listopad", "grudzień"};

struct PatternCase
{
    const char* pattern;
    TFormatSettings fs;
    TDateTime value;
    const char* expected;
};

} // namespace

TEST(DateFormat, WritesThePatternLettersTheSystemUses)
{
    const TFormatSettings pl = PolishFormatSettings();
    const TFormatSettings en = EnglishFormatSettings();
    const TDateTime value = At(2025, 3, 7, 9, 5, 3, 45);
    const PatternCase cases[] = {
        {"dd.mm.yyyy", pl, value, "07.03.2025"},
        {"dd/mm/yyyy", pl, value, "07.03.2025"},
        {"dd/mm/yyyy", en, value, "07/03/2025"},
        {"d/m/yy", en, value, "7/3/25"},
        {"DD-MM-YYYY", en, value, "07-03-2025"},
        {"MM/DD/YY", en, value, "03/07/25"},
        {"YYYYMMDD", en, value, "20250307"},
        {"yyyy-mm-dd hh:nn:ss", pl, value, "2025-03-07 09:05:03"},
        {"h:n:s.z", en, value, "9:5:3.45"},
        {"hh:nn:ss.zzz", en, value, "09:05:03.045"},
        // "m" right after an hour is the minute, also across a separator.
        {"hh:mm:ss.zzz", en, value, "09:05:03.045"},
        {"YYYYmmdd_hhnnss_zzz", en, value, "20250307_090503_045"},
        {"yyyymmdd_hhnn", en, value, "20250307_0905"},
        {"mmmm yyyy", pl, value, "marzec 2025"},
        {"'dnia' d \"o godz.\" h", pl, value, "dnia 7 o godz. 9"},
        {"'yyyy/mm'", pl, value, "yyyy/mm"},
        {"'unclosed", pl, value, "unclosed"},
        {"dd-mm-yyyy r.", pl, value, "07-03-2025 r."},
        {"", pl, value, "07.03.2025 09:05:03"},
        {"", en, At(2025, 3, 7), "07/03/2025"},
        {"c", pl, At(2025, 3, 7, 0, 0, 0, 1), "07.03.2025 00:00:00"},
        {"yyyy yy", en, At(5, 1, 2), "0005 05"},
        {"yy", en, At(2000, 1, 2), "00"},
        // Before 1899-12-30 the fraction counts backwards; the time of day is still 06:00.
        {"yyyy-mm-dd hh:nn", en, At(1899, 12, 29) - 0.25, "1899-12-29 06:00"},
    };
    for (const PatternCase& c : cases) {
        SCOPED_TRACE(c.pattern);
        EXPECT_EQ(FormatDateTime(c.pattern, c.value, c.fs, PolishMonths), c.expected);
    }
}

TEST(DateFormat, SeparatorsComeFromTheSettingsPassedIn)
{
    TFormatSettings fs = PolishFormatSettings();
    fs.dateSeparator = "\xC2\xA0"; // a no-break space
    fs.timeSeparator = ".";
    EXPECT_EQ(FormatDateTime("dd/mm/yyyy hh:nn", At(2025, 12, 31, 23, 59), fs), "31\xC2\xA0"
                                                                                "12\xC2\xA0"
                                                                                "2025 23.59");
    fs.dateSeparator.clear();
    EXPECT_EQ(FormatDateTime("dd/mm/yyyy", At(2025, 12, 31), fs), "31122025");
}

TEST(DateFormat, RefusesLettersItCannotWriteRightly)
{
    const TDateTime value = At(2025, 3, 7, 15, 0);
    const char* const patterns[] = {"ddd", "dddd dd", "mmm yyyy", "hh am/pm", "h a/p",           "hampm",
                                    "t",   "tt",      "e",        "gg",       "yyyy-mm-ddThh:nn"};
    for (const char* pattern : patterns) {
        SCOPED_TRACE(pattern);
        EXPECT_THROW(FormatDateTime(pattern, value, EnglishFormatSettings(), PolishMonths), EConvertError);
    }
    // A lone "a" is text, as in "data".
    EXPECT_EQ(FormatDateTime("'d'a'ta' dd", value, EnglishFormatSettings()), "data 07");
}

TEST(DateFormat, MonthNamesAreNeededOnlyWhenWritten)
{
    const TDateTime value = At(2025, 3, 7);
    EXPECT_THROW(FormatDateTime("mmmm", value, PolishFormatSettings()), EConvertError);
    EXPECT_THROW(FormatDateTime("mmmm", value, PolishFormatSettings(), std::vector<std::string>(11, "x")),
                 EConvertError);
    EXPECT_EQ(FormatDateTime("dd.mm", value, PolishFormatSettings()), "07.03");
}

TEST(DateFormat, ASettingsFormatThatNamesItselfIsRefused)
{
    TFormatSettings fs = EnglishFormatSettings();
    fs.shortDateFormat = "c";
    EXPECT_THROW(FormatDateTime("c", At(2025, 3, 7), fs), EConvertError);
}

TEST(DateFormat, ValuesOutsideTheCalendarRaise)
{
    EXPECT_THROW(FormatDateTime("yyyy", 1e7, EnglishFormatSettings()), EConvertError);
    EXPECT_THROW(FormatDateTime("yyyy", -700000, EnglishFormatSettings()), EConvertError);
}
