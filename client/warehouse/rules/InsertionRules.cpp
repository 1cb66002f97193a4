#include "client/warehouse/rules/InsertionRules.h"

#include "shared/datamodel/products/Product.h"
#include "shared/datamodel/warehouse/InventoryInsertion.h"

namespace Clientwarehouse {

bool InsertionPriceAccepted(const Gxdataspace::TInventoryInsertion& insertion)
{
    return insertion.GetProduct()->Prop<"net_price">().GetValue() >= Velmocommons::Currency();
}

bool AddToInventoryEnabled(const Gxdataspace::TInventoryInsertionsList& insertions)
{
    return insertions.CountNotDeleted() > 0;
}

} // namespace Clientwarehouse
