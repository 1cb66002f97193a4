#pragma once

// The order the invoicing of orders is tested on: 6 "Wiertarka" (23 %) and 5 "Książka" (8 %), each
// at 100,00 net, priced gross as the order window prices orders. Its products are saved to the
// logged-in server; the order itself is the test's to save.
#include "shared/datamodel/orders/Order.h"
#include "shared/datamodel/orders/OrderItem.h"
#include "shared/datamodel/orders/OrderItemsList.h"
#include "shared/datamodel/products/Product.h"
#include "shared/foundation/numbers/Currency.h"
#include "testsupport/client/NetPricedProduct.h"
#include "testsupport/connection/SeedStore.h"

#include <cstdint>

namespace ClientTest {

// A new item of the stored product in the quantity.
inline void AddOrderItem(Gxdataspace::TOrder& order, std::uint32_t productId, const char* quantity)
{
    Gxdataspace::TProduct product;
    product.SetId(productId);
    ConnectionTest::Seed().Load(product);
    auto& item = *static_cast<Gxdataspace::TOrderItem*>(order.GetItems()->AddNew());
    item.SetInserted(true);
    item.GetProduct()->Assign(product, false);
    item.GetQuantityObject()->SetFromText(quantity, true);
}

// The two items, the order priced gross.
inline void AddItemsOfTwoRates(Gxdataspace::TOrder& order)
{
    order.GetCalculationModeProperty()->SetValue(2u);
    const auto net = Velmocommons::Currency::FromScaled(1000000);
    AddOrderItem(order, SaveNetPricedProduct("Wiertarka", 23, net), "6");
    AddOrderItem(order, SaveNetPricedProduct("Książka", 8, net), "5");
}

} // namespace ClientTest
