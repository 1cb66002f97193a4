#pragma once

#include "shared/datamodel/documents/BasicDocument.h"
#include "shared/datamodel/warehouse/StockTakingData.h"
#include "shared/protocol/Codes.h"
#include "shared/protocol/DocumentKinds.h"

namespace Gxdataspace {

inline constexpr TColumn StockTakingColumns[] = {
    {2402, "stock_taking_data", TColumnKind::UnsignedInteger},
};

// A physical count of one stock (kind 25, tb_stocktakings). Finalizing it on the server sets the
// counted stock items to the counted quantities and freezes the book quantities in its lines. A
// light stocktaking has no header and no data. Not thread-safe.
class TStockTaking : public TTableDataObject<StockTakingColumns, TBasicDocument>
{
public:
    static constexpr std::uint16_t TypeId = 108;
    static constexpr std::uint32_t Kind = Protocol::Code(Protocol::TDocumentKind::Stocktaking);

    explicit TStockTaking(Datacore::TBasicDataObject* owner = nullptr, std::uint16_t linkColumn = 0,
                          bool light = false, bool referential = false);

    // Null in a light stocktaking.
    virtual TStockTakingItemsList* GetItems() const;
    // The change handler of the header's kind: a stocktaking stays one.
    virtual void KeepDocumentType(std::uint32_t& kind);

    TStockTakingData* GetStockTakingData() const { return m_data; }

private:
    TStockTakingData* m_data = nullptr;
};

} // namespace Gxdataspace
