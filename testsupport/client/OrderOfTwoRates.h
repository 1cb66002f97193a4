#pragma once

// The order the invoicing of orders is tested on: 6 "Wiertarka" (23 %) and 5 "Książka" (8 %), each
// at 100,00 net, priced gross as the order window prices orders. Its products are saved to the
// logged-in server; the order itself is the test's to save.
#include "shared/datamodel/orders/Order.h"
#include "shared/datamodel/orders/OrderItem.h"
#include "shared/datamodel/orders/OrderItemsList.h"
#include "shared/datamodel/products/Product.h"
#include "shared/foundation/numbers/Currency.h"

#include <cstdint>
#include <optional>

namespace ClientTest {

// A product of the rate at 100,00 net, saved; its id.
inline std::uint32_t SaveNetProduct(const char* name, double rate)
{
    Gxdataspace::TProduct product;
    product.Prop<"name">().SetValue(name);
    product.Prop<"unit_type">().SetValue("szt.");
    product.Prop<"tax_rate">().SetValue(rate);
    product.Prop<"calc_by">().SetValue(1u);
    product.Prop<"net_price">().SetValue(Velmocommons::Currency::FromScaled(1000000));
    product.RecalculateDependentPrice();
    return product.SaveToServer(std::nullopt, 1);
}

// A new item of the stored product in the quantity.
inline void AddOrderItem(Gxdataspace::TOrder& order, std::uint32_t productId, const char* quantity)
{
    Gxdataspace::TProduct product;
    product.SetId(productId);
    product.LoadFromServer(0);
    auto& item = *static_cast<Gxdataspace::TOrderItem*>(order.GetItems()->AddNew());
    item.SetInserted(true);
    item.GetProduct()->Assign(product, false);
    item.GetQuantityObject()->SetFromText(quantity, true);
}

// The two items, the order priced gross.
inline void AddItemsOfTwoRates(Gxdataspace::TOrder& order)
{
    order.GetCalculationModeProperty()->SetValue(2u);
    AddOrderItem(order, SaveNetProduct("Wiertarka", 23), "6");
    AddOrderItem(order, SaveNetProduct("Książka", 8), "5");
}

} // namespace ClientTest
