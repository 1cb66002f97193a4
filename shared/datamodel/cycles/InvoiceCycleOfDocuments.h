#pragma once

// The invoice cycle the factory makes (type 69): its templates are a VAT invoice, a margin invoice
// and a receipt. Not thread-safe, like every data object.

#include "shared/datamodel/cycles/InvoiceCycle.h"
#include "shared/datamodel/margin/MarginInvoice.h"
#include "shared/datamodel/receipts/Receipt.h"
#include "shared/datamodel/sales/RegularInvoice.h"

namespace Gxdataspace {

class TInvoiceCycle final : public TInvoiceCycleOf<TRegularInvoice, TMarginInvoice, TReceipt>
{
public:
    using TInvoiceCycleOf::TInvoiceCycleOf;
};

} // namespace Gxdataspace
