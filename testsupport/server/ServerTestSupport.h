#pragma once

// A real server on 127.0.0.1 (a free port) over a real database file in a temporary folder, with a
// request object whose session, rights and extended actions the request's own fields control.

#define CPPHTTPLIB_OPENSSL_SUPPORT 1
#include "server/framework/dispatch/VelmoServer.h"
#include "server/framework/dispatch/VelmoServerThread.h"
#include "server/framework/schema/FieldsArray.h"
#include "server/framework/schema/ObjectsArray.h"
#include "server/framework/schema/TablesArray.h"
#include "shared/foundation/text/StrUtils.h"
#include "shared/foundation/translation/GuiTransl.h"
#include "testsupport/files/TestFiles.h"
#include "testsupport/server/ProtocolForm.h"
#include "testsupport/storage/ServerShells.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <filesystem>
#include <string>
#include <vector>

namespace ServerTest {

using namespace Velmoserver;

class TCoreTables : public TTablesArray
{
protected:
    void FillCustom() override {}
};

class TCoreFields : public TFieldsArray
{
protected:
    void FillCustom(const TTablesArray&) override {}
};

class TCoreObjects : public TObjectsArray
{
protected:
    void FillCustom() override {}
};

// Fields of a test request: "testsession" makes it a logged-in session's ("testexpired": one that
// timed out), "testnorights" fails the rights, "testadmin" allows action 51, whose "exaction" picks
// a test handler below.
class TTestThread : public TVelmoServerThread
{
protected:
    std::string GetCustomErrorText(int code, int) override { return "custom " + std::to_string(code); }
    bool LoadSession() override { return Fields().HasField("testsession"); }
    // The session id as sent, not only a stored session's.
    std::string SessionId() const override { return Fields().GetRaw("sessionid"); }
    bool TouchSession() override { return !Fields().HasField("testexpired"); }
    bool LoadAccessRights(int) override { return !Fields().HasField("testnorights"); }
    bool MayRunExtendedActions() override { return Fields().HasField("testadmin"); }
    std::string SessionVariable(std::string_view name) const override
    {
        return name == "login" && Fields().HasField("testsession") ? "tester" : "";
    }
    void RegisterBusinessSqlFunctions(sqlite3*) override {}

    void ExtendedAction() override;
};

class TTestServer : public TVelmoServer
{
public:
    ~TTestServer() override { SetActive(false); }

protected:
    void CreateSettings() override { FSettings = std::make_unique<TVelmoServerSettings>(); }
    void LoadConfiguration() override
    {
        FSettings->LoadFromFile(ConfigurationPath());
        FPort = FSettings->Port;
        FUseTls = FSettings->UseSSL;
    }
    void UpdateConfigurationFile() override { FSettings->SaveToFile(ConfigurationPath()); }
    std::unique_ptr<TVelmoServerThread> CreateRequestObject() override
    {
        return std::make_unique<TTestThread>();
    }
    std::unique_ptr<TTablesArray> CreateTablesArray() override { return std::make_unique<TCoreTables>(); }
    std::unique_ptr<TFieldsArray> CreateFieldsArray() override { return std::make_unique<TCoreFields>(); }
    std::unique_ptr<TObjectsArray> CreateObjectsArray() override { return std::make_unique<TCoreObjects>(); }
    bool AcceptsCustomVersion(std::string_view version) override { return version.empty(); }
    void UpgradeCustomSchema(TSqliteConnection&, std::string_view, std::string_view) override {}
    bool CustomMaintenance() override { return true; }
    void UpdateCustomAuxiliaryData(TSqliteConnection&) override {}
};

using StorageTest::LoadServerShells;

using Protocol::TExtendedAction;
using TestSupport::ActionForm;
using TestSupport::ExactionField;
using TestSupport::ReadFile;
using TestSupport::WriteFile;

// The body's lines without their CR LF; an unterminated tail is kept as a last line.
std::vector<std::string> BodyLines(const std::string& body);

// A data folder with a server started on it (initialized and listening on 127.0.0.1).
class ServerFixture : public testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    // Further lines of kvserver.ini (section HTTPSERVER).
    virtual std::string ExtraSettings() const { return {}; }
    // Files the server needs before it starts.
    virtual void PrepareFolder() {}
    // The server to start.
    virtual std::unique_ptr<TTestServer> CreateServer() { return std::make_unique<TTestServer>(); }

    void StartServer();

    // POSTs the form and answers the HTTP status and body (status -1 when no response came).
    std::pair<int, std::string> Post(const std::string& form) const;

    std::vector<std::string> PostLines(const std::string& form) const { return BodyLines(Post(form).second); }

    std::filesystem::path LogFolder() const { return FFolder / "Logs"; }

    std::filesystem::path FFolder;
    std::unique_ptr<TTestServer> FServer;
};

// POSTs the form to the server on 127.0.0.1:port; no result when no response came. It waits for
// the reply far longer than the client library's 5 s: one login's full password check alone takes
// seconds on a loaded machine, and the test's own time-out still ends a server that hangs.
httplib::Result PostForm(int port, const std::string& form);

// Runs SQL on the database file as the server's own writers do (its commits end kept object
// replies); a failure is a test failure.
void RunSql(const std::filesystem::path& database, const std::string& sql);
// The rows of a select, each as its columns joined by "|" (NULL as "NULL").
std::vector<std::string> QueryRows(const std::filesystem::path& database, const std::string& sql);

// The reply lines with the digest line checked and removed.
std::vector<std::string> CheckedReply(std::vector<std::string> lines);

} // namespace ServerTest
