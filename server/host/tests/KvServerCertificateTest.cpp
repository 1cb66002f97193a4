// The kvserver program's own TLS certificate: made at the first start of a new installation, with its
// fingerprint in the log, and kept; an installation that names no certificate gets none.
#include "server/host/tests/KvServerRun.h"

#include "server/framework/listener/ServerCertificate.h"

namespace {

using namespace KvServerTest;

class KvServerCertificate : public KvServerRun
{
protected:
    std::filesystem::path Certificate() const { return Data() / "kvserver.crt"; }
    std::filesystem::path PrivateKey() const { return Data() / "kvserver.key"; }
};

TEST_F(KvServerCertificate, TheFirstStartMakesItAndLogsItsFingerprintWithHowToServeIt)
{
    Start();
    ASSERT_TRUE(WaitUntilUp()) << ServiceLog() << StandardError();
    ASSERT_EQ(Stop(), 0);
    const std::string fingerprint = Velmoserver::CertificateFileFingerprint(Certificate());
    ASSERT_EQ(fingerprint.size(), 95u);
    EXPECT_EQ(Mode(PrivateKey()), 0600u);
    EXPECT_NE(ServiceLog().find("TLS certificate " + Certificate().string() + ", SHA-256 fingerprint " +
                                fingerprint + "; HTTPS is off: UseSSL=1 in [HTTPSERVER] serves it."),
              std::string::npos)
        << ServiceLog();

    // Kept: a later start serves the same certificate, over HTTPS once switched on.
    Settings("UseSSL=1\n");
    Start();
    ASSERT_TRUE(WaitUntilUp(2)) << ServiceLog() << StandardError();
    ASSERT_EQ(Stop(), 0);
    EXPECT_EQ(Velmoserver::CertificateFileFingerprint(Certificate()), fingerprint);
    EXPECT_NE(LastStartLog().find("SHA-256 fingerprint " + fingerprint + ".\r\n"), std::string::npos) << LastStartLog();
    EXPECT_EQ(LastStartLog().find("Made the server's own TLS certificate"), std::string::npos);
}

TEST_F(KvServerCertificate, AnInstallationThatNamesNoCertificateGetsNone)
{
    Settings("UseSSL=0\nSSLCertificateFile=\nSSLPrivateKeyFile=\n");
    Start();
    ASSERT_TRUE(WaitUntilUp()) << ServiceLog() << StandardError();
    ASSERT_EQ(Stop(), 0);
    EXPECT_FALSE(std::filesystem::exists(Certificate()));
    EXPECT_FALSE(std::filesystem::exists(PrivateKey()));
    EXPECT_EQ(ServiceLog().find("TLS certificate"), std::string::npos);
}

} // namespace
