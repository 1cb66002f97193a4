/*
 * Gives each test an invoice of its own and a short way to put rows on it. A test derives from
 * VatRowsTestBase, adjusts the document through its setters, describes a row in a TRowSpec and
 * passes it to AddRow with one of the document's lists. The setters write straight to the
 * invoice's properties and recalculate nothing themselves.
 */
#pragma once

// A VAT invoice for the row tests, with setters for what its rows take from it, and rows appended
// as the client appends them.

#include "shared/datamodel/factory/GxDataObjectFactory.h"
#include "shared/datamodel/invoices/OrderSpecificationItemsList.h"
#include "shared/datamodel/parties/Customer.h"
#include "shared/datamodel/sales/RegularInvoice.h"

#include "testsupport/datamodel/GroszeReference.h"

#include <gtest/gtest.h>

#include <string>

namespace GxdataspaceTest {

class TTestVatDocument
{
public:
    Gxdataspace::TRegularInvoice invoice;
    // Both list pointers are taken from the invoice, so they must stay declared after it: members
    // are initialised in the order of declaration.
    Gxdataspace::TRegularInvoiceRecordsList* records = invoice.GetRecords();
    Gxdataspace::TOrderSpecificationItemsList* specification = invoice.GetOrderSpecificationItems();

    void SetMode(unsigned mode) { invoice.InvoiceData<"calculation_mode">().SetValue(mode); }
    void SetDiscountType(unsigned type) { invoice.InvoiceData<"discount_type">().SetValue(type); }
    void SetDocumentDiscount(double discount) { invoice.InvoiceData<"discount">().SetValue(discount); }
    void SetRecipientDiscount(double discount) { invoice.GetRecipient()->Prop<"discount">().SetValue(discount); }
    void SetSimplified(bool simplified) { invoice.InvoiceData<"simplified">().SetValue(simplified); }
    // Between a foreign currency (2) and the home currency (1), in either direction.
    void SetRecalculation(bool fromHome, double rate, int denominator, unsigned mode = 1)
    {
        // With fromHome the base currency is 1 and the recalculation currency 2; without it they
        // change places.
        invoice.Header<"recalc_between_currencies">().SetValue(true);
        invoice.Header<"base_currency">().SetValue(fromHome ? 1u : 2u);
        invoice.Header<"recalc_currency">().SetValue(fromHome ? 2u : 1u);
        invoice.Header<"exchange_rate">().SetValue(rate);
        invoice.Header<"denominator">().SetValue(denominator);
        invoice.Header<"currency_recalc_mode">().SetValue(mode);
    }
    // Changes only the flag; the currencies, rate and denominator keep the values they had.
    void SetRecalculating(bool on) { invoice.Header<"recalc_between_currencies">().SetValue(on); }
    void SetTax(std::uint32_t territoriality, bool reverseCharge, bool exempted)
    {
        invoice.InvoiceData<"territoriality">().SetValue(territoriality);
        invoice.InvoiceData<"reverse_charge">().SetValue(reverseCharge);
        invoice.InvoiceData<"exempted">().SetValue(exempted);
    }
};

// Price and rate have no defaults and are always to be given; the rest describes a single piece
// without discount, priced by its net price.
struct TRowSpec
{
    // The net or the gross price, depending on calcBy, in hundredths of a zloty: 1234 stands for
    // 12.34.
    std::int64_t priceGrosze;
    double rate;
    double quantity = 1.0;
    unsigned calcBy = Gxdataspace::CalcByNet;
    double productDiscount = 0.0;
    std::string name = "Towar";
    std::string unit = "szt.";
    unsigned priceResolution = 2;
};

// A row appended as the client appends one: the given price entered, the other one following.
inline Gxdataspace::TRegInvoiceRecordBase* AddRow(Gxdataspace::TRegularInvoiceRecordsListBase& list,
                                                  const TRowSpec& spec)
{
    auto* row = dynamic_cast<Gxdataspace::TRegInvoiceRecordBase*>(list.AddNew());
    EXPECT_NE(row, nullptr);
    Gxdataspace::TProduct& product = *row->GetProduct();
    product.Prop<"name">().SetValue(spec.name);
    product.Prop<"unit_type">().SetValue(spec.unit);
    product.Prop<"tax_rate">().SetValue(spec.rate);
    product.Prop<"discount">().SetValue(spec.productDiscount);
    product.Prop<"price_resolution">().SetValue(static_cast<std::uint8_t>(spec.priceResolution));
    // The same value chooses the property that receives the price: CalcByGross fills gross_price,
    // anything else net_price.
    product.Prop<"calc_by">().SetValue(spec.calcBy);
    (spec.calcBy == Gxdataspace::CalcByGross ? product.Prop<"gross_price">() : product.Prop<"net_price">())
        .SetValue(Grosze(spec.priceGrosze));
    // Must follow the rate, the basis and the entered price, since the other price is worked out
    // from what the product holds at this moment.
    product.RecalculateDependentPrice();
    row->SetQuantity(spec.quantity);
    return row;
}

class VatRowsTestBase : public ::testing::Test
{
protected:
    // GoogleTest calls this before it constructs the suite's first fixture, so the data model is
    // registered before the document member exists. A derived fixture with its own SetUpTestSuite
    // hides this one and has to call it.
    static void SetUpTestSuite() { Gxdataspace::RegisterDataModel(); }

    // A new fixture object is made for each test, so rows and settings do not carry over.
    TTestVatDocument document;
};

} // namespace GxdataspaceTest
