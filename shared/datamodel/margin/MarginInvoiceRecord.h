#pragma once

// A row of a margin invoice (tb_margininvoicerecords), held by the invoice's rows list on its
// invoice column: a product copy, a quantity and item options, priced by gross. Not thread-safe,
// like every data object; EConvertError for amounts out of range.

#include "shared/datamodel/core/TableDataObject.h"
#include "shared/datamodel/receipts/GrossPricedRecord.h"

namespace Gxdataspace {

class TMarginInvoice;

inline constexpr TColumn MarginInvoiceRecordColumns[] = {
    {572, "invoice", TColumnKind::UnsignedInteger},
    {573, "product", TColumnKind::UnsignedInteger},
    {574, "quantity", TColumnKind::UnsignedInteger},
    {575, "options", TColumnKind::UnsignedInteger, "", "GX400ORV25", "KV200ORV25"},
};

class TMarginInvoiceRecord : public TTableDataObject<MarginInvoiceRecordColumns, TGrossPricedRecord>
{
public:
    static constexpr std::uint16_t TypeId = 37;

    explicit TMarginInvoiceRecord(Datacore::TBasicDataObject* owner = nullptr, std::uint16_t linkColumn = 0,
                                  bool light = false, bool referential = false)
        : TTableDataObject(TypeId, owner, linkColumn, referential)
    {
        if (!light)
            CreateParts(ColumnId<"product">(), ColumnId<"quantity">(), ColumnId<"options">());
    }

    // The margin invoice owning the row's list; null outside one.
    virtual TMarginInvoice* GetMarginInvoice() const;
};

} // namespace Gxdataspace
