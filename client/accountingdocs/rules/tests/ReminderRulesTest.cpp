// The reminder window's and list's kind decisions as tables: both combos' entries (a kind without
// one keeps the selection), the texts a kind switch replaces, the debt group and the totals line.
#include "client/accountingdocs/rules/ReminderRules.h"

#include <gtest/gtest.h>

namespace {

using namespace Clientaccountingdocs;

// The window's combo lists kinds 14 and 15 at positions 0 and 1, and a position outside them, -1
// included, gives 0. The way back gives std::nullopt for a code without an entry, 0 included, so a
// caller can tell "no entry" from position 0.
TEST(ReminderRulesTest, TheKindCombosMapTheirEntries)
{
    EXPECT_EQ(ReminderKindAt(0), 14u);
    EXPECT_EQ(ReminderKindAt(1), 15u);
    EXPECT_EQ(ReminderKindAt(2), 0u);
    EXPECT_EQ(ReminderKindAt(-1), 0u);
    EXPECT_EQ(ReminderKindIndex(14), 0);
    EXPECT_EQ(ReminderKindIndex(15), 1);
    // Kind 13 has no entry: the selection stays.
    EXPECT_EQ(ReminderKindIndex(13), std::nullopt);
    EXPECT_EQ(ReminderKindIndex(0), std::nullopt);
    // The list's filter has an extra first entry for kind 0, which moves 14 and 15 one position on
    // from the window's combo. Position 3, past the end, falls back to the same 0 as that first
    // entry.
    EXPECT_EQ(ReminderFilterKindAt(0), 0u);
    EXPECT_EQ(ReminderFilterKindAt(1), 14u);
    EXPECT_EQ(ReminderFilterKindAt(2), 15u);
    EXPECT_EQ(ReminderFilterKindAt(3), 0u);
    EXPECT_EQ(ReminderFilterKindIndex(0), 0);
    EXPECT_EQ(ReminderFilterKindIndex(14), 1);
    EXPECT_EQ(ReminderFilterKindIndex(15), 2);
    EXPECT_EQ(ReminderFilterKindIndex(13), std::nullopt);
}

// Texts stay only when the chosen kind equals the current one and differs from the loaded one.
// With 14 loaded, choosing 15 while on 15 keeps them, but choosing 14 while on 14 replaces them.
TEST(ReminderRulesTest, ASwitchReplacesTheTextsUnlessTheChosenKindIsAlreadyTheOneOtherThanTheLoaded)
{
    struct TCase
    {
        std::uint32_t current;
        std::uint32_t chosen;
        std::uint32_t loaded;
        // The current kind when the chosen one differs from the loaded one, otherwise 0: 14 to 15
        // with 14 loaded gives 14, and 15 back to 14 gives 0.
        std::uint32_t numberPrevious;
        bool replaceTexts;
    } const cases[] = {
        // A reminder made a demand, and back again.
        {14, 15, 14, 14, true},
        {15, 14, 14, 0, true},
        // The loaded kind chosen again: its texts come back although nothing changed.
        {14, 14, 14, 0, true},
        // The other kind chosen while it is chosen already.
        {15, 15, 14, 15, false},
        {14, 14, 15, 14, false},
    };
    for (const TCase& c : cases) {
        const TReminderKindSwitch change = SwitchReminderKind(c.current, c.chosen, c.loaded);
        EXPECT_EQ(change.kind, c.chosen);
        // The three codes are printed without separators, so a failure in the first row reads
        // 141514.
        EXPECT_EQ(change.numberPreviousKind, c.numberPrevious) << c.current << c.chosen << c.loaded;
        EXPECT_EQ(change.replaceTexts, c.replaceTexts) << c.current << c.chosen << c.loaded;
    }
}

// The debt group depends on the kind alone, the date mode on both values: kind 15 with timing 0
// shows the group without the mode, and kind 14 with timing 1 shows neither.
TEST(ReminderRulesTest, TheDebtGroupIsADemandsAndTheDateModeATermsOnly)
{
    struct TCase
    {
        std::uint32_t kind;
        std::uint32_t timing;
        bool debt;
        bool mode;
    } const cases[] = {
        {14, 0, false, false}, {14, 1, false, false}, {15, 0, true, false},
        {15, 1, true, true},   {15, 2, true, true},   {15, 3, true, true},
    };
    for (const TCase& c : cases) {
        const TDebtControls controls = DebtControls(c.kind, c.timing);
        EXPECT_EQ(controls.debtShown, c.debt) << c.kind << c.timing;
        EXPECT_EQ(controls.dateModeShown, c.mode) << c.kind << c.timing;
    }
}

// The amounts arrive as finished texts and come back unchanged. Kind 14 keeps only the first, kind
// 15 keeps principal, interest and total in that order, under a key of its own.
TEST(ReminderRulesTest, AReminderSumsThePrincipalAndADemandAlsoTheInterest)
{
    const TReminderSummary reminder = ReminderSummary(14, "750,00 PLN", "17,36 PLN", "767,36 PLN");
    EXPECT_STREQ(reminder.key, "LReminderSummary");
    EXPECT_EQ(reminder.amounts, std::vector<std::string>{"750,00 PLN"});
    const TReminderSummary demand = ReminderSummary(15, "750,00 PLN", "17,36 PLN", "767,36 PLN");
    EXPECT_STREQ(demand.key, "LDemandSummary");
    // The outer parentheses stop the preprocessor from splitting the macro's argument at the
    // commas inside the braces.
    EXPECT_EQ(demand.amounts, (std::vector<std::string>{"750,00 PLN", "17,36 PLN", "767,36 PLN"}));
}

} // namespace

namespace {

// The kind goes into the query as decimal text ahead of the two dates, which pass unchanged. Kind
// 0 is sent as "0" and not left out, so there are three parameters in each case.
TEST(ReminderRulesTest, TheRemindersListNamesItsKindInTheCaptionAndTheQuery)
{
    struct TCase
    {
        std::uint32_t kind;
        std::string key;
        std::string parameter;
    } const cases[] = {{0, "Caption", "0"}, {14, "CaptionReminder", "14"}, {15, "CaptionDemand", "15"}};
    for (const TCase& c : cases) {
        EXPECT_EQ(Clientaccountingdocs::RemindersListCaptionKey(c.kind), c.key) << c.kind;
        EXPECT_EQ(Clientaccountingdocs::RemindersListParameters(c.kind, "2026-12-01", "2026-12-31"),
                  (std::vector<std::string>{c.parameter, "2026-12-01", "2026-12-31"}));
    }
}

} // namespace
