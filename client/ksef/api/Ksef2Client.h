#pragma once

#include "client/ksef/api/InteractiveSessions.h"
#include "client/ksef/api/InvoiceQueries.h"
#include "client/ksef/api/Ksef2Records.h"
#include "client/ksef/api/Ksef2Settings.h"
#include "client/ksef/api/PublicKeyCertificates.h"
#include "shared/foundation/dates/DateTimeCore.h"

#include <functional>
#include <memory>
#include <string>

namespace Restclient {
class TCancelFlag;
class TRestRequest;
} // namespace Restclient

namespace Ksef2client {

enum class TKsef2Mode
{
    Test = 0,
    Demo = 1,
    Production = 2,
};

// "Now" and the pauses between polls, injected so that tests never wait.
struct TKsef2Timing
{
    // The current time in UTC.
    std::function<Velmocommons::TDateTime()> NowUtc;
    // Pauses; the cancel flag, when set, ends the pause early.
    std::function<void(int milliseconds)> Sleep;
};

// The client's gateway to the KSeF API version 2. Qt-free; used by one thread at a time (the
// windows run its calls on a worker). Failures are exceptions (Ksef2Exceptions.h); an HTTP error
// keeps the request's details in the last-error fields.
class TKsef2Client
{
public:
    using TPasswordRequest = std::function<void(TKsef2Client& sender, std::string& password, bool& cancel)>;
    using TWaitExpired = std::function<void(TKsef2Client& sender, bool& stop)>;
    using TNotify = std::function<void(TKsef2Client& sender)>;

    explicit TKsef2Client(TKsef2Settings settings = {});
    TKsef2Client(const TKsef2Client&) = delete;
    TKsef2Client& operator=(const TKsef2Client&) = delete;

    int Mode = static_cast<int>(TKsef2Mode::Demo);
    int ContextType = 0;
    std::string ContextIdentifier;
    int LastStatusCode = 0;
    std::string LastStatusText;
    std::string UserAgent;
    std::string AccessToken;
    std::string RefreshToken;
    Velmocommons::TDateTime AccessTokenValidUntil = 0;
    Velmocommons::TDateTime RefreshTokenValidUntil = 0;
    // Written only when an HTTP error is raised.
    int LastErrorStatusCode = 0;
    std::string LastErrorResponse;
    std::string LastErrorUrl;
    int LastErrorMethod = 0;
    std::string LastErrorRequestBody;
    std::string LastCryptoError;
    TPublicKeyCertificatesList PublicKeyCertificates;
    TInteractiveSessionsList InteractiveSessions;
    // The exports started; they stay until the client goes.
    TInvoicesExportsList InvoicesExports;

    // Without a handler the key is opened with an empty password.
    TPasswordRequest OnPrivateKeyPasswordRequest;
    TWaitExpired OnAuthStatusWaitExpired;
    TNotify OnTokensChanged;
    TWaitExpired OnExportStatusWaitExpired;

    TKsef2Settings Settings;
    TKsef2Timing Timing;
    // Ends a call in flight and a pause between polls; set by the caller, may stay empty.
    Restclient::TCancelFlag* CancelFlag = nullptr;

    bool IsAuthenticated() const { return !AccessToken.empty() && !RefreshToken.empty(); }
    void SetMode(int mode);
    std::string GetApiBaseUrl() const;
    // A call whose access token KSeF refuses is retried once after a refresh; when KSeF refuses
    // the authorisation for good, EKsef2AuthorisationLost.
    void ExecuteRequest(Restclient::TRestRequest& request);
    [[noreturn]] void RaiseMisformattedJson(const std::string& text);
    [[noreturn]] void RaiseHttpError(const Restclient::TRestRequest& request);
    [[noreturn]] void RaiseUnknownError(const Restclient::TRestRequest& request);
    [[noreturn]] void RaiseCryptoFailure(const std::string& message);
    [[noreturn]] void RaiseNotAuthenticated();
    void EnsureFreshAccessToken();
    void NotifyTokensChanged();

    bool CreateNewAuth(const TCreateNewAuthParams& params);
    bool AuthChallenge(TAuthChallengeParams& params);
    bool AuthXades(TAuthXadesParams& params);
    bool AuthStatus(const TAuthStatusParams& params);
    bool AuthTokenRedeem(TAuthTokenRedeemParams& params);
    bool AuthTokenRefresh();
    bool RestoreAuth(const TAuthDataParams& params);
    bool RevokeCurrentAuthSession();

    bool LoadPublicKeyCertificates();
    bool OpenOnlineSession(TInteractiveSessionOpenParams& params);
    bool SendSessionInvoice(TInteractiveSessionInvoicesParams& params);
    bool CloseOnlineSession(const TInteractiveSessionCloseParams& params);
    bool GetSessionInvoiceStatus(TSessionInvoiceStatusParams& params);
    bool GetSessionInvoiceUpo(TSessionInvoiceUpoParams& params);

    // The names of the kinds set, appended in bit order; quoted, every entry of the list is.
    void InvoiceTypesToJson(std::uint8_t kinds, std::vector<std::string>& names, bool quote) const;
    // Page by page until KSeF has no more or cut the result short (IsTruncated).
    bool QueryInvoicesMetadata(TInvoicesQueryMetadataParams& params);
    bool GetInvoiceByKsefNumber(TInvoicesKsefParams& params);
    bool StartInvoicesExport(TInvoicesExportParams& params);
    // True when complete; false when the waiting ended without it (the event may start rounds).
    bool GetInvoicesExportStatus(TInvoicesExportsStatusParams& params);
    // Fetched outside the API over https only, without a token; its sizes and hashes checked
    // before and after decryption, so that nothing corrupted is handed back.
    bool RetrieveInvoicesExportPart(TInvoicesExportsRetrievePartParams& params);

private:
    void PerformRequest(Restclient::TRestRequest& request);
    void KeepLastError(const Restclient::TRestRequest& request);
    void Sleep(int milliseconds);
};

// The process-wide client, made on first use (demo, not authenticated).
TKsef2Client& Ksef2Client();
// A fresh client in place of the current one; the events, the settings, the timing and the cancel
// flag carry over, everything else starts anew.
TKsef2Client& ResetKsef2Client();
// The settings every later client starts with.
void SetKsef2Settings(const TKsef2Settings& settings);

// A text of the language section KSEF2CLIENT.
std::string Ksef2Text(const char* key);
std::string Ksef2Text(const char* key, const std::string& argument);

} // namespace Ksef2client
