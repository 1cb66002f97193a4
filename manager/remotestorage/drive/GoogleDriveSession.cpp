/*
 * Renews the OAuth tokens, keeps the sign-in between runs and ends it. Token replies go through
 * AcceptTokenReply, which changes Tokens only when an access token came. After a refresh or a
 * sign-out, UpdateStoredSession brings the credential store in line with the tokens and the user's
 * choice. RestoreSession goes the other way: only the refresh token is stored, so it is loaded and
 * traded for a new access token.
 */
#include "manager/remotestorage/drive/DriveErrorReport.h"
#include "manager/remotestorage/drive/DriveJson.h"
#include "manager/remotestorage/drive/GoogleDriveStorageClient.h"
#include "shared/foundation/files/JsonRead.h"

#include <jansson.h>

#include <ctime>

// The tokens' life: refresh and sign-out.
namespace Remotefilestorage {

using Restclient::TRestMethod;
using Restclient::TRestRequest;

namespace {

// "expires_in" as a number or as its text; 0 when missing or unreadable.
std::int64_t ExpiresIn(const json_t* reply)
{
    const json_t* value = json_object_get(reply, "expires_in");
    if (json_is_integer(value)) {
        return json_integer_value(value);
    }
    if (json_is_string(value)) {
        try {
            // stoll throws when the text holds no number or one out of range; both cases end in
            // the 0 below.
            return std::stoll(json_string_value(value));
        } catch (const std::exception&) {
        }
    }
    return 0;
}

} // namespace

bool TGoogleDriveStorageClient::AcceptTokenReply(const std::string& content)
{
    const TJsonPtr reply = ParseJsonObject(content);
    const std::string accessToken = Velmocommons::JsonGetString(reply.get(), "access_token");
    // Tested before Tokens is touched, so a reply without an access token leaves the old tokens
    // whole.
    if (accessToken.empty()) {
        return false;
    }
    Tokens.AccessToken = accessToken;
    Tokens.TokenType = Velmocommons::JsonGetString(reply.get(), "token_type");
    const std::string refreshToken = Velmocommons::JsonGetString(reply.get(), "refresh_token");
    // A refresh reply may omit the refresh token; the one in use is then kept for the next
    // refresh.
    if (!refreshToken.empty()) {
        Tokens.RefreshToken = refreshToken;
    }
    const std::int64_t expiresIn = ExpiresIn(reply.get());
    // Turns a lifetime into a clock time in seconds: 3600 received at 1000000 gives 1003600. 0
    // stands for an unknown expiry.
    Tokens.ExpiresAt = expiresIn > 0 ? static_cast<std::int64_t>(std::time(nullptr)) + expiresIn : 0;
    return true;
}

// raiseOnError matters only for an HTTP status of 400 or more. An exception from Execute passes
// through with either value, and a reply without an access token gives false and no report.
bool TGoogleDriveStorageClient::RefreshAccessToken(bool raiseOnError)
{
    Restclient::TRestClient client;
    client.TrustedCertificatesFile = Endpoints.TrustedCertificatesFile;
    TRestRequest request;
    request.Client = &client;
    request.Method = TRestMethod::Post;
    request.Resource = Endpoints.TokenUrl;
    request.FormParams.Add("grant_type", "refresh_token");
    request.FormParams.Add("refresh_token", Tokens.RefreshToken);
    request.FormParams.Add("client_id", Tokens.ClientId);
    if (!Tokens.ClientSecret.empty()) {
        request.FormParams.Add("client_secret", Tokens.ClientSecret);
    }
    request.Execute();
    if (request.Response.StatusCode >= 400) {
        const std::filesystem::path report = WriteErrorReport(ErrorReportFolder, request);
        if (raiseOnError) {
            RaiseRequestError(request, report);
        }
        return false;
    }
    if (!AcceptTokenReply(request.Response.Content)) {
        return false;
    }
    // Runs once the tokens are in, because the reply may have brought a new refresh token to
    // store.
    UpdateStoredSession();
    return true;
}

bool TGoogleDriveStorageClient::Disconnect()
{
    if (!IsConnected()) {
        return false;
    }
    TOperationScope scope(*this, gdoSignOut);
    if (!scope.Owned()) {
        return false;
    }
    Restclient::TRestClient client;
    client.TrustedCertificatesFile = Endpoints.TrustedCertificatesFile;
    TRestRequest request;
    request.Client = &client;
    request.Resource = Endpoints.RevocationUrl;
    request.QueryParams.Add("token", Tokens.AccessToken);
    ExecuteRequest(request);
    // Cleared after the revocation request, which still needs the access token. Without a refresh
    // token the client no longer counts as signed in, so UpdateStoredSession removes the stored
    // session.
    Tokens.AccessToken.clear();
    Tokens.RefreshToken.clear();
    Tokens.ExpiresAt = 0;
    UpdateStoredSession();
    return true;
}

bool TGoogleDriveStorageClient::HasClientIdentitySource() const
{
    return !ConfiguredClientId.empty() || (ServiceClient != nullptr && !ServiceClient->ServiceUrl.empty());
}

// Configured credentials win over the service. If the service refuses because its terms are not
// accepted, the user is shown them and, on agreement, the service is asked once more. False means
// that there is no source or that the terms were declined.
bool TGoogleDriveStorageClient::GetClientCredentials(std::string& id, std::string& secret)
{
    if (!ConfiguredClientId.empty()) {
        id = ConfiguredClientId;
        secret = ConfiguredClientSecret;
        return true;
    }
    if (!HasClientIdentitySource()) {
        return false;
    }
    try {
        ServiceClient->GetGoogleDriveCredentials(id, secret);
        return true;
    } catch (const Remotestorageclient::EProtocolError&) {
        // Other protocol errors go on to the caller, and so does this one when no handler can show
        // the terms.
        if (ServiceClient->LastErrorCode != Remotestorageclient::TermsNotAcceptedCode || !OnShowTerms) {
            throw;
        }
    }
    Remotestorageclient::TGoogleDriveTerms terms;
    ServiceClient->GetGoogleDriveTerms(terms);
    if (!OnShowTerms(*this, terms)) {
        return false;
    }
    ServiceClient->AcceptGoogleDriveTerms();
    ServiceClient->GetGoogleDriveCredentials(id, secret);
    return true;
}

bool TGoogleDriveStorageClient::StoreSession()
{
    return IsConnected() && Credentials != nullptr &&
           Credentials->WriteCredentialText(GetCredentialTarget(), Tokens.RefreshToken);
}

bool TGoogleDriveStorageClient::LoadStoredSession()
{
    std::string token;
    // An empty stored token counts as none, and Tokens then stays as it was.
    if (Credentials == nullptr || !Credentials->ReadCredentialText(GetCredentialTarget(), token) || token.empty()) {
        return false;
    }
    Tokens.RefreshToken = token;
    return true;
}

bool TGoogleDriveStorageClient::DeleteStoredSession()
{
    return Credentials != nullptr && Credentials->DeleteCredential(GetCredentialTarget());
}

bool TGoogleDriveStorageClient::HasStoredSession() const
{
    return Credentials != nullptr && Credentials->CredentialExists(GetCredentialTarget());
}

void TGoogleDriveStorageClient::UpdateStoredSession()
{
    // The question is put only while signed in, and once: the flag is set whatever the answer.
    // store is false when the handler gets it, so doing nothing means no.
    if (!AutoStoreSessionsAsked && !AutoStoreSessions && IsConnected() && OnConfirmSessionStorage) {
        bool store = AutoStoreSessions;
        OnConfirmSessionStorage(*this, store);
        AutoStoreSessions = store;
        AutoStoreSessionsAsked = true;
    }
    if (AutoStoreSessions && IsConnected()) {
        // With storing off, or after a sign-out, a token stored earlier must not stay behind.
        StoreSession();
    } else if (HasStoredSession()) {
        DeleteStoredSession();
    }
}

void TGoogleDriveStorageClient::SetAutoStoreSessions(bool value)
{
    // An equal value changes nothing, not even the flag that the question was asked.
    if (value == AutoStoreSessions) {
        return;
    }
    if (!value && HasStoredSession()) {
        DeleteStoredSession();
    }
    if (value && !HasStoredSession() && IsConnected()) {
        StoreSession();
    }
    AutoStoreSessions = value;
    // Turning storage on answers the question in advance; turning it off leaves the flag as it is.
    if (value) {
        AutoStoreSessionsAsked = true;
    }
}

bool TGoogleDriveStorageClient::RestoreSession()
{
    if (!AutoStoreSessions) {
        if (HasStoredSession()) {
            DeleteStoredSession();
        }
        return false;
    }
    if (IsConnected() || IsBusy() || !OnSessionRecoverPrompt || !HasStoredSession()) {
        return false;
    }
    // Comes before the prompt, so that the user is not offered a session that has no client
    // credentials. The refresh request sends them as well.
    if (!GetClientCredentials(Tokens.ClientId, Tokens.ClientSecret)) {
        return false;
    }
    // Declining gives up the stored session for good, so the next run does not offer it again.
    if (!OnSessionRecoverPrompt(*this)) {
        DeleteStoredSession();
        return false;
    }
    // Loading comes first because the refresh request sends Tokens.RefreshToken. With true, an
    // HTTP error goes to RaiseRequestError and does not just end as false.
    if (!LoadStoredSession() || !RefreshAccessToken(true)) {
        return false;
    }
    Current = Root.get();
    return true;
}

} // namespace Remotefilestorage
