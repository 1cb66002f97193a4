// The saved accounting notes' list without Qt: overdue rows by the allowed days, the "-" and "n/a"
// cells, the one fully-paid request with a kind per id, and the commands by the selection.
#include "client/accountingdocs/rules/AccountingNoteListRules.h"

#include "shared/foundation/dates/DateTimeCore.h"

#include <gtest/gtest.h>

namespace {

using namespace Clientaccountingdocs;
using Velmocommons::Currency;

// Ten plus five allowed days gives the fifteenth, and that day already counts as overdue: the 14th
// expects false, the 15th and 20th true. The comparison includes its boundary, so changing it to a
// strict one would move every note by a day.
TEST(AccountingNoteListRulesTest, ANoteDueOnTheTenthWithFiveDaysAllowedIsOverdueFromTheFifteenth)
{
    const double tenth = *Velmocommons::TryEncodeDate(2026, 3, 10);
    // Scaled amounts hold ten thousand units to one currency unit, so 10000 is 1.00.
    const Currency remains = Currency::FromScaled(10000);
    struct TCase
    {
        int day;
        bool stores;
        std::int64_t remaining;
        double due;
        bool overdue;
    };
    // The last four rows each break one condition on the 20th, a day that is otherwise overdue:
    // the note keeps no payments, nothing remains, it is overpaid (-100 is -0.01), or its due date
    // is 0, which stands for no date.
    const TCase cases[] = {
        {14, true, 10000, tenth, false}, {15, true, 10000, tenth, true}, {20, true, 10000, tenth, true},
        {20, false, 10000, tenth, false}, {20, true, 0, tenth, false},   {20, true, -100, tenth, false},
        {20, true, 10000, 0, false},
    };
    for (const TCase& c : cases) {
        // The added 0.75 puts the clock at 18:00. On the 14th that must not round up to the 15th.
        const double today = *Velmocommons::TryEncodeDate(2026, 3, c.day) + 0.75;
        EXPECT_EQ(IsOverdueNote(c.stores, Currency::FromScaled(c.remaining), c.due, 5, today), c.overdue)
            << c.day << " " << c.stores << " " << c.remaining << " " << c.due;
    }
    // Here the due date carries the time and today does not. Compared as they stand, the tenth at
    // noon would lie after the tenth at midnight and the row would not be overdue, so the due
    // date's time has to be dropped.
    EXPECT_TRUE(IsOverdueNote(true, remains, tenth + 0.5, 0, tenth)) << "due today with no days allowed";
}

// The first flag says whether the note keeps payments, the second whether it lacks a due date.
// Each column reads only the flag that concerns it: Paid, Remaining and PaymentDate the first,
// DueDate the second.
TEST(AccountingNoteListRulesTest, PaymentCellsOfANoteKeepingNoPaymentsShowADashAndNoDueDateNotApplicable)
{
    using C = TNoteListColumn;
    EXPECT_EQ(NoteListCell(C::Paid, false, false), TNoteListCell::Dash);
    EXPECT_EQ(NoteListCell(C::Remaining, false, false), TNoteListCell::Dash);
    EXPECT_EQ(NoteListCell(C::PaymentDate, false, true), TNoteListCell::Dash);
    EXPECT_EQ(NoteListCell(C::Paid, true, false), TNoteListCell::Value);
    EXPECT_EQ(NoteListCell(C::PaymentDate, true, true), TNoteListCell::Value);
    EXPECT_EQ(NoteListCell(C::DueDate, true, true), TNoteListCell::NotApplicable);
    EXPECT_EQ(NoteListCell(C::DueDate, false, true), TNoteListCell::NotApplicable);
    EXPECT_EQ(NoteListCell(C::DueDate, true, false), TNoteListCell::Value);
    // Both flags are at their unfavourable value, yet a column outside the payment and due date
    // ones still shows its value.
    EXPECT_EQ(NoteListCell(C::Other, false, true), TNoteListCell::Value);
}

TEST(AccountingNoteListRulesTest, MakingNotesFullyPaidIsOneRequestWithTheKindOncePerId)
{
    // Deliberately unsorted: sorting the ids inside the function would give "4;7;9" and fail the
    // comparison below.
    const std::uint32_t ids[] = {9, 4, 7};
    struct TCase
    {
        std::uint32_t kind;
        std::string kinds;
    } const cases[] = {{17, "17;17;17"}, {16, "16;16;16"}};
    for (const TCase& c : cases) {
        const auto fields = MakeNotesFullyPaidFields(ids, c.kind);
        ASSERT_EQ(fields.size(), 2u);
        EXPECT_EQ(fields[0], (std::pair<std::string, std::string>{"id", "9;4;7"})) << "in the selection's order";
        EXPECT_EQ(fields[1], (std::pair<std::string, std::string>{"documenttype", c.kinds}));
    }
    // An empty selection gives no fields at all, not fields with empty texts, so a caller can tell
    // there is nothing to send.
    EXPECT_TRUE(MakeNotesFullyPaidFields({}, 17).empty());
}

// The arguments are the selected count, then the row count. The first flag needs exactly one
// selected row, the second at least one, the third only that the list has rows, whatever is
// selected.
TEST(AccountingNoteListRulesTest, CommandsFollowTheSelectionAndTheRows)
{
    EXPECT_EQ(NoteListCommands(0, 0), (TNoteListCommands{false, false, false}));
    EXPECT_EQ(NoteListCommands(0, 3), (TNoteListCommands{false, false, true}));
    EXPECT_EQ(NoteListCommands(1, 3), (TNoteListCommands{true, true, true}));
    EXPECT_EQ(NoteListCommands(2, 3), (TNoteListCommands{false, true, true}));
}

} // namespace
