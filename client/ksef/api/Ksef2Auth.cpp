/*
 * Obtains, renews, restores and revokes the KSeF tokens the client works with. A new login runs in
 * a fixed order: fetch a challenge, sign it with the certificate's key and send it, poll until the
 * login is settled, then redeem the temporary authentication token for an access and a refresh
 * token. Each step takes what the step before it returned, and CreateNewAuth chains them. The
 * resulting tokens are kept in the client, where the later calls, AuthTokenRefresh included, find
 * them.
 */
#include "client/ksef/api/AuthTokenRequest.h"
#include "client/ksef/api/Ksef2Client.h"
#include "client/ksef/api/Ksef2Exceptions.h"
#include "client/ksef/api/Ksef2Identifiers.h"
#include "client/ksef/api/PayloadCrypto.h"
#include "client/ksef/api/ReplyJson.h"
#include "client/ksef/api/SigningCredentials.h"
#include "client/ksef/api/XadesSigner.h"
#include "shared/foundation/files/JsonRead.h"
#include "shared/foundation/text/StrConv.h"
#include "shared/restclient/RestRequest.h"

namespace Ksef2client {

using Restclient::TRestMethod;
using Restclient::TRestRequest;
using Velmocommons::JsonGetString;

namespace {

// A date that cannot be read becomes 0, which EnsureFreshAccessToken treats as already expired, so
// the token is renewed before it is relied on.
Velmocommons::TDateTime ValidUntilOf(const json_t* token)
{
    return JsonDateOf(token, "validUntil");
}

// The POST without a body that the token calls make.
void PrepareBodylessPost(TRestRequest& request, std::string resource, std::string token)
{
    request.Resource = std::move(resource);
    request.Method = TRestMethod::Post;
    request.BearerToken = std::move(token);
}

} // namespace

// The client's own members are written only after all four steps have succeeded; a false or an
// exception on the way leaves the earlier state of tokens and context in place. False means a step
// ended without an error of its own, for example a cancelled key password or an expired wait.
bool TKsef2Client::CreateNewAuth(const TCreateNewAuthParams& params)
{
    if (IsAuthenticated()) {
        throw Velmocommons::Exception("Cannot create a new KSeF authentication when one already exists.");
    }
    TAuthChallengeParams challenge;
    if (!AuthChallenge(challenge)) {
        return false;
    }
    TAuthXadesParams xades;
    xades.CertificateFile = params.CertificateFile;
    xades.PrivateKeyFile = params.PrivateKeyFile;
    xades.CertificateBase64 = params.CertificateBase64;
    xades.PrivateKeyBase64 = params.PrivateKeyBase64;
    xades.Challenge = challenge.Challenge;
    xades.ContextType = params.ContextType;
    xades.NipIdentifier = params.NipIdentifier;
    xades.NipVatUeIdentifier = params.NipVatUeIdentifier;
    xades.InternalIdIdentifier = params.InternalIdIdentifier;
    if (!AuthXades(xades)) {
        return false;
    }
    // Six tries with 5000 ms after each give the login about 30 seconds before AuthStatus turns to
    // OnAuthStatusWaitExpired.
    TAuthStatusParams status;
    status.AuthenticationToken = xades.AuthenticationToken;
    status.ReferenceNumber = xades.ReferenceNumber;
    status.Wait = true;
    status.IntervalMs = 5000;
    status.Tries = 6;
    if (!AuthStatus(status)) {
        return false;
    }
    TAuthTokenRedeemParams redeem;
    redeem.AuthenticationToken = xades.AuthenticationToken;
    if (!AuthTokenRedeem(redeem)) {
        return false;
    }
    // OnTokensChanged is not called here: it reports renewals of tokens, and a caller that stores
    // them after a login must read them from the client itself.
    AccessToken = redeem.AccessToken;
    RefreshToken = redeem.RefreshToken;
    AccessTokenValidUntil = redeem.AccessTokenValidUntil;
    RefreshTokenValidUntil = redeem.RefreshTokenValidUntil;
    ContextType = params.ContextType;
    // The identifier is worked out for context types 0 to 2 only; with another type
    // ContextIdentifier keeps its previous value.
    if (params.ContextType >= 0 && params.ContextType <= 2) {
        ContextIdentifier = ContextIdentifierOf(
            {params.ContextType, params.NipIdentifier, params.NipVatUeIdentifier, params.InternalIdIdentifier});
    }
    return true;
}

// Sent without a bearer token, as there is none yet. The challenge returned here has to go into
// the document AuthXades signs.
bool TKsef2Client::AuthChallenge(TAuthChallengeParams& params)
{
    TRestRequest request;
    PrepareBodylessPost(request, "auth/challenge", {});
    ExecuteRequest(request);
    ExpectStatus(*this, request, 200, {400, 429});
    const TJsonValue reply = ParseReply(*this, request);
    params.Challenge = JsonGetString(reply.get(), "challenge");
    params.Timestamp = JsonGetString(reply.get(), "timestamp");
    params.TimestampMs = Velmocommons::JsonGetInteger(reply.get(), "timestampMs");
    return true;
}

// Everything local comes first: building the XML, loading the certificate and key, checking that
// they belong together and signing. A failure in any of these therefore sends nothing. Base64 text
// takes precedence over a file, for the certificate and the key separately, so one may come from
// text and the other from disk.
bool TKsef2Client::AuthXades(TAuthXadesParams& params)
{
    const std::string unsignedXml = AuthTokenRequestXml(
        params.Challenge,
        {params.ContextType, params.NipIdentifier, params.NipVatUeIdentifier, params.InternalIdIdentifier});

    const std::string certificateBase64 = TrimmedControls(params.CertificateBase64);
    TCertificate certificate;
    try {
        certificate = LoadCertificate(!certificateBase64.empty()
                                          ? Velmocommons::StrConv_Base64Decode(certificateBase64)
                                          : ReadCredentialFile(params.CertificateFile));
    } catch (const ECryptoStepFailed& error) {
        // The technical reason stays in LastCryptoError, while the exception carries the
        // translated text, which names the file when the certificate was read from one.
        LastCryptoError = error.what();
        RaiseCryptoFailure(!certificateBase64.empty() ? Ksef2Text("ErrorLoadCertBin")
                                                      : Ksef2Text("ErrorLoadCert", params.CertificateFile));
    }

    std::string keyBase64 = TrimmedControls(params.PrivateKeyBase64);
    // Noted before the key text is wiped, because the choice of error message further down still
    // depends on it.
    const bool keyFromBase64 = !keyBase64.empty();
    // Returns false only when the handler asks to cancel. With no handler set, the password stays
    // as it was passed in and the answer is true.
    const TKeyPasswordRequest askPassword = [this](std::string& password) {
        bool cancel = false;
        if (OnPrivateKeyPasswordRequest) {
            OnPrivateKeyPasswordRequest(*this, password, cancel);
        }
        return !cancel;
    };
    TPrivateKey key;
    try {
        std::string keyBytes = keyFromBase64 ? Velmocommons::StrConv_Base64Decode(keyBase64)
                                             : ReadCredentialFile(params.PrivateKeyFile);
        // Wiped as soon as it is decoded, to shorten the time the key text stays in memory. The
        // handler below wipes it again because decoding may throw before this line is reached.
        Wipe(keyBase64);
        key = LoadPrivateKeyAskingPassword(keyBytes, askPassword);
    } catch (const ECryptoStepFailed& error) {
        Wipe(keyBase64);
        LastCryptoError = error.what();
        RaiseCryptoFailure(keyFromBase64 ? Ksef2Text("ErrorLoadPrivKeyBin")
                                         : Ksef2Text("ErrorLoadPrivKey", params.PrivateKeyFile));
    }
    // An empty key without an exception is no error: the method returns false and CreateNewAuth
    // passes that on.
    if (!key) {
        return false;
    }
    // Tested before signing, so that a mixed-up pair of files gets its own message here rather
    // than a rejection from the server.
    if (!KeyMatchesCertificate(certificate.get(), key.get())) {
        LastCryptoError = "The private key does not belong to the certificate.";
        RaiseCryptoFailure(Ksef2Text("ErrorSetPrivKey"));
    }
    try {
        // The signing time comes from Timing.NowUtc, so a replaced clock governs it too.
        params.SignedRequest = SignXades(unsignedXml, certificate.get(), key.get(), Timing.NowUtc());
    } catch (const ECryptoStepFailed& error) {
        LastCryptoError = error.what();
        RaiseCryptoFailure(Ksef2Text("ErrorCreateAuthXades"));
    }

    TRestRequest request;
    request.Resource = "auth/xades-signature";
    request.Method = TRestMethod::Post;
    request.Bodies.AddText(params.SignedRequest);
    request.ContentType = "application/xml";
    request.CharSet = "UTF-8";
    ExecuteRequest(request);
    // 202 means the request was accepted for processing, not that the login succeeded; AuthStatus
    // finds that out with the reference number and token read below.
    ExpectStatus(*this, request, 202, {400, 429});
    const TJsonValue reply = ParseReply(*this, request);
    params.ReferenceNumber = JsonGetString(reply.get(), "referenceNumber");
    // ParseReply accepts any JSON value, even a bare number, hence the test for an object before a
    // member is looked up.
    const json_t* token = json_is_object(reply.get()) ? json_object_get(reply.get(), "authenticationToken") : nullptr;
    params.AuthenticationToken = JsonGetString(token, "token");
    return true;
}

// Polls until the login is settled. Code 200 returns true, 100 means still in progress and counts
// as a try, and any other code throws EKsef2AuthFailed. These codes stand inside the JSON reply
// and are separate from the HTTP status, which must be 200 for the reply to be read at all.
bool TKsef2Client::AuthStatus(const TAuthStatusParams& params)
{
    RequireReferenceNumber(params.ReferenceNumber);
    while (true) {
        const int tries = params.Wait ? params.Tries : 1;
        for (int attempt = 0; attempt < tries;) {
            TRestRequest request;
            request.Resource = "auth/" + params.ReferenceNumber;
            request.BearerToken = params.AuthenticationToken;
            ExecuteRequest(request);
            ExpectStatus(*this, request, 200, {400, 401, 429});
            const TJsonValue reply = ParseReply(*this, request);
            const json_t* status = json_is_object(reply.get()) ? json_object_get(reply.get(), "status") : nullptr;
            if (!json_is_object(status)) {
                RaiseMisformattedJson({});
            }
            const auto code = Velmocommons::JsonGetInteger(status, "code");
            if (code == 200) {
                return true;
            }
            if (code != 100) {
                // With description "Rejected", code 450 and details "a" and "b" the message reads
                // "Rejected (450). a. b."; without a details array the loop adds nothing.
                std::string message =
                    JsonGetString(status, "description") + " (" + std::to_string(code) + ").";
                const json_t* details = json_object_get(status, "details");
                for (std::size_t i = 0; i < json_array_size(details); ++i) {
                    message += " " + Velmocommons::JsonGetArrayString(details, i) + ".";
                }
                throw EKsef2AuthFailed(message);
            }
            ++attempt;
            // The pause follows the last try as well, so the handler below is asked only after the
            // full waiting time.
            if (params.Wait) {
                Sleep(params.IntervalMs);
            }
        }
        // Without a handler the wait ends here with false. A handler that leaves stop at false
        // starts another full round of tries.
        if (!OnAuthStatusWaitExpired) {
            return false;
        }
        bool stop = false;
        OnAuthStatusWaitExpired(*this, stop);
        if (stop) {
            return false;
        }
    }
}

// The bearer here is the temporary authentication token from AuthXades, not the client's access
// token. The result goes into params alone; CreateNewAuth copies it into the client.
bool TKsef2Client::AuthTokenRedeem(TAuthTokenRedeemParams& params)
{
    TRestRequest request;
    PrepareBodylessPost(request, "auth/token/redeem", params.AuthenticationToken);
    ExecuteRequest(request);
    ExpectStatus(*this, request, 200, {400, 429});
    const TJsonValue reply = ParseReply(*this, request);
    const json_t* access = json_is_object(reply.get()) ? json_object_get(reply.get(), "accessToken") : nullptr;
    const json_t* refresh = json_is_object(reply.get()) ? json_object_get(reply.get(), "refreshToken") : nullptr;
    // Both tokens are required before params is touched, so a reply with only one of them leaves
    // it unchanged.
    if (access == nullptr || refresh == nullptr) {
        RaiseMisformattedJson({});
    }
    params.AccessToken = JsonGetString(access, "token");
    params.RefreshToken = JsonGetString(refresh, "token");
    params.AccessTokenValidUntil = ValidUntilOf(access);
    params.RefreshTokenValidUntil = ValidUntilOf(refresh);
    return true;
}

// Replaces the access token and its expiry and keeps the refresh token. It does not call
// OnTokensChanged; ExecuteRequest and EnsureFreshAccessToken do so after it returns, and a direct
// caller has to see to it itself.
bool TKsef2Client::AuthTokenRefresh()
{
    if (!IsAuthenticated()) {
        RaiseNotAuthenticated();
    }
    TRestRequest request;
    // The refresh token goes out as bearer, which lets ExecuteRequest tell this call from one made
    // with the access token when a 401 comes back.
    PrepareBodylessPost(request, "auth/token/refresh", RefreshToken);
    ExecuteRequest(request);
    ExpectStatus(*this, request, 200, {400, 401, 429});
    const TJsonValue reply = ParseReply(*this, request);
    const json_t* access = json_is_object(reply.get()) ? json_object_get(reply.get(), "accessToken") : nullptr;
    if (access == nullptr) {
        RaiseMisformattedJson({});
    }
    AccessToken = JsonGetString(access, "token");
    AccessTokenValidUntil = ValidUntilOf(access);
    return true;
}

// Takes over saved tokens without contacting KSeF, so whether they are still accepted shows only
// at a later request.
bool TKsef2Client::RestoreAuth(const TAuthDataParams& params)
{
    if (IsAuthenticated()) {
        throw Velmocommons::Exception("Cannot restore KSeF authentication when one already exists.");
    }
    AccessToken = params.AccessToken;
    RefreshToken = params.RefreshToken;
    AccessTokenValidUntil = params.AccessTokenValidUntil;
    RefreshTokenValidUntil = params.RefreshTokenValidUntil;
    // Written directly rather than through SetMode, which refuses a different mode once the client
    // is authenticated.
    Mode = params.Mode;
    ContextType = params.ContextType;
    ContextIdentifier = params.ContextIdentifier;
    return true;
}

// Ends the session on the server, which confirms with an empty 204 reply, so no JSON is parsed.
// The tokens held in the client are not cleared by this method.
bool TKsef2Client::RevokeCurrentAuthSession()
{
    if (!IsAuthenticated()) {
        RaiseNotAuthenticated();
    }
    TRestRequest request;
    request.Resource = "auth/sessions/current";
    request.Method = TRestMethod::Delete;
    request.BearerToken = RefreshToken;
    ExecuteRequest(request);
    ExpectStatus(*this, request, 204, {400, 401, 429});
    return true;
}

} // namespace Ksef2client
