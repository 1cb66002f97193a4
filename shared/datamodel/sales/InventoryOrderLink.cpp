/*
 * Finds the order id property of a warehouse document in two steps, first the inventory data level
 * and then its column, and gives null when either lookup fails or the column has another type.
 */
#include "shared/datamodel/sales/InventoryOrderLink.h"

namespace Gxdataspace {

namespace {

// TInventoryDocumentData and its order_id column.
constexpr unsigned InventoryDocumentDataTypeId = 77;
constexpr unsigned InventoryOrderIdColumn = 1585;

} // namespace

Datacore::TUnsignedIntegerProperty* InventoryOrderIdProperty(const Datacore::TBasicDataObject& document)
{
    const Datacore::TBasicDataObject* data = document.FindSubObject(InventoryDocumentDataTypeId, 0, false);
    return data == nullptr
               ? nullptr
               : dynamic_cast<Datacore::TUnsignedIntegerProperty*>(data->FindProperty(InventoryOrderIdColumn));
}

} // namespace Gxdataspace
