// The accounting note's typed amounts rounded on the exact value, the headers list's modes, the
// advanced dialog's visibility, the last row kept, and when the automatic payment runs.
#include "client/accountingdocs/rules/AccountingNoteRules.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using namespace Clientaccountingdocs;
using Velmocommons::Currency;

// Rounding is to two decimals while the stored value has four, so an accepted amount is a multiple
// of 100: "0.005" becomes 100 and "0.0049" becomes 0.
TEST(AccountingNoteRulesTest, AmountsAreReadWithEitherSeparatorAndRoundedHalfAwayFromZero)
{
    struct TCase
    {
        std::string text;
        std::optional<std::int64_t> scaled;
    };
    // "1.005" and "2.675" have no exact binary form and lie just below the half as doubles, so
    // rounding through a double could give 1.00 and 2.67. The expected 10100 and 26800 hold only
    // if the decimal text itself is rounded. Blank text reads as zero, while text with a stray
    // letter gives no value.
    const TCase cases[] = {
        {"1234,5", 12345000}, {"1234.5", 12345000}, {"0.005", 100},   {"-0.005", -100},
        {"1.005", 10100},     {"2.675", 26800},     {"0.0049", 0},    {"", 0},
        {"  ", 0},            {"abc", std::nullopt}, {"12a", std::nullopt},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE("'" + c.text + "'");
        const std::optional<Currency> read = ReadRecordAmount(c.text);
        // Both sides must agree on having a value before either is dereferenced; a mismatch ends
        // the test here.
        ASSERT_EQ(read.has_value(), c.scaled.has_value());
        if (c.scaled) {
            EXPECT_EQ(read->Scaled(), *c.scaled);
        }
    }
}

// Modes 1 to 3 are the list index plus one. An index outside the list, 3 or -1, gives mode 0, and
// mode 0 in turn gives no index, so the two directions agree on what counts as no choice.
TEST(AccountingNoteRulesTest, HeadersModesMapToTheListItemsAndOthersLeaveTheChoice)
{
    const std::pair<int, int> modesOfIndexes[] = {{0, 1}, {1, 2}, {2, 3}, {3, 0}, {-1, 0}};
    for (const auto& [index, mode] : modesOfIndexes) {
        EXPECT_EQ(HeadersOfIndex(index), mode) << index;
    }
    // An empty result means the list's present choice is left alone, which is different from index
    // 0, the item of mode 1.
    const std::pair<int, std::optional<int>> indexesOfModes[] = {
        {0, std::nullopt}, {1, 0}, {2, 1}, {3, 2}, {4, std::nullopt}, {-1, std::nullopt}};
    for (const auto& [mode, index] : indexesOfModes) {
        EXPECT_EQ(IndexOfHeaders(mode), index) << mode;
    }
}

// The second flag counts only together with the first: with recalculation off, its being set shows
// nothing.
TEST(AccountingNoteRulesTest, TheRecalculationControlsShowOnlyWhileRecalculationIsOn)
{
    EXPECT_EQ(NoteAdvancedVisibility(false, false), (TNoteAdvancedVisibility{false, false}));
    EXPECT_EQ(NoteAdvancedVisibility(false, true), (TNoteAdvancedVisibility{false, false}));
    EXPECT_EQ(NoteAdvancedVisibility(true, false), (TNoteAdvancedVisibility{true, false}));
    EXPECT_EQ(NoteAdvancedVisibility(true, true), (TNoteAdvancedVisibility{true, true}));
}

// Two is the smallest count that allows a deletion, since one row must be left afterwards. An
// empty list refuses as well.
TEST(AccountingNoteRulesTest, TheLastRowCannotBeDeleted)
{
    EXPECT_FALSE(MayDeleteRecords(0));
    EXPECT_FALSE(MayDeleteRecords(1));
    EXPECT_TRUE(MayDeleteRecords(2));
}

// Either flag alone is enough to stop the automatic payment; it runs only when both are false.
TEST(AccountingNoteRulesTest, TheAutomaticPaymentRunsOnlyForANewNoteWithUntouchedPayments)
{
    EXPECT_TRUE(RunsAutomaticPayment(false, false));
    EXPECT_FALSE(RunsAutomaticPayment(false, true));
    EXPECT_FALSE(RunsAutomaticPayment(true, false));
    EXPECT_FALSE(RunsAutomaticPayment(true, true));
}

// Of the four expected flags the first follows the keeping of payments, the second needs exactly
// one selected payment, the third at least one, and the fourth a remaining amount other than zero.
TEST(AccountingNoteRulesTest, ThePaymentsWindowOpensItsCommandsOnlyWhilePaymentsAreKept)
{
    struct TCase
    {
        bool keep;
        int selected;
        std::int64_t remaining;
        TNotePaymentsControls expected;
    };
    // The first row has a selection and an amount left, yet everything is off because payments are
    // not kept. The last row is overpaid by 0.50 and still has the fourth command, so the test is
    // for a non-zero amount, not a positive one.
    const TCase cases[] = {
        {false, 1, 10000, {false, false, false, false}},
        {true, 0, 10000, {true, false, false, true}},
        {true, 1, 10000, {true, true, true, true}},
        {true, 2, 10000, {true, false, true, true}},
        {true, 0, 0, {true, false, false, false}},
        {true, 0, -5000, {true, false, false, true}},
    };
    for (const TCase& c : cases) {
        EXPECT_EQ(NotePaymentsControls(c.keep, c.selected, Currency::FromScaled(c.remaining)), c.expected)
            << c.keep << " " << c.selected << " " << c.remaining;
    }
}

} // namespace
