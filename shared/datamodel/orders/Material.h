#pragma once

#include "shared/datamodel/stockrecords/StockManagingRecordsListBase.h"
#include "shared/datamodel/stockrecords/StockRecordObject.h"

namespace Gxdataspace {

inline constexpr TColumn MaterialColumns[] = {
    // 2 raw material, 4 device.
    {2132, "type", TColumnKind::UnsignedInteger},
    {2133, "owner", TColumnKind::UnsignedInteger, "1"},
    // Raw materials: 1 awaiting, 2 received, 4 settled; devices: 1 awaiting, 2 received,
    // 4 processed, 8 returned.
    {2134, "status", TColumnKind::UnsignedInteger, "1"},
    {2135, "order_id", TColumnKind::UnsignedInteger},
    {2136, "product", TColumnKind::UnsignedInteger},
    // The quantity supplied by the customer.
    {2137, "quantity", TColumnKind::UnsignedInteger},
    {2138, "processed", TColumnKind::UnsignedInteger},
};

// A raw material or device that the customer supplies for an order (tb_materials), with the
// quantity processed so far.
class TMaterial : public TStockRecordObject<94, MaterialColumns>
{
public:
    explicit TMaterial(Datacore::TBasicDataObject* owner = nullptr, std::uint16_t linkColumn = 0,
                       bool light = false, bool referential = false)
        : TStockRecordObject(owner, linkColumn, referential)
    {
        if (light)
            return;
        m_processed = new TProductQuantity(this, ColumnId<"processed">());
        CreateParts(ColumnId<"product">(), ColumnId<"quantity">());
    }

    // Supplied minus processed; negative when more was processed than supplied.
    virtual double GetUnprocessedQuantity() const
    {
        const double processed = m_processed == nullptr ? 0 : m_processed->Prop<"value">().GetValue();
        return GetQuantity() - processed;
    }

    // Null in a light material.
    TProductQuantity* GetProcessed() const { return m_processed; }

private:
    TProductQuantity* m_processed = nullptr;
};

// The materials of an order.
class TMaterialsList : public TStockManagingRecordsListBase
{
public:
    explicit TMaterialsList(Datacore::TBasicDataObject* owner = nullptr, std::uint16_t linkColumn = 0)
        : TStockManagingRecordsListBase(TMaterial::TypeId, owner, linkColumn)
    {
    }
};

} // namespace Gxdataspace
