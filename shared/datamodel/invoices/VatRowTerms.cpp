/*
 * Gathers into one value what a document says about the pricing of its rows. VatRowTermsOf starts
 * from the defaults and overwrites them in three independent blocks, one for each view of the
 * document that exists. The views come from a small per-thread cache of casts, while the values
 * are read afresh on every call, so an edited header shows at once. RowDiscount then picks a row's
 * discount from those terms.
 */
#include "shared/datamodel/invoices/VatRowTerms.h"

#include "shared/datamodel/documents/BasicInvoice.h"
#include "shared/datamodel/parties/Customer.h"
#include "shared/datamodel/products/Product.h"

#include <typeinfo>

namespace Gxdataspace {

namespace {

// What the terms read a document as. A row asks for its document's terms for every value it gives,
// and each cast walks the class tree; the casts depend only on the object's address and dynamic
// type, so the last document's are kept.
struct TDocumentViews
{
    // Used only for comparison, never followed, so it may outlive the document it was taken from.
    const Datacore::TBasicDataObject* Address = nullptr;
    const std::type_info* Type = nullptr;
    const TStockManagingDocument* Stock = nullptr;
    const TBasicDocument* Basic = nullptr;
    const TBasicInvoice* Invoice = nullptr;
};

const TDocumentViews& ViewsOf(const Datacore::TBasicDataObject& document)
{
    // One entry per thread, overwritten by the next different document, so the returned reference
    // must not be held across another call.
    thread_local TDocumentViews last;
    const std::type_info* type = &typeid(document);
    // The type is compared too, because a new object of another class may take the address of a
    // deleted one, and the old cast results would be wrong for it.
    if (last.Address != &document || last.Type != type)
        last = {&document, type, dynamic_cast<const TStockManagingDocument*>(&document),
                dynamic_cast<const TBasicDocument*>(&document), dynamic_cast<const TBasicInvoice*>(&document)};
    return last;
}

} // namespace

TVatRowTerms VatRowTermsOf(const Datacore::TBasicDataObject* document)
{
    TVatRowTerms terms;
    if (document == nullptr)
        return terms;
    const TDocumentViews& views = ViewsOf(*document);
    if (const TStockManagingDocument* stock = views.Stock) {
        // A stock document may lack any of these three properties; a null one leaves its default
        // standing.
        if (const auto* mode = stock->GetCalculationModeProperty())
            terms.calculationMode = mode->GetValue();
        if (const auto* type = stock->GetDiscountTypeProperty())
            terms.discountType = type->GetValue();
        if (const auto* discount = stock->GetDiscountProperty())
            terms.documentDiscount = discount->GetValue();
    }
    const TBasicDocument* basic = views.Basic;
    // The document can be of the right class and still have no data part, so the header is read
    // only after this check. The invoice block does the same.
    if (basic != nullptr && basic->GetBasicDocumentData() != nullptr) {
        if (const TCustomer* recipient = basic->GetRecipient())
            terms.recipientDiscount = recipient->Prop<"discount">().GetValue();
        terms.recalculation = CurrencyRecalculationOf(*basic);
    }
    const TBasicInvoice* invoice = views.Invoice;
    if (invoice != nullptr && invoice->GetBasicInvoiceData() != nullptr) {
        terms.simplified = invoice->InvoiceData<"simplified">().GetValue();
        terms.territoriality = invoice->InvoiceData<"territoriality">().GetValue();
        terms.euTransactionRate = invoice->InvoiceData<"eu_transaction_rate">().GetValue();
        terms.exportTransactionRate = invoice->InvoiceData<"export_transaction_rate">().GetValue();
        terms.reverseCharge = invoice->InvoiceData<"reverse_charge">().GetValue();
        terms.exempted = invoice->InvoiceData<"exempted">().GetValue();
        if (invoice->InvoiceData<"scope">().GetValue() == TBasicInvoice::ScopeFinal)
            terms.pooling = TRatePooling::DeductionsApart;
    }
    return terms;
}

double RowDiscount(const TVatRowTerms& terms, double productDiscount)
{
    // The number is cast unchecked, so a value such as 7 is possible and lands in the default
    // branch together with type 2.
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
    // The missing product counts as 0 only for type 3; the other types ignore this argument.
    return RowDiscount(terms, product == nullptr ? 0.0 : product->Prop<"discount">().GetValue());
}

} // namespace Gxdataspace
