#include "server/business/lookups/KsefConfig.h"

#include "server/business/server/GxServerThread.h"
#include "server/framework/sessions/PasswordHash.h"
#include "shared/foundation/text/StrConv.h"
#include "shared/protocol/Errors.h"
#include "testsupport/business/GxServerSupport.h"

#include <filesystem>

namespace {

using namespace ServerTest;

const std::string AccessKey =
    "-----BEGIN PRIVATE KEY-----\nc2VjcmV0IGFjY2VzcyBrZXk=\n-----END PRIVATE KEY-----\n";
const std::string AccessCert = std::string("0\x82\x01\x00 certificate bytes \0 with a zero", 34);

class KsefConfig : public GxServerFixture
{
protected:
    void ConfigureServer(TTestGxServer& server) override
    {
        const std::filesystem::path folder = FFolder / "ksef";
        std::filesystem::create_directories(folder);
        WriteFile(folder / "access.cer", AccessCert);
        WriteFile(folder / "access.key", AccessKey);
        WriteFile(folder / "offline.cer", "");
        std::filesystem::create_directories(folder / "unreadable.key");
        FServices.KsefConfigure = true;
        FServices.KsefMode = 3;
        FServices.KsefAccessCerFilePath = (folder / "access.cer").string();
        FServices.KsefAccessKeyFilePath = (folder / "access.key").string();
        FServices.KsefOfflineCerFilePath = (folder / "offline.cer").string();
        FServices.KsefOfflineKeyFilePath = (folder / "missing.key").string();
        Adjust(FServices, folder);
        server.SetServiceSettings(FServices);
    }
    virtual void Adjust(Gxserver::TGxServiceSettings&, const std::filesystem::path&) {}

    // A standard user of the given departments and actions (2: view and modification).
    std::string UserSession(const std::string& login, int departments, int actions)
    {
        Sql("INSERT INTO tb_users (login, password, name, privileges, signature, active, departments, "
            "actions) "
            "VALUES ('" +
            login + "', '" + Velmoserver::HashPassword("userPass1", 1000) + "', 'User', 2, '" + login +
            "', 1, " + std::to_string(departments) + ", " + std::to_string(actions) + ")");
        return LogIn(login, "userPass1");
    }

    std::vector<std::string> AskAs(const std::string& session) const
    {
        return Request(ActionForm(Protocol::ActionExtended) + "&sessionid=" + session +
                       ExactionField(TExtendedAction::GetKsefConfig));
    }

    // Every file the server wrote to its folder, as one text.
    std::string EverythingLogged() const
    {
        std::string all;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(FFolder)) {
            if (entry.is_regular_file() && entry.path().parent_path().filename() != "ksef" &&
                !entry.path().filename().string().starts_with("kv.dat")) {
                all += ReadFile(entry.path());
            }
        }
        return all;
    }

    Gxserver::TGxServiceSettings FServices;
};

TEST_F(KsefConfig, SendsTheModeAndEveryFileAsBase64)
{
    const std::vector<std::string> reply = Extended(TExtendedAction::GetKsefConfig);
    const std::vector<std::string> expected{
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>",
        "<ksefconfig>",
        "<mode>3</mode>",
        "<accesscert>" + Velmocommons::StrConv_Base64Encode(AccessCert) + "</accesscert>",
        "<accesskey>" + Velmocommons::StrConv_Base64Encode(AccessKey) + "</accesskey>",
        "<offlinecert></offlinecert>",
        "<offlinekey></offlinekey>",
        "<demoaccesscert></demoaccesscert>",
        "<demoaccesskey></demoaccesskey>",
        "<demoofflinecert></demoofflinecert>",
        "<demoofflinekey></demoofflinekey>",
        "</ksefconfig>"};
    EXPECT_EQ(reply, expected);
    EXPECT_EQ(Velmocommons::StrConv_Base64Decode(reply[3].substr(12, reply[3].size() - 25)), AccessCert);
}

TEST_F(KsefConfig, OnlyUsersWhoMayUseKsefGetIt)
{
    // Who may send invoices to KSeF: a user who may change the sales department's data.
    const struct
    {
        const char* login;
        int departments;
        int actions;
        bool given;
    } cases[] = {
        {"seller", 2, 2, true},
        {"viewer", 2, 1, false},
        {"observer", 63, 0, false},
        {"storekeeper", 8, 2, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.login);
        const std::string session = UserSession(c.login, c.departments, c.actions);
        ASSERT_FALSE(session.empty());
        const std::vector<std::string> reply = AskAs(session);
        if (c.given) {
            EXPECT_EQ(reply.size(), 12u);
        } else {
            ASSERT_EQ(reply.size(), 3u);
            EXPECT_EQ(reply[1], std::to_string(Protocol::ERROR_NO_PRIVILEGES));
        }
    }
}

TEST_F(KsefConfig, APlainConnectionFromAnotherMachineIsRefused)
{
    // The request as the listener would hand it over from a client elsewhere on the network.
    Velmoserver::THttpRequestInfo info;
    info.RemoteAddress = "192.168.7.20";
    info.FormBody = ActionForm(Protocol::ActionExtended) + "&sessionid=" + FSessionId +
                    ExactionField(TExtendedAction::GetKsefConfig) + "&clientlang=en";
    Velmoserver::THttpResponseInfo response;
    Gxserver::TGxServerThread request;
    request.Attach(*FServer, info, response);
    request.ProcessRequest();
    const std::vector<std::string> lines = CheckedReply(BodyLines(response.Content));
    ASSERT_EQ(lines.size(), 3u) << response.Content;
    EXPECT_EQ(lines[1], std::to_string(Protocol::ERROR_OPERATION_FORBIDDEN));
    EXPECT_EQ(response.Content.find(Velmocommons::StrConv_Base64Encode(AccessKey)), std::string::npos);
}

TEST(KsefChannel, SecretsGoOverTlsOrToThisMachineOnly)
{
    struct TCase
    {
        bool tls;
        const char* address;
        bool confidential;
    };
    const TCase cases[] = {
        {false, "127.0.0.1", true},        {false, "127.8.9.10", true},    {false, "::1", true},
        {false, "::ffff:127.0.0.1", true}, {false, "192.168.7.20", false}, {false, "10.0.0.1", false},
        {false, "::ffff:10.0.0.1", false}, {false, "fe80::1", false},      {false, "", false},
        {false, "localhost", false},       {true, "192.168.7.20", true},   {true, "", true},
    };
    for (const TCase& c : cases) {
        EXPECT_EQ(Gxserver::IsConfidentialChannel(c.tls, c.address), c.confidential)
            << c.address << " " << c.tls;
    }
}

class KsefConfigUnreadable : public KsefConfig
{
protected:
    void Adjust(Gxserver::TGxServiceSettings& services, const std::filesystem::path& folder) override
    {
        services.KsefDemoOfflineKeyFilePath = (folder / "unreadable.key").string();
    }
};

TEST_F(KsefConfigUnreadable, OneUnreadableFileMakesTheWholeAnswerAnErrorAndNothingIsLogged)
{
    const std::vector<std::string> reply = Extended(TExtendedAction::GetKsefConfig);
    ASSERT_EQ(reply.size(), 3u);
    EXPECT_EQ(reply[0], "FAIL");
    EXPECT_EQ(reply[1], "111");
    EXPECT_EQ(reply[2], "Error reading KSeF configuration data.");
    const std::string logged = EverythingLogged();
    EXPECT_NE(logged.find("111"), std::string::npos) << "the failure is logged";
    EXPECT_EQ(logged.find(Velmocommons::StrConv_Base64Encode(AccessKey)), std::string::npos);
    EXPECT_EQ(logged.find("c2VjcmV0IGFjY2VzcyBrZXk"), std::string::npos);
    EXPECT_EQ(logged.find("unreadable.key"), std::string::npos);
}

class KsefConfigOff : public KsefConfig
{
protected:
    void Adjust(Gxserver::TGxServiceSettings& services, const std::filesystem::path&) override
    {
        services.KsefConfigure = false;
    }
};

TEST_F(KsefConfigOff, IsNotAvailable)
{
    const std::vector<std::string> reply = Extended(TExtendedAction::GetKsefConfig);
    ASSERT_EQ(reply.size(), 3u);
    EXPECT_EQ(reply[1], std::to_string(Protocol::ERROR_OPERATION_NOT_AVAILABLE));
}

TEST(KsefFiles, ReadFileAsBase64KeepsTheFailureFlag)
{
    const std::filesystem::path folder = TestSupport::FreshTestFolder("ksefread");
    TestSupport::WriteFile(folder / "a", "abc");
    bool failed = false;
    EXPECT_EQ(Gxserver::ReadFileAsBase64((folder / "a").string(), failed), "YWJj");
    EXPECT_EQ(Gxserver::ReadFileAsBase64((folder / "none").string(), failed), "");
    EXPECT_EQ(Gxserver::ReadFileAsBase64("", failed), "");
    EXPECT_FALSE(failed);
    EXPECT_EQ(Gxserver::ReadFileAsBase64(folder.string(), failed), "");
    EXPECT_TRUE(failed);
    EXPECT_EQ(Gxserver::ReadFileAsBase64((folder / "a").string(), failed), "YWJj");
    EXPECT_TRUE(failed);
    std::filesystem::remove_all(folder);
}

} // namespace
