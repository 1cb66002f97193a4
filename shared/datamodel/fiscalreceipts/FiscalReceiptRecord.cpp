/*
 * Fixes how a receipt row is priced and finds the receipt it belongs to. The discount goes through
 * the shared row rules after one change to the terms, while the calculation mode and completeness
 * are constant answers.
 */
#include "shared/datamodel/fiscalreceipts/FiscalReceiptRecord.h"

#include "shared/datamodel/fiscalreceipts/FiscalReceiptRecordsList.h"
#include "shared/datamodel/invoices/VatRowTerms.h"

namespace Gxdataspace {

double TFiscalReceiptRecord::GetDiscount() const
{
    // The recipient's type counts as the receipt's own discount.
    TVatRowTerms terms = GetTerms();
    // Only the local copy of the terms changes. A document discount of 0.05 thus applies under the
    // recipient's type as well.
    terms.recipientDiscount = terms.documentDiscount;
    return RowDiscount(terms, GetProduct());
}

unsigned TFiscalReceiptRecord::GetCalculationMode() const
{
    return static_cast<unsigned>(TCalculationMode::FromGrossPerRate);
}

bool TFiscalReceiptRecord::IsComplete() const
{
    return true;
}

TFiscalReceipt* TFiscalReceiptRecord::GetFiscalReceipt() const
{
    const auto* list = dynamic_cast<const TFiscalReceiptRecordsList*>(GetOwner());
    return list == nullptr ? nullptr : list->GetFiscalReceipt();
}

} // namespace Gxdataspace
