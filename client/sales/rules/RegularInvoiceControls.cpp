/*
 * Derives the state of the regular invoice window's controls from the document and the window's
 * variant, and converts between kinds and positions in the kind list. RegularInvoiceControlsOf
 * computes the whole set afresh from the invoice on each call and keeps nothing, so it has to be
 * called again after a change to a field it reads.
 */
#include "client/sales/rules/RegularInvoiceControls.h"

#include "shared/datamodel/documents/BasicInvoiceData.h"
#include "shared/datamodel/documents/DocumentKinds.h"
#include "shared/datamodel/documents/DocumentTypePredicates.h"
#include "shared/datamodel/documents/PaymentTerms.h"
#include "shared/datamodel/sales/SaleDocument.h"

namespace Clientsales {

namespace {

constexpr Gxdataspace::TDocumentType InternalInvoice = 8;
// Cash and bank transfer.
constexpr std::uint32_t LastModeWithOwnership = 1;

} // namespace

TRegularInvoiceControls RegularInvoiceControlsOf(const Gxdataspace::TSaleDocument& invoice,
                                                 TRegularInvoiceVariant variant)
{
    const Gxdataspace::TDocumentType kind = invoice.Header<"document_type">().GetValue();
    const bool internal = kind == InternalInvoice;
    TRegularInvoiceControls controls;
    controls.kindShown = variant == TRegularInvoiceVariant::Regular;
    controls.marginProcedureShown = variant == TRegularInvoiceVariant::Margin;
    controls.duplicateShown = invoice.Header<"duplicate">().GetValue();
    controls.scopeEnabled = Gxdataspace::DocumentTypeAllowsAdvanceInvoices(kind);
    controls.delayedOwnershipShown = DelayedOwnershipShown(invoice);
    controls.undefinedRecipientShown = internal;
    // Both conditions are needed: an undefined recipient flag left set on another kind does not
    // disable the purchaser.
    controls.purchaserEnabled = !(internal && invoice.Header<"undefined_recipient">().GetValue());
    controls.saleOrDispatch = Gxdataspace::IsSaleOrDispatchDocumentType(kind);
    // The exemption and its legacy dates must both be set to lock the date; either alone leaves it
    // editable.
    controls.dateOfSaleEnabled =
        !(invoice.InvoiceData<"exempted">().GetValue() && invoice.InvoiceData<"legacy_exempted_dates">().GetValue());
    const std::uint32_t scope = invoice.InvoiceData<"scope">().GetValue();
    // The scope alone is not enough: a scope of 2 or 3 on a kind without an order specification
    // leaves the order data disabled.
    controls.orderMetricsEnabled =
        Gxdataspace::DocumentTypeAllowsOrderSpecification(kind) && (scope == 2 || scope == 3);
    return controls;
}

bool DelayedOwnershipShown(const Gxdataspace::TSaleDocument& invoice)
{
    // An invoice without payment terms does not offer delayed ownership. With terms, modes 0 and 1
    // do and 2 does not, so the comparison relies on the two modes being the lowest numbers.
    const Gxdataspace::TPaymentTerms* terms = invoice.GetPaymentTerms();
    return invoice.Header<"document_type">().GetValue() != InternalInvoice && terms != nullptr &&
           terms->Prop<"mode">().GetValue() <= LastModeWithOwnership;
}

Gxdataspace::TDocumentType RegularInvoiceKindAt(int index)
{
    // The negative test comes before the cast to size_t, which would turn -1 into a huge index.
    return index >= 0 && index < static_cast<int>(RegularInvoiceKinds.size())
               ? RegularInvoiceKinds[static_cast<std::size_t>(index)]
               : RegularInvoiceKinds[0];
}

int RegularInvoiceKindIndex(Gxdataspace::TDocumentType kind)
{
    for (std::size_t index = 0; index < RegularInvoiceKinds.size(); ++index) {
        if (RegularInvoiceKinds[index] == kind)
            return static_cast<int>(index);
    }
    // A kind outside the list does not survive the round trip: it gives 0 here, and
    // RegularInvoiceKindAt turns 0 into VAT. Listed kinds come back unchanged.
    return 0;
}

} // namespace Clientsales
