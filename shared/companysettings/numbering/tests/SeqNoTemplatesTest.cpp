/*
 * Checks the numbering rules from single functions up to whole numbers, then the template list and
 * its two INI forms. Tables drive the tests for translating, matching and numbering. NextNumber
 * chains the class functions in the order a numbering needs: translate, match, count, pad. Dates
 * are built from the standard calendar rather than the library's own code, so an error in its date
 * decoding cannot cancel itself out.
 */
#include "shared/companysettings/numbering/SeqNoTemplates.h"

#include "shared/foundation/settings/DBSafeIniFiles.h"

#include <gtest/gtest.h>

#include <chrono>
#include <clocale>
#include <cstdio>
#include <string>
#include <vector>

using namespace Companysettings;
using Velmocommons::TDateTime;
using Velmocommons::TDBSafeMemIniFile;

namespace {

// Day numbers counted from 1899-12-30, computed with the standard calendar.
TDateTime DayNumber(int y, unsigned m, unsigned d)
{
    using namespace std::chrono;
    // 1900-01-01 is therefore day 2, and the table rows with the years 999 and 5 give negative day
    // numbers.
    const sys_days epoch = year{1899} / December / 30;
    const sys_days day = year{y} / month{m} / d;
    return static_cast<TDateTime>((day - epoch).count());
}

// A template, a date and the text that the translation should give.
struct TTranslateCase
{
    const char* Template;
    int Year;
    unsigned Month;
    unsigned Day;
    const char* Expected;
};

// Besides plain tags the rows cover mixed letter case, adjacent tags, unknown tags that stay as
// they are, and short years. For year 5, "#RR#|#RRRR#" gives "|5", because one digit leaves
// nothing for the short form.
const TTranslateCase TranslateCases[] = {
    {"FV/#rrrr#", 2025, 12, 31, "FV/2025"},
    {"#M#/#MM#-#D#/#DD#", 2024, 3, 5, "3/03-5/05"},
    {"/#MM#/#RRRR#", 2024, 3, 5, "/03/2024"},
    {"#RR##YY#", 2024, 11, 30, "2424"},
    {"#YYYY#.#yy#", 2031, 1, 9, "2031.31"},
    {"#Dd#.#mM#", 2024, 12, 25, "25.12"},
    {"#RR#", 999, 6, 1, "9"},
    {"#RR#|#RRRR#", 5, 6, 1, "|5"},
    {"#MMM# #X# ##RRRR##", 2024, 7, 4, "#MMM# #X# #2024#"},
    {"", 2024, 1, 1, ""},
    {"Faktura ł/#DD#", 2024, 2, 29, "Faktura ł/29"},
};

class TranslateSeqNoTemplate : public testing::TestWithParam<TTranslateCase>
{
};

TEST_P(TranslateSeqNoTemplate, ReplacesEveryDateTag)
{
    const TTranslateCase& c = GetParam();
    EXPECT_EQ(TSeqNoTemplates::TranslateSeqNoTemplate(c.Template, DayNumber(c.Year, c.Month, c.Day)), c.Expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, TranslateSeqNoTemplate, testing::ValuesIn(TranslateCases));

TEST(TranslateSeqNoTemplate, AgreesWithTheCalendarOnEveryDayOfFourYears)
{
    // Holds all eight tags at once, with separators so that a wrong part cannot blend into its
    // neighbour.
    const std::string allTags = "#RRRR#-#RR#-#YYYY#-#YY#-#MM#-#M#-#DD#-#D#";
    using namespace std::chrono;
    // The range is 1461 days and includes the leap day of 2024.
    for (sys_days day = year{2023} / January / 1; day < sys_days(year{2027} / January / 1); day += days{1}) {
        const year_month_day ymd{day};
        const int y = static_cast<int>(ymd.year());
        const unsigned m = static_cast<unsigned>(ymd.month());
        const unsigned d = static_cast<unsigned>(ymd.day());
        char expected[64];
        // Year modulo 100 with two digits equals the third and fourth characters only because
        // these years have four digits.
        std::snprintf(expected, sizeof expected, "%04d-%02d-%04d-%02d-%02u-%u-%02u-%u", y, y % 100, y, y % 100, m, m,
                      d, d);
        // Stops at the first wrong day instead of reporting up to 1461 failures.
        ASSERT_EQ(TSeqNoTemplates::TranslateSeqNoTemplate(allTags, DayNumber(y, m, d)), expected);
    }
}

TEST(TranslateSeqNoTemplate, IgnoresTheTimeOfDayAndTheProcessLocale)
{
    // Kept as a string of its own, since a later setlocale call may overwrite the text behind the
    // returned pointer.
    const std::string previous = std::setlocale(LC_ALL, nullptr);
    // A failed call leaves the locale as it was, so skipping here needs no restoring.
    if (std::setlocale(LC_ALL, "pl_PL.UTF-8") == nullptr) {
        GTEST_SKIP() << "the pl_PL.UTF-8 locale is not installed";
    }
    // The fraction is late in the day; rounding instead of cutting it off would give the 3rd.
    const std::string text = TSeqNoTemplates::TranslateSeqNoTemplate("FV/#DD#.#MM#.#RRRR#", DayNumber(2024, 1, 2) + 0.99);
    // Restored before the check, so that the tests running later in this process do not inherit
    // the Polish locale.
    std::setlocale(LC_ALL, previous.c_str());
    EXPECT_EQ(text, "FV/02.01.2024");
}

// The expected counter stands apart from the match, because counting does not require one.
struct TMatchCase
{
    const char* SeqNo;
    const char* Prefix;
    const char* Suffix;
    bool Matches;
    int Counter;
};

// Some rows fail to match yet have a counter: "FV/1a2/03/2024" gives 12 and "fv/1/03/2024" gives
// 1. The reverse holds for 99999999999, which is all digits and so matches, but exceeds 32 bits
// and counts as 0. The row with 2147483647 is the largest value that still counts.
const TMatchCase MatchCases[] = {
    {"FV/12/03/2024", "FV/", "/03/2024", true, 12},
    {"FV/12a/03/2024", "FV/", "/03/2024", false, 12},
    {"FV//03/2024", "FV/", "/03/2024", true, 0},
    {"FV/1a2/03/2024", "FV/", "/03/2024", false, 12},
    {"fv/1/03/2024", "FV/", "/03/2024", false, 1},
    {"FV/7/04/2024", "FV/", "/03/2024", false, 7},
    {"0042", "", "", true, 42},
    {"17/2024", "", "/2024", true, 17},
    {"ZŁ/5/ł", "ZŁ/", "/ł", true, 5},
    {"FV/99999999999/03/2024", "FV/", "/03/2024", true, 0},
    {"FV/2147483647/x", "FV/", "/x", true, 2147483647},
    {"FV", "FV/", "", false, 0},
};

class SeqNoMatching : public testing::TestWithParam<TMatchCase>
{
};

TEST_P(SeqNoMatching, MatchesAndCountsAsTheRulesSay)
{
    const TMatchCase& c = GetParam();
    EXPECT_EQ(TSeqNoTemplates::SeqNoMatchesTemplate(c.SeqNo, c.Prefix, c.Suffix), c.Matches);
    EXPECT_EQ(TSeqNoTemplates::GetSeqNoCounter(c.SeqNo, c.Prefix, c.Suffix), c.Counter);
}

INSTANTIATE_TEST_SUITE_P(Cases, SeqNoMatching, testing::ValuesIn(MatchCases));

// The next number as the numbering request builds it from the stored numbers: translate, take the
// highest counter among the matching numbers, add one, pad.
std::string NextNumber(const TSeqNoTemplate& t, TDateTime date, const std::vector<std::string>& stored)
{
    // Translated once for the requested date; stored numbers of another period then fail to match
    // and drop out below.
    const std::string prefix = TSeqNoTemplates::TranslateSeqNoTemplate(t.Prefix, date);
    const std::string suffix = TSeqNoTemplates::TranslateSeqNoTemplate(t.Suffix, date);
    // Starting from 0 makes the first number of a period 1.
    int highest = 0;
    for (const std::string& number : stored) {
        // The match has to come first: GetSeqNoCounter alone would also give a value for numbers
        // of other months or prefixes.
        if (TSeqNoTemplates::SeqNoMatchesTemplate(number, prefix, suffix)) {
            highest = std::max(highest, TSeqNoTemplates::GetSeqNoCounter(number, prefix, suffix));
        }
    }
    std::string counter = std::to_string(highest + 1);
    // Guards the unsigned subtraction and leaves longer counters uncut: with padding 2, 123 is
    // followed by 124.
    if (counter.size() < t.Padding) {
        counter.insert(0, t.Padding - counter.size(), '0');
    }
    return prefix + counter + suffix;
}

// A template, a date, the numbers already in use and the number that should come next.
struct TNumberingCase
{
    const char* Prefix;
    const char* Suffix;
    unsigned Padding;
    int Year;
    unsigned Month;
    unsigned Day;
    // In any order, since the highest counter decides and not the last entry.
    std::vector<std::string> Stored;
    const char* Expected;
};

// For "#YY#/" with padding 4 in June 2024 the prefix is "24/", so "23/0041" drops out, 9 plus 1 is
// 10, and the result is "24/0010". In the last row "x/12" has the right suffix, but x is no digit,
// so only 5 counts.
const TNumberingCase NumberingCases[] = {
    {"FV/", "/#MM#/#RRRR#", 0, 2024, 3, 5, {}, "FV/1/03/2024"},
    {"FV/", "/#MM#/#RRRR#", 0, 2024, 3, 5, {"FV/6/03/2024", "FV/2/03/2024"}, "FV/7/03/2024"},
    // A new month starts counting again: March's numbers do not match April's suffix.
    {"FV/", "/#MM#/#RRRR#", 0, 2024, 4, 1, {"FV/6/03/2024"}, "FV/1/04/2024"},
    // A yearly template keeps counting across months and restarts with the year.
    {"FV/", "/#RRRR#", 0, 2024, 4, 1, {"FV/6/2024", "FV/9/2023"}, "FV/7/2024"},
    {"FV/", "/#RRRR#", 0, 2025, 1, 1, {"FV/6/2024"}, "FV/1/2025"},
    {"#YY#/", "", 4, 2024, 6, 30, {"24/0009", "23/0041"}, "24/0010"},
    {"KP/#D#/", "", 3, 2024, 6, 7, {"KP/7/001", "KP/8/005"}, "KP/7/002"},
    {"PZ/", "", 2, 2024, 6, 7, {"PZ/123"}, "PZ/124"},
    {"", "/#MM#", 0, 2024, 12, 1, {"x/12", "5/12"}, "6/12"},
};

class Numbering : public testing::TestWithParam<TNumberingCase>
{
};

TEST_P(Numbering, CountsPadsAndRestartsPerPeriod)
{
    const TNumberingCase& c = GetParam();
    // The kind 1 is arbitrary, as NextNumber does not look at it.
    const TSeqNoTemplate t(1, c.Prefix, c.Suffix, c.Padding);
    EXPECT_EQ(NextNumber(t, DayNumber(c.Year, c.Month, c.Day), c.Stored), c.Expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, Numbering, testing::ValuesIn(NumberingCases));

TEST(SeqNoTemplates, FindByTypeFindsTheFirstTemplateOfTheKind)
{
    TSeqNoTemplates list;
    TSeqNoTemplate* first = list.AddItem(1, "FV/", "/#RRRR#", 0);
    list.AddItem(4, "NK/", "", 2);
    // A second template of kind 1 is accepted and counted but stays hidden from FindByType.
    TSeqNoTemplate* second = list.AddItem(1, "X/", "", 0);
    EXPECT_EQ(list.FindByType(1), first);
    EXPECT_NE(list.FindByType(1), second);
    EXPECT_EQ(list.FindByType(4)->Padding, 2u);
    EXPECT_EQ(list.FindByType(13), nullptr);
    EXPECT_EQ(list.getCount(), 3);
}

TEST(SeqNoTemplates, CopyMakesIndependentEqualTemplates)
{
    TSeqNoTemplates source;
    source.AddItem(1, "FV/", "/#RRRR#", 3);
    source.AddItem(25, "IN/", "", 0);
    TSeqNoTemplates copy;
    // Must be gone afterwards, which the count of 2 shows.
    copy.AddItem(7, "R/", "", 0);
    copy.Copy(source);
    ASSERT_EQ(copy.getCount(), 2);
    EXPECT_EQ(*copy.First(), *source.First());
    EXPECT_EQ(*copy.Last(), *source.Last());
    EXPECT_NE(copy.First(), source.First());
    // Equal texts alone would not rule out shared templates; a change that leaves the source as it
    // was does.
    copy.First()->Prefix = "changed";
    EXPECT_EQ(source.First()->Prefix, "FV/");

    // Copying an empty list has to clear the target rather than leave it alone.
    TSeqNoTemplates empty;
    copy.Copy(empty);
    EXPECT_EQ(copy.getCount(), 0);
}

TEST(SeqNoTemplates, PositionalIniFormRoundTripsAndNeedsAllThreeKeys)
{
    TSeqNoTemplates list;
    // Blank, double quotes and a line break have to survive the INI form through the encoding.
    list.AddItem(1, "F V/\"a\"", "/#MM#\r\n", 5);
    list.AddItem(4, "NK/", "", 0);
    TDBSafeMemIniFile ini;
    list.SaveToIni(ini, "S");
    EXPECT_EQ(ini.ReadInteger("S", "Template0LPadding", -1), 5);
    EXPECT_TRUE(ini.ValueExists("S", "Template1Prefix"));

    TSeqNoTemplates loaded;
    // Loading only fills templates that are already listed, so two are added first; the second
    // carries old values to show whether it was touched.
    loaded.AddItem(1, "", "", 0);
    loaded.AddItem(4, "old", "old", 9);
    // With one of its three keys gone, position 1 is skipped as a whole and keeps "old" and 9,
    // although its prefix and suffix are still stored.
    ini.DeleteKey("S", "Template1LPadding");
    // Position 2 lies past the end of the two listed templates and is never asked for.
    ini.WriteString("S", "Template2Prefix", "ignored");
    loaded.LoadFromIni(ini, "S");
    EXPECT_EQ(*loaded.First(), *list.First());
    EXPECT_EQ(loaded.Last()->Prefix, "old");
    EXPECT_EQ(loaded.Last()->Padding, 9u);
    EXPECT_EQ(loaded.getCount(), 2);
}

TEST(SeqNoTemplates, IniFormByKindKeysTemplatesByTheirKind)
{
    TSeqNoTemplates list;
    list.AddItem(9, "M/", "/#RRRR#", 0);
    list.AddItem(4, "NK/", "x", 3);
    TDBSafeMemIniFile ini;
    list.SaveToIniByKind(ini, "SERIALS");
    // Kind 4 is second in the list but stored under 3, and kind 9 under 8, so the keys follow the
    // kind and not the position.
    EXPECT_EQ(ini.ReadString("SERIALS", "Template3Prefix", ""), "NK/");
    EXPECT_EQ(ini.ReadString("SERIALS", "Template8Prefix", ""), "M/");
    EXPECT_FALSE(ini.ValueExists("SERIALS", "Template0Prefix"));

    // A complete set of keys for kind 13, which the loading list lacks; the final count of 2 shows
    // that no template is created for it.
    ini.WriteString("SERIALS", "Template12Prefix", "RF/");
    ini.WriteString("SERIALS", "Template12Suffix", "");
    ini.WriteInteger("SERIALS", "Template12LPadding", 1);
    TSeqNoTemplates loaded;
    // Listed in the opposite order from the saved list, so loading by position would give each
    // template the wrong values.
    loaded.AddItem(4, "", "", 0);
    loaded.AddItem(9, "", "", 0);
    loaded.LoadFromIniByKind(ini, "SERIALS");
    EXPECT_EQ(loaded.First()->Prefix, "NK/");
    EXPECT_EQ(loaded.First()->Padding, 3u);
    EXPECT_EQ(loaded.Last()->Suffix, "/#RRRR#");
    EXPECT_EQ(loaded.getCount(), 2);
}

} // namespace
