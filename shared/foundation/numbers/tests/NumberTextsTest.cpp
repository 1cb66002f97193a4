/*
 * Checks the texts that depend on the interface translation: yes and no, the number separators,
 * and numbers and money written with them. Each test sets up the translation, then loads a shell
 * from a resource or from a small file written on the spot, and looks at how the same calls change
 * their output.
 */
#include "shared/foundation/numbers/NumberTexts.h"
#include "shared/foundation/numbers/NumUtils.h"
#include "shared/foundation/translation/GuiTransl.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>

using namespace Velmocommons;

namespace {

constexpr int PolishInterface = 20102;
constexpr int EnglishInterface = 20103;

class NumberTextsTest : public testing::Test
{
protected:
    void SetUp() override { InitGUITransl(); }
};

} // namespace

TEST_F(NumberTextsTest, YesNoFollowsTheActiveShell)
{
    // No shell has been loaded in this test yet, so these are the built-in texts.
    EXPECT_EQ(YesNoText(true), "TAK");
    EXPECT_EQ(YesNoText(false), "NIE");
    ASSERT_TRUE(GTL_LoadShellRes(PolishInterface));
    EXPECT_EQ(YesNoText(true), "Tak");
    EXPECT_EQ(YesNoText(false), "Nie");
    ASSERT_TRUE(GTL_LoadShellRes(EnglishInterface));
    EXPECT_EQ(YesNoText(true), "Yes");
    EXPECT_EQ(YesNoText(false), "No");
}

TEST_F(NumberTextsTest, SeparatorsAreTheFirstCharacterOfTheTranslation)
{
    struct Case
    {
        const char* numbers; // lines of section NUMBERS
        const char* decimal;
        const char* thousand;
    };
    // The first character means a whole UTF-8 character, not a byte: "·x" gives the two bytes of
    // "·". An empty or absent entry gives a space.
    const Case cases[] = {
        {"DecimalSeparator=,\nThousandSeparator=\n", ",", " "},
        {"DecimalSeparator=.\nThousandSeparator=,\n", ".", ","},
        {"DecimalSeparator=·x\nThousandSeparator=’’\n", "·", "’"},
        {"", " ", " "},
    };
    const std::string path = testing::TempDir() + "numbers.lng";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.numbers);
        // The temporary stream closes at the end of this statement, so the file is complete before
        // it is loaded.
        std::ofstream(path, std::ios::binary) << "[NUMBERS]\n" << c.numbers;
        ASSERT_TRUE(GTL_LoadShell(path)) << GTL_LastLoadError();
        const TFormatSettings settings = TranslatedFormatSettings();
        EXPECT_EQ(settings.decimalSeparator, c.decimal);
        EXPECT_EQ(settings.thousandSeparator, c.thousand);
    }
    std::remove(path.c_str());
}

TEST_F(NumberTextsTest, LocalTextsUseTheTranslationOrTheRegionalSettings)
{
    ASSERT_TRUE(GTL_LoadShellRes(PolishInterface));
    EXPECT_EQ(FloatToLocalText(1234567.891, 2, false), "1 234 567,89");
    EXPECT_EQ(FloatToLocalText(1234.5, -1, false), "1234,5");
    // 1234.5 rounds away from zero to 1235; the last argument asks for the plus.
    EXPECT_EQ(FloatToLocalText(1234.5, 0, false, true), "+1 235");
    EXPECT_EQ(CurrencyToLocalText(Currency::FromScaled(12345678), 2, false), "1 234,57");
    EXPECT_EQ(CurrencyToLocalText(Currency::FromScaled(-12345678), 2, false, true), "-1 234,57");

    ASSERT_TRUE(GTL_LoadShellRes(EnglishInterface));
    EXPECT_EQ(FloatToLocalText(1234567.891, 2, false), "1,234,567.89");
    EXPECT_EQ(CurrencyToLocalText(Currency::FromScaled(12345678), 2, false, true), "+1,234.57");

    // With true the user's regional settings apply. They vary between machines, so the expected
    // text comes from the overload that takes them explicitly.
    EXPECT_EQ(FloatToLocalText(1234567.891, 2, true), FloatToLocalText(1234567.891, 2, UserFormatSettings()));
    EXPECT_EQ(CurrencyToLocalText(Currency::FromScaled(12345678), 3, true),
              CurrencyToLocalText(Currency::FromScaled(12345678), 3, UserFormatSettings()));
}
