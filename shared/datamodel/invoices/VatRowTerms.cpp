#include "shared/datamodel/invoices/VatRowTerms.h"

#include "shared/datamodel/documents/BasicInvoice.h"
#include "shared/datamodel/parties/Customer.h"
#include "shared/datamodel/products/Product.h"

namespace Gxdataspace {

TVatRowTerms VatRowTermsOf(const Datacore::TBasicDataObject* document)
{
    TVatRowTerms terms;
    if (const auto* stock = dynamic_cast<const TStockManagingDocument*>(document)) {
        if (const auto* mode = stock->GetCalculationModeProperty())
            terms.calculationMode = mode->GetValue();
        if (const auto* type = stock->GetDiscountTypeProperty())
            terms.discountType = type->GetValue();
        if (const auto* discount = stock->GetDiscountProperty())
            terms.documentDiscount = discount->GetValue();
    }
    const auto* basic = dynamic_cast<const TBasicDocument*>(document);
    if (basic != nullptr && basic->GetBasicDocumentData() != nullptr) {
        if (const TCustomer* recipient = basic->GetRecipient())
            terms.recipientDiscount = recipient->Prop<"discount">().GetValue();
        terms.recalculation = CurrencyRecalculationOf(*basic);
    }
    const auto* invoice = dynamic_cast<const TBasicInvoice*>(document);
    if (invoice != nullptr && invoice->GetBasicInvoiceData() != nullptr) {
        terms.simplified = invoice->InvoiceData<"simplified">().GetValue();
        terms.territoriality = invoice->InvoiceData<"territoriality">().GetValue();
        terms.euTransactionRate = invoice->InvoiceData<"eu_transaction_rate">().GetValue();
        terms.exportTransactionRate = invoice->InvoiceData<"export_transaction_rate">().GetValue();
        terms.reverseCharge = invoice->InvoiceData<"reverse_charge">().GetValue();
        terms.exempted = invoice->InvoiceData<"exempted">().GetValue();
    }
    return terms;
}

double RowDiscount(const TVatRowTerms& terms, double productDiscount)
{
    switch (static_cast<TDiscountType>(terms.discountType)) {
    case TDiscountType::None:
        return 0.0;
    case TDiscountType::Recipient:
        return terms.recipientDiscount;
    case TDiscountType::Product:
        return productDiscount;
    default:
        return terms.documentDiscount;
    }
}

double RowDiscount(const TVatRowTerms& terms, const TProduct* product)
{
    return RowDiscount(terms, product == nullptr ? 0.0 : product->Prop<"discount">().GetValue());
}

} // namespace Gxdataspace
