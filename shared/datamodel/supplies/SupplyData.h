#pragma once

#include "shared/datamodel/core/TableObject.h"
#include "shared/datamodel/supplies/SupplyItemsList.h"

namespace Gxdataspace {

inline constexpr TColumn SupplyDataColumns[] = {
    {2222, "planned_delivery", TColumnKind::Date},
    // 1 draft, 2 awaiting, 3 completed, 4 cancelled; edited by the user only.
    {2223, "status", TColumnKind::UnsignedInteger, "1"},
};

// The supply's own row with its items (tb_supplydata); a light one has no items.
class TSupplyData : public TTableObject<97, SupplyDataColumns>
{
public:
    explicit TSupplyData(Datacore::TBasicDataObject* owner = nullptr, std::uint16_t linkColumn = 0,
                         bool light = false, bool referential = false)
        : TTableObject(owner, linkColumn, light, referential)
    {
        if (!light)
            m_items = new TSupplyItemsList(this, TSupplyItem::ColumnId<"supply">());
    }

    // Null in a light object.
    TSupplyItemsList* GetItems() const { return m_items; }

private:
    TSupplyItemsList* m_items = nullptr;
};

} // namespace Gxdataspace
