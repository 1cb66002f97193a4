#pragma once

// A row of an RR invoice (tb_rrinvoicerecords, held by its list on 1942): a VAT row with a product
// copy (on 1943) and a quantity (on 1944) and no item options. Its discount follows the RR invoice's
// discount type. The stock item of its product, as the client last looked it up, is no column.
// Not thread-safe, like every data object.

#include "shared/datamodel/core/TableDataObject.h"
#include "shared/datamodel/invoices/RegInvoiceRecordBase.h"

namespace Gxdataspace {

class TRRInvoice;

inline constexpr TColumn RRInvoiceRecordColumns[] = {
    {1942, "invoice", TColumnKind::UnsignedInteger},
    {1943, "product", TColumnKind::UnsignedInteger},
    {1944, "quantity", TColumnKind::UnsignedInteger},
};

class TRRInvoiceRecord : public TTableDataObject<RRInvoiceRecordColumns, TRegInvoiceRecordBase>
{
public:
    static constexpr std::uint16_t TypeId = 47;

    explicit TRRInvoiceRecord(Datacore::TBasicDataObject* owner = nullptr, std::uint16_t linkColumn = 0,
                              bool light = false, bool referential = false);

    double GetDiscount() const override;
    unsigned GetCalculationMode() const override;
    // Null outside an RR invoice.
    virtual TRRInvoice* GetInvoice() const;
};

} // namespace Gxdataspace
