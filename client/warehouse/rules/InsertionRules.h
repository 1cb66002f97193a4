#pragma once

#include "client/commons/commands/ItemsFrameSpec.h"

namespace Gxdataspace {
class TInventoryInsertion;
class TInventoryInsertionsList;
} // namespace Gxdataspace

// The insertions window's rules, without Qt: a negative purchase price is refused only when the
// rows are added to the inventory (0 is a price), and adding needs a row that is not deleted. The
// prices themselves are typed and shown as every purchase price (PurchasePrices.h). Any thread.
namespace Clientwarehouse {

// The insertions frame as a declaration: the product's name and EAN, the initial stock and the
// purchase price to type, the value of both, and each row's delete button; each ended edit writes
// the row and shows it again, and a strict take refuses a negative price. Section
// INVENTORYINSERTIONSFRAME.
struct TInsertionColumns
{
    enum TColumn : int { NameColumn, EanColumn, QuantityColumn, PriceColumn, ValueColumn, ActionsColumn };
};
const Clientcommons::TItemsFrameSpec& InventoryInsertionsSpec();

bool InsertionPriceAccepted(const Gxdataspace::TInventoryInsertion& insertion);
bool AddToInventoryEnabled(const Gxdataspace::TInventoryInsertionsList& insertions);

} // namespace Clientwarehouse
