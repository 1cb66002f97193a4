// The accounting note records' declaration as tables: a sound declaration with its columns where
// the frame writes them, and what a typed title, debit or credit does to its row.
#include "client/accountingdocs/rules/AccountingNoteRecordColumns.h"
#include "shared/datamodel/accounting/AccountingNoteRecord.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace Clientaccountingdocs;
using Clientcommons::TCellValue;
using Velmocommons::Currency;

// The column constants serve as indexes into the declaration, so reordering the columns without
// them would put debits under the credit title. The captions are checked through those constants
// to catch that.
TEST(AccountingNoteRecordColumnsTest, TheDeclarationIsSoundAndNamesItsColumnsWhereTheFrameWritesThem)
{
    const Clientcommons::TItemsFrameSpec& spec = AccountingNoteRecordsSpec();
    EXPECT_TRUE(Clientcommons::ItemsFrameFaults(spec).empty());
    // Asserted, since the lines below index the columns and would read past the end of a shorter
    // list.
    ASSERT_EQ(spec.Columns.size(), 3u);
    EXPECT_EQ(spec.Columns[TitleColumn].Caption, "TITLE_COL");
    EXPECT_EQ(spec.Columns[DebitColumn].Caption, "DEBIT_COL");
    EXPECT_EQ(spec.Columns[CreditColumn].Caption, "CREDIT_COL");
    EXPECT_EQ(spec.Columns[DebitColumn].Cell.Property, "debit");
    EXPECT_EQ(Clientcommons::ItemColumnShares(spec.Columns, 3, spec.RelativeWidths),
              (std::vector<double>{0.7, 0.15, 0.15}));
}

// Each case starts from a debit of 5.00 and an untouched credit. Taking "0.005" as credit gives
// 100, that is 0.01, and leaves the debit at 50000, so typing in one column does not clear the
// other. "-0.005" rounds to -0.01, away from zero.
TEST(AccountingNoteRecordColumnsTest, ATypedValueIsRoundedIntoItsRowOrRefusedWithTheRowKept)
{
    struct TCase
    {
        int column;
        const char* typed;
        bool taken;
        std::int64_t debit;
        std::int64_t credit;
    } const cases[] = {
        {DebitColumn, "1234,5", true, 12345000, 0},
        {CreditColumn, "0.005", true, 50000, 100},
        {DebitColumn, "-0.005", true, -100, 0},
        // Emptied: nothing owed.
        {DebitColumn, "", true, 0, 0},
        {CreditColumn, "12,3x", false, 50000, 0},
    };
    for (const TCase& c : cases) {
        // A new record per case keeps an amount typed earlier from passing for the result of a
        // later one.
        Gxdataspace::TAccountingNoteRecord record;
        record.Prop<"debit">().SetValue(Currency::FromScaled(50000));
        const Clientcommons::TItemCell& cell =
            AccountingNoteRecordsSpec().Columns[static_cast<std::size_t>(c.column)].Cell;
        // Take reports whether the text was accepted. After a refusal such as "12,3x" both amounts
        // must be as before, so nothing of the leading "12,3" may be written.
        EXPECT_EQ(cell.Take(record, TCellValue(std::string(c.typed))), c.taken) << c.typed;
        EXPECT_EQ(record.Prop<"debit">().GetValue().Scaled(), c.debit) << c.typed;
        EXPECT_EQ(record.Prop<"credit">().GetValue().Scaled(), c.credit) << c.typed;
    }
    // A title is taken as typed.
    Gxdataspace::TAccountingNoteRecord record;
    ASSERT_TRUE(AccountingNoteRecordsSpec().Columns[TitleColumn].Cell.Take(
        record, TCellValue(std::string(" Kara "))));
    // The spaces on both sides survive, so the title is not trimmed on its way into the record.
    EXPECT_EQ(record.Prop<"title">().GetValue(), " Kara ");
}

} // namespace
