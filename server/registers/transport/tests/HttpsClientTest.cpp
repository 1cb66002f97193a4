/*
 * Exercises THttpsClient over real sockets on the loopback address: plain exchanges and their
 * recorded requests, then the failures that must surface as EConnectError. The HTTP cases use
 * TFakeHttpServer, whereas the TLS case runs its own HTTPS server with a certificate generated for
 * the run, and calls it with and without trust in that certificate.
 */
#include "testsupport/registers/FakeHttpServer.h"

#include "server/registers/transport/HttpsClient.h"
#include "server/registers/transport/ConnectError.h"
#include "testsupport/files/TestFiles.h"
#include "testsupport/files/WaitUntil.h"

#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include <cstdio>
#include <filesystem>
#include <memory>

using namespace Registers;
using namespace RegisterTest;

namespace {

TEST(HttpsClient, GetCarriesStatusBodyAndUserAgent)
{
    TFakeHttpServer server([](const httplib::Request&, httplib::Response& response) {
        // An error status must come back as a reply with its body, not as an exception.
        response.status = 404;
        response.set_content("404 NotFound - Not Found - Brak danych", "text/plain");
    });
    THttpsClient client(LoopbackSettings(server));
    client.SetUserAgent("kv 1.0");
    const THttpReply reply = client.Get(server.BaseUrl() + "a/b?format=json");
    EXPECT_EQ(reply.Status, 404);
    EXPECT_EQ(reply.Body, "404 NotFound - Not Found - Brak danych");
    ASSERT_EQ(server.Requests().size(), 1u);
    // BaseUrl ends with a slash, so the path is appended without one; the query string has to
    // survive unchanged.
    EXPECT_EQ(server.Requests()[0].Target, "/a/b?format=json");
    EXPECT_EQ(server.Requests()[0].Header("User-Agent"), "kv 1.0");
}

TEST(HttpsClient, PostSendsBodyContentTypeAndHeaders)
{
    TFakeHttpServer server([](const httplib::Request&, httplib::Response& response) {
        response.set_content("ok", "text/plain");
    });
    THttpsClient client(LoopbackSettings(server));
    client.SetHeaders({"sid: abc"});
    const std::string body(100000, 'x');
    const THttpReply reply = client.Post(server.BaseUrl(), body, "application/soap+xml");
    EXPECT_EQ(reply.Status, 200);
    EXPECT_EQ(reply.Body, "ok");
    const std::vector<TRecordedRequest> requests = server.Requests();
    ASSERT_EQ(requests.size(), 1u);
    const TRecordedRequest& request = requests[0];
    EXPECT_EQ(request.Method, "POST");
    // Compared inside EXPECT_TRUE so that a mismatch prints the size and not 100000 characters.
    EXPECT_TRUE(request.Body == body) << request.Body.size() << " bytes arrived";
    EXPECT_EQ(request.Header("Content-Type"), "application/soap+xml");
    EXPECT_EQ(request.Header("sid"), "abc");
}

TEST(HttpsClient, SlowReplyRaisesConnectErrorAfterTheTimeOut)
{
    TFakeHttpServer server([](const httplib::Request&, httplib::Response& response) { AnswerLate(response); });
    // The client gives up after 200 ms, before the late answer comes.
    THttpsClient client(LoopbackSettings(server, 200));
    EXPECT_THROW(client.Get(server.BaseUrl()), EConnectError);
}

TEST(HttpsClient, ClosedPortRaisesConnectError)
{
    std::string url;
    {
        // The server is gone at the end of this block, which leaves the URL of a port that was
        // just in use and no longer listens.
        TFakeHttpServer server([](const httplib::Request&, httplib::Response&) {});
        url = server.BaseUrl();
    }
    TRegisterSettings settings;
    // Bounds the test should the connection attempt hang where a prompt refusal is expected.
    settings.TimeoutMs = 2000;
    THttpsClient client(settings);
    EXPECT_THROW(client.Get(url), EConnectError);
}

TEST(HttpsClient, OtherSchemesAreRefused)
{
    const auto folder = TestSupport::FreshTestFolder("registers");
    // The file does exist: a client that accepted the scheme would return its text, and the
    // missing exception would fail the test.
    TestSupport::WriteFile(folder / "secret.txt", "secret");
    THttpsClient client(TRegisterSettings{});
    EXPECT_THROW(client.Get("file://" + (folder / "secret.txt").string()), EConnectError);
}

TEST(HttpsClient, OversizedReplyRaisesConnectError)
{
    TFakeHttpServer server([](const httplib::Request&, httplib::Response& response) {
        // One byte over the limit: 32 * 1024 * 1024 is 33554432, so 33554433 bytes are sent.
        response.set_content(std::string(THttpsClient::MaxBodySize + 1, 'a'), "text/plain");
    });
    THttpsClient client(LoopbackSettings(server));
    EXPECT_THROW(client.Get(server.BaseUrl()), EConnectError);
}

// A self-signed certificate for 127.0.0.1 and its key, as PEM files.
void MakeCertificate(const std::filesystem::path& certificateFile, const std::filesystem::path& keyFile)
{
    const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
    const std::unique_ptr<X509, decltype(&X509_free)> certificate(X509_new(), X509_free);
    // The field counts from zero: 2 stands for X.509 version 3, the one that allows extensions.
    X509_set_version(certificate.get(), 2);
    ASN1_INTEGER_set(X509_get_serialNumber(certificate.get()), 1);
    // Valid from a minute ago until an hour from now, so a small clock difference does no harm.
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -60);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
    X509_set_pubkey(certificate.get(), key.get());
    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"),
                               -1, -1, 0);
    // Issuer and subject are the same name, which makes the certificate its own root.
    X509_set_issuer_name(certificate.get(), name);
    X509V3_CTX context;
    X509V3_set_ctx_nodb(&context);
    X509V3_set_ctx(&context, certificate.get(), certificate.get(), nullptr, nullptr, 0);
    // The host check for an address URL looks for an IP entry among the alternative names; without
    // it the trusted case would fail as well.
    X509_EXTENSION* altName = X509V3_EXT_conf_nid(nullptr, &context, NID_subject_alt_name, "IP:127.0.0.1");
    ASSERT_NE(altName, nullptr);
    X509_add_ext(certificate.get(), altName, -1);
    // X509_add_ext stored a copy, so this one is still ours to free.
    X509_EXTENSION_free(altName);
    // Signing comes last, because the signature covers all the fields set above.
    ASSERT_GT(X509_sign(certificate.get(), key.get(), EVP_sha256()), 0);
    FILE* file = std::fopen(certificateFile.c_str(), "wb");
    ASSERT_NE(file, nullptr);
    PEM_write_X509(file, certificate.get());
    std::fclose(file);
    file = std::fopen(keyFile.c_str(), "wb");
    ASSERT_NE(file, nullptr);
    PEM_write_PrivateKey(file, key.get(), nullptr, nullptr, 0, nullptr, nullptr);
    std::fclose(file);
}

// An HTTPS server whose certificate no trusted root signed: refused, unless the settings trust it.
TEST(HttpsClient, UnverifiedCertificateIsRefusedUnlessTrusted)
{
    const auto folder = TestSupport::FreshTestFolder("registers");
    const auto certificate = folder / "cert.pem";
    const auto key = folder / "key.pem";
    MakeCertificate(certificate, key);
    httplib::SSLServer server(certificate.c_str(), key.c_str());
    server.Get("/", [](const httplib::Request&, httplib::Response& response) {
        response.set_content("secure", "text/plain");
    });
    // Binding before the thread starts makes the port known here and lets the system choose a free
    // one.
    const int port = server.bind_to_any_port("127.0.0.1");
    ASSERT_GT(port, 0);
    std::thread thread([&] { server.listen_after_bind(); });
    EXPECT_TRUE(TestSupport::WaitUntil([&server] { return server.is_running(); }));
    const std::string url = "https://127.0.0.1:" + std::to_string(port) + "/";

    TRegisterSettings settings;
    settings.TimeoutMs = 5000;
    THttpsClient untrusting(settings);
    try {
        untrusting.Get(url);
        ADD_FAILURE() << "an unverified certificate was accepted";
    } catch (const EConnectError& error) {
        // The text is checked too, since a plain connection failure raises the same exception
        // type.
        EXPECT_NE(std::string(error.what()).find("certificate"), std::string::npos) << error.what();
    }

    // A client copies its settings when created, so this change needs a new client to take effect.
    settings.TrustedCertificatesFile = certificate.string();
    {
        // Gone before the server stops, so that no kept-alive connection holds it up.
        THttpsClient trusting(settings);
        EXPECT_EQ(trusting.Get(url).Body, "secure");
    }

    // Makes listen_after_bind return; the thread must then be joined before its object is
    // destroyed.
    server.stop();
    thread.join();
}

} // namespace
