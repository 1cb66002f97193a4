#include "datamodel/invoices/RegInvoiceRecord.h"

#include "datamodel/invoices/RegularInvoiceRecordsList.h"

namespace Gxdataspace {

double TRegInvoiceRecord::GetDiscount() const
{
    const TVatRowTerms terms = GetTerms();
    switch (static_cast<TDiscountType>(terms.discountType)) {
    case TDiscountType::None:
        return 0.0;
    case TDiscountType::Recipient:
        return terms.recipientDiscount;
    case TDiscountType::Product:
        return GetProduct() == nullptr ? 0.0 : GetProduct()->Prop<"discount">().GetValue();
    default:
        return terms.documentDiscount;
    }
}

unsigned TRegInvoiceRecord::GetCalculationMode() const
{
    return GetTerms().calculationMode;
}

bool TRegInvoiceRecord::IsComplete() const
{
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
