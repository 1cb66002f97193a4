/*
 * Collects the payment documents that print together with an invoice and turns each into its own
 * list of markup lines. Two selecting functions walk the invoice's lists and return pointers to
 * the documents that pass one shared test. AttachedSlipsPrintouts then narrows these by the
 * requested kinds and runs a new script for each document. The pointers are not owned, so the
 * invoice has to outlive their use.
 */
#include "client/printouts/paymentdocs/AttachedSlipsPrintout.h"

#include "shared/datamodel/documents/BasicInvoice.h"
#include "shared/datamodel/paymentdocs/PaymentReceipt.h"
#include "shared/datamodel/paymentdocs/RemittanceForm.h"

namespace Docoutput {

namespace {

template <typename TDocument> bool PrintedWithParent(const TDocument* document)
{
    // The null check comes first because the other conditions read the document; a single missing
    // data flag is enough to leave it out.
    return document != nullptr && document->IsNotDeleted() && document->template Header<"print_with_parent">().GetValue() &&
           document->GetMissingDataFlags() == 0;
}

template <typename TDocument, typename TScript>
void AddPrintout(std::vector<std::vector<std::string>>& printouts, TScript& script, const TDocument& document)
{
    // The document is set before Make, which fills the markup from it. When the markup stays empty
    // no entry is added, so an index in the result need not match one in the selected documents.
    script.SetDocument(document);
    std::vector<std::string> markup;
    script.Make(markup);
    if (!markup.empty()) {
        printouts.push_back(std::move(markup));
    }
}

} // namespace

std::vector<const Gxdataspace::TPaymentReceipt*> SlipsPrintedWithParent(const Gxdataspace::TBasicInvoice& invoice)
{
    std::vector<const Gxdataspace::TPaymentReceipt*> slips;
    const Gxdataspace::TPaymentReceiptsList* list = invoice.GetPaymentReceipts();
    if (list == nullptr) {
        return slips;
    }
    // One pass over the list for each kind groups the slips while keeping their order within a
    // kind: paid out A, received B, paid out C becomes B, A, C. Slips of any other type are
    // skipped.
    for (const std::uint32_t kind : {Gxdataspace::KindCashReceived, Gxdataspace::KindCashPaidOut}) {
        for (int index = 0; index < list->GetItemCount(); ++index) {
            const Gxdataspace::TPaymentReceipt* slip = list->GetItem(index);
            if (PrintedWithParent(slip) && slip->Header<"document_type">().GetValue() == kind) {
                slips.push_back(slip);
            }
        }
    }
    return slips;
}

std::vector<const Gxdataspace::TRemittanceForm*> TransfersPrintedWithParent(const Gxdataspace::TBasicInvoice& invoice)
{
    std::vector<const Gxdataspace::TRemittanceForm*> transfers;
    const Gxdataspace::TRemittanceFormsList* list = invoice.GetRemittanceForms();
    // A missing list is tested in the loop condition and gives an empty result.
    for (int index = 0; list != nullptr && index < list->GetItemCount(); ++index) {
        if (PrintedWithParent(list->GetItem(index))) {
            transfers.push_back(list->GetItem(index));
        }
    }
    return transfers;
}

std::vector<std::vector<std::string>> AttachedSlipsPrintouts(const Gxdataspace::TBasicInvoice& invoice,
                                                             const TSheetSizeSource& sheets, int guiLanguage,
                                                             const TDocumentTemplate& layout,
                                                             const TRemittancePlacement& transfers,
                                                             const TAttachedKinds& kinds)
{
    std::vector<std::vector<std::string>> printouts;
    for (const Gxdataspace::TPaymentReceipt* slip : SlipsPrintedWithParent(invoice)) {
        // SlipsPrintedWithParent returns just two kinds, so a slip that isn't cash received is
        // cash paid out.
        const bool incoming = slip->Header<"document_type">().GetValue() == Gxdataspace::KindCashReceived;
        if (!(incoming ? kinds.incoming : kinds.outgoing)) {
            continue;
        }
        TPaymentReceiptScript script(sheets, guiLanguage);
        script.SetTemplate(layout);
        AddPrintout(printouts, script, *slip);
    }
    // When transfers are switched off the loop runs over an empty vector, and the invoice's forms
    // are not read.
    for (const Gxdataspace::TRemittanceForm* transfer :
         kinds.transfers ? TransfersPrintedWithParent(invoice) : std::vector<const Gxdataspace::TRemittanceForm*>()) {
        TRemittanceFormScript script(sheets, guiLanguage);
        script.SetTemplate(layout);
        script.SetPlacement(transfers);
        AddPrintout(printouts, script, *transfer);
    }
    return printouts;
}

} // namespace Docoutput
