#pragma once

// A receipt (tb_receipts, document kind 7): a sale document without VAT whose rows carry gross
// prices only; its net totals equal its gross totals. Its rows live on its own data level
// (TReceiptData on 502). Its kind never changes: any other kind written into document_type leaves
// 7. A light receipt has no data levels, no rows and no kind guard. Not thread-safe, like every
// data object.

#include "shared/datamodel/receipts/GrossAmountsSaleDocument.h"
#include "shared/datamodel/receipts/ReceiptData.h"
#include "shared/protocol/Codes.h"
#include "shared/protocol/DocumentKinds.h"

namespace Gxdataspace {

inline constexpr TColumn ReceiptColumns[] = {
    {502, "receipt_data", TColumnKind::UnsignedInteger},
};

class TReceipt : public TTableDataObject<ReceiptColumns, TGrossAmountsSaleDocument>
{
public:
    static constexpr std::uint16_t TypeId = 32;
    static constexpr std::uint32_t Kind = Protocol::Code(Protocol::TDocumentKind::Receipt);

    explicit TReceipt(Datacore::TBasicDataObject* owner = nullptr, std::uint16_t linkColumn = 0,
                      bool light = false, bool referential = false);

    // Null in a light receipt.
    virtual TReceiptRecordsList* GetRecords() const;

private:
    // The change handler of document_type.
    void GuardKind(std::uint32_t& kind);

    // Owned by the data object core as a sub-object.
    TReceiptData* m_receiptData = nullptr;
};

} // namespace Gxdataspace
