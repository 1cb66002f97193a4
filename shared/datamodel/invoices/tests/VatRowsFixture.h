#pragma once

// A document for the row tests: a top object that answers the rows' terms, with a data level owning
// a records list and an order specification, as an invoice holds them.

#include "datamodel/factory/GxDataObjectFactory.h"
#include "datamodel/invoices/OrderSpecificationItemsList.h"
#include "datamodel/invoices/RegularInvoiceRecordsList.h"

#include "GroszeReference.h"

#include <gtest/gtest.h>

#include <string>

namespace GxdataspaceTest {

class TTestVatDocument : public Datacore::TBasicDataObject, public Gxdataspace::TVatRowsDocument
{
public:
    TTestVatDocument() : TBasicDataObject(28)
    {
        auto* level = new Datacore::TBasicDataObject(29, this, 272);
        records = new Gxdataspace::TRegularInvoiceRecordsList(level);
        specification = new Gxdataspace::TOrderSpecificationItemsList(level);
    }

    Gxdataspace::TVatRowTerms GetVatRowTerms() const override { return terms; }

    Gxdataspace::TVatRowTerms terms;
    Gxdataspace::TRegularInvoiceRecordsList* records;
    Gxdataspace::TOrderSpecificationItemsList* specification;
};

struct TRowSpec
{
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
    product.Prop<"calc_by">().SetValue(spec.calcBy);
    (spec.calcBy == Gxdataspace::CalcByGross ? product.Prop<"gross_price">() : product.Prop<"net_price">())
        .SetValue(Grosze(spec.priceGrosze));
    product.RecalculateDependentPrice();
    row->SetQuantity(spec.quantity);
    return row;
}

class VatRowsTestBase : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { Gxdataspace::RegisterDataModel(); }

    TTestVatDocument document;
};

} // namespace GxdataspaceTest
