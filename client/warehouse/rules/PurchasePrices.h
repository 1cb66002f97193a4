#pragma once

#include "shared/foundation/numbers/Currency.h"

#include <string>
#include <string_view>

namespace Gxdataspace {
class TProduct;
} // namespace Gxdataspace

// The purchase prices users type into the warehouse windows, without Qt: a typed price keeps the
// decimals it was typed with (2 to 4) as the product copy's price resolution, is shown with them and
// with thousands grouping; a value is shown with 2 decimals. The user's separators; any thread.
namespace Clientwarehouse {

struct TTypedPrice
{
    Velmocommons::Currency amount;
    unsigned decimals = 2;
};

TTypedPrice ReadTypedPrice(std::string_view text);
// A supply's price keeps exactly the decimals written, at most 4: "12" has none.
TTypedPrice ReadWrittenPrice(std::string_view text);
// The product copy's net price, which the warehouse rows use as the purchase price.
void ApplyTypedPrice(Gxdataspace::TProduct& product, std::string_view text);
std::string PurchasePriceText(const Gxdataspace::TProduct& product);
std::string PurchasePriceText(Velmocommons::Currency price, unsigned decimals);
// A received quantity with as many decimals as it has, grouped.
std::string ReceivedQuantityText(double quantity);
std::string ValueText(Velmocommons::Currency value);

} // namespace Clientwarehouse
