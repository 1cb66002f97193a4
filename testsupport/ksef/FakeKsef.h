#pragma once

// The KSeF API version 2 over HTTPS on 127.0.0.1, for the client's tests. It answers every call the
// client makes with KSeF's reply (or with replies a test scripts per call), holds the ministry's
// RSA key, records every request and checks each on its own: the call and its body against the
// API's description, the bearer token the call needs, the XAdES signature, the wrapped session
// key, the session's form code against the description's table, and each invoice decrypted (sizes,
// hashes, no byte-order mark, a valid document of the schema that table names for the session's
// form code: FA(3), FA_RR(1)).
// What does not hold is kept as a complaint for the test to assert on.

#include "testsupport/ksef/HttpsTestServer.h"
#include "testsupport/ksef/OpenApiCheck.h"
#include "testsupport/ksef/XadesCheck.h"

#include <deque>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace KsefTest {

struct TScriptedReply
{
    TScriptedReply(int status, std::string body, std::string contentType = "application/json",
                   httplib::Headers headers = {})
        : Status(status), Body(std::move(body)), ContentType(std::move(contentType)), Headers(std::move(headers))
    {
    }

    int Status = 200;
    std::string Body;
    std::string ContentType = "application/json";
    httplib::Headers Headers;
};

struct TReceivedInvoice
{
    std::string SessionReferenceNumber;
    // The invoice as decrypted, and the request's body.
    std::string Plain;
    std::string Body;
};

class TFakeKsef
{
public:
    static constexpr const char* Challenge = "20250625-CR-20F5EE4000-DA48AE4124-46";
    static constexpr const char* AuthReferenceNumber = "20250514-AU-2DFC46C000-3AC6D5877F-D4";
    static constexpr const char* AuthenticationToken = "authentication-token";
    static constexpr const char* InvoiceReferenceNumber = "20250625-EE-319D7EE000-B67F415CDC-2C";
    static constexpr const char* KsefNumber = "5265877635-20250826-0100001AF629-AF";
    // The first session's number; later ones count up in the last two characters.
    static constexpr const char* SessionReferenceNumber = "20250625-SO-2C3E6C8000-B0A5D5A1F1-01";
    // The receipt (UPO 4-3) of the invoice KsefNumber sent in session, opened for FA(3) unless
    // the form code says otherwise.
    static std::string Upo(const std::string& session, const TFormCode& form = Fa3FormCode());
    static TFormCode Fa3FormCode();

    TFakeKsef();
    ~TFakeKsef();
    TFakeKsef(const TFakeKsef&) = delete;
    TFakeKsef& operator=(const TFakeKsef&) = delete;

    // "https://127.0.0.1:<port>/v2/"
    std::string BaseUrl() const;
    // The test CA's certificate, for the client's trusted certificates.
    std::string TrustedCertificatesFile() const { return FTrustedFile.string(); }

    // Replies for one call ("POST /auth/challenge", "GET /auth/{referenceNumber}", as the API's
    // description names it), used in order before the call's own answers.
    void Script(const std::string& endpoint, TScriptedReply reply);

    std::vector<TReceivedRequest> Requests() const;
    std::vector<TReceivedRequest> RequestsTo(const std::string& endpoint) const;
    std::vector<std::string> Complaints() const;
    std::vector<TReceivedInvoice> Invoices() const;
    std::vector<TXadesFindings> Signatures() const;

    // The official sample invoice that the single download answers with.
    static std::string SampleInvoice();
    static constexpr const char* ExportReferenceNumber = "20251010-EX-2C3E6C8000-B0A5D5A1F1-01";
    // The ZIP an export packs: the sample invoice as "{KsefNumber}.xml" and "_metadata.json".
    static std::string ExportZip();
    // How many parts an export's ZIP is cut into (1 unless set); a part served with one byte
    // changed; the parts' address scheme ("https" unless set).
    void SetExportParts(int parts);
    void TamperExportPart(int ordinalNumber);
    void SetExportPartScheme(const std::string& scheme);

    // The tokens the fake handed out last.
    std::string AccessToken() const;
    std::string RefreshToken() const;
    // KSeF forgets the token handed out last: a call that carries it is answered 401.
    void RevokeAccessToken();
    void RevokeRefreshToken();

    // One entry of the certificates reply.
    static std::string CertificateEntry(const std::string& certificateBase64, const std::string& usages);
    // The ministry's certificate (RSA 2048, of the test CA) as DER in Base64.
    static std::string MinistryCertificateBase64();
    // A certificate with an EC key, which cannot wrap a key by RSA.
    static std::string OtherCertificateBase64();

    void Stop();

private:
    void Answer(const httplib::Request& request, httplib::Response& response);
    void AnswerDefault(const std::string& endpoint, const httplib::Request& request, httplib::Response& response);
    void OpenSession(const httplib::Request& request, httplib::Response& response);
    void StartExport(const httplib::Request& request, httplib::Response& response);
    void ExportStatus(httplib::Response& response);
    void ServePart(const httplib::Request& request, httplib::Response& response);
    void TakeInvoice(const std::string& sessionReference, const httplib::Request& request,
                     httplib::Response& response);
    void ExpectBearer(const std::string& endpoint, const httplib::Request& request, const std::string& token);
    // The official schema the description names for the form code; empty when it lists none there.
    std::filesystem::path SchemaOf(const TFormCode& form) const;
    // The form code the session was opened for (FA(3) for a session the fake never opened).
    TFormCode FormOf(const std::string& session) const;
    void Complain(std::string complaint);

    struct TSessionKey
    {
        std::string Key;
        std::string Iv;
    };
    struct TSession
    {
        TSessionKey Key;
        TFormCode Form;
    };

    std::unique_ptr<TOpenApi> FApi;
    std::filesystem::path FTrustedFile;
    mutable std::mutex FMutex;
    std::map<std::string, std::deque<TScriptedReply>> FScripts;
    std::vector<std::string> FComplaints;
    std::vector<TReceivedInvoice> FInvoices;
    std::vector<TXadesFindings> FSignatures;
    std::map<std::string, TSession> FSessions;
    // The description's form codes, each with the official schema of its file name (empty when the
    // schemas folder has none).
    std::vector<std::pair<TFormCode, std::filesystem::path>> FForms;
    TSessionKey FExportKey;
    int FExportParts = 1;
    int FTamperedPart = 0;
    std::string FPartScheme = "https";
    // The encrypted parts of the export, by ordinal number from 1.
    std::vector<std::string> FPartCiphers;
    int FRedeems = 0;
    int FAccessTokens = 0;
    std::string FAccessToken;
    std::string FRefreshToken;
    std::set<std::string> FRevokedTokens;
    // Last: it answers on its own thread and must stop before the rest goes.
    std::unique_ptr<THttpsTestServer> FServer;
};

} // namespace KsefTest
