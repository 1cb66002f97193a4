// One edited cell: the write-back, the price that follows, the dependent cells rewritten, and the
// totals line; an edit while the grid updates does nothing.
#include "GridRulesFixture.h"

#include "client/documents/itemsgrid/rules/ItemsGridRules.h"
#include "shared/datamodel/corrections/CrtInvoiceRecordsList.h"
#include "shared/datamodel/dictionaries/Currency.h"
#include "shared/datamodel/dictionaries/PublicCaches.h"
#include "shared/datamodel/margin/MarginInvoice.h"
#include "shared/datamodel/margin/MarginInvoiceRecordsList.h"
#include "shared/datamodel/receipts/Receipt.h"
#include "shared/datamodel/receipts/ReceiptRecordsList.h"
#include "testsupport/datamodel/CorrectionFixture.h"
#include "testsupport/datamodel/GrossRowsFixture.h"

namespace {

using namespace Clientdocuments;
using namespace GxdataspaceTest;
using C = TGridColumn;

class ItemsGridRulesTest : public ClientsalesTest::GridRulesTest
{
protected:
    // Types text into the cell of column and reports the change.
    TCellChange Type(Datacore::TBasicDataObject& row, C column, const std::string& text)
    {
        const TGridRow gridRow(row);
        // The cells are built anew for each edit, so the untouched ones carry the row's present
        // texts and the typed one alone differs.
        std::vector<TGridCell> cells = rules.CellsOf(gridRow);
        const int index = rules.Columns().IndexOf(column);
        // The bounds check of at() makes a column whose index lies outside the row's cells throw
        // here rather than write past the end.
        cells.at(static_cast<std::size_t>(index)).text = text;
        return rules.CellChanged(&gridRow, index, cells);
    }
    // An expected write. The index comes from the column set in force at the call, so it is used
    // after Attach.
    TCellWrite Write(C column, const char* text) const { return {rules.Columns().IndexOf(column), text}; }

    TItemsGridRules rules;
};

// The row starts with gross as its base, so the edit has to switch the base as well as the price.
// Net 20.00 at 23 % gives gross 24.60, and two pieces give 49.20.
TEST_F(ItemsGridRulesTest, ANetPriceEditMakesNetTheBaseAndRewritesTheGross)
{
    document.SetMode(3);
    auto* row = AddRow(*document.records, {1000, 23, 2, Gxdataspace::CalcByGross});
    ASSERT_TRUE(rules.Attach(document.records));
    const TCellChange change = Type(*row, C::NetPrice, "20.00");
    ASSERT_TRUE(change.processed);
    EXPECT_EQ(row->GetProduct()->Prop<"calc_by">().GetValue(), Gxdataspace::CalcByNet);
    // The vectors are compared element by element, so the order of the writes counts: the price
    // first, then the value. The edited cell itself is not among them.
    EXPECT_EQ(change.writes, (std::vector<TCellWrite>{Write(C::GrossPrice, "24.60"), Write(C::GrossValue, "49.20")}));
    EXPECT_TRUE(rules.IsCalculationBasisCell(TGridRow(*row), rules.Columns().IndexOf(C::NetPrice)));
    EXPECT_FALSE(rules.IsCalculationBasisCell(TGridRow(*row), rules.Columns().IndexOf(C::GrossPrice)));
}

// The reverse direction: gross 24.60 divided by 1.23 gives net 20.00. The quantity is 1, so the
// gross value equals the gross price.
TEST_F(ItemsGridRulesTest, AGrossPriceEditMakesGrossTheBase)
{
    document.SetMode(3);
    auto* row = AddRow(*document.records, {1000, 23});
    ASSERT_TRUE(rules.Attach(document.records));
    const TCellChange change = Type(*row, C::GrossPrice, "24.60");
    EXPECT_EQ(row->GetProduct()->Prop<"calc_by">().GetValue(), Gxdataspace::CalcByGross);
    EXPECT_EQ(change.writes, (std::vector<TCellWrite>{Write(C::NetPrice, "20.00"), Write(C::GrossValue, "24.60")}));
}

TEST_F(ItemsGridRulesTest, AQuantityEditRewritesTheValuesOnly)
{
    // In this mode the net value is the cell that follows the quantity, where the tests with mode
    // 3 get the gross value.
    document.SetMode(1);
    auto* row = AddRow(*document.records, {1000, 23});
    ASSERT_TRUE(rules.Attach(document.records));
    const TCellChange change = Type(*row, C::Quantity, "3");
    // Three pieces at 10.00 net give 30.00. No price cell is written, as a quantity leaves both
    // prices alone.
    EXPECT_EQ(change.writes, (std::vector<TCellWrite>{Write(C::NetValue, "30.00")}));
    EXPECT_EQ(row->GetProduct()->Prop<"net_price">().GetValue(), Grosze(1000));
}

TEST_F(ItemsGridRulesTest, ARateEditRecomputesTheFollowingPrice)
{
    document.SetMode(3);
    auto* row = AddRow(*document.records, {1000, 23});
    ASSERT_TRUE(rules.Attach(document.records));
    const TCellChange change = Type(*row, C::Rate, "8");
    // Net 10.00 is the base, so the new rate moves the gross to 10.80. The net price cell is
    // rewritten too, although its amount stays the same.
    EXPECT_EQ(change.writes, (std::vector<TCellWrite>{Write(C::GrossPrice, "10.80"), Write(C::NetPrice, "10.00"),
                                                      Write(C::GrossValue, "10.80")}));
}

TEST_F(ItemsGridRulesTest, AnEditWhileUpdatingDoesNothing)
{
    auto* row = AddRow(*document.records, {1000, 23});
    ASSERT_TRUE(rules.Attach(document.records));
    {
        // The object marks the rules as updating for as long as it lives, hence the inner block:
        // the edit has to run before its end.
        TItemsGridRules::TUpdating updating(rules);
        EXPECT_FALSE(Type(*row, C::Quantity, "5").processed);
    }
    // The refused edit did not reach the row either: the quantity is still 1, not the typed 5.
    EXPECT_DOUBLE_EQ(row->GetQuantity(), 1.0);
    EXPECT_FALSE(rules.Updating());
    // A change without a row is processed but recomputes nothing.
    const TCellChange none = rules.CellChanged(nullptr, 2, {});
    EXPECT_TRUE(none.processed);
    EXPECT_TRUE(none.writes.empty());
}

TEST_F(ItemsGridRulesTest, AReceiptDiscountRewritesThePriceCell)
{
    Gxdataspace::TReceipt receipt;
    receipt.InvoiceData<"discount_type">().SetValue(3u);
    auto& row = AddGrossRow(*receipt.GetRecords(), {2000, 2});
    ASSERT_TRUE(rules.Attach(receipt.GetRecords()));
    const TCellChange change = Type(row, C::Discount, "10");
    // The typed percentage is stored as a fraction: 10 becomes 0.1.
    EXPECT_DOUBLE_EQ(row.GetDiscount(), 0.1);
    // Two pieces at 20.00 make 40.00, and 10 % off leaves 36.00. The discount acts on the value;
    // the price cell is rewritten with its old amount.
    EXPECT_EQ(change.writes, (std::vector<TCellWrite>{Write(C::GrossPrice, "20.00"), Write(C::GrossValue, "36.00")}));
    // Only the gross price is ever the base price of a receipt row.
    EXPECT_FALSE(rules.IsCalculationBasisCell(TGridRow(row), rules.Columns().IndexOf(C::GrossPrice)));
}

TEST_F(ItemsGridRulesTest, TheTotalsLineFollowsTheMode)
{
    document.SetMode(1);
    AddRow(*document.records, {1000, 23, 2});
    AddRow(*document.records, {123456, 8});
    ASSERT_TRUE(rules.Attach(document.records));
    // Net is 2 x 10.00 + 1,234.56 = 1,254.56. VAT is 4.60 + 98.76 = 103.36, with 8 % of 1,234.56
    // rounded to the grosz. The arguments run net, gross, VAT, and the suffix follows each amount.
    EXPECT_EQ(rules.Summary(false, " zł").total,
              (TSummaryPart{"VatSummary", {"1,254.56 zł", "1,357.92 zł", "103.36 zł"}}));
    EXPECT_EQ(SummaryText(rules.Summary(false, "")),
              "Razem netto: 1,254.56     Razem brutto: 1,357.92     Razem VAT: 103.36");
    document.SetTax(0, false, true);
    // The document changed after Attach, so the rules are refreshed before the next summary. The
    // line then shrinks to one amount, the same gross total of 1,357.92.
    rules.Refresh();
    EXPECT_EQ(rules.Summary(false, "").total, (TSummaryPart{"ExemptedVatSummary", {"1,357.92"}}));
}

TEST_F(ItemsGridRulesTest, AMarginInvoiceMaySummariseItsZeroRatePart)
{
    Gxdataspace::TMarginInvoice margin;
    AddGrossRow(*margin.GetRecords(), {1000, 1, 0});
    AddGrossRow(*margin.GetRecords(), {2500, 1, 23});
    ASSERT_TRUE(rules.Attach(margin.GetRecords()));
    // An empty key means that the line has no such part; the caller has to ask for it with the
    // first argument.
    EXPECT_EQ(rules.Summary(false, "").zeroRate.key, "");
    const TSummaryLine line = rules.Summary(true, "");
    EXPECT_EQ(line.total, (TSummaryPart{"RcpSummary", {"35.00"}}));
    EXPECT_EQ(line.zeroRate, (TSummaryPart{"ZeroRateSummary", {"10.00"}}));
    // The zero-rate part goes on a line of its own, after a carriage return and a line feed. Its
    // 10.00 is contained in the 35.00 and not added to it.
    EXPECT_EQ(SummaryText(line), "Razem: 35.00\r\nw tym ze stawką 0%: 10.00");
}

TEST_F(ItemsGridRulesTest, ACurrencyMissingFromTheListGivesNoSuffix)
{
    Gxdataspace::TCurrency zloty;
    zloty.SetId(1);
    zloty.Prop<"iso">().SetValue("PLN");
    zloty.Prop<"sign">().SetValue("zł");
    Gxdataspace::TCurrency euro;
    euro.SetId(2);
    euro.Prop<"iso">().SetValue("EUR");
    const std::vector<const Gxdataspace::TCurrency*> list{&zloty, &euro};
    EXPECT_EQ(CurrencySuffix(1, list), " zł");
    // The euro has no sign set, so its ISO code stands in. The leading space belongs to the
    // suffix, which lets callers append it directly to an amount.
    EXPECT_EQ(CurrencySuffix(2, list), " EUR");
    EXPECT_EQ(CurrencySuffix(9, list), "");
}

TEST_F(ItemsGridRulesTest, AListOfAnotherItemTypeIsRefused)
{
    Gxdataspace::TCurrenciesList currencies;
    EXPECT_FALSE(rules.Attach(&currencies));
    // A refused list leaves nothing attached, so List() has to be null after the false.
    EXPECT_EQ(rules.List(), nullptr);
    ASSERT_TRUE(rules.Attach(document.records));
    EXPECT_EQ(rules.Document(), &document.invoice);
    // Null is a valid argument that detaches: the call succeeds, and both the document and the row
    // objects are gone afterwards.
    ASSERT_TRUE(rules.Attach(nullptr));
    EXPECT_EQ(rules.Document(), nullptr);
    EXPECT_TRUE(rules.RowObjects().empty());
}

class CorrectionEdits : public CorrectionTestBase
{
protected:
    static void SetUpTestSuite()
    {
        // This fixture does not derive from GridRulesTest, so it loads the shell itself, once the
        // data model's own setup has run.
        CorrectionTestBase::SetUpTestSuite();
        ClientsalesTest::LoadPolishShell();
    }
    TCellChange Type(Datacore::TBasicDataObject& row, C column, const std::string& text)
    {
        const TGridRow gridRow(row);
        std::vector<TGridCell> cells = rules.CellsOf(gridRow);
        const int index = rules.Columns().IndexOf(column);
        cells.at(static_cast<std::size_t>(index)).text = text;
        return rules.CellChanged(&gridRow, index, cells);
    }
    TItemsGridRules rules;
};

TEST_F(CorrectionEdits, OnlyTheAfterRowIsRecomputed)
{
    SetMode(1);
    Gxdataspace::TCrtInvoiceRecord& item = AddItem(correction, {23, 1000, 230, 1230}, {23, 1000, 230, 1230});
    // The sets above give the rate and the values; the unit price is set separately because the
    // edits below multiply it by the quantity.
    item.GetAfter()->GetProduct()->Prop<"net_price">().SetValue(Grosze(1000));
    ASSERT_TRUE(rules.Attach(correction.GetRecords()));
    const TCellChange before = Type(*item.GetBefore(), C::Quantity, "4");
    // The before row shows what was invoiced earlier, so an edit there yields no writes and its
    // net value stays at 10.00.
    EXPECT_TRUE(before.writes.empty());
    EXPECT_EQ(item.GetBefore()->Prop<"net_value">().GetValue(), Grosze(1000));
    const TCellChange after = Type(*item.GetAfter(), C::Quantity, "4");
    const TGridColumnSet& columns = rules.Columns();
    EXPECT_EQ(after.writes, (std::vector<TCellWrite>{{columns.IndexOf(C::NetValue), "40.00"}}));
    EXPECT_EQ(item.GetAfter()->Prop<"net_value">().GetValue(), Grosze(4000));
    EXPECT_EQ(rules.Summary(false, "").total.key, "CrtSummary");
    // A correction is summed as the difference of its sides: 40.00 after less 10.00 before.
    EXPECT_EQ(rules.Summary(false, "").total.arguments.at(0), "30.00");
    Type(*item.GetAfter(), C::NetPrice, "12.00");
    EXPECT_TRUE(rules.IsCalculationBasisCell(TGridRow(*item.GetAfter()), columns.IndexOf(C::NetPrice)));
    EXPECT_FALSE(rules.IsCalculationBasisCell(TGridRow(*item.GetBefore()), columns.IndexOf(C::NetPrice)));
    // The quantity of 4 from the earlier edit still holds: 4 x 12.00 = 48.00.
    EXPECT_EQ(item.GetAfter()->Prop<"net_value">().GetValue(), Grosze(4800));
}

} // namespace
