#pragma once

namespace Gxdataspace {
class TInventoryInsertion;
class TInventoryInsertionsList;
} // namespace Gxdataspace

// The insertions window's rules, without Qt: a negative purchase price is refused only when the
// rows are added to the inventory (0 is a price), and adding needs a row that is not deleted. The
// prices themselves are typed and shown as every purchase price (PurchasePrices.h). Any thread.
namespace Clientwarehouse {

bool InsertionPriceAccepted(const Gxdataspace::TInventoryInsertion& insertion);
bool AddToInventoryEnabled(const Gxdataspace::TInventoryInsertionsList& insertions);

} // namespace Clientwarehouse
