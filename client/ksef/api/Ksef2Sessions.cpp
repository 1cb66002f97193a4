/*
 * Fetches KSeF's public key certificates and carries an online session through its life: opening,
 * sending encrypted invoices, closing, and asking for an invoice's status and receipt. Opening
 * fills the session object with its key, IV and reference number; sending reads them from there,
 * so a session must be opened first. The calls made with a token check their input, freshen the
 * token, build the request, execute it and check the status before they read the reply. Results go
 * into the caller's params or the client's lists, failures leave as exceptions.
 */
#include "client/ksef/api/JsonBody.h"
#include "client/ksef/api/Ksef2Client.h"
#include "client/ksef/api/Ksef2Identifiers.h"
#include "client/ksef/api/PayloadCrypto.h"
#include "client/ksef/api/ReplyJson.h"
#include "shared/foundation/files/JsonRead.h"
#include "shared/foundation/text/StrConv.h"
#include "shared/restclient/RestRequest.h"

namespace Ksef2client {

using Restclient::TRestMethod;
using Restclient::TRestRequest;
using Velmocommons::JsonGetString;

namespace {

// The schema as the opening request names it. FormCodes is indexed by TKsef2FormCodeKind, so its
// rows must keep the order of that enum.
struct TFormCode
{
    const char* SystemCode;
    const char* SchemaVersion;
    const char* Value;
};

// By form code kind; FA_RR as the API lists it now.
constexpr TFormCode FormCodes[] = {
    {"FA (2)", "1-0E", "FA"},       {"FA (3)", "1-0E", "FA"},        {"PEF (3)", "2-1", "PEF"},
    {"PEF_KOR (3)", "2-1", "PEF"}, {"FA_RR (1)", "1-1E", "FA_RR"},
};

TFormCode FormCodeOf(int kind)
{
    // A kind outside the table gives three empty texts instead of an exception: 3 picks "PEF_KOR
    // (3)", while -1 and 5 give blanks.
    return kind >= 0 && static_cast<std::size_t>(kind) < std::size(FormCodes) ? FormCodes[kind] : TFormCode{"", "", ""};
}

} // namespace

bool TKsef2Client::LoadPublicKeyCertificates()
{
    // No bearer token is set and no authentication is asked for, so this call can also run before
    // a log-in.
    TRestRequest request;
    request.Resource = "security/public-key-certificates";
    ExecuteRequest(request);
    ExpectStatus(*this, request, 200, {400, 429});
    const TJsonValue reply = ParseReply(*this, request);
    PublicKeyCertificates.LoadFromJson(reply.get());
    return true;
}

bool TKsef2Client::OpenOnlineSession(TInteractiveSessionOpenParams& params)
{
    if (!IsAuthenticated()) {
        RaiseNotAuthenticated();
    }
    // The certificates stay with the client, so once the list is filled later sessions skip this
    // request.
    if (PublicKeyCertificates.GetCount() == 0) {
        LoadPublicKeyCertificates();
    }
    const TPublicKeyCertificate* certificate = PublicKeyCertificates.FindSymmetricKeyCertificate();
    if (certificate == nullptr) {
        throw Velmocommons::Exception(Ksef2Text("ErrorPublicCertNotFound"));
    }
    // The client's list holds the session and params only borrows the pointer; do not count on it
    // after CloseOnlineSession has removed the session.
    TInteractiveSession* session = InteractiveSessions.AddNew();
    params.Session = session;
    try {
        session->GenerateKeyMaterial();
    } catch (const ECryptoStepFailed& error) {
        // The exception carries the translated message, so the cryptography's own text has to be
        // stored before it is raised.
        LastCryptoError = error.what();
        RaiseCryptoFailure(Ksef2Text("ErrorEncryptSymmKey"));
    }
    const TFormCode formCode = FormCodeOf(params.FormCodeKind);
    std::string wrappedKey;
    try {
        // The session's key is encrypted with the RSA key of KSeF's certificate, so that only the
        // holder of the private key can read it. The certificate is held as Base64 and decoded to
        // DER first. An unreadable certificate and a failed encryption both end in the catch
        // below.
        wrappedKey = Base64Encode(RsaOaepEncrypt(session->Key(), Velmocommons::StrConv_Base64Decode(certificate->Certificate)));
    } catch (const ECryptoStepFailed& error) {
        LastCryptoError = error.what();
        RaiseCryptoFailure(Ksef2Text("ErrorLoadPublicCert"));
    }

    TJsonBody formCodeBody;
    formCodeBody.String("systemCode", formCode.SystemCode)
        .String("schemaVersion", formCode.SchemaVersion)
        .String("value", formCode.Value);
    TJsonBody encryption;
    // The IV goes out merely encoded: CBC does not need it secret, but KSeF needs it to decrypt
    // the first block.
    encryption.String("encryptedSymmetricKey", wrappedKey).String("initializationVector", Base64Encode(session->Iv()));
    TJsonBody body;
    body.Object("formCode", std::move(formCodeBody)).Object("encryption", std::move(encryption));

    // Must run before AccessToken is put into the request, since a refresh can replace the token.
    EnsureFreshAccessToken();
    TRestRequest request;
    request.Resource = "sessions/online";
    request.BearerToken = AccessToken;
    SetJsonBody(request, body);
    ExecuteRequest(request);
    ExpectStatus(*this, request, 201, {400, 401, 403, 429});
    const TJsonValue reply = ParseReply(*this, request);
    // Later calls put this number into their paths; SendSessionInvoice refuses the session as long
    // as it is not well formed.
    session->ReferenceNumber = JsonGetString(reply.get(), "referenceNumber");
    session->ValidUntil = JsonDateOf(reply.get(), "validUntil");
    return true;
}

bool TKsef2Client::SendSessionInvoice(TInteractiveSessionInvoicesParams& params)
{
    if (!IsAuthenticated()) {
        RaiseNotAuthenticated();
    }
    // A null session becomes an empty text, which is no reference number, so the call throws here
    // before the pointer is dereferenced below.
    RequireReferenceNumber(params.Session != nullptr ? params.Session->ReferenceNumber : std::string());
    TEncryptedInvoice encrypted;
    try {
        // Every invoice of a session uses the same key and IV, because KSeF receives them once,
        // when the session is opened.
        encrypted = EncryptInvoice(params.Invoice, params.Session->Key(), params.Session->Iv());
    } catch (const ECryptoStepFailed& error) {
        LastCryptoError = error.what();
        RaiseCryptoFailure(Ksef2Text("ErrorEncryptInvoice"));
    }
    TJsonBody body;
    body.String("invoiceHash", encrypted.InvoiceHash)
        .Number("invoiceSize", static_cast<std::int64_t>(encrypted.InvoiceSize))
        .String("encryptedInvoiceHash", encrypted.EncryptedHash)
        .Number("encryptedInvoiceSize", static_cast<std::int64_t>(encrypted.EncryptedSize))
        .String("encryptedInvoiceContent", encrypted.EncryptedContent);
    const std::string correctedHash = TrimmedControls(params.HashOfCorrectedInvoice);
    body.Bool("offlineMode", params.OfflineMode);
    // The corrected invoice's hash is sent in offline mode only; otherwise it is dropped even when
    // the caller set it. A text that is blank after trimming leaves the field out.
    if (params.OfflineMode && !correctedHash.empty()) {
        body.String("hashOfCorrectedInvoice", correctedHash);
    }

    EnsureFreshAccessToken();
    TRestRequest request;
    request.Resource = "sessions/online/" + params.Session->ReferenceNumber + "/invoices";
    request.BearerToken = AccessToken;
    SetJsonBody(request, body);
    ExecuteRequest(request);
    ExpectStatus(*this, request, 202, {400, 401, 403, 429});
    const TJsonValue reply = ParseReply(*this, request);
    // Both outputs are written after the status check, so a refused invoice leaves the caller's
    // earlier values alone.
    params.ReferenceNumber = JsonGetString(reply.get(), "referenceNumber");
    params.InvoiceHash = encrypted.InvoiceHash;
    return true;
}

bool TKsef2Client::CloseOnlineSession(const TInteractiveSessionCloseParams& params)
{
    if (!IsAuthenticated()) {
        RaiseNotAuthenticated();
    }
    RequireReferenceNumber(params.ReferenceNumber);
    EnsureFreshAccessToken();
    TRestRequest request;
    request.Resource = "sessions/online/" + params.ReferenceNumber + "/close";
    // This call has no body, so the method is named explicitly.
    request.Method = TRestMethod::Post;
    request.BearerToken = AccessToken;
    ExecuteRequest(request);
    ExpectStatus(*this, request, 204, {400, 401, 403, 429});
    // The entry goes only after KSeF has confirmed with 204, so a failed close can be tried again.
    // A session missing from the list can still be closed by its number; there is then nothing to
    // remove.
    if (TInteractiveSession* session = InteractiveSessions.FindByReferenceNumber(params.ReferenceNumber)) {
        InteractiveSessions.Remove(session);
    }
    return true;
}

bool TKsef2Client::GetSessionInvoiceStatus(TSessionInvoiceStatusParams& params)
{
    RequireReferenceNumber(params.SessionReferenceNumber);
    RequireReferenceNumber(params.InvoiceReferenceNumber);
    EnsureFreshAccessToken();
    TRestRequest request;
    request.Resource = "sessions/" + params.SessionReferenceNumber + "/invoices/" + params.InvoiceReferenceNumber;
    request.BearerToken = AccessToken;
    ExecuteRequest(request);
    ExpectStatus(*this, request, 200, {400, 401, 403, 429});
    const TJsonValue reply = ParseReply(*this, request);
    params.InvoicingDate = JsonDateOf(reply.get(), "invoicingDate");
    params.InvoiceNumber = JsonGetString(reply.get(), "invoiceNumber");
    params.KsefNumber = JsonGetString(reply.get(), "ksefNumber");
    // json_object_get lends its result, so status and details are valid only while reply lives.
    const json_t* status = json_is_object(reply.get()) ? json_object_get(reply.get(), "status") : nullptr;
    if (!json_is_object(status)) {
        RaiseMisformattedJson({});
    }
    params.StatusCode = static_cast<int>(Velmocommons::JsonGetInteger(status, "code"));
    params.StatusDescription = JsonGetString(status, "description");
    const json_t* details = json_object_get(status, "details");
    // An empty array empties the text, unlike a missing one. The details "A" and "B" give
    // "A\r\nB\r\n".
    if (json_is_array(details)) {
        params.StatusDetails.clear();
        for (std::size_t i = 0; i < json_array_size(details); ++i) {
            params.StatusDetails += Velmocommons::JsonGetArrayString(details, i) + "\r\n";
        }
    }
    return true;
}

bool TKsef2Client::GetSessionInvoiceUpo(TSessionInvoiceUpoParams& params)
{
    RequireReferenceNumber(params.SessionReferenceNumber);
    RequireKsefNumber(params.KsefNumber);
    EnsureFreshAccessToken();
    TRestRequest request;
    request.Resource = "sessions/" + params.SessionReferenceNumber + "/invoices/ksef/" + params.KsefNumber + "/upo";
    request.BearerToken = AccessToken;
    ExecuteRequest(request);
    ExpectStatus(*this, request, 200, {400, 401, 403, 429});
    // The receipt is taken byte for byte, without ParseReply, so that its hash still fits. The
    // header's hash is handed over as it came, not compared here.
    params.Upo = request.Response.ContentAsBytes();
    params.Hash = request.Response.HeaderValue("x-ms-meta-hash");
    return true;
}

} // namespace Ksef2client
