// The interest note records' declaration as tables: nine columns, their titles at the indexes the
// frame writes and reads, the widths summing to 1, the rate typed only per row, and the sort
// menu's rate entry only outside the statutory mode.
#include "client/accountingdocs/rules/InterestNoteRecordColumns.h"
#include "shared/datamodel/interestnotes/InterestNote.h"
#include "shared/datamodel/interestnotes/InterestNoteRecordsList.h"
#include "shared/datamodel/vindication/VindicationDocumentData.h"

#include <gtest/gtest.h>

#include <numeric>
#include <string>

namespace {

using namespace Clientaccountingdocs;
using C = TInterestNoteColumnIndexes;

// The column indexes are used both to find a cell and to place its text, so this table ties each
// index to its title and alignment; moving a column means changing both together.
TEST(InterestNoteRecordColumnsTest, NineColumnsWithTheirTitlesWhereTheFrameWritesThem)
{
    const Clientcommons::TItemsFrameSpec& spec = InterestNoteRecordsSpec();
    EXPECT_TRUE(Clientcommons::ItemsFrameFaults(spec).empty());
    // Asserted before the indexing below, which would otherwise read past a shorter list.
    ASSERT_EQ(spec.Columns.size(), 9u);
    const std::vector<double> shares = Clientcommons::ItemColumnShares(spec.Columns, 9, spec.RelativeWidths);
    // Nine fractions added as doubles may miss 1 by a rounding error, hence the tolerance.
    EXPECT_NEAR(std::accumulate(shares.begin(), shares.end(), 0.0), 1.0, 1e-12);
    using A = Clientcommons::TCellAlignment;
    struct TCase
    {
        int index;
        // The check column has no title, so its key is empty.
        std::string key;
        A alignment;
    } const cases[] = {
        {C::check, "", A::Centre},
        {C::number, "SEQNO_COL", A::Centre},
        {C::date, "DATE_COL", A::Centre},
        {C::amount, "AMOUNT_COL", A::Right},
        {C::maturity, "PAYMENTMATURITY_COL", A::Centre},
        {C::paymentDate, "PAYMENTDATE_COL", A::Centre},
        {C::delay, "DELAY_COL", A::Centre},
        {C::interestRate, "INTERESTRATE_COL", A::Centre},
        {C::interestAmount, "INTERESTAMOUNT_COL", A::Right},
    };
    for (const TCase& c : cases) {
        const Clientcommons::TItemColumn& column = spec.Columns[static_cast<std::size_t>(c.index)];
        EXPECT_EQ(column.Caption, c.key) << c.index;
        EXPECT_EQ(column.Alignment, c.alignment) << c.index;
    }
}

// A typed percentage is stored as a fraction, so "11" becomes 0.11. Mode 2 is the one with a rate
// per row; in modes 1 and 3 the same text is refused and the row keeps its 0.05.
TEST(InterestNoteRecordColumnsTest, TheRateIsTypedOnlyInTheModeOfARatePerRow)
{
    struct TCase
    {
        std::uint32_t mode;
        const char* typed;
        bool taken;
        double rate;
    } const cases[] = {
        {2, "11", true, 0.11},
        {2, "jedenaście", false, 0.05},
        // The document's rate and the statutory ones are not the row's.
        {1, "11", false, 0.05},
        {3, "11", false, 0.05},
    };
    for (const TCase& c : cases) {
        // The cell is given only the record, while the mode lies in the note's data. The record is
        // therefore added through the note's own list, which lets the cell reach the mode; a
        // detached record would have no mode to follow.
        Gxdataspace::TInterestNote note;
        note.GetVindicationData()->Prop<"interest_mode">().SetValue(c.mode);
        Gxdataspace::TInterestNoteRecord& record = *note.GetRecords()->AddNew();
        // A starting rate unlike any typed one shows that a refusal leaves the old value, not
        // zero.
        record.Prop<"interest_rate">().SetValue(0.05);
        const Clientcommons::TItemCell& cell = InterestNoteRecordsSpec().Columns[C::interestRate].Cell;
        EXPECT_EQ(cell.Take(record, Clientcommons::TCellValue(std::string(c.typed))), c.taken)
            << c.mode << c.typed;
        EXPECT_DOUBLE_EQ(record.Prop<"interest_rate">().GetValue(), c.rate) << c.mode << c.typed;
        // Typable and Take must agree in this column: a cell open for typing in a mode that
        // refuses the text would lose what the user typed.
        EXPECT_EQ(cell.Typable(record), c.mode == 2) << c.mode;
    }
    // A payment's date is the day as a number.
    Gxdataspace::TInterestNote note;
    Gxdataspace::TInterestNoteRecord& record = *note.GetRecords()->AddNew();
    const Clientcommons::TItemCell& paid = InterestNoteRecordsSpec().Columns[C::paymentDate].Cell;
    // The value is passed as a number, not as text, and is stored unchanged. No interest mode is
    // set here, as the payment date does not depend on one.
    ASSERT_TRUE(paid.Take(record, Clientcommons::TCellValue(45322.0)));
    EXPECT_EQ(record.Prop<"payment_date">().GetValue(), 45322.0);
}

// Mode 3 disables sorting by the rate alone. The interest amount still differs from row to row
// there, so its entry stays enabled, as do the entries that have nothing to do with interest.
TEST(InterestNoteRecordColumnsTest, TheRateEntrySortsOutsideTheStatutoryModeOnly)
{
    struct TCase
    {
        TInterestSortKey key;
        std::uint32_t mode;
        bool enabled;
    } const cases[] = {
        {TInterestSortKey::InterestRate, 1, true},  {TInterestSortKey::InterestRate, 2, true},
        {TInterestSortKey::InterestRate, 3, false}, {TInterestSortKey::InterestAmount, 3, true},
        {TInterestSortKey::PaymentDate, 3, true},   {TInterestSortKey::Number, 1, true},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(InterestNoteSortEnabled(c.key, c.mode), c.enabled)
            << static_cast<int>(c.key) << " " << c.mode;
    const std::vector<TInterestSortEntry>& entries = InterestNoteSortEntries();
    // Guards the access to entry 4 below, and makes adding or removing an entry a deliberate
    // change here.
    ASSERT_EQ(entries.size(), 8u);
    // The position counts as well as the pair of name and key: inserting an entry before this one
    // shifts it and fails the test.
    EXPECT_STREQ(entries[4].name, "popPaymentDate");
    EXPECT_EQ(entries[4].key, TInterestSortKey::PaymentDate);
}

} // namespace
