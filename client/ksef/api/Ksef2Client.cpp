/*
 * Carries each KSeF request from the client to the server and turns the outcome into a checked
 * reply or an exception. ExecuteRequest sends through PerformRequest and, when a 401 calls for it,
 * renews the access token and sends once more. Callers then pass the reply to ExpectStatus and
 * ParseReply, in that order, as an error reply need not be JSON. One shared client instance holds
 * tokens, mode and the details of the last error; it is created on first use and replaced as a
 * whole by a reset.
 */
#include "client/ksef/api/Ksef2Client.h"

#include "client/ksef/api/Ksef2Exceptions.h"
#include "client/ksef/api/ReplyJson.h"
#include "client/ksef/api/UnauthorisedReplies.h"
#include "shared/foundation/dates/Iso8601.h"
#include "shared/foundation/files/JsonRead.h"
#include "shared/foundation/translation/GuiTransl.h"
#include "shared/restclient/CancelFlag.h"
#include "shared/restclient/RestErrors.h"
#include "shared/restclient/RestRequest.h"

#include <algorithm>
#include <chrono>
#include <thread>

namespace Ksef2client {

namespace {

Velmocommons::TDateTime SystemNowUtc()
{
    using namespace std::chrono;
    // Days since 1899-12-30, the Unix epoch being day 25569.
    const auto milliseconds = duration_cast<std::chrono::milliseconds>(system_clock::now().time_since_epoch()).count();
    // Half a day is 0.5: noon UTC on 2 January 1970 is 129600000 ms, giving 25569 + 1.5 = 25570.5.
    return 25569.0 + static_cast<double>(milliseconds) / 86400000.0;
}

TKsef2Settings& PendingSettings()
{
    static TKsef2Settings settings;
    return settings;
}

std::unique_ptr<TKsef2Client>& Instance()
{
    static std::unique_ptr<TKsef2Client> instance;
    return instance;
}

} // namespace

TKsef2Client::TKsef2Client(TKsef2Settings settings) : Settings(std::move(settings))
{
    // The clock is preset because it is called without a check; Timing.Sleep may stay empty, as
    // Sleep() has fallbacks.
    Timing.NowUtc = SystemNowUtc;
}

// Setting the current mode again is accepted even when authenticated. A real change is refused
// then, since it would send the tokens of one environment to the address of another.
void TKsef2Client::SetMode(int mode)
{
    if (mode == Mode) {
        return;
    }
    if (IsAuthenticated()) {
        throw Velmocommons::Exception("Cannot change KSeF mode when already authenticated.");
    }
    Mode = mode;
}

std::string TKsef2Client::GetApiBaseUrl() const
{
    switch (static_cast<TKsef2Mode>(Mode)) {
    case TKsef2Mode::Test:
        return Settings.TestApiUrl;
    case TKsef2Mode::Demo:
        return Settings.DemoApiUrl;
    case TKsef2Mode::Production:
        return Settings.ProductionApiUrl;
    }
    return {};
}

// Makes a single attempt and does not judge the HTTP status. The REST client lives on this stack
// frame, so every way out, exceptions included, has to reset request.Client, or the request would
// keep a dangling pointer.
void TKsef2Client::PerformRequest(Restclient::TRestRequest& request)
{
    Restclient::TRestClient restClient;
    restClient.BaseUrl = GetApiBaseUrl();
    // Tokens and signed requests cross it: never in the clear.
    if (restClient.BaseUrl.rfind("https://", 0) != 0) {
        throw Velmocommons::Exception("The KSeF API address is no https:// address: " + restClient.BaseUrl);
    }
    restClient.TrustedCertificatesFile = Settings.TrustedCertificatesFile;
    restClient.ConnectTimeoutMs = Settings.ConnectTimeoutMs;
    restClient.CancelFlag = CancelFlag;
    request.Client = &restClient;
    request.UserAgent = UserAgent;
    try {
        request.Execute();
    } catch (const Restclient::ECallAborted&) {
        // Has its own handler so that a cancelled call leaves as ECallAborted and is not reworded
        // as a failed connection.
        request.Client = nullptr;
        throw;
    } catch (const Restclient::ETransportError& failure) {
        request.Client = nullptr;
        // Said in the user's language; the transport's own (English) words follow only as a detail.
        throw Restclient::ETransportError(Ksef2Text("ErrorCannotConnect", restClient.BaseUrl) + "\n\n" +
                                          Ksef2Text("CannotConnectDetail", failure.what()));
    } catch (...) {
        request.Client = nullptr;
        throw;
    }
    request.Client = nullptr;
    // Reached only when a reply came; after a transport error both fields still describe the
    // previous reply.
    LastStatusCode = request.Response.StatusCode;
    LastStatusText = request.Response.StatusText;
}

void TKsef2Client::ExecuteRequest(Restclient::TRestRequest& request)
{
    // The empty case has to come first: before login AccessToken is empty too, and a request
    // without a token would otherwise pass for one sent with the access token. A token matching
    // neither, such as the temporary one used during login, counts as None.
    const TSentToken token = request.BearerToken.empty()         ? TSentToken::None
                             : request.BearerToken == AccessToken  ? TSentToken::Access
                             : request.BearerToken == RefreshToken ? TSentToken::Refresh
                                                                   : TSentToken::None;
    PerformRequest(request);
    TUnauthorisedStep step = StepAfterReply(request.Response.StatusCode, token, false);
    if (step == TUnauthorisedStep::RefreshAndRetry) {
        // This runs a nested ExecuteRequest for the refresh call. If it throws, the original
        // request is not repeated.
        AuthTokenRefresh();
        NotifyTokensChanged();
        // The request still carries the rejected token, so the new one must be put in before the
        // second attempt. Passing true afterwards tells StepAfterReply that the retry has been
        // used.
        request.BearerToken = AccessToken;
        PerformRequest(request);
        step = StepAfterReply(request.Response.StatusCode, token, true);
    }
    if (step == TUnauthorisedStep::AuthorisationLost) {
        KeepLastError(request);
        throw EKsef2AuthorisationLost("Błąd HTTP 401 zwrócony przez " + request.Url);
    }
}

void TKsef2Client::RaiseMisformattedJson(const std::string& text)
{
    const std::string trimmed = TrimmedControls(text);
    throw Velmocommons::Exception(trimmed.empty() ? "Misformatted JSON." : "Misformatted JSON: " + trimmed);
}

void TKsef2Client::RaiseHttpError(const Restclient::TRestRequest& request)
{
    KeepLastError(request);
    throw EKsef2Exception("Błąd HTTP " + std::to_string(request.Response.StatusCode) + " zwrócony przez " +
                          request.Url);
}

// Copies the failed exchange into the client, so it can still be examined after the request object
// is gone. RaiseUnknownError does not call this, so after it these fields may describe an earlier
// failure.
void TKsef2Client::KeepLastError(const Restclient::TRestRequest& request)
{
    LastErrorStatusCode = request.Response.StatusCode;
    LastErrorResponse = request.Response.ContentAsBytes();
    LastErrorUrl = request.FullUrl;
    LastErrorMethod = static_cast<int>(request.Method);
    LastErrorRequestBody = request.SentBody;
}

void TKsef2Client::RaiseUnknownError(const Restclient::TRestRequest& request)
{
    const std::string statusLine = TrimmedControls(request.Response.StatusText);
    throw EKsef2UnknownException(statusLine.empty() ? "Inny błąd komunikacji z API KSeF." : statusLine);
}

void TKsef2Client::RaiseCryptoFailure(const std::string& message)
{
    throw EKsef2CryptoFailure(message);
}

void TKsef2Client::RaiseNotAuthenticated()
{
    throw Velmocommons::Exception("Not authenticated.");
}

// Renews the access token ahead of a call when a minute or less remains. It does nothing unless
// both tokens are present, as a renewal needs the refresh token.
void TKsef2Client::EnsureFreshAccessToken()
{
    if (AccessToken.empty() || RefreshToken.empty()) {
        return;
    }
    constexpr double OneMinute = 1.0 / (24 * 60);
    // Compared in whole milliseconds, so that exactly one minute left counts as due.
    const auto milliseconds = [](Velmocommons::TDateTime value) {
        // Adding 0.5 rounds to the nearest millisecond, which hides the tiny errors of fractional
        // days. With 60000 ms left the two sides are equal and the token is renewed; with 60001 ms
        // it is kept.
        return static_cast<long long>(value * 86400000.0 + 0.5);
    };
    if (milliseconds(AccessTokenValidUntil) > milliseconds(Timing.NowUtc() + OneMinute)) {
        return;
    }
    AuthTokenRefresh();
    NotifyTokensChanged();
}

void TKsef2Client::NotifyTokensChanged()
{
    if (OnTokensChanged) {
        OnTokensChanged(*this);
    }
}

// A replacement in Timing goes first. Otherwise the wait is made on the cancel flag when there is
// one, and only without it does the thread simply sleep.
void TKsef2Client::Sleep(int milliseconds)
{
    if (Timing.Sleep) {
        Timing.Sleep(milliseconds);
    } else if (CancelFlag != nullptr) {
        CancelFlag->WaitFor(std::chrono::milliseconds(milliseconds));
    } else {
        std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
    }
}

// Strips spaces and all control characters from both ends, so "\r\n abc\t" gives "abc". For blank
// text the forward search stops at the end and the backward one at the beginning; first < last is
// then false and the result is empty.
std::string TrimmedControls(const std::string& text)
{
    const auto isBlank = [](unsigned char c) { return c <= ' '; };
    const auto first = std::find_if_not(text.begin(), text.end(), isBlank);
    const auto last = std::find_if_not(text.rbegin(), text.rend(), isBlank).base();
    return first < last ? std::string(first, last) : std::string();
}

// Gives 0 for text that is no ISO 8601 date, so callers cannot tell an unreadable date from the
// value 0.
double JsonDateOf(const json_t* object, const char* name)
{
    Velmocommons::TDateTime value = 0;
    if (!Velmocommons::TryIso8601ToDateTime(Velmocommons::JsonGetString(object, name), value)) {
        value = 0;
    }
    return value;
}

// Returns only on the one success status. A status listed in reported is recorded and thrown with
// its number and address; any other is thrown as unknown with the server's status text.
void ExpectStatus(TKsef2Client& client, const Restclient::TRestRequest& request, int success,
                  std::initializer_list<int> reported)
{
    const int status = request.Response.StatusCode;
    if (status == success) {
        return;
    }
    if (std::find(reported.begin(), reported.end(), status) != reported.end()) {
        client.RaiseHttpError(request);
    }
    client.RaiseUnknownError(request);
}

TJsonValue ParseReply(TKsef2Client& client, const Restclient::TRestRequest& request)
{
    const std::string& bytes = request.Response.ContentAsBytes();
    json_error_t error;
    // JSON_DECODE_ANY also admits values that are neither object nor array, so callers must check
    // the type before they look up members.
    TJsonValue value(json_loadb(bytes.data(), bytes.size(), JSON_DECODE_ANY, &error));
    if (!value) {
        client.RaiseMisformattedJson(Velmocommons::JsonErrorText(error));
    }
    return value;
}

TKsef2Client& Ksef2Client()
{
    std::unique_ptr<TKsef2Client>& instance = Instance();
    if (!instance) {
        instance = std::make_unique<TKsef2Client>(PendingSettings());
    }
    return *instance;
}

// Starts over with a client that has no tokens, mode or context from the old one, but keeps its
// handlers, settings, timing and cancel flag. The old object is destroyed, so references obtained
// earlier from Ksef2Client() must not be used again.
TKsef2Client& ResetKsef2Client()
{
    std::unique_ptr<TKsef2Client>& instance = Instance();
    auto fresh = std::make_unique<TKsef2Client>(PendingSettings());
    if (instance) {
        fresh->OnPrivateKeyPasswordRequest = instance->OnPrivateKeyPasswordRequest;
        fresh->OnAuthStatusWaitExpired = instance->OnAuthStatusWaitExpired;
        fresh->OnTokensChanged = instance->OnTokensChanged;
        fresh->OnExportStatusWaitExpired = instance->OnExportStatusWaitExpired;
        // The old instance's settings replace the pending ones, so SetKsef2Settings has an effect
        // only before the first client is created.
        fresh->Settings = instance->Settings;
        fresh->Timing = instance->Timing;
        fresh->CancelFlag = instance->CancelFlag;
    }
    instance = std::move(fresh);
    return *instance;
}

void SetKsef2Settings(const TKsef2Settings& settings)
{
    PendingSettings() = settings;
}

std::string Ksef2Text(const char* key)
{
    return Velmocommons::GTL_LngStrW("KSEF2CLIENT", key);
}

std::string Ksef2Text(const char* key, const std::string& argument)
{
    return Velmocommons::GTL_LngStrW("KSEF2CLIENT", key, argument);
}

} // namespace Ksef2client
