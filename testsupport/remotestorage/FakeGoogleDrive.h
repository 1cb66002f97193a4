#pragma once

#include "testsupport/ksef/HttpsTestServer.h"

#include <cstdint>
#include <deque>
#include <map>
#include <mutex>
#include <string>
#include <vector>

// Google as far as the Drive client talks to it, on 127.0.0.1 over HTTPS: the OAuth token and
// revocation endpoints and the Drive v3 API (listing in pages, create, patch, delete, get, about,
// resumable upload answering 308 with Range, ranged download answering 206). It keeps its files in
// memory and checks the bearer token of every Drive request on its own.
namespace DriveTest {

struct TFakeDriveFile
{
    std::string Id;
    std::string Name;
    std::string MimeType = "application/octet-stream";
    std::string Parent = "root";
    std::string Description;
    bool Starred = false;
    bool Trashed = false;
    std::string Content;
};

// One scripted answer to the next upload chunk: the status, the Range header (none when empty)
// and how many of the chunk's bytes the fake keeps.
struct TChunkAnswer
{
    int Status = 308;
    std::string Range;
    std::int64_t KeptBytes = 0;
};

// One scripted answer to the next Drive API request.
struct TScriptedReply
{
    int Status = 0;
    std::string Body;
};

enum class TDownloadFault {
    None,
    // The content served lacks its last byte, though the size still counts it.
    ShortFile,
};

// The user's browser on the authorisation URL: a GET, then the fake's 302 followed to the redirect
// URI (the client's listener); the listener's page. Certificates are checked against the PEM file.
std::string BrowseToRedirect(const std::string& url, const std::string& trustedCertificatesFile);

class TFakeGoogleDrive
{
public:
    TFakeGoogleDrive();

    // "https://127.0.0.1:<port>" without a final slash.
    std::string Origin() const;
    std::string DriveApiBase() const { return Origin() + "/drive/v3"; }
    std::string UploadApiBase() const { return Origin() + "/upload/drive/v3"; }
    std::string TokenUrl() const { return Origin() + "/token"; }
    std::string RevocationUrl() const { return Origin() + "/revoke"; }
    std::vector<KsefTest::TReceivedRequest> Requests() const { return FServer.Requests(); }

    std::string AddFile(TFakeDriveFile file);
    // A copy; an empty record when there is no such id.
    TFakeDriveFile File(const std::string& id) const;
    std::vector<TFakeDriveFile> Files() const;
    // Forgets every file and upload session.
    void Clear();

    // The token that Drive requests must carry, and the refresh token the token endpoint takes.
    std::string AccessToken() const;
    void SetAccessToken(const std::string& token);
    std::string RefreshToken = "refresh-1";
    // The next access token the refresh hands out; its reply omits what is empty or 0.
    std::string NextAccessToken = "access-2";
    std::string NextRefreshToken;
    int NextExpiresIn = 3600;
    // Tokens the revocation endpoint received.
    std::vector<std::string> RevokedTokens() const;

    // The authorisation endpoint: 302 to the redirect URI with a code and the state, or with
    // error=access_denied when DenyAccess is set.
    std::string AuthorizationUrl() const { return Origin() + "/auth"; }
    bool DenyAccess = false;
    // Codes exchanged with the right PKCE verifier and redirect URI.
    int ExchangedCodes() const;

    void ScriptChunks(std::deque<TChunkAnswer> answers);
    void ScriptReplies(std::deque<TScriptedReply> replies);
    TDownloadFault DownloadFault = TDownloadFault::None;
    std::size_t PageSize = 100;
    std::string UserName = "Jan Kowalski";
    std::string UserEmail = "jan.kowalski@example.com";

private:
    void Answer(const httplib::Request& request, httplib::Response& response);
    void AnswerDrive(const httplib::Request& request, httplib::Response& response);
    void AnswerUpload(const httplib::Request& request, httplib::Response& response);
    void AnswerToken(const httplib::Request& request, httplib::Response& response);
    void AnswerAuthorization(const httplib::Request& request, httplib::Response& response);
    void AnswerCodeExchange(const httplib::Request& request, httplib::Response& response);
    struct TIssuedCode
    {
        std::string Challenge;
        std::string RedirectUri;
    };
    std::map<std::string, TIssuedCode> FCodes;
    int FExchanged = 0;
    std::string NewId();

    mutable std::mutex FMutex;
    std::map<std::string, TFakeDriveFile> FFiles;
    std::vector<std::string> FOrder;
    std::string FAccessToken = "access-1";
    std::vector<std::string> FRevoked;
    std::deque<TChunkAnswer> FChunkAnswers;
    std::deque<TScriptedReply> FReplies;
    // Upload sessions: the file being made and the bytes received.
    struct TUpload
    {
        TFakeDriveFile File;
        std::int64_t Size = 0;
    };
    std::map<std::string, TUpload> FUploads;
    int FNextId = 1;
    KsefTest::THttpsTestServer FServer;
};

} // namespace DriveTest
