/*
 * Plays the KSeF API over HTTPS for tests and records what the client did wrong instead of failing
 * at once. A request goes through Answer: the API description and the expected bearer token are
 * checked, a revoked token is refused, then a scripted reply is used if one waits, otherwise
 * AnswerDefault builds one. Signing in, redeeming, opening a session and sending an invoice build
 * on each other through the tokens and the session table. FMutex guards this state, which the
 * server's handlers and the test both touch. Tests read the outcome from Complaints, Invoices and
 * Signatures.
 */
#include "testsupport/ksef/FakeKsef.h"

#include "testsupport/files/OfficialSchemas.h"
#include "testsupport/files/TestFiles.h"
#include "testsupport/ksef/OpenApiCheck.h"
#include "testsupport/ksef/TestCa.h"
#include "testsupport/ksef/TestCrypto.h"
#include "testsupport/ksef/TestZip.h"

#include <jansson.h>
#include <openssl/evp.h>
#include <openssl/rsa.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <optional>

namespace KsefTest {

namespace {

// Certificate keeps its private key, which unwraps the symmetric keys that clients send. Of the
// other certificate only the encoded text is kept, so nothing wrapped for it can be opened here.
struct TMinistry
{
    TIssued Certificate;
    std::string OtherCertificateBase64;
};

// The certificates are made on the first call and shared by every fake in the process, so all of
// them publish the same public key. C++ makes the initialisation of a local static wait for one
// thread to finish it.
const TMinistry& Ministry()
{
    static const TMinistry ministry = [] {
        TMinistry made;
        made.Certificate = SharedTestCa().IssueClient(TKeyKind::Rsa2048, "Ministerstwo Finansów KSeF", 100);
        made.OtherCertificateBase64 =
            Base64(SharedTestCa().IssueClient(TKeyKind::EcP256, "KSeF token encryption", 101).CertificateDer());
        return made;
    }();
    return ministry;
}

// Returns the unwrapped bytes, or an empty string when any step fails. Callers need no separate
// error flag, since they demand exactly 32 bytes.
std::string RsaOaepDecrypt(const std::string& wrapped)
{
    EVP_PKEY_CTX* context = EVP_PKEY_CTX_new(Ministry().Certificate.Key.get(), nullptr);
    std::string plain(512, '\0');
    // Goes in as the capacity of the buffer and comes back as the length of the plain text. A
    // 2048-bit key works on blocks of 256 bytes, so 512 is room enough.
    std::size_t size = plain.size();
    // OAEP has two digests, one for the label and one for the mask. Both are SHA-256 here, and a
    // client that leaves either at another digest fails to unwrap.
    const bool done = context != nullptr && EVP_PKEY_decrypt_init(context) == 1 &&
                      EVP_PKEY_CTX_set_rsa_padding(context, RSA_PKCS1_OAEP_PADDING) == 1 &&
                      EVP_PKEY_CTX_set_rsa_oaep_md(context, EVP_sha256()) == 1 &&
                      EVP_PKEY_CTX_set_rsa_mgf1_md(context, EVP_sha256()) == 1 &&
                      EVP_PKEY_decrypt(context, reinterpret_cast<unsigned char*>(plain.data()), &size,
                                       reinterpret_cast<const unsigned char*>(wrapped.data()), wrapped.size()) == 1;
    EVP_PKEY_CTX_free(context);
    return done ? plain.substr(0, size) : std::string();
}

// Decrypts AES-256-CBC with PKCS#7 padding. The key must be 32 bytes and the IV 16, because
// OpenSSL reads that many without being told a length; OpenSession stores no session with other
// sizes.
bool AesDecrypt(const std::string& cipher, const std::string& key, const std::string& iv, std::string& plain)
{
    EVP_CIPHER_CTX* context = EVP_CIPHER_CTX_new();
    // One block more than the cipher text, since OpenSSL asks for that room while decrypting.
    plain.assign(cipher.size() + 16, '\0');
    int written = 0;
    int last = 0;
    // The final step checks and removes the padding, so it fails for a cipher text that is not
    // whole blocks and nearly always for a wrong key. For 35 plain bytes the cipher text has 48:
    // the update writes 32 and the final step 3.
    const bool done =
        EVP_DecryptInit_ex(context, EVP_aes_256_cbc(), nullptr, reinterpret_cast<const unsigned char*>(key.data()),
                           reinterpret_cast<const unsigned char*>(iv.data())) == 1 &&
        EVP_DecryptUpdate(context, reinterpret_cast<unsigned char*>(plain.data()), &written,
                          reinterpret_cast<const unsigned char*>(cipher.data()), static_cast<int>(cipher.size())) == 1 &&
        EVP_DecryptFinal_ex(context, reinterpret_cast<unsigned char*>(plain.data()) + written, &last) == 1;
    EVP_CIPHER_CTX_free(context);
    // Cuts the buffer to the real length; after a failure the caller gets an empty text, not
    // half-decrypted bytes.
    plain.resize(done ? static_cast<std::size_t>(written + last) : 0);
    return done;
}

// Gives an empty string when the object is null, the member is missing or it is not a string,
// because jansson's getters pass null through. A body that is not JSON thus reads as empty members
// and is caught by the callers' own checks.
std::string Member(const json_t* object, const char* name)
{
    const char* value = json_string_value(json_object_get(object, name));
    return value != nullptr ? value : "";
}

// A row of the description's table names the session's form code when the three texts agree.
bool SameForm(const TFormCode& a, const TFormCode& b)
{
    // The schema file stays out of the comparison, since a form read from a request carries none.
    return a.SystemCode == b.SystemCode && a.SchemaVersion == b.SchemaVersion && a.Value == b.Value;
}

void Reply(httplib::Response& response, int status, const std::string& body,
           const std::string& contentType = "application/json")
{
    response.status = status;
    if (!body.empty()) {
        response.set_content(body, contentType.c_str());
    }
}

} // namespace

// Pairs each form code of the API description with its schema on disk and creates the server last,
// because its handler works on the members filled before it.
TFakeKsef::TFakeKsef() : FApi(std::make_unique<TOpenApi>())
{
    for (TFormCode& form : FApi->OnlineSessionFormCodes()) {
        std::filesystem::path schema;
        // Searches all subfolders by file name. When no file matches, the path stays empty and
        // TakeInvoice complains once an invoice of that form arrives; when several match, the last
        // one found counts.
        for (const auto& entry : std::filesystem::recursive_directory_iterator(TestSupport::OfficialSchemasFolder())) {
            if (entry.path().filename() == form.SchemaFile) {
                schema = entry.path();
            }
        }
        // The form is moved only here, after the search has used its SchemaFile.
        FForms.emplace_back(std::move(form), std::move(schema));
    }
    FTrustedFile = TestSupport::FreshTestFolder("fakeksef") / "ca.pem";
    SharedTestCa().WriteRootPem(FTrustedFile);
    // Makes the certificates now, so that no request has to wait for the key generation.
    Ministry();
    FServer = std::make_unique<THttpsTestServer>(
        [this](const httplib::Request& request, httplib::Response& response) { Answer(request, response); });
}

// The server is stopped before the members go, since its handler uses them through this.
TFakeKsef::~TFakeKsef()
{
    Stop();
}

// FServer stays set after stopping, so the recorded requests can still be asked for.
void TFakeKsef::Stop()
{
    if (FServer) {
        FServer->Stop();
    }
}

TFormCode TFakeKsef::Fa3FormCode()
{
    return {"FA (3)", "1-0E", "FA", "schemat_FA(3)_v1-0E.xsd"};
}

// Only the session, the form and the KSeF number are filled in; the invoice number, dates and
// hashes are fixed and do not follow the invoice that was sent. For FA (3) the structure name
// becomes "1-0E" and the form code "FA (3)".
std::string TFakeKsef::Upo(const std::string& session, const TFormCode& form)
{
    return std::string("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
                       "<Potwierdzenie xmlns=\"http://upo.schematy.mf.gov.pl/KSeF/v4-3\">\r\n"
                       "<NazwaPodmiotuPrzyjmujacego>Ministerstwo Finansów</NazwaPodmiotuPrzyjmujacego>\r\n"
                       "<NumerReferencyjnySesji>") +
           session +
           "</NumerReferencyjnySesji>\r\n"
           "<Uwierzytelnienie><IdKontekstu><Nip>5265877635</Nip></IdKontekstu>"
           "<SkrotDokumentuUwierzytelniajacego>kyqH+QUgP8ATWd/95IY632mP4uqibwG66Oqclq9+qno=</SkrotDokumentuUwierzytelniajacego>"
           "</Uwierzytelnienie>\r\n"
           "<NazwaStrukturyLogicznej>" + form.SchemaVersion + "</NazwaStrukturyLogicznej><KodFormularza>" +
           form.SystemCode + "</KodFormularza>\r\n"
           "<Dokument><NipSprzedawcy>5265877635</NipSprzedawcy><NumerKSeFDokumentu>" +
           KsefNumber +
           "</NumerKSeFDokumentu><NumerFaktury>FV 12/03/2026</NumerFaktury>"
           "<DataWystawieniaFaktury>2026-03-14</DataWystawieniaFaktury>"
           "<DataPrzeslaniaDokumentu>2026-03-14T10:00:00.000+01:00</DataPrzeslaniaDokumentu>"
           "<DataNadaniaNumeruKSeF>2026-03-14T10:00:01.000+01:00</DataNadaniaNumeruKSeF>"
           "<SkrotDokumentu>GZMGNVzs3krF6URKgvaw77OOeG3nJ+WGziT5xguliQ8=</SkrotDokumentu>"
           "<TrybWysylki>Online</TrybWysylki></Dokument>\r\n"
           "</Potwierdzenie>\r\n";
}

std::string TFakeKsef::BaseUrl() const
{
    return FServer->BaseUrl() + "v2/";
}

// The endpoint must be spelled as EndpointOf returns it, such as "POST /auth/challenge"; another
// spelling matches no request. Replies to one endpoint are used up in the order they were added,
// one for each request, and then the default answers return.
void TFakeKsef::Script(const std::string& endpoint, TScriptedReply reply)
{
    const std::lock_guard lock(FMutex);
    FScripts[endpoint].push_back(std::move(reply));
}

std::vector<TReceivedRequest> TFakeKsef::Requests() const
{
    return FServer->Requests();
}

std::vector<TReceivedRequest> TFakeKsef::RequestsTo(const std::string& endpoint) const
{
    std::vector<TReceivedRequest> found;
    for (const TReceivedRequest& request : FServer->Requests()) {
        // EndpointOf takes paths without the version, so "/v2/auth/challenge" is looked up as
        // "/auth/challenge". Downloads of export parts lie outside "/v2" and are not found here.
        if (request.Path.rfind("/v2", 0) == 0 && FApi->EndpointOf(request.Method, request.Path.substr(3)) == endpoint) {
            found.push_back(request);
        }
    }
    return found;
}

// Hands out a copy taken under the lock, as the other readers below do, because a handler may be
// adding to the list at the same moment.
std::vector<std::string> TFakeKsef::Complaints() const
{
    const std::lock_guard lock(FMutex);
    return FComplaints;
}

std::vector<TReceivedInvoice> TFakeKsef::Invoices() const
{
    const std::lock_guard lock(FMutex);
    return FInvoices;
}

std::vector<TXadesFindings> TFakeKsef::Signatures() const
{
    const std::lock_guard lock(FMutex);
    return FSignatures;
}

std::string TFakeKsef::AccessToken() const
{
    const std::lock_guard lock(FMutex);
    return FAccessToken;
}

std::string TFakeKsef::RefreshToken() const
{
    const std::lock_guard lock(FMutex);
    return FRefreshToken;
}

// Revokes the token that is current now. A later refresh issues one with a new number, which is
// not in the set, so the client can recover by refreshing.
void TFakeKsef::RevokeAccessToken()
{
    const std::lock_guard lock(FMutex);
    FRevokedTokens.insert(FAccessToken);
}

void TFakeKsef::RevokeRefreshToken()
{
    const std::lock_guard lock(FMutex);
    FRevokedTokens.insert(FRefreshToken);
}

// usages goes between the brackets as it is, so the caller passes it as JSON with its quotes. The
// key identifier "key" is the one StartExport expects back.
std::string TFakeKsef::CertificateEntry(const std::string& certificateBase64, const std::string& usages)
{
    return "{\"certificate\":\"" + certificateBase64 +
           "\",\"certificateId\":\"id\",\"publicKeyId\":\"key\",\"validFrom\":\"2025-01-01T00:00:00+00:00\","
           "\"validTo\":\"2099-01-01T00:00:00+00:00\",\"usage\":[" +
           usages + "]}";
}

std::string TFakeKsef::MinistryCertificateBase64()
{
    return Base64(Ministry().Certificate.CertificateDer());
}

std::string TFakeKsef::OtherCertificateBase64()
{
    return Ministry().OtherCertificateBase64;
}

// Takes FMutex itself. Code that already holds the lock must append to FComplaints directly, as
// OpenSession, ServePart and TakeInvoice do.
void TFakeKsef::Complain(std::string complaint)
{
    const std::lock_guard lock(FMutex);
    FComplaints.push_back(std::move(complaint));
}

// An empty token means that no authorisation may be sent; the token "access-1" asks for exactly
// "Bearer access-1". A mismatch is recorded and the request is still answered.
void TFakeKsef::ExpectBearer(const std::string& endpoint, const httplib::Request& request, const std::string& token)
{
    const auto header = request.headers.find("Authorization");
    const std::string sent = header != request.headers.end() ? header->second : "";
    const std::string expected = token.empty() ? "" : "Bearer " + token;
    if (sent != expected) {
        Complain(endpoint + " came with the authorisation \"" + sent + "\" instead of \"" + expected + "\"");
    }
}

// Complaints do not end the handling, so a faulty request still gets its reply. The order matters:
// revoked tokens are refused before the scripts are consulted, so such a request does not use up a
// scripted reply.
void TFakeKsef::Answer(const httplib::Request& request, httplib::Response& response)
{
    // Export parts come first because their addresses have no "/v2/" and would otherwise count as
    // requests outside the API.
    if (request.path.rfind("/exports/part-", 0) == 0) {
        ServePart(request, response);
        return;
    }
    if (request.path.rfind("/v2/", 0) != 0) {
        Complain("a request outside the API: " + request.path);
        response.status = 404;
        return;
    }
    // Drops the three characters "/v2" and keeps the slash after them.
    const std::string path = request.path.substr(3);
    const std::string endpoint = FApi->EndpointOf(request.method, path);
    const auto contentType = request.headers.find("Content-Type");
    for (std::string& complaint : FApi->Complaints(request.method, path,
                                                   contentType != request.headers.end() ? contentType->second : "",
                                                   request.body)) {
        Complain(std::move(complaint));
    }
    // The tokens are copied under a short lock, because ExpectBearer may call Complain, which
    // locks again.
    std::string access;
    std::string refresh;
    {
        const std::lock_guard lock(FMutex);
        access = FAccessToken;
        refresh = FRefreshToken;
    }
    // Until the tokens are redeemed, the client identifies itself with the token from the
    // signature's reply. Refreshing and signing out take the refresh token, session and invoice
    // calls the access token, and everything else none.
    if (endpoint == "GET /auth/{referenceNumber}" || endpoint == "POST /auth/token/redeem") {
        ExpectBearer(endpoint, request, AuthenticationToken);
    } else if (endpoint == "POST /auth/token/refresh" || endpoint == "DELETE /auth/sessions/current") {
        ExpectBearer(endpoint, request, refresh);
    } else if ((endpoint.find("/sessions/") != std::string::npos && endpoint.rfind("DELETE /auth", 0) != 0) ||
               endpoint.find(" /invoices/") != std::string::npos) {
        ExpectBearer(endpoint, request, access);
    } else {
        ExpectBearer(endpoint, request, {});
    }

    {
        const auto header = request.headers.find("Authorization");
        const std::lock_guard lock(FMutex);
        // The seven characters of "Bearer " are cut off to compare the bare token. One set holds
        // revoked access and refresh tokens alike.
        if (header != request.headers.end() && header->second.rfind("Bearer ", 0) == 0 &&
            FRevokedTokens.count(header->second.substr(7)) != 0) {
            Reply(response, 401,
                  "{\"exception\":{\"exceptionDetailList\":[{\"exceptionCode\":21301,"
                  "\"exceptionDescription\":\"Brak autoryzacji.\"}]}}");
            return;
        }
    }

    // The reply is taken out of its queue under the lock and sent after it, so two requests at
    // once cannot get the same one.
    std::optional<TScriptedReply> scripted;
    {
        const std::lock_guard lock(FMutex);
        auto& queue = FScripts[endpoint];
        if (!queue.empty()) {
            scripted = std::move(queue.front());
            queue.pop_front();
        }
    }
    if (scripted) {
        // A signature is recorded even when its reply is scripted, and so counts towards the
        // redeems allowed later. Its findings stay in Signatures and are not added to Complaints.
        if (endpoint == "POST /auth/xades-signature") {
            const std::lock_guard lock(FMutex);
            FSignatures.push_back(CheckXades(request.body));
        }
        response.status = scripted->Status;
        for (const auto& [name, value] : scripted->Headers) {
            response.set_header(name.c_str(), value);
        }
        if (!scripted->Body.empty()) {
            response.set_content(scripted->Body, scripted->ContentType.c_str());
        }
        return;
    }
    AnswerDefault(endpoint, request, response);
}

// Answers as if all went well, with fixed data where the tests need no more. Branches that change
// tokens hold FMutex until their reply is written, so the token in the reply is the one stored.
void TFakeKsef::AnswerDefault(const std::string& endpoint, const httplib::Request& request, httplib::Response& response)
{
    if (endpoint == "POST /auth/challenge") {
        Reply(response, 200,
              std::string("{\"challenge\":\"") + Challenge +
                  "\",\"timestamp\":\"2025-06-25T10:15:00.123+00:00\",\"timestampMs\":1750846500123,"
                  "\"clientIp\":\"127.0.0.1\"}");
    } else if (endpoint == "POST /auth/xades-signature") {
        TXadesFindings findings = CheckXades(request.body);
        // The complaints are passed on before the findings are moved away, and outside the lock
        // that Complain needs.
        for (const std::string& complaint : findings.Complaints) {
            Complain("XAdES: " + complaint);
        }
        {
            const std::lock_guard lock(FMutex);
            FSignatures.push_back(std::move(findings));
        }
        Reply(response, 202,
              std::string("{\"referenceNumber\":\"") + AuthReferenceNumber + "\",\"authenticationToken\":{\"token\":\"" +
                  AuthenticationToken + "\",\"validUntil\":\"2099-01-01T00:00:00+00:00\"}}");
    } else if (endpoint == "GET /auth/{referenceNumber}") {
        Reply(response, 200,
              "{\"startDate\":\"2025-06-25T10:15:00+00:00\",\"authenticationMethod\":\"QualifiedSeal\","
              "\"status\":{\"code\":200,\"description\":\"Uwierzytelnianie zakończone sukcesem\"}}");
    } else if (endpoint == "POST /auth/token/redeem") {
        const std::lock_guard lock(FMutex);
        // Each signed authorisation redeems its tokens once.
        if (FRedeems++ >= std::max<int>(1, static_cast<int>(FSignatures.size()))) {
            Reply(response, 400,
                  "{\"exception\":{\"exceptionDetailList\":[{\"exceptionCode\":21301,"
                  "\"exceptionDescription\":\"Brak autoryzacji.\",\"details\":[\"Tokeny zostały już pobrane.\"]}]}}");
            return;
        }
        // Access tokens share one counter with the refreshes, so each is new: the first redeem
        // gives access-1 and refresh-1, a refresh then gives access-2 and leaves refresh-1 in
        // force.
        FAccessToken = "access-" + std::to_string(++FAccessTokens);
        FRefreshToken = "refresh-" + std::to_string(FRedeems);
        Reply(response, 200,
              "{\"accessToken\":{\"token\":\"" + FAccessToken +
                  "\",\"validUntil\":\"2099-01-01T00:15:00+00:00\"},\"refreshToken\":{\"token\":\"" + FRefreshToken +
                  "\",\"validUntil\":\"2099-01-08T00:00:00+00:00\"}}");
    } else if (endpoint == "POST /auth/token/refresh") {
        const std::lock_guard lock(FMutex);
        FAccessToken = "access-" + std::to_string(++FAccessTokens);
        // The expiry is written with an offset: 01:15 at +01:00 is 00:15 UTC, the same instant the
        // redeem names. A client that ignores the offset is an hour out.
        Reply(response, 200,
              "{\"accessToken\":{\"token\":\"" + FAccessToken + "\",\"validUntil\":\"2099-01-01T01:15:00+01:00\"}}");
    } else if (endpoint == "DELETE /auth/sessions/current") {
        Reply(response, 204, {});
    } else if (endpoint == "GET /security/public-key-certificates") {
        // The certificate for symmetric keys comes second, so a client has to choose by usage; a
        // key wrapped for the first entry would not unwrap here.
        Reply(response, 200,
              "[" + CertificateEntry(OtherCertificateBase64(), "\"KsefTokenEncryption\"") + "," +
                  CertificateEntry(MinistryCertificateBase64(), "\"SymmetricKeyEncryption\"") + "]");
    } else if (endpoint == "POST /sessions/online") {
        OpenSession(request, response);
    } else if (endpoint == "POST /sessions/online/{referenceNumber}/invoices") {
        // Cuts the session's reference from the path; it is 36 characters long, as OpenSession
        // makes it.
        TakeInvoice(request.path.substr(std::string("/v2/sessions/online/").size(), 36), request, response);
    } else if (endpoint == "POST /sessions/online/{referenceNumber}/close") {
        Reply(response, 204, {});
    } else if (endpoint == "GET /sessions/{referenceNumber}/invoices/{invoiceReferenceNumber}") {
        Reply(response, 200,
              std::string("{\"ordinalNumber\":1,\"invoiceNumber\":\"FV 12/03/2026\",\"ksefNumber\":\"") + KsefNumber +
                  "\",\"referenceNumber\":\"" + InvoiceReferenceNumber +
                  "\",\"invoicingDate\":\"2026-03-14T10:00:00.000+01:00\",\"status\":{\"code\":200,"
                  "\"description\":\"Sukces\"}}");
    } else if (endpoint == "GET /sessions/{referenceNumber}/invoices/ksef/{ksefNumber}/upo") {
        const std::string reference = request.path.substr(std::string("/v2/sessions/").size(), 36);
        const std::string upo = Upo(reference, FormOf(reference));
        // The hash covers exactly the bytes sent as the body, so a client can check the download
        // against the header.
        response.set_header("x-ms-meta-hash", Sha256Base64(upo));
        Reply(response, 200, upo, "application/xml");
    } else if (endpoint == "POST /invoices/query/metadata") {
        Reply(response, 200, "{\"hasMore\":false,\"isTruncated\":false,\"invoices\":[]}");
    } else if (endpoint == "GET /invoices/ksef/{ksefNumber}") {
        Reply(response, 200, SampleInvoice(), "application/xml");
    } else if (endpoint == "POST /invoices/exports") {
        StartExport(request, response);
    } else if (endpoint == "GET /invoices/exports/{referenceNumber}") {
        ExportStatus(response);
    } else {
        Complain("no answer for " + endpoint + " " + request.path);
        response.status = 404;
    }
}

// Unwraps the client's key and stores it with the form code under a new reference. An unlisted
// form code only brings a complaint, while a key or IV of the wrong size is refused with 400 and
// opens no session.
void TFakeKsef::OpenSession(const httplib::Request& request, httplib::Response& response)
{
    json_t* body = json_loadb(request.body.data(), request.body.size(), 0, nullptr);
    const json_t* encryption = json_object_get(body, "encryption");
    TSessionKey key{RsaOaepDecrypt(Unbase64(Member(encryption, "encryptedSymmetricKey"))),
                    Unbase64(Member(encryption, "initializationVector"))};
    const json_t* formCode = json_object_get(body, "formCode");
    // Member returns copies, so the form outlives the release of the JSON body on the next line.
    const TFormCode form{Member(formCode, "systemCode"), Member(formCode, "schemaVersion"), Member(formCode, "value"), {}};
    json_decref(body);
    if (std::none_of(FForms.begin(), FForms.end(), [&form](const auto& known) { return SameForm(known.first, form); })) {
        Complain("the session's form code \"" + form.SystemCode + "\" / \"" + form.SchemaVersion + "\" / \"" +
                 form.Value + "\" is none of those the API lists");
    }
    if (key.Key.size() != 32 || key.Iv.size() != 16) {
        Complain("the session key does not unwrap to 32 bytes with an IV of 16");
        Reply(response, 400, "{\"exception\":{}}");
        return;
    }
    std::string reference;
    {
        const std::lock_guard lock(FMutex);
        // The first 34 characters of the constant are followed by the session's number in two hex
        // digits: 01 for the first, 0A for the tenth. The count and the insertion share one lock,
        // so two sessions opened at once get different numbers.
        char suffix[8];
        std::snprintf(suffix, sizeof suffix, "%02X", static_cast<unsigned>(FSessions.size() + 1));
        reference = std::string(SessionReferenceNumber).substr(0, 34) + suffix;
        // Each session must bring a fresh key and a fresh IV. The new session is not in the table
        // yet, so it is not compared with itself.
        for (const auto& [other, session] : FSessions) {
            if (session.Key.Key == key.Key || session.Key.Iv == key.Iv) {
                FComplaints.push_back("session " + reference + " shares key material with " + other);
            }
        }
        FSessions[reference] = {std::move(key), form};
    }
    Reply(response, 201, "{\"referenceNumber\":\"" + reference + "\",\"validUntil\":\"2026-03-14T12:00:00+02:00\"}");
}

// An empty path means that the form is not listed or that its schema was not found on disk. FForms
// is filled in the constructor and not changed here afterwards, so no lock is taken.
std::filesystem::path TFakeKsef::SchemaOf(const TFormCode& form) const
{
    for (const auto& [known, schema] : FForms) {
        if (SameForm(known, form)) {
            return schema;
        }
    }
    return {};
}

// A session that was not opened here counts as FA (3), so a confirmation can be fetched without
// opening one first.
TFormCode TFakeKsef::FormOf(const std::string& session) const
{
    const std::lock_guard lock(FMutex);
    const auto found = FSessions.find(session);
    return found != FSessions.end() ? found->second.Form : Fa3FormCode();
}

std::string TFakeKsef::SampleInvoice()
{
    return TestSupport::ReadFile(TestSupport::OfficialSchemasFolder().parent_path() / "samples" / "fa3" /
                                 "ksef-pdf-generator" / "invoice.xml");
}

// The invoice's file name and the metadata carry the same KSeF number, which is what ties the two
// entries together.
std::string TFakeKsef::ExportZip()
{
    return ZipOf({{std::string(KsefNumber) + ".xml", SampleInvoice()},
                  {"_metadata.json", std::string("{\"invoices\":[{\"ksefNumber\":\"") + KsefNumber + "\"}]}"}});
}

// Takes effect at the next status request, which cuts the archive anew; 0 gives a package without
// parts.
void TFakeKsef::SetExportParts(int parts)
{
    const std::lock_guard lock(FMutex);
    FExportParts = parts;
}

// Counts from 1. The sizes and hashes in the status still describe the untouched part, so the
// client's check has to notice the change.
void TFakeKsef::TamperExportPart(int ordinalNumber)
{
    const std::lock_guard lock(FMutex);
    FTamperedPart = ordinalNumber;
}

// Changes just the scheme written into the part addresses; the server itself stays as it is.
void TFakeKsef::SetExportPartScheme(const std::string& scheme)
{
    const std::lock_guard lock(FMutex);
    FPartScheme = scheme;
}

// Keeps the key for ExportStatus, which encrypts with it later. There is one slot, so a second
// export replaces the key of the first.
void TFakeKsef::StartExport(const httplib::Request& request, httplib::Response& response)
{
    json_t* body = json_loadb(request.body.data(), request.body.size(), 0, nullptr);
    const json_t* encryption = json_object_get(body, "encryption");
    TSessionKey key{RsaOaepDecrypt(Unbase64(Member(encryption, "encryptedSymmetricKey"))),
                    Unbase64(Member(encryption, "initializationVector"))};
    const std::string publicKeyId = Member(encryption, "publicKeyId");
    json_decref(body);
    if (key.Key.size() != 32 || key.Iv.size() != 16) {
        Complain("the export key does not unwrap to 32 bytes with an IV of 16");
    }
    if (publicKeyId != "key") {
        Complain("the export names the public key \"" + publicKeyId + "\"");
    }
    {
        const std::lock_guard lock(FMutex);
        FExportKey = std::move(key);
    }
    Reply(response, 201, std::string("{\"referenceNumber\":\"") + ExportReferenceNumber + "\"}");
}

// Reports the export as finished on the first request. The parts are encrypted here, so a client
// must ask for the status before ServePart has anything to give.
void TFakeKsef::ExportStatus(httplib::Response& response)
{
    const std::string zip = ExportZip();
    std::string parts;
    const std::lock_guard lock(FMutex);
    // Each status request rebuilds the parts; without this, repeated polling would add them again.
    FPartCiphers.clear();
    // KSeF cuts the package's one archive into pieces; a package may have none.
    const std::size_t size = FExportParts > 0 ? (zip.size() + FExportParts - 1) / FExportParts : 0;
    // The piece size is rounded up and the last piece takes the rest: 1000 bytes in 3 parts make
    // 334, 334 and 332.
    for (int i = 0; i < FExportParts; ++i) {
        const std::string plain = zip.substr(static_cast<std::size_t>(i) * size, size);
        EVP_CIPHER_CTX* context = EVP_CIPHER_CTX_new();
        // Padding adds 1 to 16 bytes, so a piece of 334 bytes becomes 336 and one of 320 also
        // becomes 336. Each part is encrypted on its own from the same key and IV and can be
        // decrypted without the others.
        std::string cipher(plain.size() + 16, '\0');
        int written = 0;
        int last = 0;
        EVP_EncryptInit_ex(context, EVP_aes_256_cbc(), nullptr, reinterpret_cast<const unsigned char*>(FExportKey.Key.data()),
                           reinterpret_cast<const unsigned char*>(FExportKey.Iv.data()));
        EVP_EncryptUpdate(context, reinterpret_cast<unsigned char*>(cipher.data()), &written,
                          reinterpret_cast<const unsigned char*>(plain.data()), static_cast<int>(plain.size()));
        EVP_EncryptFinal_ex(context, reinterpret_cast<unsigned char*>(cipher.data()) + written, &last);
        EVP_CIPHER_CTX_free(context);
        cipher.resize(static_cast<std::size_t>(written + last));
        FPartCiphers.push_back(cipher);
        const std::string number = std::to_string(i + 1);
        // Size and hash are given for both the plain piece and its cipher text, so a client can
        // check before and after decrypting. The pieces give back the archive only when joined in
        // the order of their ordinal numbers.
        parts += std::string(i > 0 ? "," : "") + "{\"ordinalNumber\":" + number + ",\"partName\":\"part-" + number +
                 ".zip.aes\",\"method\":\"GET\",\"url\":\"" + FPartScheme + "://127.0.0.1:" +
                 std::to_string(FServer->Port()) + "/exports/part-" + number + "\",\"partSize\":" +
                 std::to_string(plain.size()) + ",\"partHash\":\"" + Sha256Base64(plain) +
                 "\",\"encryptedPartSize\":" + std::to_string(cipher.size()) + ",\"encryptedPartHash\":\"" +
                 Sha256Base64(cipher) + "\",\"expirationDate\":\"2099-01-01T00:00:00+00:00\"}";
    }
    Reply(response, 200,
          "{\"status\":{\"code\":200,\"description\":\"Eksport zakończony\"},\"completedDate\":"
          "\"2025-04-01T10:00:00+00:00\",\"package\":{\"invoiceCount\":1,\"size\":" +
              std::to_string(zip.size()) + ",\"parts\":[" + parts +
              "],\"isTruncated\":false,\"lastPermanentStorageDate\":\"2025-03-31T20:00:00+00:00\","
              "\"permanentStorageHwmDate\":\"2025-03-31T21:00:00+00:00\"}}");
}

void TFakeKsef::ServePart(const httplib::Request& request, httplib::Response& response)
{
    // The part addresses are to be fetched without the API's token; sending it there is a
    // complaint, though the part is still served.
    if (request.headers.find("Authorization") != request.headers.end()) {
        Complain("an export part was fetched with an Authorization header");
    }
    // atoi gives 0 for text without leading digits, and the range check below turns that into a
    // 404.
    const int number = std::atoi(request.path.substr(std::string("/exports/part-").size()).c_str());
    const std::lock_guard lock(FMutex);
    if (number < 1 || number > static_cast<int>(FPartCiphers.size())) {
        FComplaints.push_back("an unknown export part " + request.path);
        response.status = 404;
        return;
    }
    // A copy, so that the changed bit does not reach the stored part and a second download gets
    // the same bytes as the first.
    std::string cipher = FPartCiphers[static_cast<std::size_t>(number - 1)];
    if (number == FTamperedPart) {
        // Flips one bit in the middle: the length stays right and the hash does not. Padding makes
        // every part at least 16 bytes long, so the middle byte exists.
        cipher[cipher.size() / 2] = static_cast<char>(cipher[cipher.size() / 2] ^ 0x01);
    }
    Reply(response, 200, cipher, "application/octet-stream");
}

// Only an unknown session is refused. Every other fault becomes a complaint and the invoice is
// still stored and accepted with 202, so a test has to look at Complaints as well as at the reply.
void TFakeKsef::TakeInvoice(const std::string& sessionReference, const httplib::Request& request,
                            httplib::Response& response)
{
    // The session is copied out so that the decryption and the schema check run without the lock,
    // which Complain also needs.
    TSession session;
    {
        const std::lock_guard lock(FMutex);
        const auto found = FSessions.find(sessionReference);
        if (found == FSessions.end()) {
            FComplaints.push_back("an invoice for the unknown session " + sessionReference);
            Reply(response, 400, "{\"exception\":{}}");
            return;
        }
        session = found->second;
    }
    const TSessionKey& key = session.Key;
    json_t* body = json_loadb(request.body.data(), request.body.size(), 0, nullptr);
    const std::string cipher = Unbase64(Member(body, "encryptedInvoiceContent"));
    // A missing size, or one that is not an integer, reads as 0 and fails the comparison below.
    const json_int_t invoiceSize = json_integer_value(json_object_get(body, "invoiceSize"));
    const json_int_t encryptedSize = json_integer_value(json_object_get(body, "encryptedInvoiceSize"));
    const std::string invoiceHash = Member(body, "invoiceHash");
    const std::string encryptedHash = Member(body, "encryptedInvoiceHash");
    json_decref(body);

    std::string plain;
    // After a failure the plain text is empty, so the checks that follow usually add complaints of
    // their own.
    if (!AesDecrypt(cipher, key.Key, key.Iv, plain)) {
        Complain("the invoice does not decrypt with the session's key");
    }
    if (encryptedSize != static_cast<json_int_t>(cipher.size()) || encryptedHash != Sha256Base64(cipher)) {
        Complain("the encrypted size or hash does not describe the cipher text");
    }
    if (invoiceSize != static_cast<json_int_t>(plain.size()) || invoiceHash != Sha256Base64(plain)) {
        Complain("the invoice size or hash does not describe the invoice");
    }
    // Padding adds a whole block when the length is already a multiple of 16: 1000 bytes give 1008
    // and 1008 bytes give 1024.
    if (cipher.size() != 16 * (plain.size() / 16 + 1)) {
        Complain("the cipher text is not the invoice padded to the next block");
    }
    if (plain.rfind("\xEF\xBB\xBF", 0) == 0) {
        Complain("the invoice starts with a byte-order mark");
    }
    const std::filesystem::path schema = SchemaOf(session.Form);
    if (schema.empty()) {
        Complain("no schema to check an invoice of the form code \"" + session.Form.SystemCode + "\" against");
    } else {
        for (const std::string& error : TestSupport::OfficialXsdErrors(plain, schema)) {
            Complain(session.Form.SystemCode + ": " + error);
        }
    }
    {
        const std::lock_guard lock(FMutex);
        // Keeps the decrypted invoice next to the raw request body, so a test can compare either
        // with what it meant to send.
        FInvoices.push_back({sessionReference, plain, request.body});
    }
    Reply(response, 202, std::string("{\"referenceNumber\":\"") + InvoiceReferenceNumber + "\"}");
}

} // namespace KsefTest
