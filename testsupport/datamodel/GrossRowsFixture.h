#pragma once

// Rows priced by gross for the receipt and margin invoice tests, appended as the client appends
// them: the gross price entered, the net one following.

#include "shared/datamodel/products/Product.h"
#include "shared/datamodel/receipts/GrossPricedRecordsList.h"
#include "testsupport/datamodel/GroszeReference.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace GxdataspaceTest {

struct TGrossRowSpec
{
    std::int64_t priceGrosze;
    double quantity = 1.0;
    double rate = 23.0;
    double productDiscount = 0.0;
    std::string name = "Towar";
    std::string unit = "szt.";
    unsigned priceResolution = 2;
};

inline Gxdataspace::TGrossPricedRecord& AddGrossRow(Gxdataspace::TGrossPricedRecordsList& list,
                                                    const TGrossRowSpec& spec)
{
    auto* row = dynamic_cast<Gxdataspace::TGrossPricedRecord*>(list.AddNew());
    EXPECT_NE(row, nullptr);
    Gxdataspace::TProduct& product = *row->GetProduct();
    product.Prop<"name">().SetValue(spec.name);
    product.Prop<"unit_type">().SetValue(spec.unit);
    product.Prop<"tax_rate">().SetValue(spec.rate);
    product.Prop<"discount">().SetValue(spec.productDiscount);
    product.Prop<"price_resolution">().SetValue(static_cast<std::uint8_t>(spec.priceResolution));
    row->SetGrossPrice(Grosze(spec.priceGrosze));
    row->SetQuantity(spec.quantity);
    row->SetInserted(true);
    return *row;
}

} // namespace GxdataspaceTest
