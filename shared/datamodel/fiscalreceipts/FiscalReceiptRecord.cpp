#include "datamodel/fiscalreceipts/FiscalReceiptRecord.h"

#include "datamodel/fiscalreceipts/FiscalReceiptRecordsList.h"
#include "datamodel/receipts/RowDiscount.h"

namespace Gxdataspace {

double TFiscalReceiptRecord::GetDiscount() const
{
    const TVatRowTerms terms = GetTerms();
    return RowDiscountByType(terms, GetProduct(), terms.documentDiscount);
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
