/*
 * Answers a VAT invoice row's discount, mode and completeness from the terms of its document,
 * asked for on each call.
 */
#include "shared/datamodel/invoices/RegInvoiceRecord.h"

#include "shared/datamodel/invoices/RegularInvoiceRecordsList.h"

namespace Gxdataspace {

double TRegInvoiceRecord::GetDiscount() const
{
    return RowDiscount(GetTerms(), GetProduct());
}

unsigned TRegInvoiceRecord::GetCalculationMode() const
{
    return GetTerms().calculationMode;
}

bool TRegInvoiceRecord::IsComplete() const
{
    // The unit that TRegInvoiceRecordBase asks for is not checked here, so a named product with a
    // blank unit passes.
    if (GetTerms().simplified)
        return GetProduct() != nullptr && GetProduct()->HasName();
    return TVatItemRow::IsComplete();
}

TRegularInvoice* TRegInvoiceRecord::GetInvoice() const
{
    const auto* list = dynamic_cast<const TRegularInvoiceRecordsList*>(GetOwner());
    return list == nullptr ? nullptr : list->GetInvoice();
}

} // namespace Gxdataspace
