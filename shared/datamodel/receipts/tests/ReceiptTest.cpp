// Receipts: the kind, the row values under each discount type against whole-grosze arithmetic, the
// totals without VAT, conversion between currencies, missing data, price lists and names.

#include "shared/datamodel/receipts/Receipt.h"
#include "shared/datamodel/factory/GxDataObjectFactory.h"
#include "shared/datamodel/parties/Customer.h"
#include "shared/datamodel/products/PriceList.h"

#include "testsupport/datamodel/GrossRowsFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace Gxdataspace;
using namespace GxdataspaceTest;
using Velmocommons::Currency;

class ReceiptTest : public ::testing::Test
{
protected:
    // Runs before the first test object of a suite is constructed, and so before the receipt
    // member is built. The parameterised suites inherit it and run it for themselves.
    static void SetUpTestSuite() { RegisterDataModel(); }

    // The cast to a reference throws std::bad_cast if the added row is of another type, so a test
    // can't go on with a wrong row.
    TReceiptRecord& Add(const TGrossRowSpec& spec)
    {
        return dynamic_cast<TReceiptRecord&>(AddGrossRow(*rows, spec));
    }
    // The document's discount is a fraction: 0.2 is 20 %.
    void SetDiscount(unsigned type, double documentDiscount = 0.0)
    {
        receipt.InvoiceData<"discount_type">().SetValue(type);
        receipt.InvoiceData<"discount">().SetValue(documentDiscount);
    }
    // Between a foreign currency (2) and the home currency (1), in either direction.
    void Recalculate(bool fromHome, double rate, int denominator)
    {
        receipt.Header<"recalc_between_currencies">().SetValue(true);
        receipt.Header<"base_currency">().SetValue(fromHome ? 1u : 2u);
        receipt.Header<"recalc_currency">().SetValue(fromHome ? 2u : 1u);
        // Home units for as many foreign units as the denominator says: 431.25 with 100 makes one
        // foreign unit worth 4.3125 home units.
        receipt.Header<"exchange_rate">().SetValue(rate);
        receipt.Header<"denominator">().SetValue(denominator);
    }

    TReceipt receipt;
    // Declared after the receipt because its initializer calls it. The receipt's data level owns
    // the rows, so the tests never delete them.
    TReceiptRecordsList* rows = receipt.GetRecords();
};

TEST_F(ReceiptTest, IsAlwaysKindSevenWithItsLevels)
{
    EXPECT_EQ(receipt.GetTypeId(), 32);
    ASSERT_NE(rows, nullptr);
    EXPECT_EQ(rows->GetLinkColumn(), 2562);
    EXPECT_EQ(rows->GetOwner()->GetTypeId(), 33);
    EXPECT_EQ(rows->GetOwner()->GetLinkColumn(), 502);
    EXPECT_EQ(rows->GetReceipt(), &receipt);
    EXPECT_EQ(rows->GetQuery().GetQueryId(), 37u);
    // The qualified call bypasses virtual dispatch, so this checks that the base class itself
    // reaches the same list.
    EXPECT_EQ(receipt.TStockManagingDocument::GetRecords(), rows);
    EXPECT_EQ(rows->AddNew()->GetReceipt(), &receipt);
    // The write of another kind, 0 included, leaves 7 in place; the closing write of 7 itself is
    // no change.
    for (const std::uint32_t kind : {1u, 0u, 9u, 22u, 7u}) {
        receipt.Header<"document_type">().SetValue(kind);
        EXPECT_EQ(receipt.Header<"document_type">().GetValue(), 7u) << kind;
    }
    // A light receipt has no rows list, and its total must come out as zero all the same.
    const TReceipt light(nullptr, 0, true);
    EXPECT_EQ(light.GetRecords(), nullptr);
    EXPECT_EQ(light.GetGrossTotal(), Currency());
}

// Within a case the three discounts differ, so a value taken from the wrong source shows up as a
// wrong amount.
struct TDiscountCase
{
    unsigned discountType;
    double productDiscount;
    double documentDiscount;
    double recipientDiscount;
    // A whole percentage, 10 for 0.1, which keeps the reference in integers.
    int discountPercent; // the discount that applies, for the reference
};

class ReceiptDiscountTest : public ReceiptTest, public ::testing::WithParamInterface<TDiscountCase>
{
};

// 12.30 × 3 and a spread of other lines, each under every discount type, against the reference.
TEST_P(ReceiptDiscountTest, RowValuesFollowTheDiscountType)
{
    const TDiscountCase& c = GetParam();
    SetDiscount(c.discountType, c.documentDiscount);
    receipt.GetRecipient()->Prop<"discount">().SetValue(c.recipientDiscount);
    // Prices are in grosze and quantities in thousandths: 1230 and 3000 stand for 12.30 × 3. The
    // lines include a price of one grosz and a quantity of 0.125.
    const TReferenceLine lines[] = {{1230, 23, 3000, c.discountPercent},
                                    {999, 8, 1500, c.discountPercent},
                                    {1, 23, 7000, c.discountPercent},
                                    {4567890, 5, 125, c.discountPercent}};
    std::int64_t total = 0;
    for (const TReferenceLine& line : lines) {
        // Dividing by 1000.0 keeps the fraction of a quantity: 1500 becomes 1.5.
        TReceiptRecord& row =
            Add({line.priceGrosze, line.quantityThousandths / 1000.0, 23.0, c.productDiscount});
        // The discount is what gets rounded, before it is subtracted: 1230 at 10 % loses 123 and
        // leaves 1107.
        const std::int64_t discounted =
            line.priceGrosze - RoundDiv(line.priceGrosze * line.discountPercent, 100);
        EXPECT_EQ(row.GetGrossPriceAfterDiscount(), Grosze(discounted));
        EXPECT_EQ(row.GetGrossValue(), Grosze(ReferenceValue(line)));
        // Recalculation is off here, so the converted value has to repeat the plain one.
        EXPECT_EQ(row.GetConvertedGrossValue(), row.GetGrossValue());
        // Without recalculation the unit price is the list price, before the discount.
        EXPECT_EQ(row.GetConvertedGrossUnitPrice(), Grosze(line.priceGrosze));
        // The total adds up row values that are already rounded; rounding one exact sum at the end
        // could differ by a grosz.
        total += ReferenceValue(line);
    }
    EXPECT_EQ(receipt.GetGrossTotal(), Grosze(total));
    EXPECT_EQ(receipt.GetNetTotal(), Grosze(total));
    EXPECT_EQ(receipt.GetConvertedNetTotal(), Grosze(total));
    // The rows carry a VAT rate of 23, yet the receipt reports no VAT and lists no rates.
    EXPECT_EQ(receipt.GetVatTotal(), Currency());
    EXPECT_EQ(receipt.GetConvertedVatTotal(), Currency());
    EXPECT_EQ(receipt.GetVatRateCount(), 0);
}

// The expected percentage follows the type: 0 takes nothing, 3 the product's 10, 2 the document's
// 20 and 1 the recipient's 30. Type 7 is none of these and falls back on the document's discount,
// here 5.
INSTANTIATE_TEST_SUITE_P(DiscountTypes, ReceiptDiscountTest,
                         ::testing::Values(TDiscountCase{0, 0.1, 0.2, 0.3, 0},
                                           TDiscountCase{3, 0.1, 0.2, 0.3, 10},
                                           TDiscountCase{2, 0.1, 0.2, 0.3, 20},
                                           TDiscountCase{1, 0.1, 0.2, 0.3, 30},
                                           TDiscountCase{7, 0.1, 0.05, 0.3, 5}));

// The product has its 10 % from the start, but it counts only once the type is 3: 12.30 × 3 =
// 36.90 before, 11.07 × 3 = 33.21 after. The same row gives both results, so its value follows the
// receipt's current discount type.
TEST_F(ReceiptTest, TheWorkedExample)
{
    TReceiptRecord& row = Add({1230, 3, 23.0, 0.1});
    EXPECT_EQ(row.GetGrossValue(), Grosze(3690));
    EXPECT_EQ(receipt.GetGrossTotal(), Grosze(3690));
    SetDiscount(3);
    EXPECT_EQ(row.GetGrossPriceAfterDiscount(), Grosze(1107));
    EXPECT_EQ(row.GetGrossValue(), Grosze(3321));
    EXPECT_EQ(row.GetProduct()->Prop<"calc_by">().GetValue(), CalcByGross);
}

TEST_F(ReceiptTest, DeletedRowsCountNowhere)
{
    Add({1000, 1});
    TReceiptRecord& gone = Add({5000, 2, 23.0, 0.0, "Usunięty"});
    Add({250, 4, 8.0, 0.0, "Towar"});
    // Marks the row without taking it out of the list: what remains in the total is 10.00 + 4 ×
    // 2.50 = 20.00.
    gone.SetDeleted(true);
    EXPECT_EQ(receipt.GetGrossTotal(), Grosze(2000));
    // Active positions skip the deleted row, so position 1 is the third row added. GetRecord
    // counts deleted rows too and finds the deleted one at 1.
    EXPECT_EQ(rows->GetActiveRecord(1)->GetProduct()->Prop<"gross_price">().GetValue(), Grosze(250));
    EXPECT_EQ(rows->GetActiveRecord(2), nullptr);
    EXPECT_EQ(rows->GetRecord(1), &gone);
    EXPECT_EQ(rows->GetRecord(3), nullptr);
    std::vector<std::string> names;
    // The first row names no product and is listed under the fixture's default, which equals the
    // third row's name. With false both are listed.
    receipt.ListProductNames(names, false);
    EXPECT_EQ(names, (std::vector<std::string>{"Towar", "Towar"}));
    // With true a repeated name is listed once. The vector still holds the two earlier names, so
    // leftovers would show.
    receipt.ListProductNames(names, true);
    EXPECT_EQ(names, std::vector<std::string>{"Towar"});
}

// The unit price is the converted value, after the discount, divided by the quantity; the
// converted price is the list price before the discount. At rate 4.0 they are 44.28 and 49.20.
struct TConversionCase
{
    bool fromHome;
    double rate;
    int denominator;
    std::int64_t convertedValue;
    std::int64_t convertedUnitPrice;
    std::int64_t convertedPrice;
};

class ReceiptConversionTest : public ReceiptTest, public ::testing::WithParamInterface<TConversionCase>
{
};

// 12.30 × 3 less 10 % = 33.21, converted each way.
TEST_P(ReceiptConversionTest, ConvertsValueAndUnitPrice)
{
    const TConversionCase& c = GetParam();
    SetDiscount(3);
    TReceiptRecord& row = Add({1230, 3, 23.0, 0.1});
    // Set after the row was added, so the row's converted amounts must follow the header as it
    // stands when they are read.
    Recalculate(c.fromHome, c.rate, c.denominator);
    EXPECT_EQ(row.GetConvertedGrossValue(), Grosze(c.convertedValue));
    EXPECT_EQ(row.GetConvertedGrossUnitPrice(), Grosze(c.convertedUnitPrice));
    EXPECT_EQ(row.GetConvertedGrossPrice(), Grosze(c.convertedPrice));
    EXPECT_EQ(receipt.GetConvertedGrossTotal(), Grosze(c.convertedValue));
    EXPECT_EQ(receipt.GetConvertedNetTotal(), Grosze(c.convertedValue));
    // Conversion leaves the total in the receipt's own currency as it was.
    EXPECT_EQ(receipt.GetGrossTotal(), Grosze(3321));
}

INSTANTIATE_TEST_SUITE_P(Directions, ReceiptConversionTest,
                         ::testing::Values(
                             // 33.21 × 4.0 = 132.84, / 3 = 44.28; 12.30 × 4 = 49.20.
                             TConversionCase{false, 4.0, 1, 13284, 4428, 4920},
                             // 33.21 × 100 / 431.25 = 7.7009 → 7.70, / 3 = 2.5667 → 2.57; 12.30 → 2.85.
                             TConversionCase{true, 431.25, 100, 770, 257, 285}));

TEST_F(ReceiptTest, ARowWithoutUnitIsMissingData)
{
    // Fills in the serial number and the issuer and declares the recipient undefined, so that the
    // flags start at 0 and a later flag can come only from a row.
    receipt.Header<"serial_no">().SetValue("P/1/2024");
    receipt.GetIssuer()->Prop<"name">().SetValue("Sklep");
    receipt.GetIssuer()->Prop<"address">().SetValue("Długa 1");
    receipt.Header<"undefined_recipient">().SetValue(true);
    Add({100, 1});
    EXPECT_EQ(receipt.GetMissingDataFlags(), 0u);
    // A unit of two spaces counts as missing, just like an empty one.
    Add({100, 1, 23.0, 0.0, "Bez jednostki", "  "});
    EXPECT_EQ(receipt.GetMissingDataFlags(), TReceipt::MissingRowData);
    // A deleted row is not checked, so the flag goes away with it.
    rows->GetRecord(1)->SetDeleted(true);
    EXPECT_EQ(receipt.GetMissingDataFlags(), 0u);
}

TEST_F(ReceiptTest, PriceListPricesByGrossWhereNoPriceWasNamed)
{
    TPriceList prices;
    auto* item = dynamic_cast<TPriceListItem*>(prices.GetItems()->AddNew());
    ASSERT_NE(item, nullptr);
    item->GetProduct()->Prop<"name">().SetValue("Chleb");
    item->Prop<"gross_price">().SetValue(Grosze(499));
    // The list's item says 0, but the receipt's row must still end up calculated by gross.
    item->Prop<"calc_by">().SetValue(0);
    // Only the product name ties a row to the list: this row takes 4.99 and is worth 9.98, while
    // the other, not listed, keeps its 3.50.
    TReceiptRecord& bread = Add({350, 2, 5.0, 0.0, "Chleb"});
    TReceiptRecord& other = Add({350, 2, 5.0, 0.0, "Mleko"});
    rows->ApplyPriceList(prices);
    EXPECT_EQ(bread.GetProduct()->Prop<"calc_by">().GetValue(), CalcByGross);
    EXPECT_EQ(bread.GetGrossPrice(), Grosze(499));
    EXPECT_EQ(bread.GetGrossValue(), Grosze(998));
    EXPECT_EQ(other.GetGrossPrice(), Grosze(350));
}

} // namespace
