// Settings that would leave kvserver open: an empty administrator password, a TLS key others may
// read, an expired certificate, and the listener bound to one address.
#include "testsupport/network/TestCertificates.h"

#include "KvServerClient.h"
#include "KvServerRun.h"

#include <gtest/gtest.h>

using namespace KvServerTest;

namespace {

using KvServerUnsafeSetup = KvServerRun;

const std::string Tls = "UseSSL=1\nSSLCertificateFile=tls/cert.pem\nSSLPrivateKeyFile=tls/key.pem\n";

} // namespace

// Before, each of these started and served: the admin without a password, a key every user could
// read, an expired certificate without a word.
TEST_F(KvServerUnsafeSetup, UnsafeSettingsAreRefusedOrWarnedAbout)
{
    struct Case
    {
        const char* name;
        std::string settings;
        unsigned keyMode; // 0: no TLS
        bool expired;
        bool starts;
        std::string text; // in the standard error when refused, in the service log otherwise
    };
    const Case cases[] = {
        {"an empty initial password", "[ADMINISTRATOR]\nInitialPassword=\n", 0, false, false,
         "The key InitialPassword in section ADMINISTRATOR"},
        {"a blank initial password", "[ADMINISTRATOR]\nInitialPassword=   \n", 0, false, false,
         "The key InitialPassword in section ADMINISTRATOR"},
        {"a key every user may read", Tls, 0644, false, false, "may be read by every user"},
        {"a key of owner and group", Tls, 0640, false, true, "Server up on port"},
        {"an expired certificate", Tls, 0600, true, true, "[warning] The TLS certificate"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        Kill();
        std::filesystem::remove_all(Data());
        std::filesystem::create_directories(Data() / "tls");
        Settings(test.settings);
        if (test.keyMode != 0) {
            TestSupport::MakeSelfSignedCertificate(Data() / "tls" / "cert.pem", Data() / "tls" / "key.pem", false,
                                                   test.expired);
            ASSERT_EQ(::chmod((Data() / "tls" / "key.pem").c_str(), test.keyMode), 0);
        }
        Start();
        const std::optional<int> port = WaitUntilUp();
        EXPECT_EQ(port.has_value(), test.starts) << StandardError();
        if (test.starts) {
            EXPECT_NE(ServiceLog().find(test.text), std::string::npos) << ServiceLog();
            EXPECT_EQ(Stop(), 0);
        } else {
            EXPECT_EQ(WaitForExit(), 1);
            EXPECT_NE(StandardError().find(test.text), std::string::npos) << StandardError();
            EXPECT_FALSE(std::filesystem::exists(Database())) << "no database is left without a password";
        }
    }
}

TEST_F(KvServerUnsafeSetup, TheListenerServesOnlyTheAddressItIsBoundTo)
{
    Settings("");
    Start();
    const std::optional<int> port = WaitUntilUp();
    ASSERT_TRUE(port) << ServiceLog() << StandardError();
    sockaddr_in other{};
    other.sin_family = AF_INET;
    other.sin_port = htons(static_cast<std::uint16_t>(*port));
    ::inet_pton(AF_INET, "127.0.0.2", &other.sin_addr);
    const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    ASSERT_GE(socket, 0);
    EXPECT_NE(::connect(socket, reinterpret_cast<const sockaddr*>(&other), sizeof other), 0)
        << "127.0.0.2 is not the address of ListenAddress";
    ::close(socket);
    EXPECT_FALSE(SessionOf(LogIn(*port, "admin", "admin")).empty()) << "127.0.0.1 is";
    EXPECT_EQ(Stop(), 0);
}
