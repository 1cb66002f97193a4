#pragma once

#include "shared/datamodel/core/TableObject.h"

namespace Gxdataspace {

inline constexpr TColumn DispatchQueueItemColumns[] = {
    {2332, "stock_item", TColumnKind::UnsignedInteger},
    {2333, "ordering_index", TColumnKind::UnsignedInteger},
    {2334, "stock_pointer", TColumnKind::UnsignedInteger},
    {2335, "used_quantity", TColumnKind::Double},
};

// One entry of a stock item's dispatch queue (tb_dispatchqueueitems).
class TDispatchQueueItem : public TTableObject<103, DispatchQueueItemColumns>
{
public:
    using TTableObject::TTableObject;
};

} // namespace Gxdataspace
