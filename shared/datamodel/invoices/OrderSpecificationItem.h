#pragma once

// A row of an invoice's order specification (tb_orderspecificationitems): the goods of the order an
// advance invoice is issued for, listed for information. It carries no discount and never counts as
// complete. Single-threaded like every data object.

#include "shared/datamodel/invoices/VatItemRow.h"

namespace Gxdataspace {

class TBasicInvoice;

class TOrderSpecificationItem : public TVatItemRow<111, 2462>
{
public:
    using TVatItemRow::TVatItemRow;

    double GetDiscount() const override { return 0.0; }
    unsigned GetCalculationMode() const override { return GetTerms().calculationMode; }
    bool IsComplete() const override { return false; }
    // The invoice owning the item's list; null outside one.
    virtual TBasicInvoice* GetInvoice() const;
};

} // namespace Gxdataspace
