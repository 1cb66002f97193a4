#include "testsupport/server/ServerTestSupport.h"

#include "shared/foundation/application/Exceptions.h"

using namespace ServerTest;

namespace {

class ServerLifecycle : public ServerFixture
{
protected:
    std::unique_ptr<TTestServer> SecondServer(bool initialize) const
    {
        auto server = std::make_unique<TTestServer>();
        server->SetDataDirectory(FFolder / "second");
        server->SetConfigurationPath(FFolder / "second" / "kvserver.ini");
        server->SetDatabasePath((FFolder / "second" / "kv.dat").string());
        server->SetListenAddress("127.0.0.1");
        if (initialize) {
            server->Initialize(true);
        }
        return server;
    }

    std::string SecondLog() const { return ReadFile(FFolder / "second" / "Logs" / "service.log"); }
};

} // namespace

TEST_F(ServerLifecycle, InitializationWritesTheSettingsAndCreatesTheDatabase)
{
    EXPECT_TRUE(FServer->Initialized());
    EXPECT_TRUE(std::filesystem::exists(FFolder / "kv.dat"));
    const std::string settings = ReadFile(FFolder / "kvserver.ini");
    for (const char* line : {"[HEAD]\nCreationDateTime=", "[HTTPSERVER]\nPort=0\nUseSSL=0\nListenAddress=\n",
                             "[LOGS]\nEnableProtocolLog=1\nLogRequestsOnError=1\nLogQueriesOnError=1\n"}) {
        EXPECT_NE(settings.find(line), std::string::npos) << settings;
    }
    // A second call does nothing and logs nothing.
    const std::string log = ReadFile(LogFolder() / "service.log");
    FServer->Initialize(true);
    EXPECT_EQ(ReadFile(LogFolder() / "service.log"), log);
}

TEST_F(ServerLifecycle, StartingTwiceOrStoppingTwiceLogsNothing)
{
    const std::string log = ReadFile(LogFolder() / "service.log");
    FServer->SetActive(true);
    EXPECT_EQ(ReadFile(LogFolder() / "service.log"), log);
    FServer->SetActive(false);
    const std::string stopped = ReadFile(LogFolder() / "service.log");
    FServer->SetActive(false);
    EXPECT_EQ(ReadFile(LogFolder() / "service.log"), stopped);
    EXPECT_FALSE(FServer->IsActive());
    // And it starts again.
    FServer->SetActive(true);
    EXPECT_EQ(CheckedReply(PostLines(ActionForm(Protocol::ActionLogout))), std::vector<std::string>{"OK"});
}

TEST_F(ServerLifecycle, AServerNeverInitializedDoesNotStart)
{
    const std::unique_ptr<TTestServer> server = SecondServer(false);
    try {
        server->SetActive(true);
        ADD_FAILURE() << "started";
    } catch (const Velmocommons::Exception& error) {
        EXPECT_STREQ(error.what(), "Server not initialized.");
    }
    EXPECT_FALSE(server->IsActive());
}

TEST_F(ServerLifecycle, APortInUseIsLoggedAndRaised)
{
    const int port = FServer->ListeningPort();
    const std::unique_ptr<TTestServer> server = SecondServer(true);
    server->SetPort(port);
    EXPECT_THROW(server->SetActive(true), Velmocommons::Exception);
    EXPECT_FALSE(server->IsActive());
    const std::string expected = "[error] Unable to start server on port " + std::to_string(port) +
                                 ". Error message: Cannot bind 127.0.0.1:" + std::to_string(port) + ": ";
    EXPECT_NE(SecondLog().find(expected), std::string::npos) << SecondLog();
    // The first server still answers.
    EXPECT_EQ(CheckedReply(PostLines(ActionForm(Protocol::ActionLogout))), std::vector<std::string>{"OK"});
}

TEST_F(ServerLifecycle, ManyClientsAtOnceEachGetTheirReply)
{
    std::vector<std::thread> clients;
    std::atomic<int> good = 0;
    for (int i = 0; i < 24; ++i) {
        clients.emplace_back([&, i] {
            httplib::Client client("127.0.0.1", FServer->ListeningPort());
            client.set_keep_alive(true);
            for (int n = 0; n < 20; ++n) {
                const httplib::Result result =
                    client.Post("/", ActionForm(Protocol::ActionLogout) + "&sessionid=c" + std::to_string(i),
                                "application/x-www-form-urlencoded");
                if (result && result->body == "OK\r\n" + Velmocommons::Md5HexOfAnsi("OK") + "\r\n") {
                    ++good;
                }
            }
        });
    }
    for (std::thread& client : clients) {
        client.join();
    }
    EXPECT_EQ(good, 24 * 20);
}
