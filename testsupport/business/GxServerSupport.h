#pragma once

// The business server on a fresh data folder, listening on 127.0.0.1, with the administrator
// logged in: for tests of the business request handlers over HTTP against a real database.

#include "testsupport/server/FirstAdministrator.h"
#include "testsupport/server/ServerTestSupport.h"

#include "shared/foundation/application/MyApplication.h"
#include "shared/protocol/Actions.h"
#include "server/business/server/GxServer.h"

#include <memory>
#include <string>
#include <vector>

namespace ServerTest {

class TTestGxServer : public Gxserver::TGxServer
{
public:
    static constexpr const char* AdministratorPassword = "adminPass1";

protected:
    void CreateSettings() override { FSettings = std::make_unique<TVelmoServerSettings>(); }
    void LoadConfiguration() override
    {
        FSettings->LoadFromFile(ConfigurationPath());
        FPort = FSettings->Port;
        FUseTls = FSettings->UseSSL;
    }
    void UpdateConfigurationFile() override { FSettings->SaveToFile(ConfigurationPath()); }
    std::string InitialAdministratorPassword() const override { return AdministratorPassword; }
    // Every test makes a database and logs in: the password is stored at few iterations.
    std::string HashedInitialAdministratorPassword() const override { return TestSupport::AdministratorPasswordHash; }
};

class GxServerFixture : public testing::Test
{
protected:
    void SetUp() override
    {
        LoadServerShells();
        FFolder = TestSupport::FreshTestFolder("gxserver");
        WriteFile(FFolder / "kvserver.ini", "[HTTPSERVER]\r\nPort=0\r\n" + ExtraSettings());
        FServer = CreateServer();
        FServer->SetDataDirectory(FFolder);
        FServer->SetConfigurationPath(FFolder / "kvserver.ini");
        FServer->SetDatabasePath(Database().string());
        FServer->SetListenAddress("127.0.0.1");
        ConfigureServer(*FServer);
        FServer->Initialize(true);
        Sql(TestSupport::PastFirstPasswordChangeSql);
        FServer->SetActive(true);
        FSessionId = LogIn("admin", TTestGxServer::AdministratorPassword);
        ASSERT_FALSE(FSessionId.empty()) << "the administrator could not log in";
    }

    void TearDown() override
    {
        FServer.reset();
        std::filesystem::remove_all(FFolder);
    }

    // The server under test; a test may give it request objects of its own.
    virtual std::unique_ptr<TTestGxServer> CreateServer() const { return std::make_unique<TTestGxServer>(); }

    // Further lines of kvserver.ini (section HTTPSERVER).
    virtual std::string ExtraSettings() const { return {}; }
    // What a test sets on the server before it starts (such as its service settings).
    virtual void ConfigureServer(TTestGxServer&) {}

    std::filesystem::path Database() const { return FFolder / "kv.dat"; }
    void Sql(const std::string& sql) const { RunSql(Database(), sql); }
    std::vector<std::string> Rows(const std::string& sql) const { return QueryRows(Database(), sql); }

    // The checked reply lines of a form posted in English.
    std::vector<std::string> Request(const std::string& form) const
    {
        const httplib::Result result = PostForm(FServer->ListeningPort(), form + "&clientlang=en");
        if (!result) {
            ADD_FAILURE() << "no reply to " << form;
            return {};
        }
        return CheckedReply(BodyLines(result->body));
    }

    // The session id of a login; empty when refused.
    std::string LogIn(const std::string& login, const std::string& password) const
    {
        for (const std::string& line :
             Request(ActionForm(Protocol::ActionLogin) + "&clientver=" + Velmocommons::MyApp().VersionSign() +
                     "&login=" + login + "&password=" + password)) {
            if (line.starts_with("sessionid=")) {
                return line.substr(10);
            }
        }
        return {};
    }

    // An extended action of the administrator's session, with further form fields ("&a=b...").
    std::vector<std::string> Extended(TExtendedAction action, const std::string& fields = {}) const
    {
        return Request(ActionForm(Protocol::ActionExtended) + "&sessionid=" + FSessionId +
                       ExactionField(action) + fields);
    }

    std::filesystem::path FFolder;
    std::unique_ptr<TTestGxServer> FServer;
    std::string FSessionId;
};

} // namespace ServerTest
