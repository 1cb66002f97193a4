// The kvserver program's own certificate from the client's side: made at the server's first start
// with its fingerprint in the log, trusted by the user at the first connection and kept in the
// client's settings, and refused, with both fingerprints, once the server at that address shows
// another.
#include "client/connection/requests/ConnectError.h"
#include "client/connection/session/CertificatePins.h"
#include "client/connection/session/DatabaseClient.h"
#include "shared/foundation/text/Fingerprint.h"
#include "testsupport/connection/ScriptedLoginPrompt.h"
#include "testsupport/files/TestFiles.h"
#include "testsupport/server/KvServerRunner.h"

#include <gtest/gtest.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <sys/stat.h>

#include <cstdio>
#include <fstream>
#include <iterator>

namespace {

using KvServerTest::TKvServerRunner;

std::string ReadText(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// The fingerprint of the PEM file's certificate as the client computes a presented one's.
std::string FileFingerprint(const std::filesystem::path& path)
{
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr) {
        return {};
    }
    X509* certificate = PEM_read_X509(file, nullptr, nullptr, nullptr);
    std::fclose(file);
    unsigned char* der = nullptr;
    const int size = certificate == nullptr ? -1 : i2d_X509(certificate, &der);
    X509_free(certificate);
    if (size <= 0) {
        return {};
    }
    std::string fingerprint = Velmocommons::Sha256Fingerprint(
        std::string_view(reinterpret_cast<const char*>(der), static_cast<std::size_t>(size)));
    OPENSSL_free(der);
    return fingerprint;
}

class ServerCertificateTrust : public testing::Test
{
protected:
    void TearDown() override
    {
        std::error_code ignored;
        std::filesystem::remove_all(FFolder, ignored);
    }

    // A login over HTTPS to the server, its questions answered as given; the pins are read from the
    // client's settings file afresh, as a new start of the client reads them.
    void Connect(const TKvServerRunner& server, std::deque<bool> answers)
    {
        FPrompt = {};
        FPrompt.answers = std::move(answers);
        FClient = std::make_unique<Network::TDatabaseClient>();
        FClient->SetLoginPrompt(&FPrompt);
        FClient->Settings().CertificatePins = Network::TCertificatePins(Ini());
        FClient->Connect({"admin", "admin", "127.0.0.1", server.Port(), true});
    }
    std::filesystem::path Ini() const { return FFolder / "kvclient.ini"; }

    std::filesystem::path FFolder = TestSupport::FreshTestFolder("certificatetrust");
    ConnectionTest::TScriptedLoginPrompt FPrompt;
    std::unique_ptr<Network::TDatabaseClient> FClient;
};

TEST_F(ServerCertificateTrust, TheServersOwnCertificateIsTrustedOnFirstUseKeptAndRefusedOnceChanged)
{
    const TKvServerRunner server(KVSERVER_PATH, "certificatetrust-first", "UseSSL=1\n");
    ASSERT_GT(server.Port(), 0) << ReadText(server.Folder() / "stderr.txt");
    const std::filesystem::path certificate = server.Folder() / "kvserver.crt";
    const std::string fingerprint = FileFingerprint(certificate);
    ASSERT_EQ(fingerprint.size(), 95u) << "32 pairs and their colons";
    EXPECT_NE(ReadText(server.Folder() / "Logs" / "service.log")
                  .find("TLS certificate " + certificate.string() + ", SHA-256 fingerprint " + fingerprint + "."),
              std::string::npos);
    struct stat key
    {
    };
    ASSERT_EQ(::stat((server.Folder() / "kvserver.key").c_str(), &key), 0);
    EXPECT_EQ(key.st_mode & 0777, 0600u);

    // Not trusted: nothing kept, the next start asks again.
    EXPECT_THROW(Connect(server, {false}), Network::EConnectError);
    ASSERT_EQ(FPrompt.questions.size(), 1u);
    EXPECT_NE(FPrompt.questions[0].find(fingerprint), std::string::npos) << FPrompt.questions[0];
    EXPECT_EQ(Network::TCertificatePins(Ini()).Find("127.0.0.1", server.Port()), "");

    Connect(server, {true});
    EXPECT_TRUE(FClient->IsLoggedIn());
    EXPECT_EQ(FPrompt.questions.size(), 1u);
    EXPECT_EQ(Network::TCertificatePins(Ini()).Find("127.0.0.1", server.Port()), fingerprint);

    // Kept: a new start of the client asks nothing.
    Connect(server, {});
    EXPECT_TRUE(FClient->IsLoggedIn());
    EXPECT_TRUE(FPrompt.questions.empty());

    // Another certificate at an address whose certificate was trusted: refused, both named.
    const TKvServerRunner other(KVSERVER_PATH, "certificatetrust-other", "UseSSL=1\n");
    ASSERT_GT(other.Port(), 0);
    const std::string otherFingerprint = FileFingerprint(other.Folder() / "kvserver.crt");
    ASSERT_NE(otherFingerprint, fingerprint);
    Network::TCertificatePins(Ini()).Keep("127.0.0.1", other.Port(), fingerprint);
    try {
        Connect(other, {true});
        ADD_FAILURE() << "a changed certificate was taken";
    } catch (const Network::EConnectError& error) {
        const std::string message = error.what();
        EXPECT_NE(message.find(fingerprint), std::string::npos) << message;
        EXPECT_NE(message.find(otherFingerprint), std::string::npos) << message;
    }
    EXPECT_TRUE(FPrompt.questions.empty());
    EXPECT_FALSE(FClient->IsLoggedIn());
}

} // namespace
