#pragma once

// A real server on 127.0.0.1 (a free port) over a real database file in a temporary folder, with a
// request object whose session, rights and extended actions the request's own fields control.

#define CPPHTTPLIB_OPENSSL_SUPPORT 1
#include "foundation/translation/GuiTransl.h"
#include "foundation/text/StrUtils.h"
#include "server/framework/schema/FieldsArray.h"
#include "server/framework/schema/ObjectsArray.h"
#include "server/framework/schema/TablesArray.h"
#include "server/framework/dispatch/VelmoServer.h"
#include "server/framework/dispatch/VelmoServerThread.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <unistd.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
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

    void ExtendedAction() override
    {
        const std::string action = Fields().GetRaw("exaction");
        if (action == "lines") {
            // The raw values of every "line" field, in order.
            std::vector<std::string> lines;
            for (std::size_t i = 0; i < Fields().GetCount(); ++i) {
                if (Fields().GetNameAt(i) == "line") {
                    lines.push_back(Fields().GetRawAt(i));
                }
            }
            SendReply(lines);
        } else if (action == "okthenerror") {
            ReplyOk();
            ReplyError(5);
        } else if (action == "error") {
            ReplyError(Fields().GetInteger("code"), Fields().GetRaw("message"));
        } else if (action == "changed") {
            FDictionariesChanged = true;
            ReplyOk();
        } else if (action == "badsql") {
            ExecuteSql("SELECT missing FROM no_such_table", true);
            ReplyError(5);
        } else if (action == "throw") {
            throw std::runtime_error("handler failed");
        } else if (action == "throwint") {
            throw 42;
        } else if (action == "replythenthrow") {
            ReplyYes();
            throw std::runtime_error("late failure");
        } else {
            ReplyNull();
        }
    }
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

// Shell 0 Polish (active), shell 1 English, as the server host loads them.
inline void LoadServerShells()
{
    Velmocommons::InitGUITransl();
    ASSERT_TRUE(Velmocommons::GTL_LoadMultiPartShellRes(std::array{20102, 10002}))
        << Velmocommons::GTL_LastLoadError();
    ASSERT_TRUE(Velmocommons::GTL_ActivateShell(Velmocommons::GTL_CreateNewShell()));
    ASSERT_TRUE(Velmocommons::GTL_LoadMultiPartShellRes(std::array{20103, 10003}))
        << Velmocommons::GTL_LastLoadError();
    Velmocommons::GTL_ActivateShell(0);
}

inline std::string ReadFile(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

inline void WriteFile(const std::filesystem::path& path, const std::string& content)
{
    std::ofstream(path, std::ios::binary) << content;
}

// The body's lines without their CR LF; an unterminated tail is kept as a last line.
inline std::vector<std::string> BodyLines(const std::string& body)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = body.find("\r\n", start)) != std::string::npos; start = end + 2) {
        lines.push_back(body.substr(start, end - start));
    }
    if (start < body.size()) {
        lines.push_back(body.substr(start));
    }
    return lines;
}

// A data folder with a server started on it (initialized and listening on 127.0.0.1).
class ServerFixture : public testing::Test
{
protected:
    void SetUp() override
    {
        LoadServerShells();
        const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
        FFolder = std::filesystem::temp_directory_path() / ("kv-server-" + std::to_string(::getpid()) + "-" +
                                                            test->test_suite_name() + "-" + test->name());
        std::filesystem::remove_all(FFolder);
        std::filesystem::create_directories(FFolder);
        WriteFile(FFolder / "kvserver.ini", "[HTTPSERVER]\r\nPort=0\r\n" + ExtraSettings());
        PrepareFolder();
        StartServer();
    }

    void TearDown() override
    {
        FServer.reset();
        std::filesystem::remove_all(FFolder);
    }

    // Further lines of kvserver.ini (section HTTPSERVER).
    virtual std::string ExtraSettings() const { return {}; }
    // Files the server needs before it starts.
    virtual void PrepareFolder() {}
    // The server to start.
    virtual std::unique_ptr<TTestServer> CreateServer() { return std::make_unique<TTestServer>(); }

    void StartServer()
    {
        FServer = CreateServer();
        FServer->SetDataDirectory(FFolder);
        FServer->SetConfigurationPath(FFolder / "kvserver.ini");
        FServer->SetDatabasePath((FFolder / "kv.dat").string());
        FServer->SetListenAddress("127.0.0.1");
        FServer->Initialize(true);
        FServer->SetActive(true);
    }

    // POSTs the form and answers the HTTP status and body (status -1 when no response came).
    std::pair<int, std::string> Post(const std::string& form) const
    {
        httplib::Client client("127.0.0.1", FServer->ListeningPort());
        const httplib::Result result = client.Post("/", form, "application/x-www-form-urlencoded");
        return result ? std::pair{result->status, result->body} : std::pair{-1, std::string()};
    }

    std::vector<std::string> PostLines(const std::string& form) const { return BodyLines(Post(form).second); }

    std::filesystem::path LogFolder() const { return FFolder / "Logs"; }

    std::filesystem::path FFolder;
    std::unique_ptr<TTestServer> FServer;
};

// The reply lines with the digest line checked and removed.
inline std::vector<std::string> CheckedReply(std::vector<std::string> lines)
{
    if (lines.empty()) {
        ADD_FAILURE() << "no reply lines";
        return lines;
    }
    const std::string digest = lines.back();
    lines.pop_back();
    std::string text;
    for (const std::string& line : lines) {
        text += line + "\r\n";
    }
    std::size_t first = 0;
    std::size_t last = text.size();
    while (first < last && static_cast<unsigned char>(text[first]) <= 32) {
        ++first;
    }
    while (last > first && static_cast<unsigned char>(text[last - 1]) <= 32) {
        --last;
    }
    const std::string covered = text.substr(first, last - first);
    EXPECT_EQ(digest, Velmocommons::Md5HexOfAnsi(covered));
    return lines;
}

} // namespace ServerTest
