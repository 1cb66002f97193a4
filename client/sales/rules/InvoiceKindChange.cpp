/*
 * Stores the new kind in the invoice, then brings the options and texts that depend on it into
 * line. The previous kind is read first, as the later steps compare against it, and the document
 * type predicates decide which options may stay. The returned record tells the caller which
 * visible values were lost or replaced.
 */
#include "client/sales/rules/InvoiceKindChange.h"

#include "client/commons/factories/KsefDescriptionDefaults.h"
#include "shared/companysettings/MySettings.h"
#include "shared/datamodel/documents/DocumentTypePredicates.h"
#include "shared/datamodel/sales/RegularInvoiceBase.h"
#include "shared/protocol/DocumentKindTable.h"

namespace Clientsales {

namespace {

// Only clears: an allowed flag keeps its value and is never switched on.
template <typename TFlag> void ClearUnless(bool allowed, TFlag& flag)
{
    if (!allowed)
        flag.SetValue(false);
}

bool IsBlank(const std::string& text)
{
    return text.find_first_not_of(" \t\r\n") == std::string::npos;
}

} // namespace

TKindChange ApplyKindChange(Gxdataspace::TRegularInvoiceBase& invoice, Gxdataspace::TDocumentType newKind,
                            Gxdataspace::TDocumentType initialKind, Companysettings::TMySettings& settings)
{
    using namespace Gxdataspace;
    TKindChange change;
    const TDocumentType previous = invoice.Header<"document_type">().GetValue();
    invoice.Header<"document_type">().SetValue(newKind);
    // Runs after the new kind is stored, so the invoice passed on already carries it; choosing the
    // same kind again skips this step.
    if (previous != newKind)
        Clientcommons::ApplyKsefDescriptionDefaults(invoice, settings);
    // Opened as Vat, a change to Margin gives Vat; going back to Vat gives 0.
    change.numberPreviousKind = newKind == initialKind ? 0 : previous;

    ClearUnless(DocumentTypeAllowsIsg(newKind), invoice.InvoiceData<"isg">());
    ClearUnless(DocumentTypeAllowsOss(newKind), invoice.InvoiceData<"oss">());
    ClearUnless(DocumentTypeAllowsTaxatedByCustomer(newKind), invoice.InvoiceData<"taxated_by_customer">());
    ClearUnless(DocumentTypeAllowsReverseCharge(newKind), invoice.InvoiceData<"reverse_charge">());
    // The current value is tested too, so simplifiedCleared reports a real loss and not merely a
    // kind that forbids the option. The exemption below follows the same rule.
    if (!DocumentTypeAllowsSimplified(newKind) && invoice.InvoiceData<"simplified">().GetValue()) {
        invoice.InvoiceData<"simplified">().SetValue(false);
        change.simplifiedCleared = true;
    }
    if (!DocumentTypeAllowsExemption(newKind) && invoice.InvoiceData<"exempted">().GetValue()) {
        invoice.ClearExempted();
        change.exemptionCleared = true;
    }
    if (DocumentTypeHasDefaultRemarks(newKind)) {
        // With no entry or a blank one, the remarks already on the invoice stay.
        if (const auto* remarks = settings.DefaultRemarks().FindItemByDocumentType(newKind);
            remarks != nullptr && !IsBlank(remarks->Value)) {
            invoice.Header<"remarks">().SetValue(remarks->Value);
            change.remarksReplaced = true;
        }
    }
    ClearUnless(DocumentTypeAllowsFp(newKind), invoice.InvoiceData<"fp">());
    ClearUnless(DocumentTypeAllowsTp(newKind), invoice.InvoiceData<"tp">());
    ClearUnless(DocumentTypeAllowsExciseRefund(newKind), invoice.InvoiceData<"excise_refund">());
    return change;
}

} // namespace Clientsales
