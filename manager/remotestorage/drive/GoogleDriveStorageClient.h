#pragma once

#include "manager/remotestorage/core/CredentialStore.h"
#include "manager/remotestorage/core/RemoteStorageClient.h"
#include "manager/remotestorage/drive/DriveUrls.h"
#include "manager/remotestorage/drive/GoogleDriveItems.h"
#include "manager/remotestorage/drive/RedirectListener.h"
#include "manager/remotestorage/drive/RemoteStorageServiceClient.h"
#include "shared/restclient/RestRequest.h"

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// The Google Drive back-end: archives kept in the user's Drive under the archive names, through the
// Drive REST API v3 with the per-file scope (the client sees only what it created). Every Drive
// request carries the access token, refreshes it shortly before it expires, and is retried once
// after a fresh token when Google's reply names an error; failures leave a report file.
namespace Remotefilestorage {

inline constexpr const char* GoogleDriveSectionName = "GOOGLEDRIVEFILESTORAGE";
// The remembered sign-in's target in the credential store (product code KV).
inline constexpr const char* GoogleDriveCredentialTarget = "Norwick_RDS_KV_GD";
inline constexpr const char* ListenerErrorText = "Unable to initialize the OAuth2 HTTP listener.";
inline constexpr const char* ErrorUnableRefreshTokenText =
    "Unable to refresh session. If this error persists, sign out from the session and then sign in again.";

// Google's addresses; settings, so that an installation (or a test) can point elsewhere.
struct TGoogleEndpoints
{
    std::string AuthorizationUrl = "https://accounts.google.com/o/oauth2/v2/auth";
    std::string TokenUrl = "https://oauth2.googleapis.com/token";
    std::string RevocationUrl = "https://oauth2.googleapis.com/revoke";
    std::string DriveApiBase = "https://www.googleapis.com/drive/v3";
    std::string UploadApiBase = "https://www.googleapis.com/upload/drive/v3";
    std::string Scope = "https://www.googleapis.com/auth/drive.file";
    // A PEM file of certificates to trust; empty: the system's store.
    std::string TrustedCertificatesFile;
};

// The pages the browser shows after the redirect; "%" takes the error code.
struct TSignInTexts
{
    std::string Success = "Logowanie przebiegło poprawnie - aplikacja uzyskała dane dostępowe do usługi. Możesz "
                          "teraz zamknąć to okno przeglądarki i powrócić do pracy w aplikacji.";
    std::string AccessDenied = "Odmowa dostępu - aplikacja nie uzyskała danych dostępowych do usługi.";
    std::string AuthorizationError =
        "Wystąpił błąd autoryzacji OAuth 2.0 . Kod błędu %. Aplikacja nie uzyskała danych dostępowych do usługi.";
    std::string CodeChangeError =
        "Wystąpił błąd autoryzacji OAuth 2.0 . Kod błędu %. Aplikacja nie uzyskała danych dostępowych do usługi.";
};

// What the sign-in holds; only the refresh token is ever remembered, in the credential store.
struct TOAuthTokens
{
    std::string ClientId;
    std::string ClientSecret;
    std::string AccessToken;
    std::string RefreshToken;
    std::string TokenType;
    // Seconds since the epoch; 0: not known, no refresh before a request.
    std::int64_t ExpiresAt = 0;
};

enum TGoogleDriveOperation : int {
    gdoNone = 0,
    gdoAuthorization = 1,
    gdoSignOut = 2,
    gdoListing = 3,
    gdoStoring = 4,
    gdoReadingMetadata = 6,
    gdoDeleting = 7,
    gdoCreatingFolder = 8,
    gdoRenaming = 9,
    gdoDescribing = 10,
    gdoStarring = 11,
    gdoRestricting = 12,
    gdoReadingMetadataText = 13,
    gdoReadingUserInfo = 14,
};

class TGoogleDriveStorageClient : public TRemoteFileStorageClient
{
public:
    // 256 KiB, the granularity Drive asks of every chunk but the last.
    static constexpr std::int64_t ChunkSize = 262144;

    TGoogleDriveStorageClient();
    ~TGoogleDriveStorageClient() override;

    std::string GetName() const override { return "GoogleDrive"; }
    std::string GetDescription() const override { return "Database and settings remote storage via GoogleDrive"; }
    void StoreDatabase(std::istream& data, TRemoteItem*& stored) override { Store(data, stored, akDatabase); }
    void StoreSettings(std::istream& data, TRemoteItem*& stored) override { Store(data, stored, akSettings); }
    void Retrieve(TRemoteFile* file, std::ostream& dest) override;
    TRemoteFile* NewFile(TRemoteDirectory* parent) override { return new TGoogleDriveFile(parent); }
    TRemoteDirectory* NewDirectory(TRemoteDirectory* parent) override { return new TGoogleDriveDirectory(parent); }
    bool DeleteItems(const std::vector<TRemoteItem*>& items) override;
    bool ChangeDirectory(TRemoteDirectory* dir) override;
    bool ChangeDirectoryUp() override;
    bool CreateDirectory(TRemoteDirectory*& created) override;
    bool Refresh() override;
    void SaveSettings(TIniFile& ini) override;
    void LoadSettings(const TIniFile& ini) override;
    bool Connect() override;
    bool Disconnect() override;
    bool IsConnected() const override { return !Tokens.AccessToken.empty() && !Tokens.RefreshToken.empty(); }

    // Starts the browser sign-in and returns at once; OnAuthorizationFinished (on the listener's
    // thread) tells that the redirect came. False when connected, busy or without a client id.
    // Cancels: the wait ends without tokens and a late redirect finds no listener.
    bool CancelAuthorization();
    // A free loopback port not drawn before in this process; raises when none is left.
    void StartRedirectListener();
    void StopRedirectListener();
    std::uint16_t ListenerPort() const { return RedirectListener != nullptr ? RedirectListener->Port() : 0; }

    bool IsBusy() const { return Operation.load(std::memory_order_acquire) != gdoNone; }
    void EndOperation() { Operation.store(gdoNone, std::memory_order_release); }

    // Resumable upload into Current in chunks of ChunkSize; the entry is added only once Drive
    // confirmed the whole file. Raises when it did not (EAbort when the user stopped it).
    void Store(std::istream& data, TRemoteItem*& stored, int kind);
    // Deletes one Drive item for good (not into the trash); false for the way up.
    bool DeleteFromDrive(TRemoteItem* item);
    bool PatchMetadata(TRemoteItem* item, const std::string& jsonBody, int operation);
    bool RenameItem(TRemoteItem* item);
    bool EditDescription(TRemoteItem* item);
    bool ToggleStarred(TRemoteItem* item);
    bool ToggleReadOnly(TRemoteItem* item);
    bool FetchItemMetadata(TRemoteItem* item);
    // The item's resource as Drive sends it.
    bool GetItemMetadataText(TRemoteItem* item, std::string& text);
    bool FetchUserInfo();

    // One Drive request with the token rules above; raises for a status of 400 or more.
    void ExecuteRequest(Restclient::TRestRequest& request);
    // A new access token for the refresh token; false (or a raise, when raiseOnError) when Google
    // gave none.
    bool RefreshAccessToken(bool raiseOnError);

    // The installation's own OAuth client (kvmanager.ini) when it has one; else the remote-storage
    // service's, whose terms OnShowTerms shows first when the service asks for their acceptance.
    // False without either, or when the terms are refused; the service's failures raise. No identity
    // is built into the program.
    bool GetClientCredentials(std::string& id, std::string& secret);
    // Whether GetClientCredentials has a source to ask.
    bool HasClientIdentitySource() const;
    // The remembered sign-in (the refresh token alone) in Credentials; false without a store.
    bool StoreSession();
    bool LoadStoredSession();
    bool DeleteStoredSession();
    bool HasStoredSession() const;
    std::string GetCredentialTarget() const { return GoogleDriveCredentialTarget; }
    // Asks once whether to remember sign-ins, then remembers this one or forgets any.
    void UpdateStoredSession();
    void SetAutoStoreSessions(bool value);
    // A remembered sign-in, confirmed through OnSessionRecoverPrompt, turned back into a session by
    // a refresh; false when none is remembered or it is not wanted.
    bool RestoreSession();

    TGoogleEndpoints Endpoints;
    TOAuthTokens Tokens;
    // Where request failures are reported; empty: nowhere.
    std::filesystem::path ErrorReportFolder;
    // The installation's OAuth client (kvmanager.ini); the secret may be empty for a PKCE client.
    std::string ConfiguredClientId;
    std::string ConfiguredClientSecret;
    // Not owned; null, or without a ServiceUrl: no service is asked.
    Remotestorageclient::TRemoteStorageClient* ServiceClient = nullptr;
    // The service's terms of use; true when the user accepted them.
    std::function<bool(TGoogleDriveStorageClient& sender, const Remotestorageclient::TGoogleDriveTerms& terms)>
        OnShowTerms;
    // Not owned; null: sign-ins are never remembered.
    const TCredentialStore* Credentials = nullptr;
    // Opens the authorisation URL in the user's browser.
    std::function<void(const std::string& url)> OpenBrowser;
    std::function<void()> OnAuthorizationStarted;
    std::function<void()> OnAuthorizationFinished;
    TSignInTexts SignInTexts;
    std::vector<std::uint16_t> TriedPorts;
    std::atomic<int> Operation{gdoNone};
    std::int64_t TransferTotal = 0;
    std::string UserName;
    std::string UserEmail;
    bool AutoStoreSessions = false;
    bool AutoStoreSessionsAsked = false;
    bool ShowScopeInformation = true;

    // false cancels; the text comes in with its current value.
    std::function<bool(TGoogleDriveStorageClient& sender, std::string& name)> OnGetDirectoryName;
    std::function<bool(TGoogleDriveStorageClient& sender, std::string& name)> OnGetItemNewName;
    std::function<bool(TGoogleDriveStorageClient& sender, std::string& text)> OnGetDescription;
    std::function<void(TGoogleDriveStorageClient& sender, TRemoteItem* item)> OnItemDeleted;
    // false: the remembered sign-in is not wanted and is forgotten.
    std::function<bool(TGoogleDriveStorageClient& sender)> OnSessionRecoverPrompt;
    // Comes in with AutoStoreSessions; the answer becomes it.
    std::function<void(TGoogleDriveStorageClient& sender, bool& store)> OnConfirmSessionStorage;

private:
    // Sets the operation for its lifetime; not Owned when another one runs.
    class TOperationScope
    {
    public:
        TOperationScope(TGoogleDriveStorageClient& client, int operation) : FClient(client)
        {
            int idle = gdoNone;
            FOwned = client.Operation.compare_exchange_strong(idle, operation, std::memory_order_acq_rel);
        }
        ~TOperationScope()
        {
            if (FOwned) {
                FClient.EndOperation();
            }
        }
        TOperationScope(const TOperationScope&) = delete;
        TOperationScope& operator=(const TOperationScope&) = delete;

        bool Owned() const { return FOwned; }

    private:
        TGoogleDriveStorageClient& FClient;
        bool FOwned = false;
    };

    Restclient::TRestClient DriveClient() const;
    // Takes a token reply's tokens; false, changing nothing, without an access token.
    bool AcceptTokenReply(const std::string& content);
    TRedirectReply HandleRedirectRequest(const std::string& queryText);
    bool ExchangeCode(const std::string& code, std::string& error);
    std::string RedirectUri() const;

    std::string SignInState;
    std::string CodeVerifier;
    // Last, so that it stops before the members its handler reads go.
    std::unique_ptr<TRedirectListener> RedirectListener;
    [[noreturn]] void RaiseRequestError(const Restclient::TRestRequest& request, const std::filesystem::path& report);
    std::string ParentIdOf(const TRemoteDirectory* dir) const;
    // The item's whole resource as Drive sends it; false, sending nothing, when refused.
    bool ReadResource(TRemoteItem* item, int operation, std::string& content);
    void SendChunk(Restclient::TRestRequest& request, const std::string& bytes, std::int64_t offset, std::int64_t last,
                   const TQueryPairs& pairs);
    bool PromptedPatch(TRemoteItem* item, const std::function<bool(TGoogleDriveStorageClient&, std::string&)>& prompt,
                       std::string& value, const char* member, int operation);
};

TGoogleDriveStorageClient& GetGoogleDriveStorageClient();
// A new client in place of the old one; nothing when there is none yet.
void ResetGoogleDriveStorageClient();

} // namespace Remotefilestorage
