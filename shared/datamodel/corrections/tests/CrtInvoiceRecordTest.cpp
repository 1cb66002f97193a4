// The items of a correcting invoice and their sides: recomputing the after side in each mode, the
// quantity difference, completeness, texts in the document language and the list operations.

#include "testsupport/datamodel/CorrectionFixture.h"

#include "shared/datamodel/corrections/CrtInvoiceRecordsList.h"
#include "shared/datamodel/products/PriceList.h"
#include "shared/datamodel/products/PriceListItem.h"
#include "shared/datamodel/products/TranslatedValuesList.h"
#include "shared/foundation/translation/GuiTransl.h"
#include "shared/foundation/translation/Languages.h"

#include <string>
#include <vector>

namespace {

using namespace Gxdataspace;
using namespace GxdataspaceTest;
using Velmocommons::Currency;

// Checks one item of a correcting invoice, its before and after sides, and the list that holds the
// items. The tests set the mode and discount on the invoice, fill the sides, and then read amounts
// that depend on all of them, because a side takes its mode, discount and exchange rate from the
// invoice it belongs to. Recomputing and price lists touch the after side alone; the before side
// stays as the corrected invoice left it. Most amounts are compared in grosze.
class CrtInvoiceRecordTest : public CorrectionTestBase
{
protected:
    // The members are initialised in the order they are declared and each one is reached through
    // an earlier one, so the order must stay. The item is also the first record of the list in
    // every test here.
    TCrtInvoiceRecord& item = *correction.GetRecords()->AddNew();
    TCrtSubrecord& before = *item.GetBefore();
    TCrtSubrecord& after = *item.GetAfter();
    TProduct& afterProduct = *after.GetProduct();
};

// The after side recomputed from its product and quantity; amounts in grosze, reference values
// worked out by hand.
TEST_F(CrtInvoiceRecordTest, RecalculateInEachMode)
{
    struct TCase
    {
        unsigned mode;
        unsigned calcBy;
        std::int64_t netPrice, grossPrice;
        double rate;
        double quantity;
        double documentDiscount;
        std::int64_t net, vat, gross;
        // The product's prices afterwards.
        std::int64_t netPriceAfter, grossPriceAfter;
    };
    // Modes 1 and 2 fill one amount and set the other two to zero; mode 3 fills all three. In the
    // third row 100.00 less 10 % is 90.00, times 2 is 180.00 net, with 41.40 VAT and 221.40 gross,
    // while the product's gross price becomes 123.00, from the full 100.00.
    const TCase cases[] = {
        // 19.99 less 10 % is 17.99 a unit; 3 units.
        {1, CalcByNet, 1999, 0, 23, 3, 0.1, 5397, 0, 0, 1999, 0},
        {2, CalcByGross, 0, 2460, 23, 2, 0.0, 0, 0, 4920, 0, 2460},
        // The other price is the undiscounted one; the amounts are discounted.
        {3, CalcByNet, 10000, 0, 23, 2, 0.1, 18000, 4140, 22140, 10000, 12300},
        {3, CalcByGross, 0, 12300, 23, 1, 0.0, 10000, 2300, 12300, 10000, 12300},
        // Neither price named: nothing changes.
        {3, 0, 500, 700, 23, 1, 0.0, 1, 2, 3, 500, 700},
    };
    for (const TCase& c : cases) {
        // The trace joins mode and calc_by into one number, so 31 is mode 3 priced by net.
        SCOPED_TRACE(c.mode * 10 + c.calcBy);
        SetMode(c.mode);
        correction.InvoiceData<"discount_type">().SetValue(2);
        correction.InvoiceData<"discount">().SetValue(c.documentDiscount);
        // The amounts 1, 2 and 3 are markers. They must be overwritten or zeroed when a price is
        // named, and must survive untouched in the last row, where calc_by is 0.
        SetSide(after, {c.rate, 1, 2, 3, c.quantity});
        afterProduct.Prop<"calc_by">().SetValue(c.calcBy);
        afterProduct.Prop<"net_price">().SetValue(Grosze(c.netPrice));
        afterProduct.Prop<"gross_price">().SetValue(Grosze(c.grossPrice));
        after.Recalculate();
        EXPECT_EQ(after.Prop<"net_value">().GetValue(), Grosze(c.net));
        EXPECT_EQ(after.Prop<"tax_amount">().GetValue(), Grosze(c.vat));
        EXPECT_EQ(after.Prop<"gross_value">().GetValue(), Grosze(c.gross));
        EXPECT_EQ(afterProduct.Prop<"net_price">().GetValue(), Grosze(c.netPriceAfter));
        EXPECT_EQ(afterProduct.Prop<"gross_price">().GetValue(), Grosze(c.grossPriceAfter));
    }
}

// The before side shows the corrected line's prices after its discount: it is not discounted again.
TEST_F(CrtInvoiceRecordTest, BeforeSideIsNotDiscountedAgain)
{
    // The line's 53.97 for 3 units is 17.99 each, already less 10 %. Taking the discount off again
    // would give 16.19. The after side starts from the full 19.99 and arrives at the same 17.99,
    // so the two sides can be compared.
    SetMode(1);
    correction.InvoiceData<"discount_type">().SetValue(2);
    correction.InvoiceData<"discount">().SetValue(0.1);
    SetSide(before, {23, 5397, 0, 0, 3});
    before.GetProduct()->Prop<"net_price">().SetValue(Grosze(1799));
    SetSide(after, {23, 0, 0, 0, 3});
    afterProduct.Prop<"net_price">().SetValue(Grosze(1999));
    EXPECT_EQ(before.GetDiscount(), 0.0);
    EXPECT_EQ(after.GetDiscount(), 0.1);
    EXPECT_EQ(before.GetNetPriceAfterDiscount(), Grosze(1799));
    EXPECT_EQ(after.GetNetPriceAfterDiscount(), Grosze(1799));
    EXPECT_EQ(before.GetConvertedNetUnitPrice(), Grosze(1799));
    // No gross price was set on this side and mode 1 works by net, so both gross prices are zero
    // and are not derived from the net one.
    EXPECT_EQ(before.GetGrossPriceAfterDiscount(), Currency());
    EXPECT_EQ(before.GetConvertedGrossUnitPrice(), Currency());
}

TEST_F(CrtInvoiceRecordTest, SideDiscountFollowsTheDiscountType)
{
    afterProduct.Prop<"discount">().SetValue(0.05);
    correction.GetRecipient()->Prop<"discount">().SetValue(0.2);
    correction.InvoiceData<"discount">().SetValue(0.3);
    // Type 0 gives no discount, 1 takes the recipient's, 2 the document's and 3 the product's own.
    // The three sources hold different values, so a wrong choice shows. An unknown type such as 7
    // falls back to the document's discount.
    const std::pair<unsigned, double> cases[] = {{0, 0.0}, {1, 0.2}, {2, 0.3}, {3, 0.05}, {7, 0.3}};
    for (const auto& [type, discount] : cases) {
        correction.InvoiceData<"discount_type">().SetValue(type);
        EXPECT_EQ(after.GetDiscount(), discount) << type;
    }
}

// At a rate of 4.0 the net 100.00 converts to 25.00, and over 4 units that is 6.25 each. The gross
// 123.00 converts to 30.75, and 30.75 / 4 = 7.6875 rounds to 7.69. The side holds all three
// amounts throughout, so the zeros come from the mode: 1 reports net values and 2 gross ones.
TEST_F(CrtInvoiceRecordTest, ConvertedSideValues)
{
    correction.Header<"recalc_between_currencies">().SetValue(true);
    correction.Header<"base_currency">().SetValue(1);
    correction.Header<"recalc_currency">().SetValue(2);
    correction.Header<"exchange_rate">().SetValue(4.0);
    correction.Header<"denominator">().SetValue(1);
    SetSide(after, {23, 10000, 2300, 12300, 4});
    SetMode(1);
    EXPECT_EQ(after.GetConvertedNetValue(), Grosze(2500));
    EXPECT_EQ(after.GetConvertedGrossValue(), Currency());
    EXPECT_EQ(after.GetConvertedNetUnitPrice(), Grosze(625));
    SetMode(2);
    EXPECT_EQ(after.GetConvertedNetValue(), Currency());
    EXPECT_EQ(after.GetConvertedGrossValue(), Grosze(3075));
    EXPECT_EQ(after.GetConvertedGrossUnitPrice(), Grosze(769));
}

TEST_F(CrtInvoiceRecordTest, QuantityDifference)
{
    SetSide(before, {23, 0, 0, 0, 5});
    SetSide(after, {23, 0, 0, 0, 3});
    // The difference is after minus before, 3 - 5 = -2, so a reduced quantity is negative.
    EXPECT_EQ(item.GetQuantityDifference()->Prop<"value">().GetValue(), -2.0);
    EXPECT_TRUE(item.GetQuantityDifference()->Prop<"is_decimal">().GetValue());
    // Changing the after side alone is enough to change the flag of the difference, and the next
    // call to GetQuantityDifference already shows it.
    after.GetQuantityObject()->Prop<"is_decimal">().SetValue(false);
    EXPECT_FALSE(item.GetQuantityDifference()->Prop<"is_decimal">().GetValue());
    // The difference quantity is no part of the item's stored tree.
    for (int i = 0; i < item.GetSubObjectCount(); ++i)
        EXPECT_NE(item.GetSubObject(i), item.GetQuantityDifference());
}

// The item lacks a name at first, and the name alone completes it because SetSide has left units
// on both sides. A unit of one space counts as missing, and one such side makes both the item and
// the whole list incomplete. Simplified invoices drop the demand for units.
TEST_F(CrtInvoiceRecordTest, CompletenessNeedsUnitsUnlessSimplified)
{
    SetSide(before, {23, 0, 0, 0});
    SetSide(after, {23, 0, 0, 0});
    EXPECT_FALSE(item.IsComplete());
    item.Prop<"name">().SetValue("Towar");
    EXPECT_TRUE(item.IsComplete());
    before.GetProduct()->Prop<"unit_type">().SetValue(" ");
    EXPECT_FALSE(item.IsComplete());
    EXPECT_FALSE(correction.GetRecords()->AreAllRecordsComplete());
    correction.InvoiceData<"simplified">().SetValue(true);
    EXPECT_TRUE(item.IsComplete());
    EXPECT_TRUE(correction.GetRecords()->AreAllRecordsComplete());
}

TEST_F(CrtInvoiceRecordTest, TextsInTheDocumentLanguage)
{
    Velmocommons::InitGUITransl();
    // The document languages are shared by the whole process, so they are cleared at the start and
    // again at the end to keep this test and others apart.
    Velmocommons::DocLanguages().Clear();
    ASSERT_TRUE(Velmocommons::LoadEmbeddedDocLang(0, 20111));
    ASSERT_TRUE(Velmocommons::LoadEmbeddedDocLang(1, 20112));
    item.Prop<"name">().SetValue("Młotek");
    item.Prop<"title">().SetValue("Zwrot");
    SetSide(before, {23, 0, 0, 0});
    SetSide(after, {23, 0, 0, 0});
    afterProduct.Prop<"unit_type">().SetValue("kg");
    TTranslatedValuesList& texts = *item.GetTranslatedValues();
    // CompleteValues has to come first: it creates the entries that FindValue then returns, and
    // the result is used without a null check. RemoveEmptyValues drops the ones left without text,
    // such as the title, so that reading them falls back to the item's own text.
    texts.CompleteValues();
    texts.FindValue(1122, 1)->SetValue("Hammer");
    texts.FindValue(1108, 1)->SetValue("pcs");
    texts.RemoveEmptyValues();
    ASSERT_TRUE(Velmocommons::ActivateDocLang(1));
    EXPECT_EQ(item.GetDocumentName(), "Hammer");
    EXPECT_EQ(item.GetDocumentTitle(), "Zwrot");
    // The before side's unit has no translation, so the stored one is shown even in language 1.
    EXPECT_EQ(item.GetBeforeUnit(), "szt.");
    EXPECT_EQ(item.GetAfterUnit(), "pcs");
    ASSERT_TRUE(Velmocommons::ActivateDocLang(0));
    EXPECT_EQ(item.GetDocumentName(), "Młotek");
    EXPECT_EQ(item.GetAfterUnit(), "kg");
    // A record built this way, without a parent, must still answer, giving empty text for both
    // units.
    const TCrtInvoiceRecord light(nullptr, 0, true);
    EXPECT_EQ(light.GetBeforeUnit(), "");
    EXPECT_EQ(light.GetAfterUnit(), "");
    Velmocommons::DocLanguages().Clear();
}

TEST_F(CrtInvoiceRecordTest, ListOperations)
{
    TCrtInvoiceRecordsList& items = *correction.GetRecords();
    SetMode(2);
    item.Prop<"name">().SetValue("A");
    SetSide(before, {23, 0, 0, 100});
    SetSide(after, {23, 0, 0, 100});
    afterProduct.Prop<"gross_price">().SetValue(Grosze(500));
    TCrtInvoiceRecord& second = AddItem(correction, {8, 0, 0, 100}, {8, 0, 0, 100});
    second.Prop<"name">().SetValue("B");
    TCrtInvoiceRecord& third = AddItem(correction, {5, 0, 0, 100}, {5, 0, 0, 100});
    third.Prop<"name">().SetValue("A");
    // This record goes from 0 to 7 and is then deleted. It keeps its place in the list, so
    // GetCrtRecord(3) finds it, but the active lookup, the rate searches and the name list pass
    // over it. Without that, HasVatRate(7) and the first IsAnyVatRateChanged would be true.
    TCrtInvoiceRecord& deleted = AddItem(correction, {0, 0, 0, 100}, {7, 0, 0, 100});
    deleted.SetDeleted(true);

    EXPECT_EQ(items.GetActiveCrtRecord(2), &third);
    EXPECT_EQ(items.GetActiveCrtRecord(3), nullptr);
    EXPECT_EQ(items.GetCrtRecord(3), &deleted);
    EXPECT_TRUE(items.HasVatRate(8));
    EXPECT_FALSE(items.HasVatRate(7));
    EXPECT_FALSE(items.IsAnyVatRateChanged());
    // The first item now goes from 23 to 5, and one active item with different rates on its sides
    // is enough.
    afterProduct.Prop<"tax_rate">().SetValue(5);
    EXPECT_TRUE(items.IsAnyVatRateChanged());

    // The leftover "old" shows that the list is replaced, not extended. With true a repeated name
    // is kept at its first place only, so A, B, A becomes A, B.
    std::vector<std::string> names{"old"};
    correction.ListProductNames(names, false);
    EXPECT_EQ(names, (std::vector<std::string>{"A", "B", "A"}));
    correction.ListProductNames(names, true);
    EXPECT_EQ(names, (std::vector<std::string>{"A", "B"}));

    // Only the after sides are recomputed.
    afterProduct.Prop<"calc_by">().SetValue(CalcByGross);
    afterProduct.Prop<"gross_price">().SetValue(Grosze(500));
    items.RecalculateAll();
    EXPECT_EQ(after.Prop<"gross_value">().GetValue(), Grosze(500));
    EXPECT_EQ(before.Prop<"gross_value">().GetValue(), Grosze(100));
    // Deleted items are left out here too, so the last one keeps its calc_by of 0.
    items.SetCalcByForAll(CalcByNet);
    EXPECT_EQ(second.GetAfter()->GetProduct()->Prop<"calc_by">().GetValue(), CalcByNet);
    EXPECT_EQ(deleted.GetAfter()->GetProduct()->Prop<"calc_by">().GetValue(), 0u);
}

// The price list prices the after sides only, by gross in mode 2, and recomputes them.
TEST_F(CrtInvoiceRecordTest, PriceListPricesTheAfterSides)
{
    SetMode(2);
    item.Prop<"name">().SetValue("Towar");
    // Both sides start at 2 times 250.00 = 500.00, so any difference in the end comes from the
    // price list.
    SetSide(before, {23, 0, 0, 50000, 2});
    SetSide(after, {23, 0, 0, 50000, 2});
    before.GetProduct()->Prop<"gross_price">().SetValue(Grosze(25000));
    afterProduct.Prop<"gross_price">().SetValue(Grosze(25000));
    TPriceList priceList;
    TPriceListItem& listed = *priceList.GetItems()->AddNew();
    // The listed item is found by the product name, which has to equal the item's name.
    listed.GetProduct()->Prop<"name">().SetValue("Towar");
    listed.Prop<"net_price">().SetValue(Grosze(10000));
    listed.Prop<"gross_price">().SetValue(Grosze(12300));
    // The list prices this product by net, but mode 2 wins and the after side ends up priced by
    // gross.
    listed.Prop<"calc_by">().SetValue(CalcByNet);
    correction.GetRecords()->ApplyPriceList(priceList);
    EXPECT_EQ(afterProduct.Prop<"calc_by">().GetValue(), CalcByGross);
    EXPECT_EQ(afterProduct.Prop<"gross_price">().GetValue(), Grosze(12300));
    EXPECT_EQ(after.Prop<"gross_value">().GetValue(), Grosze(24600));
    EXPECT_EQ(before.GetProduct()->Prop<"gross_price">().GetValue(), Grosze(25000));
    EXPECT_EQ(before.Prop<"gross_value">().GetValue(), Grosze(50000));
    // The after side is 2 times 123.00 = 246.00, against 500.00 before, so the correction's total
    // is -254.00.
    EXPECT_EQ(correction.GetGrossTotal(), Grosze(-25400));
}

} // namespace
