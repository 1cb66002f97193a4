/*
 * Sends one invoice to KSeF in an online session, then offers to check its status and, once it is
 * accepted, to fetch its UPO. The bytes to send are settled first, then the connection and the
 * user's confirmation; the columns change only after the session call has succeeded. KSeF and
 * encryption errors are shown where the session is run, while transport failures pass to the entry
 * function, which may add a hint about issuing offline.
 */
#include "client/ksef/api/Ksef2Client.h"
#include "client/ksef/api/Ksef2Exceptions.h"
#include "client/ksef/api/ReplyJson.h"
#include "client/ksef/operations/InvoiceXmlSteps.h"
#include "client/ksef/operations/KsefAuthorisation.h"
#include "client/ksef/operations/KsefDocumentSource.h"
#include "client/ksef/operations/KsefInvoiceColumns.h"
#include "client/ksef/operations/KsefInvoiceOperations.h"
#include "client/ksef/operations/KsefInvoiceStore.h"
#include "client/ksef/operations/KsefOperationContext.h"
#include "client/ksef/operations/KsefOperationPrompts.h"
#include "client/ksef/operations/KsefStates.h"
#include "client/ksef/operations/KsefTexts.h"
#include "shared/datamodel/corrections/CrtInvoice.h"
#include "shared/datamodel/documents/BasicInvoice.h"
#include "shared/datamodel/parties/Customer.h"
#include "shared/datamodel/rrinvoices/RRInvoice.h"
#include "shared/foundation/text/StrConv.h"
#include "shared/restclient/RestErrors.h"

#include <optional>

namespace Ksef2operations {

using Ksef2client::TKsef2Mode;

namespace {

// The exact bytes to send: those kept at the offline operation, or a document generated now.
std::optional<std::string> InvoiceXmlToSend(TKsefOperationContext& context,
                                            const Gxdataspace::TBasicInvoice& invoice)
{
    // The hash and the signed link of an offline invoice were made from these bytes, so they are
    // sent as kept; a document generated anew could differ.
    if (invoice.KsefStatus() == Protocol::TKsefStatus::Offline) {
        return Velmocommons::StrConv_Base64Decode(invoice.InvoiceData<"ksef_offline_content">().GetValue());
    }
    return GeneratedXmlLetThrough(context, invoice, true);
}

// Each environment has its own question. A mode that is neither production nor demo refuses the
// send without asking.
bool ConfirmByMode(TKsefOperationContext& context)
{
    switch (context.Client->Mode) {
    case static_cast<int>(TKsef2Mode::Production):
        return context.Prompts.ConfirmProductionSend();
    case static_cast<int>(TKsef2Mode::Demo):
        return context.Prompts.ConfirmDemoSend();
    default:
        return false;
    }
}

// Runs after the send, because the reference number and the hash are read from its parameters. It
// changes only the invoice object; the caller stores the columns.
void RecordSent(TKsefOperationContext& context, Gxdataspace::TBasicInvoice& invoice, const std::string& xml,
                const std::string& sessionReference,
                const Ksef2client::TInteractiveSessionInvoicesParams& sent)
{
    const Ksef2client::TKsef2Client& client = *context.Client;
    const Velmocommons::TDateTime now = client.Timing.NowUtc();
    invoice.InvoiceData<"ksef_session_ref_no">().SetValue(sessionReference);
    invoice.InvoiceData<"ksef_ref_no">().SetValue(sent.ReferenceNumber);
    invoice.InvoiceData<"ksef_invoice_hash">().SetValue(sent.InvoiceHash);
    invoice.SetKsefStatus(Protocol::TKsefStatus::SentOnline);
    invoice.InvoiceData<"ksef_status_creation_time">().SetValue(now);
    invoice.InvoiceData<"ksef_status_update_time">().SetValue(now);
    // ConfirmByMode has let only the two modes through, so what is not demo is production here.
    invoice.SetKsefMode(client.Mode == static_cast<int>(TKsef2Mode::Demo) ? Protocol::TKsefMode::Demo
                                                                          : Protocol::TKsefMode::Production);
    invoice.InvoiceData<"ksef_context_id">().SetValue(client.ContextIdentifier);
    // The client counts context types from 0 and the column from 1: NIP-VAT-UE goes from 1 to 2.
    invoice.InvoiceData<"ksef_context_type">().SetValue(static_cast<std::uint32_t>(client.ContextType + 1));
    // Content kept by the offline operation stays as it is; only a blank column receives the bytes
    // just sent.
    if (Ksef2client::TrimmedControls(invoice.InvoiceData<"ksef_offline_content">().GetValue()).empty()) {
        invoice.InvoiceData<"ksef_offline_content">().SetValue(Velmocommons::StrConv_Base64Encode(xml));
    }
    invoice.InvoiceData<"ksef_seller_nip">().SetValue(SellerNipOf(invoice));
    invoice.InvoiceData<"ksef_date_of_issue">().SetValue(invoice.Header<"date_of_issue">().GetValue());
}

} // namespace

// Picks the party that counts as the seller, then keeps the ASCII letters and digits of its NIP:
// "PL 12-34" gives "PL1234". Without such a party the result is empty.
std::string SellerNipOf(const Gxdataspace::TBasicInvoice& invoice)
{
    // A VAT RR invoice's seller is the farmer, whichever party issues it; of its correction, the
    // recipient.
    const auto* rr = dynamic_cast<const Gxdataspace::TRRInvoice*>(&invoice);
    const auto* correction = dynamic_cast<const Gxdataspace::TCrtInvoice*>(&invoice);
    const Gxdataspace::TCustomer* seller = rr != nullptr ? rr->GetSeller()
                                           : correction != nullptr && correction->IsRrCorrection()
                                               ? correction->GetRecipient()
                                               : invoice.GetIssuer();
    std::string nip;
    for (const char c : seller != nullptr ? seller->Prop<"nip">().GetValue() : std::string()) {
        if ((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) {
            nip += c;
        }
    }
    return nip;
}

namespace {

// The transport's failure, which names the server, and for an invoice not yet offline how to
// issue it so until KSeF is there again.
std::string UnreachableText(const Gxdataspace::TBasicInvoice& invoice, const std::string& failure)
{
    // Either sign is enough. RecordSent moves the status on to SentOnline but leaves the flag, so
    // an invoice made offline is still known as such after a send.
    const bool offline = invoice.InvoiceData<"ksef_offline">().GetValue() ||
                         invoice.KsefStatus() == Protocol::TKsefStatus::Offline;
    return offline ? failure : failure + "\n\n" + KsefCommonsText("OfflineIssueHint");
}

// Opens a session and sends the bytes; true once KSeF took them and the send's columns are stored.
bool SendInSession(TKsefOperationContext& context, Gxdataspace::TBasicInvoice& invoice,
                   const std::string& xml, bool technicalCorrection)
{
    // Connecting may restore a stored authorisation and so replace the client and its mode. The
    // confirmation reads that mode and must therefore come second.
    if (!EnsureKsef2Connection(context) || !ConfirmByMode(context)) {
        return false;
    }
    try {
        Ksef2client::TInteractiveSessionOpenParams open;
        open.FormCodeKind = static_cast<int>(KsefFormCodeOf(invoice));
        Ksef2client::TInteractiveSessionInvoicesParams send;
        send.Invoice = xml;
        send.OfflineMode = invoice.InvoiceData<"ksef_offline">().GetValue() ||
                           invoice.KsefStatus() == Protocol::TKsefStatus::Offline;
        const std::string originalHash =
            Ksef2client::TrimmedControls(invoice.InvoiceData<"ksef_offline_original_hash">().GetValue());
        // The original's hash is named only if all three hold: the invoice was made offline, this
        // send is a technical correction, and a hash was kept.
        if (send.OfflineMode && technicalCorrection && !originalHash.empty()) {
            send.HashOfCorrectedInvoice = originalHash;
        }
        // One call: a session opened under an authorisation KSeF then refused is not sent to again.
        const bool sent = RunKsef2Call(context, [&](Ksef2client::TKsef2Client& client) {
            // The lambda works on the client it is handed and fills the outer parameter objects,
            // from which the session and the reference number are read after the call.
            client.OpenOnlineSession(open);
            send.Session = open.Session;
            client.SendSessionInvoice(send);
        });
        // Nothing is recorded for a call that did not go through, so the invoice keeps its earlier
        // status.
        if (!sent) {
            return false;
        }
        RecordSent(context, invoice, xml, open.Session->ReferenceNumber, send);
        StoreKsefColumns(context.Store, context.Prompts, invoice, SendColumns());
    } catch (const Ksef2client::EKsef2Exception& error) {
        context.Prompts.ShowException(error.what(), *context.Client);
        return false;
    } catch (const Ksef2client::EKsef2CryptoFailure& error) {
        context.Prompts.ShowCryptoFailure(error.what(), *context.Client);
        return false;
    }
    return true;
}

} // namespace

bool SendKsef2InvoiceOnline(TKsefOperationContext& context, Gxdataspace::TBasicInvoice& invoice,
                            bool technicalCorrection)
{
    const std::optional<std::string> xml = InvoiceXmlToSend(context, invoice);
    if (!xml) {
        return false;
    }
    try {
        if (!SendInSession(context, invoice, *xml, technicalCorrection)) {
            return false;
        }
    } catch (const Restclient::ECallAborted&) {
        // Handlers are tried in order, so an aborted call is passed on here before the next one
        // could report it as an unreachable server.
        throw;
    } catch (const Restclient::ETransportError& failure) {
        context.Prompts.Error(UnreachableText(invoice, failure.what()));
        return false;
    }
    // The invoice is already sent and its columns are written, so declining the status check still
    // counts as success.
    if (!context.Prompts.Confirm(KsefCommonsText("KsefSentStatusPrompt"))) {
        return true;
    }
    // From here on false means that a follow-up step failed, not the send; the invoice stays
    // recorded as sent.
    if (!CheckKsef2InvoiceStatus(context, invoice)) {
        return false;
    }
    // The code is read after the check. Anything but 200, such as 400 for a rejected invoice, ends
    // here without the UPO question being asked.
    if (static_cast<int>(invoice.InvoiceData<"ksef_status_code">().GetValue()) != KsefCodeAccepted ||
        !context.Prompts.Confirm(KsefCommonsText("KsefAcceptedUpoPrompt"))) {
        return true;
    }
    if (!RetrieveKsef2InvoiceUpo(context, invoice)) {
        return false;
    }
    context.Prompts.Notify(KsefCommonsText("NotifyUpoRetrieved"));
    return true;
}

} // namespace Ksef2operations
