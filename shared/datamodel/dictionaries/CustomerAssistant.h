#pragma once

#include "shared/datacore/objects/ItemsListBase.h"
#include "shared/datamodel/core/TableObject.h"

namespace Gxdataspace {

inline constexpr TColumn CustomerAssistantColumns[] = {
    {2352, "full_name", TColumnKind::Varchar},
    {2353, "active", TColumnKind::Boolean, "1"},
};

// A person who leads orders for customers (tb_customerassistants).
class TCustomerAssistant : public TTableObject<105, CustomerAssistantColumns>
{
public:
    using TTableObject::TTableObject;
};

// The customer assistants (query 110), the cached public list of type 105.
using TCustomerAssistantsList = Datacore::TItemsListBase<TCustomerAssistant, 105, 110>;

} // namespace Gxdataspace
