/*
 * Runs the sign-in in two halves. Connect gets the client credentials, starts a listener on a
 * random port, makes a new state and verifier and hands the authorisation URL to the browser; it
 * returns while the user still decides. HandleRedirectRequest later takes the redirect, checks the
 * state, has ExchangeCode trade the code for tokens and ends the operation. The halves share
 * Tokens, SignInState and CodeVerifier, which Connect sets before it publishes gdoAuthorization in
 * the atomic Operation.
 */
#include "manager/remotestorage/drive/DriveErrorReport.h"
#include "manager/remotestorage/drive/DriveJson.h"
#include "manager/remotestorage/drive/DriveUrls.h"
#include "manager/remotestorage/drive/GoogleDriveStorageClient.h"
#include "shared/foundation/text/StrConv.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <algorithm>
#include <random>

// The browser sign-in: the authorisation code comes back to a loopback listener (RFC 8252) and is
// exchanged for the tokens on the listener's thread. The state and the PKCE challenge (RFC 7636)
// tie the redirect and the exchange to this sign-in, so that no other local process or web page can
// slip its own code in.
namespace Remotefilestorage {

using Restclient::TRestMethod;
using Restclient::TRestRequest;

namespace {

// The number of ports from 1024 to 65534: 65534 - 1024 + 1 = 64511. It has to match the range
// drawn in StartRedirectListener, or the search for an untried port could run forever.
constexpr std::size_t AllListenerPorts = 64511;
constexpr int ListenerAttempts = 128;

// The URL alphabet of Base64 has - for + and _ for /, and the padding is dropped, so the text
// needs no escaping in a query.
std::string Base64Url(std::string_view bytes)
{
    std::string text = Velmocommons::StrConv_Base64Encode(bytes);
    for (char& c : text) {
        c = c == '+' ? '-' : c == '/' ? '_' : c;
    }
    while (!text.empty() && text.back() == '=') {
        text.pop_back();
    }
    return text;
}

// 32 bytes encode to 44 characters with one =, so 43 remain, the shortest verifier that RFC 7636
// allows.
std::string RandomToken()
{
    unsigned char bytes[32];
    if (RAND_bytes(bytes, sizeof bytes) != 1) {
        throw Velmocommons::Exception("No random bytes for the sign-in.");
    }
    return Base64Url(std::string_view(reinterpret_cast<const char*>(bytes), sizeof bytes));
}

// Hashes the text of the verifier, not the bytes behind it, since the server repeats the hash over
// the text that the exchange sends.
std::string S256(const std::string& verifier)
{
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    EVP_Digest(verifier.data(), verifier.size(), digest, &length, EVP_sha256(), nullptr);
    return Base64Url(std::string_view(reinterpret_cast<const char*>(digest), length));
}

// Gives the first match, and an empty text both for a missing name and for an empty value; Has
// tells the two apart.
std::string Value(const TQueryPairs& pairs, const std::string& name)
{
    for (const auto& [key, value] : pairs) {
        if (key == name) {
            return value;
        }
    }
    return {};
}

bool Has(const TQueryPairs& pairs, const std::string& name)
{
    for (const auto& pair : pairs) {
        if (pair.first == name) {
            return true;
        }
    }
    return false;
}

// Failures are answered with status 200 too, as the page is there for the user to read. The
// message can hold text from the redirect's query, hence the escaping.
TRedirectReply Page(bool success, const std::string& message)
{
    return {200, std::string("<!DOCTYPE html><html><head><meta http-equiv=\"Content-type\" "
                             "content=\"text/html; charset=utf-8\"/></head><body><p style=\"font-family:Verdana;color:") +
                     (success ? "#6495ED" : "#ff5733") + "\">" + Velmocommons::FilterEntitiesIn(message) +
                     "</p></body></html>"};
}

// Replaces only the first %, the sign alone: "Failed: %" with "HTTP 400" gives "Failed: HTTP 400".
// A text without the sign drops the argument.
std::string WithArgument(std::string text, const std::string& argument)
{
    const std::size_t mark = text.find('%');
    if (mark != std::string::npos) {
        text.replace(mark, 1, argument);
    }
    return text;
}

} // namespace

void TGoogleDriveStorageClient::StartRedirectListener()
{
    StopRedirectListener();
    // TriedPorts outlives the call, so the list may already be full here, and the draw below would
    // then never end.
    if (TriedPorts.size() >= AllListenerPorts) {
        throw Velmocommons::Exception(ListenerErrorText);
    }
    static std::mt19937 generator{std::random_device{}()};
    std::uniform_int_distribution<int> ports(1024, 65534);
    for (int attempt = 1;; ++attempt) {
        std::uint16_t port = 0;
        do {
            port = static_cast<std::uint16_t>(ports(generator));
        } while (std::find(TriedPorts.begin(), TriedPorts.end(), port) != TriedPorts.end());
        // Noted before the attempt, so a port counts as tried whether or not Start succeeds, and a
        // later sign-in draws another one.
        TriedPorts.push_back(port);
        auto listener = std::make_unique<TRedirectListener>();
        // The handler captures this, so the listener must not outlive the client.
        if (listener->Start(port, [this](const std::string& query) { return HandleRedirectRequest(query); })) {
            RedirectListener = std::move(listener);
            return;
        }
        if (attempt >= ListenerAttempts || TriedPorts.size() >= AllListenerPorts) {
            throw Velmocommons::Exception(ListenerErrorText);
        }
    }
}

void TGoogleDriveStorageClient::StopRedirectListener()
{
    RedirectListener.reset();
}

// The exchange has to name the same address as the authorisation URL, so the listener must still
// exist when ExchangeCode runs; without one the port reads 0.
std::string TGoogleDriveStorageClient::RedirectUri() const
{
    return "http://127.0.0.1:" + std::to_string(RedirectListener != nullptr ? RedirectListener->Port() : 0) + "/";
}

// True means that the sign-in has begun, not that it succeeded.
bool TGoogleDriveStorageClient::Connect()
{
    if (IsConnected() || IsBusy()) {
        return false;
    }
    // Held in locals until the listener runs, so that missing credentials or a failed listener
    // leave Tokens as it was.
    std::string id;
    std::string secret;
    if (!GetClientCredentials(id, secret)) {
        return false;
    }
    // Must come before the query is built, because RedirectUri takes the port from the running
    // listener.
    StartRedirectListener();
    Tokens = TOAuthTokens{};
    Tokens.ClientId = id;
    Tokens.ClientSecret = secret;
    SignInState = RandomToken();
    CodeVerifier = RandomToken();
    TQueryPairs query = {{"response_type", "code"},
                         {"client_id", id},
                         {"redirect_uri", RedirectUri()},
                         {"scope", Endpoints.Scope},
                         {"state", SignInState},
                         {"code_challenge", S256(CodeVerifier)},
                         {"code_challenge_method", "S256"},
                         // Without these Google sends no refresh token, and the client would never count as signed in.
                         {"access_type", "offline"},
                         {"prompt", "consent"}};
    std::string url = Endpoints.AuthorizationUrl;
    for (std::size_t i = 0; i < query.size(); ++i) {
        url += (i == 0 ? "?" : "&") + Velmocommons::EncodeHttpPost(query[i].first) + "=" +
               Velmocommons::EncodeHttpPost(query[i].second);
    }
    // The release store pairs with the acquire load in HandleRedirectRequest: a thread that sees
    // gdoAuthorization also sees the tokens, state and verifier written above. It precedes the
    // browser, as a redirect arriving earlier would be turned away.
    Operation.store(gdoAuthorization, std::memory_order_release);
    if (OnAuthorizationStarted) {
        OnAuthorizationStarted();
    }
    if (OpenBrowser) {
        OpenBrowser(url);
    }
    return true;
}

bool TGoogleDriveStorageClient::CancelAuthorization()
{
    // Only a sign-in that is still under way can be cancelled; other operations are left alone.
    if (Operation.load(std::memory_order_acquire) != gdoAuthorization) {
        return false;
    }
    StopRedirectListener();
    EndOperation();
    return true;
}

bool TGoogleDriveStorageClient::ExchangeCode(const std::string& code, std::string& error)
{
    Restclient::TRestClient client;
    client.TrustedCertificatesFile = Endpoints.TrustedCertificatesFile;
    TRestRequest request;
    request.Client = &client;
    request.Method = TRestMethod::Post;
    request.Resource = Endpoints.TokenUrl;
    request.FormParams.Add("grant_type", "authorization_code");
    request.FormParams.Add("code", code);
    request.FormParams.Add("redirect_uri", RedirectUri());
    request.FormParams.Add("client_id", Tokens.ClientId);
    if (!Tokens.ClientSecret.empty()) {
        request.FormParams.Add("client_secret", Tokens.ClientSecret);
    }
    request.FormParams.Add("code_verifier", CodeVerifier);
    // The exception becomes a text for the page. If it left this method, HandleRedirectRequest
    // would not reach EndOperation and the sign-in would stay open.
    try {
        request.Execute();
    } catch (const std::exception& failure) {
        error = failure.what();
        return false;
    }
    // A reply below 400 without an access token fails as well; the error text then carries its
    // ordinary status, such as HTTP 200.
    if (request.Response.StatusCode >= 400 || !AcceptTokenReply(request.Response.Content)) {
        WriteErrorReport(ErrorReportFolder, request);
        error = "HTTP " + std::to_string(request.Response.StatusCode);
        return false;
    }
    return true;
}

TRedirectReply TGoogleDriveStorageClient::HandleRedirectRequest(const std::string& queryText)
{
    const TQueryPairs query = SplitQuery(queryText);
    // A browser may also ask for other things, such as an icon. Requests with neither name get a
    // default reply and do not end the sign-in.
    const bool hasResult = Has(query, "error") || Has(query, "code");
    if (Operation.load(std::memory_order_acquire) != gdoAuthorization || !hasResult) {
        return {};
    }
    // A redirect of another sign-in (or of no sign-in at all) is refused and this one keeps waiting.
    if (Value(query, "state") != SignInState) {
        return Page(false, WithArgument(SignInTexts.AuthorizationError, "invalid_state"));
    }
    TRedirectReply reply;
    const std::string error = Value(query, "error");
    if (error == "access_denied") {
        reply = Page(false, SignInTexts.AccessDenied);
    } else if (Has(query, "error")) {
        reply = Page(false, WithArgument(SignInTexts.AuthorizationError, error));
    } else {
        std::string failure;
        if (ExchangeCode(Value(query, "code"), failure)) {
            Current = Root.get();
            reply = Page(true, SignInTexts.Success);
        } else {
            reply = Page(false, WithArgument(SignInTexts.CodeChangeError, failure));
        }
    }
    // State and verifier serve one sign-in only. The listener is left standing, since this runs on
    // its thread and the reply still goes back through it.
    SignInState.clear();
    CodeVerifier.clear();
    EndOperation();
    // Called after EndOperation, so the handler no longer runs inside the sign-in; the page has
    // not gone back to the browser yet.
    if (OnAuthorizationFinished) {
        OnAuthorizationFinished();
    }
    return reply;
}

} // namespace Remotefilestorage
