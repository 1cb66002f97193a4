// What the report export windows decide: the offered columns and when their boxes are built again,
// Save and Print enabling, the trimmed file name and the CSV separators.
#include "client/commons/reports/ExportChoices.h"

#include <gtest/gtest.h>

namespace {

using namespace Clientcommons;

// The remaining columns keep their order, and a hidden id that the result lacks, here 40, does no
// harm. Hiding everything gives an empty list.
TEST(ExportChoices, HiddenColumnsAreNeverOffered)
{
    EXPECT_EQ(OfferedColumns({5, 7, 9, 11}, {7, 11, 40}), (std::vector<std::uint32_t>{5, 9}));
    EXPECT_TRUE(OfferedColumns({5, 7}, {5, 7}).empty());
}

// The calls build on one another, as each compares with what the object remembers from those
// before.
TEST(ExportChoices, TheBoxesAreBuiltAgainOnlyWhenOtherColumnsAreOffered)
{
    TOfferedColumns last;
    // Nothing offered at first is no change: no boxes are built.
    EXPECT_FALSE(last.Changed({}));
    EXPECT_TRUE(last.Changed({1, 2, 3}));
    EXPECT_FALSE(last.Changed({1, 2, 3}));
    // The same columns in another order are no change.
    EXPECT_FALSE(last.Changed({3, 2, 1}));
    EXPECT_TRUE(last.Changed({1, 2}));
    // Column 3 counts as new again, which shows that the shorter list before it was remembered.
    EXPECT_TRUE(last.Changed({1, 2, 3}));
}

// One row of the table: the number of checked columns, the file name as typed and the expected
// state of the two buttons.
struct TEnablingCase
{
    int checked;
    const char* file;
    bool save;
    bool print;
};

class ExportEnablingTest : public testing::TestWithParam<TEnablingCase>
{
};

TEST_P(ExportEnablingTest, SaveNeedsAColumnAndAFileAndPrintAColumn)
{
    EXPECT_EQ(SaveEnabled(GetParam().checked, GetParam().file), GetParam().save);
    EXPECT_EQ(PrintEnabled(GetParam().checked), GetParam().print);
}

// The first case has a file but no column, so both stay off. A name of spaces counts as no file,
// while spaces around a real name do not matter; printing ignores the file throughout.
INSTANTIATE_TEST_SUITE_P(Cases, ExportEnablingTest,
                         testing::Values(TEnablingCase{0, "/tmp/a.csv", false, false},
                                         TEnablingCase{1, "", false, true},
                                         TEnablingCase{3, "   ", false, true},
                                         TEnablingCase{2, " /tmp/a.csv ", true, true},
                                         TEnablingCase{1, "a", true, true}));

// Tabs go as well as spaces, spaces inside the name stay, and a letter outside ASCII comes through
// unharmed.
TEST(ExportChoices, TheFileNameIsTakenWithoutTheSpacesAround)
{
    EXPECT_EQ(TrimmedFileName("  /tmp/zestawienie ą.csv \t"), "/tmp/zestawienie ą.csv");
    EXPECT_EQ(TrimmedFileName("   "), "");
    EXPECT_EQ(TrimmedFileName("a b"), "a b");
}

// The text in other should count only for the choice Other; an expected nullopt means that no
// separator can be had from it.
struct TSeparatorCase
{
    TCsvSeparatorChoice choice;
    std::u32string other;
    std::optional<char> separator;
};

class CsvSeparatorTest : public testing::TestWithParam<TSeparatorCase>
{
};

TEST_P(CsvSeparatorTest, IsOneAsciiByte)
{
    EXPECT_EQ(CsvSeparator(GetParam().choice, GetParam().other), GetParam().separator);
}

// The first and third cases fill in other text that must be ignored. For Other, an empty text
// falls back to the comma and a longer one gives its first character, so "#x" becomes '#'.
INSTANTIATE_TEST_SUITE_P(Choices, CsvSeparatorTest,
                         testing::Values(TSeparatorCase{TCsvSeparatorChoice::Tabulator, U"|", '\t'},
                                         TSeparatorCase{TCsvSeparatorChoice::Semicolon, U"", ';'},
                                         TSeparatorCase{TCsvSeparatorChoice::Comma, U"x", ','},
                                         TSeparatorCase{TCsvSeparatorChoice::Other, U"", ','},
                                         TSeparatorCase{TCsvSeparatorChoice::Other, U"|", '|'},
                                         TSeparatorCase{TCsvSeparatorChoice::Other, U"#x", '#'},
                                         // A Polish letter would be cut to another byte: refused.
                                         TSeparatorCase{TCsvSeparatorChoice::Other, U"ą", std::nullopt}));

// Index 0 gives the comma; the period comes for 1 and also for -1, an index that names no item.
TEST(ExportChoices, TheDecimalSeparatorIsAPeriodOnlyForTheSecondItem)
{
    EXPECT_EQ(CsvDecimalSeparator(0), ',');
    EXPECT_EQ(CsvDecimalSeparator(1), '.');
    EXPECT_EQ(CsvDecimalSeparator(-1), '.');
}

} // namespace
