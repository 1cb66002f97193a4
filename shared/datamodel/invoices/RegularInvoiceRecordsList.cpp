/*
 * Narrows the list's document to a VAT invoice; another document type gives null.
 */
#include "shared/datamodel/invoices/RegularInvoiceRecordsList.h"

#include "shared/datamodel/sales/RegularInvoice.h"

namespace Gxdataspace {

TRegularInvoice* TRegularInvoiceRecordsList::GetInvoice() const
{
    return dynamic_cast<TRegularInvoice*>(GetDocument());
}

} // namespace Gxdataspace
