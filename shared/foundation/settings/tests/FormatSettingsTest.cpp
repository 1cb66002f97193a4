/*
 * Checks the fixed Polish and English format records and the two sources of the user's settings: a
 * record set by the program and the locale named in the environment. The environment is looked at
 * once per process, so those tests run a child process that compares the settings itself. It
 * reports through its exit code and a line on stderr, both of which the parent checks.
 */
#include "shared/foundation/settings/FormatSettings.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <locale.h>

using namespace Velmocommons;

namespace {

// Finds out by trying to build the locale, which gives null if it is not installed. The process
// locale is not touched, and the object has to be freed again.
bool LocaleInstalled(const char* name)
{
    locale_t locale = newlocale(LC_ALL_MASK, name, static_cast<locale_t>(nullptr));
    if (locale == static_cast<locale_t>(nullptr))
        return false;
    freelocale(locale);
    return true;
}

// Run in a fresh child process (the environment is read only once): exits 0 when the user's
// settings read from the given locale are the expected ones and the process locale is untouched.
[[noreturn]] void CheckEnvironmentSettings(const char* localeName, const TFormatSettings& expected,
                                           bool anyThousandSeparator)
{
    // LC_ALL takes precedence over LANG and the other LC_ variables. It must be set before the
    // first call of UserFormatSettings, or the child would read the locale it inherited.
    setenv("LC_ALL", localeName, 1);
    const TFormatSettings& read = UserFormatSettings();
    bool same =
        read.decimalSeparator == expected.decimalSeparator && read.dateSeparator == expected.dateSeparator &&
        read.timeSeparator == expected.timeSeparator && read.shortDateFormat == expected.shortDateFormat &&
        read.longTimeFormat == expected.longTimeFormat;
    // With anyThousandSeparator the separator need not equal the expected one, only be something
    // other than empty, a point or a comma. A locale may thus use another kind of space than the
    // Polish record does.
    same = same && (anyThousandSeparator ? !read.thousandSeparator.empty() && read.thousandSeparator != "." &&
                                               read.thousandSeparator != ","
                                         : read.thousandSeparator == expected.thousandSeparator);
    // A null argument only asks for the current locale. It is "C" from the start of a program
    // until something calls setlocale to change it.
    const bool localeKept = std::strcmp(std::setlocale(LC_ALL, nullptr), "C") == 0;
    // The parent matches the words "process locale kept" against this output, so the text here and
    // the patterns in the tests must change together.
    std::fprintf(stderr, "read [%s] [%s] [%s] [%s] [%s] [%s], process locale %s\n",
                 read.decimalSeparator.c_str(), read.thousandSeparator.c_str(), read.dateSeparator.c_str(),
                 read.timeSeparator.c_str(), read.shortDateFormat.c_str(), read.longTimeFormat.c_str(),
                 localeKept ? "kept" : "changed");
    std::exit(same && localeKept ? 0 : 1);
}

} // namespace

TEST(FormatSettings, PolishAndEnglishRecords)
{
    const TFormatSettings pl = PolishFormatSettings();
    EXPECT_EQ(pl.decimalSeparator, ",");
    // These two bytes are the no-break space U+00A0 in UTF-8, so the separator does not fit into a
    // single char.
    EXPECT_EQ(pl.thousandSeparator, "\xC2\xA0");
    EXPECT_EQ(pl.dateSeparator, ".");
    EXPECT_EQ(pl.timeSeparator, ":");
    EXPECT_EQ(pl.shortDateFormat, "dd.mm.yyyy");
    EXPECT_EQ(pl.longTimeFormat, "hh:nn:ss");
    const TFormatSettings en = EnglishFormatSettings();
    EXPECT_EQ(en.decimalSeparator, ".");
    EXPECT_EQ(en.thousandSeparator, ",");
    EXPECT_EQ(en.dateSeparator, "/");
    EXPECT_EQ(en.timeSeparator, ":");
    EXPECT_EQ(en.shortDateFormat, "dd/mm/yyyy");
    EXPECT_EQ(en.longTimeFormat, "hh:nn:ss");
}

TEST(FormatSettings, SetSettingsWinAndEarlierReferencesStayValid)
{
    SetUserFormatSettings(PolishFormatSettings());
    const TFormatSettings& first = UserFormatSettings();
    EXPECT_EQ(first.decimalSeparator, ",");
    SetUserFormatSettings(EnglishFormatSettings());
    EXPECT_EQ(UserFormatSettings().decimalSeparator, ".");
    // The reference was taken before the second call and must still show the Polish record, so
    // setting new settings may neither overwrite nor free the old ones.
    EXPECT_EQ(first.thousandSeparator, "\xC2\xA0");
}

TEST(FormatSettingsDeathTest, ReadsThePolishEnvironmentWithoutChangingTheProcessLocale)
{
    if (!LocaleInstalled("pl_PL.UTF-8"))
        GTEST_SKIP() << "the pl_PL.UTF-8 locale is not installed";
    // In this style the child starts the test program anew instead of only forking, so settings
    // already set or read by other tests in this process do not reach it.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(CheckEnvironmentSettings("pl_PL.UTF-8", PolishFormatSettings(), true),
                testing::ExitedWithCode(0), "process locale kept");
}

TEST(FormatSettingsDeathTest, ThePlainCLocaleGivesTheEnglishRecord)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The C locale defines no thousands separator, yet the English comma is expected exactly, so
    // copying the locale's fields one by one would not be enough.
    EXPECT_EXIT(CheckEnvironmentSettings("C.UTF-8", EnglishFormatSettings(), false),
                testing::ExitedWithCode(0), "process locale kept");
}
