#pragma once

#include "shared/datamodel/core/TableObject.h"
#include "shared/datamodel/warehouse/GoodsDispatchedNoteRecord.h"

namespace Gxdataspace {

inline constexpr TColumn GoodsDispatchedNoteDataColumns[] = {
    // TStockDiscountType.
    {1632, "discount_type", TColumnKind::UnsignedInteger},
    {1633, "discount", TColumnKind::Double},
    {1634, "calculation_mode", TColumnKind::UnsignedInteger, "3"},
    {1635, "price_list", TColumnKind::UnsignedInteger, "", "GX310ORV18", "KV130ORV17"},
    {1636, "price_list_relation", TColumnKind::UnsignedInteger, "", "GX310ORV18", "KV130ORV17"},
};

// The pricing of a goods dispatched note and its rows (tb_gdndata); a light one has no rows.
class TGoodsDispatchedNoteData : public TTableObject<80, GoodsDispatchedNoteDataColumns>
{
public:
    explicit TGoodsDispatchedNoteData(Datacore::TBasicDataObject* owner = nullptr, std::uint16_t linkColumn = 0,
                                      bool light = false, bool referential = false)
        : TTableObject(owner, linkColumn, light, referential)
    {
        if (!light)
            m_records = new TGoodsDispatchedNoteRecordsList(this, TGoodsDispatchedNoteRecord::ColumnId<"note">());
    }

    // Null in a light object.
    TGoodsDispatchedNoteRecordsList* GetRecords() const { return m_records; }

private:
    TGoodsDispatchedNoteRecordsList* m_records = nullptr;
};

} // namespace Gxdataspace
