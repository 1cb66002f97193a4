/*
 * Finds a row's invoice through the list that owns it; a row with another owner or none gets null.
 */
#include "shared/datamodel/margin/MarginInvoiceRecord.h"

#include "shared/datamodel/margin/MarginInvoiceRecordsList.h"

namespace Gxdataspace {

TMarginInvoice* TMarginInvoiceRecord::GetMarginInvoice() const
{
    const auto* list = dynamic_cast<const TMarginInvoiceRecordsList*>(GetOwner());
    return list == nullptr ? nullptr : list->GetMarginInvoice();
}

} // namespace Gxdataspace
