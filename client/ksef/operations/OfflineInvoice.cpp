/*
 * Turns an invoice into an offline KSeF invoice without sending it. The XML is generated, the user
 * picks environment and context, a link naming the offline certificate is signed with its key, and
 * the results go into the invoice's columns, which are then stored. The steps that can fail or be
 * declined stand before the first column is set here, so that a false result leaves no half-made
 * offline invoice. SignedLink shows its own errors, and its caller only has to stop.
 */
#include "client/ksef/api/Ksef2Client.h"
#include "client/ksef/api/PayloadCrypto.h"
#include "client/ksef/api/ReplyJson.h"
#include "client/ksef/api/SigningCredentials.h"
#include "client/ksef/operations/InvoiceXmlSteps.h"
#include "client/ksef/operations/KsefInvoiceColumns.h"
#include "client/ksef/operations/KsefInvoiceOperations.h"
#include "client/ksef/operations/KsefInvoiceStore.h"
#include "client/ksef/operations/KsefOperationContext.h"
#include "client/ksef/operations/KsefOperationPrompts.h"
#include "client/ksef/operations/KsefStates.h"
#include "client/ksef/operations/KsefTexts.h"
#include "client/ksef/operations/OfflineSignature.h"
#include "client/ksef/operations/ServerKsefConfig.h"
#include "shared/companysettings/MySettings.h"
#include "shared/datamodel/documents/BasicInvoice.h"
#include "shared/foundation/text/StrConv.h"

#include <optional>

namespace Ksef2operations {

using Ksef2client::ECryptoStepFailed;
using Ksef2client::Ksef2Text;
using Ksef2client::TKsef2Mode;
using Ksef2client::TrimmedControls;

namespace {

// Compares with ASCII ranges and not with a locale's classes, so separators, spaces and the bytes
// of non-ASCII letters drop out: "PL 12-34" becomes "PL1234".
std::string AsciiLettersAndDigits(const std::string& text)
{
    std::string kept;
    for (const char c : text) {
        if ((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) {
            kept += c;
        }
    }
    return kept;
}

std::string WithoutScheme(const std::string& address)
{
    const std::size_t scheme = address.find("://");
    return scheme == std::string::npos ? address : address.substr(scheme + 3);
}

// What signing adds to the invoice: the serial in hex, which is also a part of the signed link,
// and the signature in Base64.
struct TOfflineResult
{
    std::string Serial;
    std::string Signature;
};

// The signed certificate link, or none after the user was told why.
std::optional<TOfflineResult> SignedLink(TKsefOperationContext& context, const std::string& certificateText,
                                         std::string keyText, const std::string& linkHost,
                                         const TKsefOfflineChoice& choice, const std::string& sellerNip,
                                         const std::string& invoiceHash)
{
    TKsefOperationPrompts& prompts = context.Prompts;
    Ksef2client::TCertificate certificate;
    try {
        certificate = Ksef2client::LoadCertificate(Velmocommons::StrConv_Base64Decode(certificateText));
    } catch (const ECryptoStepFailed& error) {
        // The key text is this function's own copy, so it is overwritten on this early exit too;
        // the normal path does so once the key is decoded.
        Ksef2client::Wipe(keyText);
        prompts.ShowCryptoError(Ksef2Text("ErrorLoadCertBin"), error.what());
        return std::nullopt;
    }
    TOfflineResult result;
    // Needed before the link, which contains it. The same string is returned, so the stored serial
    // matches the signed one.
    result.Serial = CertificateSerialHex(certificate.get());
    const std::string link = CertificateLinkText(linkHost, choice.ContextType, choice.ContextIdentifier,
                                                 sellerNip, result.Serial, invoiceHash);
    std::string keyBytes = Velmocommons::StrConv_Base64Decode(keyText);
    Ksef2client::Wipe(keyText);
    Ksef2client::TPrivateKey key;
    try {
        // The password prompt goes in as a callback, which leaves it to the loader whether and
        // when the user is asked.
        key = Ksef2client::LoadPrivateKeyAskingPassword(
            keyBytes, [&prompts](std::string& password) { return prompts.AskPrivateKeyPassword(password); });
    } catch (const ECryptoStepFailed& error) {
        prompts.ShowCryptoError(Ksef2Text("ErrorLoadPrivKeyBin"), error.what());
        return std::nullopt;
    }
    // No key and no exception ends the operation without a further message here.
    if (!key) {
        return std::nullopt;
    }
    // The link names the certificate, so a signature by some other key could not be verified with
    // it.
    if (!Ksef2client::KeyMatchesCertificate(certificate.get(), key.get())) {
        prompts.ShowCryptoError(Ksef2Text("ErrorSetPrivKey"), Ksef2client::TakeOpenSslErrors());
        return std::nullopt;
    }
    // Tested before signing to show this plain message; SignLinkText would raise an exception for
    // the same key.
    if (KeyTypeName(key.get()).empty()) {
        prompts.Error("Unsupported private key type.");
        return std::nullopt;
    }
    try {
        result.Signature = Velmocommons::StrConv_Base64Encode(SignLinkText(link, key.get()));
    } catch (const ECryptoStepFailed& error) {
        prompts.ShowCryptoError(Ksef2Text("ErrorSignLink"), error.what());
        return std::nullopt;
    }
    return result;
}

} // namespace

bool MakeKsef2OfflineInvoice(TKsefOperationContext& context, Gxdataspace::TBasicInvoice& invoice)
{
    const std::optional<std::string> xml = GeneratedXmlLetThrough(context, invoice, false);
    if (!xml) {
        return false;
    }
    TServerSideKsefConfig config;
    context.ServerConfig.Load(config);
    TKsefOfflineChoice choice;
    // Production alone presets production. Any other code, also the 0 of a configuration without a
    // mode, presets demo.
    choice.Mode = KsefModeOf(config.mode) == Protocol::TKsefMode::Production
                      ? static_cast<int>(TKsef2Mode::Production)
                      : static_cast<int>(TKsef2Mode::Demo);
    choice.ContextIdentifier = AsciiLettersAndDigits(context.Settings.GetKsefDefaultContextId());
    if (!context.Prompts.ChooseOffline(choice)) {
        return false;
    }
    choice.ContextIdentifier = TrimmedControls(choice.ContextIdentifier);
    const bool production = choice.Mode == static_cast<int>(TKsef2Mode::Production);
    // The pair follows the environment chosen in the dialog, which may differ from the configured
    // one that was only its preset.
    const std::string certificate = TrimmedControls(production ? config.offlinecert : config.demoofflinecert);
    std::string key = TrimmedControls(production ? config.offlinekey : config.demoofflinekey);
    if (certificate.empty() || key.empty()) {
        context.Prompts.Error(KsefCommonsText("ErrorServerKsefConfigIncomplete"));
        return false;
    }
    // An offline invoice is in legal circulation once made: nothing undoes it.
    if (!context.Prompts.ConfirmOfflineIssue(production)) {
        return false;
    }
    // Taken over the same bytes that are kept below in ksef_offline_content, so that the document
    // sent later still has this hash.
    const std::string invoiceHash = Ksef2client::Sha256Base64(*xml);
    const std::string sellerNip = SellerNipOf(invoice);
    const std::string host =
        WithoutScheme(production ? context.QrEndpoints.production : context.QrEndpoints.demo);
    // The key is moved and not copied, leaving SignedLink to overwrite it.
    const std::optional<TOfflineResult> signedLink =
        SignedLink(context, certificate, std::move(key), host, choice, sellerNip, invoiceHash);
    if (!signedLink) {
        return false;
    }
    const Velmocommons::TDateTime now = context.Client->Timing.NowUtc();
    invoice.SetKsefMode(production ? Protocol::TKsefMode::Production : Protocol::TKsefMode::Demo);
    invoice.SetKsefStatus(Protocol::TKsefStatus::Offline);
    invoice.InvoiceData<"ksef_status_creation_time">().SetValue(now);
    invoice.InvoiceData<"ksef_status_update_time">().SetValue(now);
    invoice.InvoiceData<"ksef_offline">().SetValue(true);
    // Kept apart from ksef_invoice_hash, which a later send replaces; a technical correction still
    // names the original by this one.
    invoice.InvoiceData<"ksef_offline_original_hash">().SetValue(invoiceHash);
    invoice.InvoiceData<"ksef_seller_nip">().SetValue(sellerNip);
    invoice.InvoiceData<"ksef_date_of_issue">().SetValue(invoice.Header<"date_of_issue">().GetValue());
    // The dialog counts context types from 0 and the column from 1, so NIP goes from 0 to 1 and
    // the internal identifier from 2 to 3.
    invoice.InvoiceData<"ksef_context_type">().SetValue(static_cast<std::uint32_t>(choice.ContextType + 1));
    invoice.InvoiceData<"ksef_context_id">().SetValue(choice.ContextIdentifier);
    invoice.InvoiceData<"ksef_offline_content">().SetValue(Velmocommons::StrConv_Base64Encode(*xml));
    invoice.InvoiceData<"ksef_offline_link2_sign">().SetValue(signedLink->Signature);
    invoice.InvoiceData<"ksef_invoice_hash">().SetValue(invoiceHash);
    invoice.InvoiceData<"ksef_cert2_serial_no">().SetValue(signedLink->Serial);
    StoreKsefColumns(context.Store, context.Prompts, invoice, OfflineColumns());
    context.Prompts.Notify(KsefCommonsText("OfflineInvoiceCreated"));
    return true;
}

} // namespace Ksef2operations
