#pragma once

#include "shared/datamodel/core/TableObject.h"
#include "shared/datamodel/warehouse/GoodsReceivedNoteSimpleRecord.h"

namespace Gxdataspace {

inline constexpr TColumn GoodsReceivedNoteDataColumns[] = {
    {1692, "include_purchase_prices", TColumnKind::Boolean, "", "GX340ORV19", "KV140ORV17"},
};

// The data level of a goods received note with its rows (tb_grndata); a light one has no rows.
class TGoodsReceivedNoteData : public TTableObject<83, GoodsReceivedNoteDataColumns>
{
public:
    explicit TGoodsReceivedNoteData(Datacore::TBasicDataObject* owner = nullptr, std::uint16_t linkColumn = 0,
                                    bool light = false, bool referential = false)
        : TTableObject(owner, linkColumn, light, referential)
    {
        if (!light)
            m_records =
                new TGoodsReceivedNoteSimpleRecordsList(this, TGoodsReceivedNoteSimpleRecord::ColumnId<"note">());
    }

    // Null in a light object.
    TGoodsReceivedNoteSimpleRecordsList* GetRecords() const { return m_records; }

private:
    TGoodsReceivedNoteSimpleRecordsList* m_records = nullptr;
};

} // namespace Gxdataspace
