#pragma once

// A row of a fiscal receipt (tb_fiscalreceiptrecords), held by the receipt's rows list on its
// receipt column: a VAT row with a product copy and a quantity, always computed from the gross sum
// of its rate (mode 2), without item options, and always complete. Not thread-safe, like every data
// object.

#include "shared/datamodel/core/TableDataObject.h"
#include "shared/datamodel/documents/ProductQuantity.h"
#include "shared/datamodel/invoices/RegInvoiceRecordBase.h"
#include "shared/datamodel/products/Product.h"

namespace Gxdataspace {

class TFiscalReceipt;

inline constexpr TColumn FiscalReceiptRecordColumns[] = {
    {1782, "receipt", TColumnKind::UnsignedInteger},
    {1783, "product", TColumnKind::UnsignedInteger},
    {1784, "quantity", TColumnKind::UnsignedInteger},
};

class TFiscalReceiptRecord : public TTableDataObject<FiscalReceiptRecordColumns, TRegInvoiceRecordBase>
{
public:
    static constexpr std::uint16_t TypeId = 87;

    explicit TFiscalReceiptRecord(Datacore::TBasicDataObject* owner = nullptr, std::uint16_t linkColumn = 0,
                                  bool light = false, bool referential = false)
        : TTableDataObject(TypeId, owner, linkColumn, referential)
    {
        if (!light)
            CreateParts(ColumnId<"product">(), ColumnId<"quantity">());
    }

    // By the receipt's discount type: the product's own (3), none (0) or the receipt's own (any
    // other; the fills never leave the recipient's type 1 on a receipt).
    double GetDiscount() const override;
    // Always 2.
    unsigned GetCalculationMode() const override;
    bool IsComplete() const override;
    // The receipt owning the row's list; null outside one.
    virtual TFiscalReceipt* GetFiscalReceipt() const;
};

} // namespace Gxdataspace
