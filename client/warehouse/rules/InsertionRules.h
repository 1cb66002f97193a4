#pragma once

#include "shared/foundation/numbers/Currency.h"

#include <string>
#include <string_view>

namespace Gxdataspace {
class TInventoryInsertion;
class TInventoryInsertionsList;
} // namespace Gxdataspace

// The insertions window's rules, without Qt: a typed purchase price keeps the decimals it was typed
// with (to 4), is shown with them and with thousands grouping; a row's value is price times quantity
// to 2 decimals; a negative price is refused only when the rows are added to the inventory (0 is a
// price); adding needs a row that is not deleted. Any thread.
namespace Clientwarehouse {

struct TTypedPrice
{
    Velmocommons::Currency amount;
    unsigned decimals = 2;
};

TTypedPrice ReadTypedPrice(std::string_view text);
// Writes the typed price into the insertion's product copy.
void ApplyTypedPrice(Gxdataspace::TInventoryInsertion& insertion, std::string_view text);
std::string InsertionPriceText(const Gxdataspace::TInventoryInsertion& insertion);
std::string InsertionValueText(const Gxdataspace::TInventoryInsertion& insertion);
bool InsertionPriceAccepted(const Gxdataspace::TInventoryInsertion& insertion);
bool AddToInventoryEnabled(const Gxdataspace::TInventoryInsertionsList& insertions);

} // namespace Clientwarehouse
