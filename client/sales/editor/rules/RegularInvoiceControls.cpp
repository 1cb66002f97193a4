/*
 * Works out from an invoice which controls its form shows and enables. It changes nothing in the
 * document, so the answer holds until the kind, the terms or a flag changes and must then be asked
 * for again.
 */
#include "client/sales/editor/rules/RegularInvoiceControls.h"

#include "shared/datamodel/documents/DocumentKinds.h"
#include "shared/datamodel/documents/PaymentTerms.h"
#include "shared/datamodel/sales/RegularInvoiceBase.h"

namespace Clientsales {

namespace {

constexpr Gxdataspace::TDocumentType InternalInvoice = 8;
// Cash and bank transfer.
constexpr std::uint32_t LastModeWithOwnership = 1;

} // namespace

TRegularInvoiceControls RegularInvoiceControlsOf(const Gxdataspace::TRegularInvoiceBase& invoice)
{
    const Gxdataspace::TDocumentType kind = invoice.Header<"document_type">().GetValue();
    const bool internal = kind == InternalInvoice;
    const Gxdataspace::TPaymentTerms* terms = invoice.GetPaymentTerms();
    TRegularInvoiceControls controls;
    controls.duplicateShown = invoice.Header<"duplicate">().GetValue();
    controls.scopeEnabled = Gxdataspace::DocumentTypeAllowsAdvanceInvoices(kind);
    // The null test has to come before the mode is read. A VAT invoice with mode 1 shows the box,
    // one with mode 2 or without terms does not.
    controls.delayedOwnershipShown =
        !internal && terms != nullptr && terms->Prop<"mode">().GetValue() <= LastModeWithOwnership;
    controls.undefinedRecipientShown = internal;
    // The flag counts for internal invoices alone: left set on another kind, it does not lock the
    // purchaser.
    controls.purchaserEnabled = !(internal && invoice.Header<"undefined_recipient">().GetValue());
    controls.saleOrDispatch = Gxdataspace::IsSaleOrDispatchDocumentType(kind);
    controls.dateOfSaleEnabled =
        !(invoice.InvoiceData<"exempted">().GetValue() && invoice.InvoiceData<"legacy_exempted_dates">().GetValue());
    return controls;
}

} // namespace Clientsales
