/*
 * Narrows the document found by the base list; another type gives null.
 */
#include "shared/datamodel/rrinvoices/RRInvoiceRecordsList.h"

#include "shared/datamodel/rrinvoices/RRInvoice.h"

namespace Gxdataspace {

TRRInvoice* TRRInvoiceRecordsList::GetInvoice() const
{
    return dynamic_cast<TRRInvoice*>(GetDocument());
}

} // namespace Gxdataspace
