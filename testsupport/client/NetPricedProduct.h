#pragma once

// The products the window tests store: in pieces at a VAT rate, priced by their net price (the gross
// worked out from it), saved to the logged-in server; and products put into the stock.
#include "shared/datamodel/products/Product.h"
#include "shared/datamodel/warehouse/InventoryInsertion.h"
#include "shared/foundation/numbers/Currency.h"
#include "testsupport/connection/SeedStore.h"

#include <cstdint>
#include <optional>
#include <string>

namespace ClientTest {

inline void PriceByNet(Gxdataspace::TProduct& product, const std::string& name, double rate,
                       Velmocommons::Currency net)
{
    product.Prop<"name">().SetValue(name);
    product.Prop<"unit_type">().SetValue("szt.");
    product.Prop<"tax_rate">().SetValue(rate);
    product.Prop<"calc_by">().SetValue(1u);
    product.Prop<"net_price">().SetValue(net);
    product.RecalculateDependentPrice();
}

// Such a product saved; its id.
inline std::uint32_t SaveNetPricedProduct(const std::string& name, double rate, Velmocommons::Currency net)
{
    Gxdataspace::TProduct product;
    PriceByNet(product, name, rate, net);
    return ConnectionTest::Seed().Save(product, {.dictionaryParam = 1});
}

// The saved product's quantity put into the stock.
inline void PutIntoStock(const Gxdataspace::TProduct& product, double quantity)
{
    Gxdataspace::TInventoryInsertionsList insertions;
    auto* insertion = static_cast<Gxdataspace::TInventoryInsertion*>(insertions.AddNew());
    insertion->GetProduct()->Assign(product, false);
    insertion->SetQuantity(quantity);
    Gxdataspace::AddProductsToInventory(insertions);
}

} // namespace ClientTest
