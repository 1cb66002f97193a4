#pragma once

// The order a warehouse document (a goods dispatched or received note) was made from: the order_id
// column of the document's inventory data level. Reached by type and column id, so that selling
// documents can fill notes and be filled from them whatever the note's class. Not thread-safe.

#include "shared/datacore/objects/BasicDataObject.h"
#include "shared/datacore/properties/NumberProperties.h"

namespace Gxdataspace {

// Null when the document has no inventory data level.
Datacore::TUnsignedIntegerProperty* InventoryOrderIdProperty(const Datacore::TBasicDataObject& document);

} // namespace Gxdataspace
