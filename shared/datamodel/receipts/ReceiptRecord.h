#pragma once

// A row of a receipt (tb_receiptrecords), held by the receipt's rows list on its receipt column: a
// product copy and a quantity priced by gross, without item options. Not thread-safe, like every
// data object; EConvertError for amounts out of range.

#include "shared/datamodel/core/TableDataObject.h"
#include "shared/datamodel/receipts/GrossPricedRecord.h"

namespace Gxdataspace {

class TReceipt;

inline constexpr TColumn ReceiptRecordColumns[] = {
    {2562, "receipt", TColumnKind::UnsignedInteger},
    {2563, "product", TColumnKind::UnsignedInteger},
    {2564, "quantity", TColumnKind::UnsignedInteger},
};

class TReceiptRecord : public TTableDataObject<ReceiptRecordColumns, TGrossPricedRecord>
{
public:
    static constexpr std::uint16_t TypeId = 34;

    explicit TReceiptRecord(Datacore::TBasicDataObject* owner = nullptr, std::uint16_t linkColumn = 0,
                            bool light = false, bool referential = false);

    // The receipt owning the row's list; null outside one.
    virtual TReceipt* GetReceipt() const;
    // The gross price, discounted unless the receipt's discount type is 0 (none).
    virtual Velmocommons::Currency GetGrossPriceAfterDiscount() const;
    // The converted value divided by the quantity (0 for a quantity of 0); without recalculation the
    // gross price before the discount.
    virtual Velmocommons::Currency GetConvertedGrossUnitPrice() const;
};

} // namespace Gxdataspace
