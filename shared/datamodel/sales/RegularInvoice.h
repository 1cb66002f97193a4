#pragma once

// The VAT invoice (tb_regularinvoices) in its four kinds: VAT invoice (1), VAT MP invoice (2), pro
// forma (6) and internal invoice (8). It starts as kind 1 and keeps to these four: any other kind
// written into document_type leaves the kind as it was. Its rows live on its own data level
// (TRegularInvoiceData on 272). A light invoice has no data levels, no rows and no kind guard.
// Not thread-safe, like every data object.

#include "shared/datamodel/sales/RegularInvoiceBase.h"
#include "shared/datamodel/sales/RegularInvoiceData.h"

namespace Gxdataspace {

class TFiscalReceipt;

inline constexpr TColumn RegularInvoiceColumns[] = {
    // In the invoice's own table.
    {272, "regular_invoice_data", TColumnKind::UnsignedInteger},
};

class TRegularInvoice : public TTableDataObject<RegularInvoiceColumns, TRegularInvoiceBase>
{
public:
    static constexpr std::uint16_t TypeId = 28;

    explicit TRegularInvoice(Datacore::TBasicDataObject* owner = nullptr, std::uint16_t linkColumn = 0,
                             bool light = false, bool referential = false);

    // Refused (false) on a kind without simplified invoices; otherwise simplified, with the rows
    // priced by gross (mode 2).
    bool SetSimplified() override;
    // Null in a light invoice.
    virtual TRegularInvoiceRecordsList* GetRecords() const;
    // Fills this new invoice from a fiscal receipt: issuer, the purchaser's NIP when the receipt
    // names it, pricing, payment form and rows; then the prepared-document hook. Always true.
    virtual bool FillFromFiscalReceipts(const TFiscalReceipt& receipt);

private:
    // The change handler of document_type.
    void GuardKind(std::uint32_t& kind);

    // Owned by the data object core as a sub-object.
    TRegularInvoiceData* m_regularData = nullptr;
};

} // namespace Gxdataspace
