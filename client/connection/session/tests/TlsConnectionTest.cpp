// HTTPS against the framework server with a self-signed certificate: trusted only by setting, and
// the local settings' TLS switch honoured at login.

#include "client/connection/requests/ConnectError.h"
#include "testsupport/connection/ConnectedFixture.h"
#include "testsupport/network/TestCertificates.h"
#include "testsupport/server/LoginServerSupport.h"

#include <gtest/gtest.h>

using ConnectionTest::TConnected;

namespace {

class TlsConnection : public TConnected<TestSupport::TTlsServer<ServerTest::LoginServerFixture>>
{
protected:
    void SetUp() override
    {
        TConnected::SetUp();
        client.Settings().UseSSL = true;
        // A certificate for the same address that the server does not hold.
        TestSupport::MakeSelfSignedCertificate(Certificate("other.pem"), Certificate("otherkey.pem"));
    }
    std::filesystem::path Certificate(const char* name) const { return FFolder / "tls" / name; }
};

} // namespace

TEST_F(TlsConnection, TheServersSelfSignedCertificateIsTrustedOnlyBySetting)
{
    const Network::TConnectParams params{"clerk", "clerkPass1", "", 0, true};
    EXPECT_THROW(client.Connect(params), Network::EConnectError);
    client.Settings().Transport.TrustedCertificateFile = Certificate("other.pem");
    EXPECT_THROW(client.Connect(params), Network::EConnectError);
    EXPECT_EQ(Rows("SELECT COUNT(*) FROM tb_sessions"), std::vector<std::string>{"0"});

    client.Settings().Transport.TrustedCertificateFile = Certificate("cert.pem");
    client.Connect(params);
    EXPECT_TRUE(client.IsLoggedIn());
    client.Request().Clear();
    client.Request().AddValue("action", std::to_string(Protocol::ActionExtended));
    client.Request().AddValue("exaction", "1");
    EXPECT_EQ(client.ExecuteText(), "login=clerk");
}

TEST_F(TlsConnection, PlainHttpToATlsServerFails)
{
    client.Settings().Transport.TrustedCertificateFile = Certificate("cert.pem");
    EXPECT_THROW(client.Connect({"clerk", "clerkPass1", "", 0, false}), Network::EConnectError);
}

TEST_F(TlsConnection, ALoginPromptThatMayNotSwitchTlsKeepsTheLocalSettingsSwitch)
{
    client.Settings().Transport.TrustedCertificateFile = Certificate("cert.pem");
    client.Settings().TlsOptionEnabled = false;
    prompt.logins.push_back({"clerk", "clerkPass1", std::nullopt, std::nullopt, false});
    client.Login(true);
    EXPECT_TRUE(client.IsLoggedIn());
    EXPECT_TRUE(client.Settings().UseSSL);
    ASSERT_EQ(prompt.shown.size(), 1u);
    EXPECT_TRUE(prompt.shown[0].UseSSL);
    EXPECT_FALSE(prompt.shown[0].TlsOptionEnabled);
    EXPECT_EQ(prompt.remembered,
              (std::vector<std::tuple<std::string, std::int32_t, bool>>{{"127.0.0.1", FServer->ListeningPort(), true}}));
}

TEST_F(TlsConnection, ALoginPromptThatMaySwitchTlsIsFollowed)
{
    client.Settings().Transport.TrustedCertificateFile = Certificate("cert.pem");
    prompt.logins.push_back({"clerk", "clerkPass1", std::nullopt, std::nullopt, false});
    EXPECT_THROW(client.Login(false), Network::EConnectError);
    EXPECT_FALSE(client.Settings().UseSSL);
    prompt.logins.push_back({"clerk", "clerkPass1", std::nullopt, std::nullopt, true});
    client.Login(false);
    EXPECT_TRUE(client.IsLoggedIn());
}
