#include "server/business/csvhooks/CsvDuplicateItems.h"

#include "shared/datacore/objects/BasicObjectList.h"

namespace Gxserver {

void RemoveDuplicateItems(Datacore::TBasicObjectList& list)
{
    constexpr std::uint16_t CustomerType = 16;
    constexpr std::uint16_t ProductType = 17;
    if (list.GetTypeId() != CustomerType && list.GetTypeId() != ProductType) {
        return;
    }
    for (int i = 0; i < list.GetItemCount(); ++i) {
        for (int j = i + 1; j < list.GetItemCount();) {
            if (list.GetItem(i)->IsDuplicateOf(*list.GetItem(j))) {
                list.DeleteItem(j);
            } else {
                ++j;
            }
        }
    }
}

} // namespace Gxserver
