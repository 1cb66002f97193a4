// The reminder records' declaration as tables: eight columns for a reminder, ten for a demand,
// what a typed value does to a record by its link and the interest mode, the computed cells, the
// rate cell by mode ("auto" in the statutory one), which cells are typed into, the sort menu's
// interest entries and the exchange sort (ascending, equal keys kept).
#include "client/accountingdocs/rules/ReminderRecordColumns.h"
#include "client/accountingdocs/rules/VindicationDocumentRules.h"
#include "shared/datamodel/vindication/Reminder.h"
#include "shared/datamodel/vindication/ReminderRecordsList.h"
#include "shared/datamodel/vindication/VindicationDocumentData.h"
#include "shared/foundation/numbers/NumberTexts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <string>

namespace {

using namespace Clientaccountingdocs;
using Column = TReminderColumnIndexes;

// Both documents share one declaration: kind 14 shows its first eight columns and kind 15 all ten.
// The interest columns must therefore stay last, or a reminder would show one of them.
TEST(ReminderRecordColumnsTest, ADemandAddsTheInterestColumns)
{
    const Clientcommons::TItemsFrameSpec& spec = ReminderRecordsSpec();
    EXPECT_TRUE(Clientcommons::ItemsFrameFaults(spec).empty());
    struct TCase
    {
        std::uint32_t kind;
        int count;
    } const cases[] = {{14, 8}, {15, 10}};
    for (const TCase& c : cases) {
        ASSERT_EQ(ReminderColumnCount(c.kind), c.count);
        // The widths are divided by the sum of the shown ones, so either column count fills the
        // whole row.
        const std::vector<double> shares = Clientcommons::ItemColumnShares(
            spec.Columns, static_cast<std::size_t>(c.count), spec.RelativeWidths);
        ASSERT_EQ(shares.size(), static_cast<std::size_t>(c.count));
        EXPECT_NEAR(std::accumulate(shares.begin(), shares.end(), 0.0), 1.0, 1e-12);
    }
    // A reminder's eight end at the delay; a demand's two more are the interest's.
    EXPECT_EQ(ReminderColumnCount(14), Column::delay + 1);
    EXPECT_EQ(spec.Columns[Column::delay].Caption, "DELAY_COL");
    EXPECT_EQ(spec.Columns[Column::interestRate].Caption, "INTERESTRATE_COL");
    EXPECT_EQ(spec.Columns[Column::interestAmount].Caption, "INTERESTAMOUNT_COL");
    // The shares of the table, scaled to the shown columns.
    EXPECT_NEAR(Clientcommons::ItemColumnShares(spec.Columns, 8, true)[1], 0.11 / 0.70, 1e-12);
    // The same 0.11 column takes about 0.157 of a reminder's width, where the shown shares add up
    // to 0.70, and about 0.128 of a demand's, where they add up to 0.86.
    EXPECT_NEAR(Clientcommons::ItemColumnShares(spec.Columns, 10, true)[1], 0.11 / 0.86, 1e-12);
}

// Every case checks the number, the rate and the paid amount after one value is typed, so a value
// that lands in the wrong field fails as surely as one not taken. Typed rates are percentages:
// "9,5" is stored as 0.095.
TEST(ReminderRecordColumnsTest, ATypedValueGoesIntoTheRecordAsTheLinkAndTheModeAllow)
{
    struct TCase
    {
        std::uint32_t mode;
        bool linked;
        int column;
        const char* typed;
        bool taken;
        std::string number;
        double rate;
        std::int64_t paid;
    } const cases[] = {
        // A row of no invoice names its invoice, trimmed; a linked one keeps the invoice's number.
        {2, false, Column::number, "  FV/7/2024 ", true, "FV/7/2024", 0.05, 0},
        {2, true, Column::number, "FV/8/2024", false, "FV/1/2024", 0.05, 0},
        // The rate is read outside the statutory mode, also in the document's mode.
        {2, false, Column::interestRate, "9,5", true, "FV/1/2024", 0.095, 0},
        {1, true, Column::interestRate, "7", true, "FV/1/2024", 0.07, 0},
        {3, false, Column::interestRate, "9", false, "FV/1/2024", 0.05, 0},
        {2, false, Column::interestRate, "dziewięć", false, "FV/1/2024", 0.05, 0},
        // Money from either separator; a text that is no amount leaves the amount.
        {2, false, Column::paid, "12,5", true, "FV/1/2024", 0.05, 125000},
        {2, false, Column::paid, "12 zł", false, "FV/1/2024", 0.05, 0},
    };
    for (const TCase& c : cases) {
        Gxdataspace::TReminder reminder;
        reminder.Header<"document_type">().SetValue(Gxdataspace::KindDemandForPayment);
        reminder.GetVindicationData()->Prop<"interest_mode">().SetValue(c.mode);
        // The document's 0.07 differs from the record's 0.05, so a refused rate that fell back to
        // the document's would be noticed.
        reminder.GetVindicationData()->Prop<"interest_rate">().SetValue(0.07);
        Gxdataspace::TReminderRecord& record = *reminder.GetRecords()->AddNew();
        // Set before typing, so a refused or unrelated entry has a known number to keep.
        record.Prop<"document_seq_no">().SetValue("FV/1/2024");
        record.Prop<"interest_rate">().SetValue(0.05);
        // The record counts as linked once it carries a document's id and type; its number then
        // belongs to that document and cannot be typed over.
        if (c.linked) {
            record.Prop<"document_id">().SetValue(31u);
            record.Prop<"document_type">().SetValue(1u);
        }
        const Clientcommons::TItemCell& cell =
            ReminderRecordsSpec().Columns[static_cast<std::size_t>(c.column)].Cell;
        // The text passes through the same cell the table uses, so the link and the mode are read
        // from the record and its reminder, not passed in.
        EXPECT_EQ(cell.Take(record, Clientcommons::TCellValue(std::string(c.typed))), c.taken) << c.typed;
        EXPECT_EQ(record.Prop<"document_seq_no">().GetValue(), c.number) << c.typed;
        EXPECT_DOUBLE_EQ(record.Prop<"interest_rate">().GetValue(), c.rate) << c.typed;
        EXPECT_EQ(record.Prop<"paid_amount">().GetValue().Scaled(), c.paid) << c.typed;
        const auto number = ReminderRecordsSpec().Columns[Column::number].Cell.Typable;
        const auto rate = ReminderRecordsSpec().Columns[Column::interestRate].Cell.Typable;
        EXPECT_EQ(number(record), !c.linked) << c.typed;
        // Typable is narrower than Take for the rate. In mode 1 the cell is not open for typing,
        // yet Take still accepts "7"; only mode 3 refuses a well-formed rate. Merging the two
        // conditions would break the mode 1 case.
        EXPECT_EQ(rate(record), c.mode == 2) << c.typed;
    }
}

// NewRow gets the list besides the record because the rate lies in the document that owns the
// list.
TEST(ReminderRecordColumnsTest, ANewRecordChargesTheDocumentsRate)
{
    Gxdataspace::TReminder reminder;
    reminder.GetVindicationData()->Prop<"interest_rate">().SetValue(0.115);
    Gxdataspace::TReminderRecord record;
    // The record is not in the list yet, so the document can be reached only through the list
    // passed in.
    ReminderRecordsSpec().NewRow(record, *reminder.GetRecords());
    EXPECT_DOUBLE_EQ(record.Prop<"interest_rate">().GetValue(), 0.115);
    // A list of no document leaves the record's own.
    Gxdataspace::TReminderRecordsList alone;
    Gxdataspace::TReminderRecord other;
    other.Prop<"interest_rate">().SetValue(0.05);
    // With no document behind the list there is no rate to copy. The 0.05 must stay, not be
    // replaced by zero.
    ReminderRecordsSpec().NewRow(other, alone);
    EXPECT_DOUBLE_EQ(other.Prop<"interest_rate">().GetValue(), 0.05);
}

// Pending is the total less the paid amount: 1500.00 less 250.00 leaves 1250.00, or 12500000
// scaled. It is worked out from the record when shown, so no cell has to be typed for it.
TEST(ReminderRecordColumnsTest, TheComputedCellsFollowTheRecord)
{
    Gxdataspace::TReminder reminder;
    reminder.Header<"document_type">().SetValue(Gxdataspace::KindDemandForPayment);
    reminder.GetVindicationData()->Prop<"interest_mode">().SetValue(3u);
    Gxdataspace::TReminderRecord& record = *reminder.GetRecords()->AddNew();
    record.Prop<"total_amount">().SetValue(Velmocommons::Currency::FromScaled(15000000));
    record.Prop<"paid_amount">().SetValue(Velmocommons::Currency::FromScaled(2500000));
    // Takes the shown value as text; a cell that returned a number instead would throw here and
    // fail the test.
    const auto shown = [&record](int column) {
        return std::get<std::string>(
            ReminderRecordsSpec().Columns[static_cast<std::size_t>(column)].Cell.Show(record));
    };
    // The expected text is built with the same local format, so the check holds under any regional
    // separators.
    EXPECT_EQ(shown(Column::pending),
              Velmocommons::CurrencyToLocalText(Velmocommons::Currency::FromScaled(12500000), 2, true));
    // In mode 3 no single rate belongs to the row, so the cell shows a word instead of a
    // percentage.
    EXPECT_EQ(shown(Column::interestRate), "auto");
    // Compared with the record's own count rather than a fixed number.
    EXPECT_EQ(shown(Column::delay), std::to_string(record.GetDaysOverdue()));
}

// The rate cell gets the mode, the row's rate and the document's rate. Mode 1 shows the document's
// 0.07 as "7", mode 2 the row's 0.13 as "13", and mode 3 neither.
TEST(ReminderRecordColumnsTest, TheRateCellAndTheTypedCellsFollowTheMode)
{
    struct TCase
    {
        std::uint32_t mode;
        bool linked;
        std::string rate;
        bool numberTyped;
        bool rateTyped;
    } const cases[] = {
        {1, true, "7", false, false},
        {2, true, "13", false, true},
        {2, false, "13", true, true},
        {3, false, "auto", true, false},
        {3, true, "auto", false, false},
    };
    for (const TCase& c : cases) {
        EXPECT_EQ(InterestRateCell(c.mode, 0.13, 0.07), c.rate) << c.mode;
        // The two answers are independent: the number follows the link alone, the rate the mode
        // alone. A linked row in mode 2 thus has a closed number and an open rate.
        const TRecordEditing editing = RecordEditing(c.linked, c.mode);
        EXPECT_EQ(editing.number, c.numberTyped) << c.mode << c.linked;
        EXPECT_EQ(editing.rate, c.rateTyped) << c.mode << c.linked;
    }
    // A rate shown with its decimals reads back as it was, whatever the regional separator.
    EXPECT_EQ(ReadInterestRate(InterestRateCell(2, 0.1234, 0.07)), 0.1234);
}

// Two conditions meet here. Kind 14 has neither interest entry in any tested mode, while kind 15
// always has the amount and loses the rate only in mode 3. Entries unrelated to interest ignore
// both.
TEST(ReminderRecordColumnsTest, TheInterestSortEntriesAreADemandsAndTheRateNotStatutory)
{
    struct TCase
    {
        TRecordSortKey key;
        std::uint32_t kind;
        std::uint32_t mode;
        bool enabled;
    } const cases[] = {
        {TRecordSortKey::InterestRate, 14, 1, false},   {TRecordSortKey::InterestAmount, 14, 1, false},
        {TRecordSortKey::InterestRate, 15, 1, true},    {TRecordSortKey::InterestRate, 15, 2, true},
        {TRecordSortKey::InterestRate, 15, 3, false},   {TRecordSortKey::InterestAmount, 15, 3, true},
        {TRecordSortKey::Number, 14, 3, true},          {TRecordSortKey::Delay, 15, 3, true},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(ReminderSortEnabled(c.key, c.kind, c.mode), c.enabled) << static_cast<int>(c.key) << c.kind << c.mode;
    // Counts the entries of both document kinds together: the ones a reminder cannot use are
    // disabled, not left out.
    EXPECT_EQ(ReminderSortEntries().size(), 9u);
}

// The menu works with positions, not with sort keys: each of its functions takes an index into the
// same entries, so the names and the entries must match one for one.
TEST(ReminderRecordColumnsTest, TheSortMenuKeysTheRecordsAsTheModeShowsThem)
{
    const TRecordSortMenu& menu = ReminderSortMenu();
    ASSERT_EQ(menu.names.size(), ReminderSortEntries().size());
    // Finds the position of a key, so the checks do not depend on the order of the entries. A key
    // that is not there would give the size of the list, one past the last valid position.
    const auto entry = [](TRecordSortKey key) {
        const auto& entries = ReminderSortEntries();
        return static_cast<std::size_t>(std::find_if(entries.begin(), entries.end(),
                                                     [key](const TSortEntry& e) { return e.key == key; }) -
                                        entries.begin());
    };
    Gxdataspace::TReminder reminder;
    reminder.Header<"document_type">().SetValue(Gxdataspace::KindReminder);
    reminder.GetVindicationData()->Prop<"interest_rate">().SetValue(0.07);
    Gxdataspace::TReminderRecord& record = *reminder.GetRecords()->AddNew();
    record.Prop<"document_seq_no">().SetValue("FV/10/2024");
    record.Prop<"total_amount">().SetValue(Velmocommons::Currency::FromScaled(1000000));
    record.Prop<"paid_amount">().SetValue(Velmocommons::Currency::FromScaled(250000));
    // Unlike the document's 0.07, so the mode cases below show which of the two rates was taken as
    // the key.
    record.Prop<"interest_rate">().SetValue(0.05);
    // Tells whether the entry compares by text or by number, and so which half of the sort value
    // is to be read.
    EXPECT_TRUE(menu.byText(entry(TRecordSortKey::Number)));
    EXPECT_FALSE(menu.byText(entry(TRecordSortKey::Pending)));
    EXPECT_EQ(menu.key(entry(TRecordSortKey::Number), record)->text, "FV/10/2024");
    // A total of 100.00 less 25.00 paid gives 75.0; money is keyed in whole units, not in scaled
    // ones.
    EXPECT_DOUBLE_EQ(menu.key(entry(TRecordSortKey::Pending), record)->number, 75.0);
    EXPECT_FALSE(menu.offered(entry(TRecordSortKey::InterestAmount), reminder))
        << "a reminder has no interest";
    EXPECT_TRUE(menu.offered(entry(TRecordSortKey::Paid), reminder));
    struct TCase
    {
        std::uint32_t mode;
        // Empty where the records have no rate to sort by.
        std::optional<double> rate;
    } const cases[] = {{1, 0.07}, {2, 0.05}, {3, std::nullopt}};
    // The key follows what the rate cell shows: the document's 0.07 in mode 1, the record's own
    // 0.05 in mode 2, and none in mode 3. It depends on the mode alone; the document here is still
    // a reminder, for which the interest entries are not offered.
    for (const TCase& c : cases) {
        reminder.GetVindicationData()->Prop<"interest_mode">().SetValue(c.mode);
        const std::optional<TRecordSortValue> key = menu.key(entry(TRecordSortKey::InterestRate), record);
        // An empty key is an expected answer in mode 3, so its presence is settled before the
        // number is read.
        ASSERT_EQ(key.has_value(), c.rate.has_value()) << c.mode;
        if (key) {
            EXPECT_DOUBLE_EQ(key->number, *c.rate) << c.mode;
        }
    }
}

// The result is a list of position pairs to be exchanged, not a sorted list, so the caller can
// repeat the same moves on its rows. Equal keys cause no exchange: three equal ones give an empty
// list, which leaves the rows alone.
TEST(ReminderRecordColumnsTest, TheExchangeSortIsAscendingAndNeverSwapsEqualKeys)
{
    const auto less = [](int a, int b) { return a < b; };
    // Replays the swaps one after another on a copy of the keys. Their order matters, since each
    // pair names positions as they stand after the swaps before it.
    const auto apply = [](std::vector<int> keys, const std::vector<std::pair<int, int>>& swaps) {
        for (const auto& [i, j] : swaps)
            std::swap(keys[static_cast<std::size_t>(i)], keys[static_cast<std::size_t>(j)]);
        return keys;
    };
    // For 3, 1, 2 the swap of positions 0 and 1 gives 1, 3, 2, and that of 1 and 2 gives 1, 2, 3.
    // For 2, 1, 1 the same two swaps give 1, 2, 1 and then 1, 1, 2.
    struct TCase
    {
        std::vector<int> keys;
        std::vector<std::pair<int, int>> swaps;
    } const cases[] = {
        {{}, {}},
        {{1, 2, 3}, {}},
        {{2, 2, 2}, {}},
        {{3, 1, 2}, {{0, 1}, {1, 2}}},
        {{2, 1, 1}, {{0, 1}, {1, 2}}},
    };
    for (const TCase& c : cases) {
        const std::vector<std::pair<int, int>> swaps = ExchangeSortSwaps(c.keys, less);
        EXPECT_EQ(swaps, c.swaps);
        std::vector<int> sorted = c.keys;
        std::sort(sorted.begin(), sorted.end());
        // Checks the outcome apart from the exact pairs: wherever the swaps lead, it must be the
        // order std::sort gives.
        EXPECT_EQ(apply(c.keys, swaps), sorted);
    }
}

} // namespace
