#pragma once

// The own data level of a fiscal receipt (tb_fiscalreceiptdata): whether it was printed, the
// invoice made from it, its payment form, the time and number the device gave it, and the
// receipt's rows, which it owns on the rows' receipt column (none in a light object). Not
// thread-safe, like every data object.

#include "shared/datamodel/core/TableObject.h"
#include "shared/datamodel/fiscalreceipts/FiscalReceiptRecordsList.h"

namespace Gxdataspace {

inline constexpr TColumn FiscalReceiptDataColumns[] = {
    {1752, "printed", TColumnKind::Boolean},
    // The invoice made from the receipt (0: none) and its type id (28, a VAT invoice).
    {1753, "invoice_id", TColumnKind::UnsignedInteger},
    {1754, "invoice_object_type", TColumnKind::UnsignedInteger},
    // TFiscalPaymentMode.
    {1755, "payment_mode", TColumnKind::UnsignedInteger},
    // The time of day of the printing, by the device's clock.
    {1756, "time", TColumnKind::Time},
    // The receipt's number in the device.
    {1757, "ordinal_number", TColumnKind::Integer},
};

class TFiscalReceiptData : public TTableObject<85, FiscalReceiptDataColumns>
{
public:
    explicit TFiscalReceiptData(Datacore::TBasicDataObject* owner = nullptr, std::uint16_t linkColumn = 0,
                                bool light = false, bool referential = false)
        : TTableObject(owner, linkColumn, light, referential)
    {
        if (!light)
            m_records = new TFiscalReceiptRecordsList(this);
    }

    // Null in a light object.
    TFiscalReceiptRecordsList* GetRecords() const { return m_records; }

private:
    // Owned by the data object core as a sub-object.
    TFiscalReceiptRecordsList* m_records = nullptr;
};

} // namespace Gxdataspace
