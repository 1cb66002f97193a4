#pragma once

// A row of a VAT invoice (tb_reginvoicerecords), held by the invoice's records list on its invoice
// column. Its discount follows the invoice's discount type: none, the recipient's, each product's
// own, or the invoice's discount on every row. Single-threaded like every data object.

#include "shared/datamodel/invoices/VatItemRow.h"

namespace Gxdataspace {

class TRegularInvoice;

class TRegInvoiceRecord : public TVatItemRow<27, 212>
{
public:
    using TVatItemRow::TVatItemRow;

    double GetDiscount() const override;
    unsigned GetCalculationMode() const override;
    // On a simplified invoice the name alone makes a row complete.
    bool IsComplete() const override;
    // The VAT invoice owning the row's list; null outside one.
    virtual TRegularInvoice* GetInvoice() const;
};

} // namespace Gxdataspace
