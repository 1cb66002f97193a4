/*
 * Checks rows and lists of rows inside a document: their amounts, discounts, rates, completeness,
 * names, price lists and tax settings. AddRow enters a row much as a client does, and the row then
 * asks the document it hangs in for its mode and discount, so a test can change the document after
 * adding rows and read new results from the same row. Deleted rows stay in the list but must drop
 * out of its answers. The parameterized tests compare with integer references or hand-worked
 * grosze, and the last test fixes the structure of the stored objects.
 */
#include "shared/datamodel/invoices/OrderSpecificationItemsList.h"
#include "shared/datamodel/invoices/RegularInvoiceRecordsList.h"
#include "shared/datamodel/products/PriceList.h"
#include "shared/foundation/numbers/InvoiceArithmetic.h"

#include "testsupport/datamodel/GroszeReference.h"
#include "testsupport/datamodel/VatRowsFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using namespace Gxdataspace;
using namespace GxdataspaceTest;
using Velmocommons::Currency;

// Modes as the plain numbers SetMode takes: 1 totals VAT from each rate's net, 2 from each rate's
// gross, and 3 row by row.
constexpr unsigned Mode1 = 1, Mode2 = 2, Mode3 = 3;

class VatRowsTest : public VatRowsTestBase
{
};

TEST_F(VatRowsTest, RowFromGrossPriceInModeThree)
{
    // No mode is set on the document, so this relies on its starting mode. The braces give price,
    // rate, quantity and the side of the price.
    TRegInvoiceRecordBase* row = AddRow(*document.records, {12300, 23, 1, CalcByGross});
    EXPECT_EQ(row->GetGrossValue(), Grosze(12300));
    EXPECT_EQ(row->GetNetValue(), Grosze(10000));
    EXPECT_EQ(row->GetVatValue(), Grosze(2300));
    EXPECT_EQ(row->GetNetPriceAfterDiscount(), Grosze(10000));
    EXPECT_EQ(row->GetGrossPriceAfterDiscount(), Grosze(12300));
    // Both the row and its list must find the same invoice above them, since the mode and the
    // discount are read from there.
    EXPECT_EQ(row->GetDocument(), &document.invoice);
    EXPECT_EQ(document.records->GetDocument(), &document.invoice);
}

// Each case: the mode, the rows, and the list's net, VAT and gross in grosze.
struct TTotalsCase
{
    const char* name;
    unsigned mode;
    std::vector<TRowSpec> rows;
    std::int64_t net, vat, gross;
};

// The base fixture is already a googletest Test, so just the parameter interface is added;
// TestWithParam would bring in a second Test base.
class VatRowsTotalsTest : public VatRowsTestBase, public ::testing::WithParamInterface<TTotalsCase>
{
};

TEST_P(VatRowsTotalsTest, ListTotals)
{
    const TTotalsCase& c = GetParam();
    SCOPED_TRACE(c.name);
    document.SetMode(c.mode);
    for (const TRowSpec& row : c.rows)
        AddRow(*document.records, row);
    EXPECT_EQ(document.records->GetNetTotal(), Grosze(c.net));
    EXPECT_EQ(document.records->GetVatTotal(), Grosze(c.vat));
    EXPECT_EQ(document.records->GetGrossTotal(), Grosze(c.gross));
    // The totals read in one call must equal the three getters above.
    const TLineAmounts totals = document.records->GetTotals();
    EXPECT_EQ(totals.net, Grosze(c.net));
    EXPECT_EQ(totals.vat, Grosze(c.vat));
    EXPECT_EQ(totals.gross, Grosze(c.gross));
    // Without recalculation the converted totals are the same.
    EXPECT_EQ(document.records->GetConvertedNetTotal(), Grosze(c.net));
    EXPECT_EQ(document.records->GetConvertedVatTotal(), Grosze(c.vat));
    EXPECT_EQ(document.records->GetConvertedGrossTotal(), Grosze(c.gross));
}

// Gross rows of 0.61 and 0.62 make 1.23, which contains 0.23 VAT and leaves 1.00 net. Taken row by
// row the VAT would be 0.11 and 0.12, the same sum here, while the two rows of 0.03 do differ
// between the modes. Mode 7 is accepted and gives zeros, not an error.
INSTANTIATE_TEST_SUITE_P(
    Cases, VatRowsTotalsTest,
    ::testing::Values(
        TTotalsCase{"two 0.03 rows, VAT of the rate's net", Mode1, {{3, 23}, {3, 23}}, 6, 1, 7},
        TTotalsCase{"two 0.03 rows, VAT of each row", Mode3, {{3, 23}, {3, 23}}, 6, 2, 8},
        TTotalsCase{"half grosz of VAT rounds up", Mode1, {{50, 23}}, 50, 12, 62},
        TTotalsCase{"half grosz of VAT on a return rounds away from zero", Mode1, {{50, 23, -1}}, -50, -12, -62},
        TTotalsCase{"gross rows, VAT contained in the rate's gross", Mode2, {{61, 23, 1, CalcByGross}, {62, 23, 1, CalcByGross}}, 100, 23, 123},
        TTotalsCase{"exempt row has no VAT", Mode3, {{1999, -1, 3}}, 5997, 0, 5997},
        TTotalsCase{"unknown mode gives nothing", 7, {{1000, 23}}, 0, 0, 0},
        TTotalsCase{"zero quantity gives nothing", Mode3, {{1000, 23, 0}}, 0, 0, 0}));

// Rows of every rate, discounted by their products, against the integer reference; deleted rows
// take no part.
class VatRowsReferenceTest : public VatRowsTestBase, public ::testing::WithParamInterface<unsigned>
{
};

TEST_P(VatRowsReferenceTest, PerRateTotalsMatchTheIntegerReference)
{
    const unsigned mode = GetParam();
    document.SetMode(mode);
    // Needed for the reference discounts to count: they are entered on the products, and another
    // discount type would take them from elsewhere.
    document.SetDiscountType(static_cast<unsigned>(TDiscountType::Product));
    const std::vector<TReferenceLine> reference = ReferenceLines(40);
    for (const TReferenceLine& r : reference) {
        // The reference integers are scaled to what a row takes, thousandths to units and percent
        // to a fraction. The price is entered on the gross side in mode 2 only.
        AddRow(*document.records, {r.priceGrosze, static_cast<double>(r.ratePercent),
                                   static_cast<double>(r.quantityThousandths) / 1000.0,
                                   mode == Mode2 ? CalcByGross : CalcByNet, r.discountPercent / 100.0});
        // Each live row is followed by a deleted one worth 999.99 * 7, large enough to upset the
        // 23 % totals if it were counted.
        AddRow(*document.records, {99999, 23, 7})->SetDeleted(true);
    }
    const auto totals = ReferenceRateTotals(reference, mode);
    // A wrong count would shift the positions that GetVatRate is asked for below, so it stops the
    // test.
    ASSERT_EQ(document.records->GetVatRateCount(), static_cast<int>(totals.size()));
    TReferenceTotals sum;
    int i = 0;
    for (const auto& [rate, t] : totals) {
        SCOPED_TRACE(rate);
        // Rates are read by position and amounts by rate, so this also ties the list's order to
        // the reference's.
        EXPECT_EQ(document.records->GetVatRate(i++), rate);
        EXPECT_EQ(document.records->GetNetTotalForRate(rate), Grosze(t.net));
        EXPECT_EQ(document.records->GetVatTotalForRate(rate), Grosze(t.vat));
        EXPECT_EQ(document.records->GetGrossTotalForRate(rate), Grosze(t.gross));
        sum.net += t.net;
        sum.vat += t.vat;
        sum.gross += t.gross;
    }
    EXPECT_EQ(document.records->GetNetTotal(), Grosze(sum.net));
    EXPECT_EQ(document.records->GetVatTotal(), Grosze(sum.vat));
    EXPECT_EQ(document.records->GetGrossTotal(), Grosze(sum.gross));
    // The comparison is signed: were all three sums negative, the largest would be the one closest
    // to zero.
    EXPECT_EQ(document.records->GetLargestTotal(), Grosze(std::max({sum.net, sum.vat, sum.gross})));
}

INSTANTIATE_TEST_SUITE_P(Modes, VatRowsReferenceTest, ::testing::Values(Mode1, Mode2, Mode3));

// Discount types 0, 1 and 3 and the document's discount for any other type, on a net price of
// 19.99 and a gross price of 24.59: each price is discounted once, to grosze.
struct TDiscountCase
{
    // The type set on the document and the percentage that it should lead to.
    unsigned discountType;
    int percent;
};

class VatRowsDiscountTest : public VatRowsTestBase, public ::testing::WithParamInterface<TDiscountCase>
{
};

TEST_P(VatRowsDiscountTest, EachTypeTakesItsDiscountOnce)
{
    const TDiscountCase c = GetParam();
    // Type 0 gives nothing, and the other sources hold 5, 10 and 20 percent, so the resulting
    // price tells which one was used and whether two were combined.
    document.SetDiscountType(c.discountType);
    document.SetRecipientDiscount(0.05);
    document.SetDocumentDiscount(0.10);
    auto* byNet = AddRow(*document.records, {1999, 23, 3, CalcByNet, 0.20});
    auto* byGross = AddRow(*document.records, {2459, 23, 3, CalcByGross, 0.20});
    // For 20 % the discount on 19.99 is 3.998, rounded to 4.00, which leaves 15.99; on 24.59 it is
    // 4.918, rounded to 4.92, which leaves 19.67.
    const std::int64_t net = 1999 - RoundDiv(1999 * c.percent, 100);
    const std::int64_t gross = 2459 - RoundDiv(2459 * c.percent, 100);
    EXPECT_DOUBLE_EQ(byNet->GetDiscount(), c.percent / 100.0);
    // The net side is asked for just in the modes that give it to a net-priced row. The row is not
    // touched between modes, so the answers must follow the document.
    for (unsigned mode : {Mode1, Mode3}) {
        document.SetMode(mode);
        EXPECT_EQ(byNet->GetNetPriceAfterDiscount(), Grosze(net)) << mode;
        // The value is the rounded unit price times the quantity, so for 15.99 and 3 pieces it is
        // 47.97.
        EXPECT_EQ(byNet->GetNetValue(), Grosze(3 * net)) << mode;
    }
    document.SetMode(Mode3);
    // A row's own VAT is checked in per-row mode: 23 % of 47.97 is 11.0331, rounded to 11.03.
    EXPECT_EQ(byNet->GetVatValue(), Grosze(RoundDiv(3 * net * 23, 100)));
    // The mirror of the loop above: a gross-priced row has its gross side in modes 2 and 3.
    for (unsigned mode : {Mode2, Mode3}) {
        document.SetMode(mode);
        EXPECT_EQ(byGross->GetGrossPriceAfterDiscount(), Grosze(gross)) << mode;
        EXPECT_EQ(byGross->GetGrossValue(), Grosze(3 * gross)) << mode;
    }
}

// Every mode and discount type: the amounts read at once are the getters' answers one by one.
TEST_F(VatRowsTest, RowAmountsAreTheGettersAnswers)
{
    document.SetRecipientDiscount(0.05);
    document.SetDocumentDiscount(0.10);
    // The rows mix both price sides, a negative price, fractional quantities, an exempt rate and
    // rows with no product discount, so the two ways of reading amounts are compared on more than
    // plain values.
    const TRowSpec rows[] = {{1999, 23, 3, CalcByNet, 0.20},
                             {2459, 8, 0.333, CalcByGross, 0.15},
                             {-2500, 5, 2},
                             {777, Velmocommons::VatRateExempt, 1.5, CalcByGross}};
    std::vector<TRegInvoiceRecordBase*> added;
    // The rows are added once and reread under all twelve pairs of mode and discount type, so an
    // amount kept from an earlier setting would be caught.
    for (const TRowSpec& row : rows)
        added.push_back(AddRow(*document.records, row));
    for (const unsigned mode : {Mode1, Mode2, Mode3})
        for (const unsigned discountType : {0u, 1u, 2u, 3u}) {
            document.SetMode(mode);
            document.SetDiscountType(discountType);
            for (const TRegInvoiceRecordBase* row : added) {
                SCOPED_TRACE(testing::Message()
                             << "mode " << mode << ", discount type " << discountType << ", rate "
                             << row->GetProduct()->Prop<"tax_rate">().GetValue());
                // Prices and values are taken in one call, then compared with the getters under
                // the same settings. Zeros on a side the mode leaves empty must match too.
                const TRowAmounts amounts = row->GetRowAmounts();
                EXPECT_EQ(amounts.netPrice, row->GetNetPriceAfterDiscount());
                EXPECT_EQ(amounts.grossPrice, row->GetGrossPriceAfterDiscount());
                EXPECT_EQ(amounts.values.net, row->GetNetValue());
                EXPECT_EQ(amounts.values.vat, row->GetVatValue());
                EXPECT_EQ(amounts.values.gross, row->GetGrossValue());
            }
        }
    // A known row: 19.99 less 20 % is 15.99 a piece under the product's discount.
    document.SetMode(Mode3);
    document.SetDiscountType(3);
    EXPECT_EQ(added[0]->GetRowAmounts().netPrice, Grosze(1599));
    EXPECT_EQ(added[0]->GetRowAmounts().values.net, Grosze(4797));
}

INSTANTIATE_TEST_SUITE_P(Types, VatRowsDiscountTest,
                         ::testing::Values(TDiscountCase{0, 0}, TDiscountCase{1, 5}, TDiscountCase{2, 10},
                                           TDiscountCase{3, 20}, TDiscountCase{9, 10}));

TEST_F(VatRowsTest, RowsOutsideADocumentCountWithTheDefaults)
{
    // The list has no parent, so there is no document to ask.
    TRegularInvoiceRecordsList list;
    auto* row = AddRow(list, {1000, 23, 2, CalcByNet, 0.5});
    EXPECT_EQ(row->GetDocument(), nullptr);
    EXPECT_EQ(row->GetCalculationMode(), Mode3);
    // The product's 50 % is not applied, because without a document the discount is zero.
    EXPECT_EQ(row->GetDiscount(), 0.0);
    // Two pieces at 10.00 are 20.00 net, and 23 % adds 4.60.
    EXPECT_EQ(row->GetGrossValue(), Grosze(2460));
}

TEST_F(VatRowsTest, RatesHighestFirstWithoutDeletedRows)
{
    for (double rate : {8.0, 23.0, -1.0, 23.0, 0.0})
        AddRow(*document.records, {100, rate});
    // 5 % occurs on a deleted row alone, so it must be missing from the rates altogether.
    AddRow(*document.records, {100, 5})->SetDeleted(true);
    // The vector starts with a stale entry to show that collecting replaces its contents and does
    // not append.
    std::vector<double> rates = {99.0};
    document.records->CollectVatRates(rates);
    EXPECT_EQ(rates, (std::vector<double>{23, 8, 0, -1}));
    EXPECT_EQ(document.records->GetVatRateCount(), 4);
    // Here -1 is a real rate code, not a sign of failure.
    EXPECT_EQ(document.records->GetVatRate(3), -1.0);
    // Positions outside the list give 0.0, which is also a rate in this list. A caller must
    // therefore stay below GetVatRateCount and cannot detect the end from the value.
    EXPECT_EQ(document.records->GetVatRate(4), 0.0);
    EXPECT_EQ(document.records->GetVatRate(-1), 0.0);
    EXPECT_TRUE(document.records->HasVatRate(8));
    EXPECT_FALSE(document.records->HasVatRate(5));
}

TEST_F(VatRowsTest, ActiveRecordsSkipDeletedOnes)
{
    AddRow(*document.records, {100, 23, 1, CalcByNet, 0, "A"})->SetDeleted(true);
    auto* b = AddRow(*document.records, {100, 23, 1, CalcByNet, 0, "B"});
    // Active positions skip deleted rows, so B is number 0 although it was added second.
    EXPECT_EQ(document.records->GetActiveRecord(0), b);
    EXPECT_EQ(document.records->GetActiveRecord(1), nullptr);
    // GetRecord counts deleted rows as well, so the same list has positions 0 and 1 here and null
    // from 2 on.
    EXPECT_NE(document.records->GetRecord(0), nullptr);
    EXPECT_EQ(document.records->GetRecord(2), nullptr);
}

TEST_F(VatRowsTest, Completeness)
{
    // Empty lists count as complete, as they hold no row that could fail.
    EXPECT_TRUE(document.records->AreAllRecordsComplete());
    EXPECT_TRUE(document.specification->AreAllRecordsComplete());
    // The unit is two spaces, which counts as missing.
    auto* row = AddRow(*document.records, {100, 23, 1, CalcByNet, 0, "Usługa", "  "});
    EXPECT_FALSE(row->IsComplete());
    EXPECT_FALSE(document.records->AreAllRecordsComplete());
    // On a simplified document the missing unit no longer matters, but a name is still required,
    // as the blank one below shows.
    document.SetSimplified(true);
    EXPECT_TRUE(document.records->AreAllRecordsComplete());
    row->GetProduct()->Prop<"name">().SetValue(" ");
    EXPECT_FALSE(document.records->AreAllRecordsComplete());
    // An incomplete row stops mattering once it is deleted.
    row->SetDeleted(true);
    EXPECT_TRUE(document.records->AreAllRecordsComplete());
    AddRow(*document.specification, {100, 23});
    // The specification has a stricter rule of its own: an item added with just these values is
    // incomplete even though the document is still simplified.
    EXPECT_FALSE(document.specification->AreAllRecordsComplete());
}

TEST_F(VatRowsTest, ProductNames)
{
    for (const char* name : {"B", "A", "B", "C"})
        AddRow(*document.records, {100, 23, 1, CalcByNet, 0, name});
    AddRow(*document.records, {100, 23, 1, CalcByNet, 0, "D"})->SetDeleted(true);
    // The old entry must disappear: each call fills the list of names afresh.
    std::vector<std::string> names = {"old"};
    document.records->ListProductNames(names, false);
    EXPECT_EQ(names, (std::vector<std::string>{"B", "A", "B", "C"}));
    // With true, repeats are dropped and the first appearance sets the order, so B stays ahead of
    // A. The deleted row's D appears in neither listing.
    document.records->ListProductNames(names, true);
    EXPECT_EQ(names, (std::vector<std::string>{"B", "A", "C"}));
}

TEST_F(VatRowsTest, SetCalcByForAllRecomputesTheOtherPrice)
{
    auto* row = AddRow(*document.records, {10000, 23});
    // The gross price is made to disagree with the net 100.00 on purpose. The result then shows
    // which price was kept: 246.00 / 1.23 gives 200.00 net, whereas keeping the net would have
    // left 100.00.
    row->GetProduct()->Prop<"gross_price">().SetValue(Grosze(24600));
    document.records->SetCalcByForAll(CalcByGross);
    EXPECT_EQ(row->GetProduct()->Prop<"calc_by">().GetValue(), CalcByGross);
    EXPECT_EQ(row->GetProduct()->Prop<"net_price">().GetValue(), Grosze(20000));
}

TEST_F(VatRowsTest, SetQuantityKeepsItsDecimals)
{
    auto* row = AddRow(*document.records, {100, 23});
    // The resolution follows the number given, so 2.125 needs three decimals and is read back
    // unrounded.
    row->SetQuantity(2.125);
    EXPECT_EQ(row->GetQuantity(), 2.125);
    EXPECT_EQ(row->GetQuantityObject()->Prop<"resolution">().GetValue(), 3);
}

TEST_F(VatRowsTest, SetProductDiscountCountsUnderTypeThree)
{
    // The product's discount counts only under this type, so it is set before the row's discount
    // is read back.
    document.SetDiscountType(static_cast<unsigned>(TDiscountType::Product));
    auto* row = AddRow(*document.records, {1000, 23});
    row->SetProductDiscount(0.25);
    EXPECT_EQ(row->GetDiscount(), 0.25);
    // 25 % off 10.00 is 2.50, which leaves 7.50.
    EXPECT_EQ(row->GetNetPriceAfterDiscount(), Grosze(750));
}

// The price list gives the prices; the given price then follows the mode.
struct TPriceListCase
{
    // The three inputs that decide the given side, followed by the side the row should end with. A
    // list value of 1 stands for net and 2 for gross.
    unsigned mode;
    unsigned rowCalcBy;
    unsigned listCalcBy;
    unsigned expectedCalcBy;
};

class VatRowsPriceListTest : public VatRowsTestBase, public ::testing::WithParamInterface<TPriceListCase>
{
};

TEST_P(VatRowsPriceListTest, AppliesPricesAndCalcBy)
{
    const TPriceListCase c = GetParam();
    document.SetMode(c.mode);
    TPriceList priceList;
    TPriceListItem* item = priceList.GetItems()->AddNew();
    item->GetProduct()->Prop<"name">().SetValue("Towar");
    // At 23 % a net of 10.00 would go with 12.30, not 13.00. The mismatch makes it visible which
    // of the list's prices was taken as given and which was recomputed.
    item->Prop<"net_price">().SetValue(Grosze(1000));
    item->Prop<"gross_price">().SetValue(Grosze(1300));
    item->Prop<"calc_by">().SetValue(c.listCalcBy);
    auto* row = AddRow(*document.records, {500, 23, 1, c.rowCalcBy});
    // This product is not on the price list, so it must keep its 5.00.
    auto* other = AddRow(*document.records, {500, 23, 1, CalcByNet, 0, "Inny"});
    auto* deleted = AddRow(*document.records, {500, 23});
    deleted->SetDeleted(true);
    // The rows exist before the list is applied, one matching by name, one with another name and
    // one deleted.
    document.records->ApplyPriceList(priceList);
    const TProduct& product = *row->GetProduct();
    EXPECT_EQ(product.Prop<"calc_by">().GetValue(), c.expectedCalcBy);
    // The given price is the list's; the other one follows it at 23 %.
    if (c.expectedCalcBy == CalcByNet) {
        EXPECT_EQ(product.Prop<"net_price">().GetValue(), Grosze(1000));
        EXPECT_EQ(product.Prop<"gross_price">().GetValue(), Grosze(1230));
    } else {
        EXPECT_EQ(product.Prop<"gross_price">().GetValue(), Grosze(1300));
        // 13.00 contains 13.00 * 23 / 123 = 2.43 VAT, so the net is 10.57 and the list's own net
        // of 10.00 is not used.
        EXPECT_EQ(product.Prop<"net_price">().GetValue(), Grosze(1057));
    }
    EXPECT_EQ(other->GetProduct()->Prop<"net_price">().GetValue(), Grosze(500));
    // A deleted row keeps its old price.
    EXPECT_EQ(deleted->GetProduct()->Prop<"net_price">().GetValue(), Grosze(500));
}

// Modes 1 and 2 force net and gross whatever the list says. Mode 3 follows the list, where 0 ends
// up as gross.
INSTANTIATE_TEST_SUITE_P(Modes, VatRowsPriceListTest,
                         ::testing::Values(TPriceListCase{Mode1, CalcByGross, 2, CalcByNet},
                                           TPriceListCase{Mode2, CalcByNet, 1, CalcByGross},
                                           TPriceListCase{Mode3, CalcByNet, 1, CalcByNet},
                                           TPriceListCase{Mode3, CalcByNet, 2, CalcByGross},
                                           TPriceListCase{Mode3, CalcByNet, 0, CalcByGross}));

TEST_F(VatRowsTest, OrderSpecificationItemsHaveNoDiscount)
{
    // The document's 50 % and the product's 30 % are both set, so a zero discount shows that
    // specification items use neither.
    document.SetDiscountType(static_cast<unsigned>(TDiscountType::Document));
    document.SetDocumentDiscount(0.5);
    auto* item = AddRow(*document.specification, {1000, 23, 2, CalcByNet, 0.3});
    EXPECT_EQ(item->GetDiscount(), 0.0);
    EXPECT_EQ(item->GetNetValue(), Grosze(2000));
    // Two items at 10.00 make 20.00, and with 23 % VAT 24.60.
    EXPECT_EQ(document.specification->GetGrossTotal(), Grosze(2460));
}

TEST_F(VatRowsTest, UnnamedSpecificationItem)
{
    // An empty specification has no unnamed item.
    EXPECT_FALSE(document.specification->HasUnnamedItem());
    auto* item = AddRow(*document.specification, {1000, 23});
    EXPECT_FALSE(document.specification->HasUnnamedItem());
    // Spaces and tabs alone count as no name.
    item->GetProduct()->Prop<"name">().SetValue(" \t");
    EXPECT_TRUE(document.specification->HasUnnamedItem());
    // Deleting the item clears the answer, so only live items are examined.
    item->SetDeleted(true);
    EXPECT_FALSE(document.specification->HasUnnamedItem());
}

// Tax settings: the old ones, the new ones, and the rate and calc_by an item at 23 % (net 10.00)
// ends with.
struct TTaxCase
{
    const char* name;
    TTaxSettings oldSettings;
    TTaxSettings newSettings;
    bool fiscal;
    double expectedRate;
    unsigned expectedCalcBy;
};

// Builds settings whose rates differ, so the resulting rate tells which one was picked: 23.0 comes
// out for territoriality 0 and 5.0 for 2. The mode defaults to 3, which leaves the price side
// alone.
TTaxSettings Settings(std::uint32_t territoriality, bool reverseCharge, bool exempted, std::uint32_t mode = 3)
{
    return {territoriality, 0.0, 5.0, mode, reverseCharge, exempted, 23.0};
}

class VatRowsTaxSettingsTest : public VatRowsTestBase, public ::testing::WithParamInterface<TTaxCase>
{
};

TEST_P(VatRowsTaxSettingsTest, ItemsFollowTheSettings)
{
    const TTaxCase& c = GetParam();
    SCOPED_TRACE(c.name);
    auto* item = AddRow(*document.specification, {1000, 23});
    item->GetProduct()->Prop<"fiscal">().SetValue(c.fiscal);
    // Both states are passed because the change between them is what drives the update; the new
    // settings go in by pointer, as null has a meaning of its own.
    document.specification->ApplyTaxSettings(c.oldSettings, &c.newSettings);
    const TProduct& product = *item->GetProduct();
    EXPECT_EQ(product.Prop<"tax_rate">().GetValue(), c.expectedRate);
    EXPECT_EQ(product.Prop<"calc_by">().GetValue(), c.expectedCalcBy);
    // Whichever price is given, the other follows the rate (a special code counting as 0 %).
    const auto rate = static_cast<std::int64_t>(std::max(c.expectedRate, 0.0));
    // The net stays at 10.00 in every case, also where mode 2 turns the row to gross: 12.30 gross
    // at 23 % leads back to 10.00.
    EXPECT_EQ(product.Prop<"net_price">().GetValue(), Grosze(1000));
    EXPECT_EQ(product.Prop<"gross_price">().GetValue(), Grosze(1000 + RoundDiv(1000 * rate, 100)));
}

// Negative rates are codes: -1 for exempt and -3 for reverse charge. With both flags on, the
// exemption wins. Territoriality 7, which has no case of its own, ends with 0 %, and a fiscal
// product still takes the exempt code.
INSTANTIATE_TEST_SUITE_P(
    Cases, VatRowsTaxSettingsTest,
    ::testing::Values(
        TTaxCase{"nothing changed", Settings(0, false, false), Settings(0, false, false), false, 23, CalcByNet},
        TTaxCase{"exempted", Settings(0, false, false), Settings(0, false, true), false, -1, CalcByNet},
        TTaxCase{"exemption before reverse charge", Settings(0, false, false), Settings(0, true, true), false, -1, CalcByNet},
        TTaxCase{"reverse charge", Settings(0, false, false), Settings(0, true, false), false, -3, CalcByNet},
        TTaxCase{"EU transaction", Settings(0, false, false), Settings(1, false, false), false, 0, CalcByNet},
        TTaxCase{"export", Settings(0, false, false), Settings(2, false, false), false, 5, CalcByNet},
        TTaxCase{"back to domestic", Settings(2, false, false), Settings(0, false, false), false, 23, CalcByNet},
        TTaxCase{"other territoriality", Settings(0, false, false), Settings(7, false, false), false, 0, CalcByNet},
        TTaxCase{"fiscal domestic product keeps its rate", Settings(0, true, false), Settings(0, false, false), true, 23, CalcByNet},
        TTaxCase{"fiscal product follows exemption", Settings(0, false, false), Settings(0, false, true), true, -1, CalcByNet},
        TTaxCase{"mode 2 gives gross prices", Settings(0, false, false, 3), Settings(0, false, false, 2), false, 23, CalcByGross},
        TTaxCase{"mode 3 leaves calc_by", Settings(0, false, false, 2), Settings(0, false, false, 3), false, 23, CalcByNet}));

TEST_F(VatRowsTest, TaxSettingsReadFromTheInvoiceKeepTheOldDomesticRate)
{
    auto* item = AddRow(*document.specification, {1000, 23});
    document.SetTax(0, false, false);
    document.SetMode(Mode1);
    // The old settings have another territoriality than the document, so there is a change that
    // calls for a new rate.
    TTaxSettings old = Settings(2, false, false);
    // The item is at 23 %, so a result of 8 % can come only from the old settings' domestic rate.
    old.domesticRate = 8.0;
    // Null makes the list read the new settings from the document itself, which is why tax and
    // mode were set on it first.
    document.specification->ApplyTaxSettings(old, nullptr);
    EXPECT_EQ(item->GetProduct()->Prop<"tax_rate">().GetValue(), 8.0);
    EXPECT_EQ(item->GetProduct()->Prop<"calc_by">().GetValue(), CalcByNet);
    // The gross follows the new rate: 10.00 plus 8 % is 10.80.
    EXPECT_EQ(item->GetProduct()->Prop<"gross_price">().GetValue(), Grosze(1080));
}

TEST_F(VatRowsTest, LightRowHasNoParts)
{
    // With true the factory makes a light row without its product, quantity and options. The
    // pointer taken from it below is valid only while this owner lives.
    const auto light = DataObjectFactory().CreateObject(TRegInvoiceRecord::TypeId, true);
    const auto* row = dynamic_cast<const TRegInvoiceRecord*>(light.get());
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->GetSubObjectCount(), 0);
    // Getters must cope with the missing parts: the value is zero and the row is incomplete, with
    // no product to read.
    EXPECT_EQ(row->GetProduct(), nullptr);
    EXPECT_EQ(row->GetNetValue(), Currency());
    EXPECT_FALSE(row->IsComplete());
    // With false the parts are created together with the row.
    const auto whole = DataObjectFactory().CreateObject(TOrderSpecificationItem::TypeId, false);
    const auto* item = dynamic_cast<const TOrderSpecificationItem*>(whole.get());
    ASSERT_NE(item, nullptr);
    // Product, quantity and item options, in this order, on the row's last three columns.
    ASSERT_EQ(item->GetSubObjectCount(), 3);
    // The parts are reached both by position and by name, and both ways must lead to the same
    // object.
    EXPECT_EQ(item->GetSubObject(0), item->GetProduct());
    EXPECT_EQ(item->GetSubObject(1), item->GetQuantityObject());
    EXPECT_EQ(item->GetSubObject(2), item->GetItemOptions());
    // The three parts take consecutive columns right after the list's own link column, 2462, which
    // is checked at the end.
    EXPECT_EQ(item->GetProduct()->GetLinkColumn(), 2463);
    EXPECT_EQ(item->GetQuantityObject()->GetLinkColumn(), 2464);
    EXPECT_EQ(item->GetItemOptions()->GetLinkColumn(), 2465);
    const auto invoiceRow = DataObjectFactory().CreateObject(TRegInvoiceRecord::TypeId, false);
    const auto* vatRow = dynamic_cast<const TRegInvoiceRecord*>(invoiceRow.get());
    ASSERT_NE(vatRow, nullptr);
    ASSERT_EQ(vatRow->GetSubObjectCount(), 3);
    // The invoice row has the same layout from its own base: its list links at 212 and the parts
    // at 213, 214 and 215.
    EXPECT_EQ(vatRow->GetSubObject(0)->GetLinkColumn(), 213);
    EXPECT_EQ(vatRow->GetSubObject(1)->GetLinkColumn(), 214);
    ASSERT_NE(vatRow->GetItemOptions(), nullptr);
    EXPECT_EQ(vatRow->GetItemOptions()->GetLinkColumn(), 215);
    EXPECT_EQ(vatRow->GetItemOptions()->GetTypeId(), 119);
    // The query numbers and link columns are compared as literals, so renumbering one in the data
    // model makes this test fail until the number is changed here too.
    EXPECT_EQ(document.records->GetQuery().GetQueryId(), 20u);
    EXPECT_EQ(document.specification->GetQuery().GetQueryId(), 114u);
    EXPECT_EQ(document.records->GetLinkColumn(), 212);
    EXPECT_EQ(document.specification->GetLinkColumn(), 2462);
}

} // namespace
