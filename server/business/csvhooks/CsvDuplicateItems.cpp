/*
 * Compares each customer or product with the items after it and deletes the later duplicates in
 * place.
 */
#include "server/business/csvhooks/CsvDuplicateItems.h"

#include "shared/datacore/objects/BasicObjectList.h"
#include "shared/datamodel/parties/Customer.h"
#include "shared/datamodel/products/Product.h"

namespace Gxserver {

void RemoveDuplicateItems(Datacore::TBasicObjectList& list)
{
    if (list.GetTypeId() != Gxdataspace::TCustomer::TypeId && list.GetTypeId() != Gxdataspace::TProduct::TypeId) {
        return;
    }
    for (int i = 0; i < list.GetItemCount(); ++i) {
        for (int j = i + 1; j < list.GetItemCount();) {
            if (list.GetItem(i)->IsDuplicateOf(*list.GetItem(j))) {
                // After a deletion the next item moves into position j, so j stays; stepping on
                // would skip it.
                list.DeleteItem(j);
            } else {
                ++j;
            }
        }
    }
}

} // namespace Gxserver
