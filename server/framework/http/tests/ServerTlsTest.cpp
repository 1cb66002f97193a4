/*
 * Connects to a running TLS server with an HTTPS client and with bare OpenSSL handshakes, to pin
 * down the protocol versions and cipher suites it agrees on. Negotiated makes one handshake and
 * reports its outcome. StartFailure starts a second server with changed settings that must fail,
 * and returns its service log. Certificates, keys and settings lie in the fixture's folder, so a
 * test that changes them stops FServer first.
 */
#include "testsupport/network/TestCertificates.h"
#include "testsupport/server/ServerTestSupport.h"

#include "shared/foundation/application/Exceptions.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <openssl/ec.h>
#include <openssl/err.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>
#include <sys/socket.h>

#include <cstdio>
#include <memory>

using namespace ServerTest;

namespace {

// Makes an OpenSSL free function part of the deleter's type, so a unique_ptr needs no stored
// function pointer and frees the object on every way out.
template <typename T, void (*Free)(T*)> struct TFree
{
    void operator()(T* p) const { Free(p); }
};

// The protocol version and suite a client limited to min..max and to the TLS 1.2 suites negotiates
// with the server; 0 and "" when refused.
std::pair<int, std::string> Negotiated(int port, int minVersion, int maxVersion,
                                       const char* suites = "DEFAULT@SECLEVEL=0")
{
    const std::unique_ptr<SSL_CTX, TFree<SSL_CTX, SSL_CTX_free>> context(SSL_CTX_new(TLS_client_method()));
    // Let the client offer old versions and suites at all, so that only the server can refuse them.
    SSL_CTX_set_security_level(context.get(), 0);
    // This list governs TLS 1.2 and older only. OpenSSL keeps the TLS 1.3 suites in a separate
    // setting, so the suites argument does not affect a TLS 1.3 handshake.
    SSL_CTX_set_cipher_list(context.get(), suites);
    SSL_CTX_set_min_proto_version(context.get(), minVersion);
    SSL_CTX_set_max_proto_version(context.get(), maxVersion);
    const int sock = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Stays as it is when the connection or the handshake fails; no real protocol version is 0.
    std::pair<int, std::string> negotiated{0, ""};
    if (::connect(sock, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) {
        SSL* ssl = SSL_new(context.get());
        // A socket attached this way is not closed by SSL_free, which is why it is closed
        // separately below.
        SSL_set_fd(ssl, sock);
        if (SSL_connect(ssl) == 1) {
            // SSL_version returns the same constants as TLS1_2_VERSION, so callers can compare the
            // number directly.
            negotiated = {SSL_version(ssl), SSL_get_cipher_name(ssl)};
            SSL_shutdown(ssl);
        }
        SSL_free(ssl);
    }
    ::close(sock);
    // A refused handshake leaves entries in this thread's OpenSSL error queue, where a later TLS
    // call could take them for its own.
    ERR_clear_error();
    return negotiated;
}

int NegotiatedVersion(int port, int minVersion, int maxVersion)
{
    return Negotiated(port, minVersion, maxVersion).first;
}

class ServerTls : public TestSupport::TTlsServer<ServerFixture>
{
};

// A second server on the same folder with kvserver.ini's HTTPSERVER section replaced.
std::string StartFailure(const std::filesystem::path& folder, const std::string& httpServer)
{
    // Overwrites the whole file, so no TLS setting of the fixture survives. Port 0 lets the system
    // pick a free port, and is the number the expected log lines name.
    WriteFile(folder / "kvserver.ini", "[HTTPSERVER]\r\nPort=0\r\n" + httpServer);
    TTestServer server;
    server.SetDataDirectory(folder);
    server.SetConfigurationPath(folder / "kvserver.ini");
    server.SetDatabasePath((folder / "kv.dat").string());
    server.SetListenAddress("127.0.0.1");
    server.Initialize(true);
    try {
        server.SetActive(true);
    } catch (const Velmocommons::Exception&) {
        // A failed start must both raise and leave the server inactive; the caller then judges the
        // reason by the log.
        EXPECT_FALSE(server.IsActive());
        return ReadFile(folder / "Logs" / "service.log");
    }
    // FAIL would not compile here, as it returns without a value. The empty string returned next
    // also fails the caller's search for the error line.
    ADD_FAILURE() << "the server started";
    return {};
}

} // namespace

TEST_F(ServerTls, ServesHttpsWithTheConfiguredCertificate)
{
    httplib::SSLClient client("127.0.0.1", FServer->ListeningPort());
    // Trusting the server's own certificate file lets verification pass without an outside
    // authority, and ties the test to the configured certificate.
    client.set_ca_cert_path((FFolder / "tls" / "cert.pem").c_str());
    client.enable_server_certificate_verification(true);
    const httplib::Result result =
        client.Post("/", ActionForm(Protocol::ActionLogout), "application/x-www-form-urlencoded");
    ASSERT_TRUE(result) << httplib::to_string(result.error());
    EXPECT_EQ(CheckedReply(BodyLines(result->body)), std::vector<std::string>{"OK"});

    // Plain HTTP gets no reply from the TLS port.
    EXPECT_EQ(Post(ActionForm(Protocol::ActionLogout)).first, -1);
}

TEST_F(ServerTls, SpeaksTlsOneTwoOrNewerOnly)
{
    const int port = FServer->ListeningPort();
    // This client offers nothing from TLS 1.2 upwards, so 0 means that no common version was
    // found. The next two lines show that the same port does answer newer clients.
    EXPECT_EQ(NegotiatedVersion(port, TLS1_VERSION, TLS1_1_VERSION), 0);
    EXPECT_EQ(NegotiatedVersion(port, TLS1_2_VERSION, TLS1_2_VERSION), TLS1_2_VERSION);
    EXPECT_EQ(NegotiatedVersion(port, TLS1_2_VERSION, TLS1_3_VERSION), TLS1_3_VERSION);
}

TEST_F(ServerTls, RefusesToStartWithoutALoadableCertificate)
{
    // The second server works on the same folder, so the fixture's own must be gone before it
    // starts.
    FServer.reset();
    WriteFile(FFolder / "tls" / "broken.pem",
              "-----BEGIN CERTIFICATE-----\nnonsense\n-----END CERTIFICATE-----\n");
    struct Case
    {
        std::string settings;
        std::string logged;
    };
    // The log is expected to name the full path under FFolder although the settings give a
    // relative one. broken.pem has the right PEM frame around content that is no certificate, so
    // it gets past a check that the file exists.
    const Case cases[] = {
        {"UseSSL=1\r\n", "Error message: UseSSL is on, but SSLCertificateFile and SSLPrivateKeyFile"},
        {"UseSSL=1\r\nSSLCertificateFile=tls/missing.pem\r\nSSLPrivateKeyFile=tls/key.pem\r\n",
         "Error message: Unable to load the TLS certificate " + (FFolder / "tls" / "missing.pem").string()},
        {"UseSSL=1\r\nSSLCertificateFile=tls/broken.pem\r\nSSLPrivateKeyFile=tls/key.pem\r\n",
         "Error message: Unable to load the TLS certificate " + (FFolder / "tls" / "broken.pem").string()},
        // A key that does not belong to the certificate.
        {"UseSSL=1\r\nSSLCertificateFile=tls/cert.pem\r\nSSLPrivateKeyFile=tls/other.pem\r\n",
         "Error message: Unable to load the TLS certificate"},
    };
    // Makes a complete second pair, of which only the key is used. Both files of the last case are
    // thus valid by themselves and fail only as a pair.
    TestSupport::MakeSelfSignedCertificate(FFolder / "tls" / "othercert.pem", FFolder / "tls" / "other.pem");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.settings);
        // Without this, an error line left by an earlier case could satisfy the search below.
        std::filesystem::remove(LogFolder() / "service.log");
        const std::string log = StartFailure(FFolder, c.settings);
        EXPECT_NE(log.find("[error] Unable to start server on port 0. " + c.logged), std::string::npos)
            << log;
        EXPECT_EQ(log.find("Server up on port"), std::string::npos) << log;
    }
}

// Before, TLS 1.2 also agreed on suites without forward secrecy (RSA key exchange) and on CBC-SHA1.
TEST_F(ServerTls, OffersForwardSecretAuthenticatedSuitesOnly)
{
    struct Case
    {
        bool rsa;
        const char* suites;
        // The suite agreed on; empty when the server refuses the client.
        std::string agreed;
    };
    // A suite can be agreed on only if the server's key is of the matching type, so rsa says which
    // certificate a case needs. The DHE line is refused although one of its suites is forward
    // secret and uses GCM: only ECDHE suites with GCM or ChaCha20 get through.
    const Case cases[] = {
        {false, "ECDHE-ECDSA-AES128-SHA:ECDHE-ECDSA-AES256-SHA", ""},
        {false, "ECDHE-ECDSA-AES128-SHA256:ECDHE-ECDSA-AES256-SHA384", ""},
        {false, "ECDHE-ECDSA-AES128-GCM-SHA256", "ECDHE-ECDSA-AES128-GCM-SHA256"},
        {false, "ECDHE-ECDSA-CHACHA20-POLY1305", "ECDHE-ECDSA-CHACHA20-POLY1305"},
        {true, "AES128-GCM-SHA256:AES256-GCM-SHA384:AES128-SHA:AES256-SHA256", ""},
        {true, "DHE-RSA-AES128-GCM-SHA256:DHE-RSA-AES256-SHA", ""},
        {true, "ECDHE-RSA-AES128-SHA:ECDHE-RSA-AES256-SHA384", ""},
        {true, "ECDHE-RSA-AES256-GCM-SHA384", "ECDHE-RSA-AES256-GCM-SHA384"},
    };
    // The first round uses the fixture's certificate. The second writes an RSA pair over the same
    // files and starts the server again, so that it loads them.
    for (const bool rsa : {false, true}) {
        if (rsa) {
            FServer.reset();
            TestSupport::MakeSelfSignedCertificate(FFolder / "tls" / "cert.pem", FFolder / "tls" / "key.pem", true);
            StartServer();
        }
        for (const Case& c : cases) {
            if (c.rsa != rsa) {
                continue;
            }
            SCOPED_TRACE(c.suites);
            EXPECT_EQ(Negotiated(FServer->ListeningPort(), TLS1_2_VERSION, TLS1_2_VERSION, c.suites).second,
                      c.agreed);
        }
        // TLS 1.3 keeps its own suites, all of them forward secret and authenticated.
        EXPECT_EQ(Negotiated(FServer->ListeningPort(), TLS1_3_VERSION, TLS1_3_VERSION).first, TLS1_3_VERSION);
    }
}
