// The kvserver program under clients that send slowly, not at all, or outside the protocol.
#include "shared/foundation/text/StrUtils.h"
#include "testsupport/server/KvServerRunner.h"
#include "testsupport/server/ProtocolForm.h"

#include <gtest/gtest.h>

#include <atomic>
#include <iostream>
#include <memory>
#include <thread>

using namespace KvServerTest;

namespace {

std::filesystem::path KvServerProgram()
{
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "kvserver";
}

const std::string OkReply = "OK\r\n" + Velmocommons::Md5HexOfAnsi("OK") + "\r\n";
// The most bad connections a case opens, all from 127.0.0.1 as the clients they hinder.
constexpr int MostBadConnections = 2000 + 500;

std::string Post(const std::string& body, const std::string& fields = "")
{
    return "POST / HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/x-www-form-urlencoded\r\n" +
           fields + "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
}

std::string ManyFields(int count)
{
    std::string fields;
    for (int i = 0; i < count; ++i) {
        fields += "X-Field-" + std::to_string(i) + ": 1\r\n";
    }
    return fields;
}

class KvServerConnections : public testing::Test
{
protected:
    static void SetUpTestSuite() { RaiseOpenFileLimit(); }

    void SetUp() override
    {
        ASSERT_TRUE(std::filesystem::exists(KvServerProgram())) << "build the kvserver target first";
        FServer = std::make_unique<TKvServerRunner>(
            KvServerProgram(), testing::UnitTest::GetInstance()->current_test_info()->name(),
            RoomForConnections(MostBadConnections));
        ASSERT_NE(FServer->Port(), 0) << "kvserver did not start";
    }

    std::unique_ptr<TKvServerRunner> FServer;
};

} // namespace

// Before, every worker waited on one slow client: 64 trickling connections stopped all service and
// 2,000 silent ones delayed a request by minutes.
TEST_F(KvServerConnections, ANormalRequestIsAnsweredWhileBadConnectionsAreOpen)
{
    struct Case
    {
        const char* name;
        int idle;
        int trickling;
    };
    const Case cases[] = {
        {"2,000 idle", 2000, 0}, {"500 trickling", 0, 500}, {"2,000 idle, 500 trickling", 2000, 500}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TBadConnections bad(FServer->Port(), c.idle, c.trickling);
        ASSERT_TRUE(bad.Connected());
        TRawConnection client(FServer->Port());
        const auto sent = std::chrono::steady_clock::now();
        ASSERT_TRUE(client.Send(Post(TestSupport::ActionForm(Protocol::ActionLogout))));
        // Generous for a busy machine; the aim is one second, measured by the connection benchmark.
        const THttpReply reply = client.ReadReply(5s);
        const auto took = std::chrono::duration<double>(std::chrono::steady_clock::now() - sent).count();
        EXPECT_EQ(reply.Status, 200) << took << " s";
        EXPECT_EQ(reply.Body, OkReply);
        std::cout << c.name << ": answered in " << took * 1000 << " ms\n";
    }
}

TEST_F(KvServerConnections, DeadlinesEndIdleAndSlowConnections)
{
    struct Case
    {
        const char* name;
        // Sent at once, then one byte of drip every second.
        std::string start;
        std::string drip;
        // The reply expected before the server closes the connection; 0 for none.
        int status;
    };
    const Case cases[] = {
        {"silent", "", "", 0},
        {"kept alive after a reply", Post(TestSupport::ActionForm(Protocol::ActionLogout)), "", 200},
        {"head a line a second", "POST / HTTP/1.1\r\n", "X-A: 1\r\n", 408},
        {"body a byte a second",
         "POST / HTTP/1.1\r\nContent-Length: 100\r\n\r\n" + TestSupport::ActionForm(Protocol::ActionLogout),
         "&", 408},
    };
    std::vector<std::thread> threads;
    std::vector<std::string> failures(std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        threads.emplace_back([&, i] {
            const Case& c = cases[i];
            TRawConnection connection(FServer->Port());
            connection.Send(c.start);
            const auto end = std::chrono::steady_clock::now() + 20s;
            bool closed = false;
            while (!closed && std::chrono::steady_clock::now() < end) {
                closed = connection.ClosedWithin(1s);
                if (!closed && !c.drip.empty()) {
                    connection.Send(c.drip);
                }
            }
            THttpReply reply = connection.ReadReply(0ms);
            if (c.status == 200 && reply.Body == OkReply) {
                reply = connection.ReadReply(0ms);
                failures[i] = reply.Status != 0 ? "a second reply" : "";
            } else {
                failures[i] = reply.Status != c.status ? "status " + std::to_string(reply.Status) : "";
            }
            if (!closed) {
                failures[i] += " still open after 20 s";
            }
        });
    }
    for (std::thread& thread : threads) {
        thread.join();
    }
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(failures[i], "") << cases[i].name;
    }
}

TEST_F(KvServerConnections, RequestsOutsideTheProtocolGetAnHttpError)
{
    struct Case
    {
        const char* name;
        std::string request;
        int status;
        // For 200: the start of the body.
        std::string body;
    };
    const Case cases[] = {
        {"GET", "GET /?" + TestSupport::ActionForm(Protocol::ActionLogout) + " HTTP/1.1\r\nHost: a\r\n\r\n",
         405, ""},
        {"HEAD", "HEAD /?" + TestSupport::ActionForm(Protocol::ActionLogout) + " HTTP/1.1\r\nHost: a\r\n\r\n",
         405, ""},
        {"PUT",
         "PUT / HTTP/1.1\r\nContent-Length: 8\r\n\r\n" + TestSupport::ActionForm(Protocol::ActionLogout), 405,
         ""},
        {"two equal lengths", Post(TestSupport::ActionForm(Protocol::ActionLogout), "Content-Length: 8\r\n"),
         400, ""},
        {"two lengths",
         "POST / HTTP/1.1\r\nContent-Length: 1\r\nContent-Length: 8\r\n\r\n" +
             TestSupport::ActionForm(Protocol::ActionLogout),
         400, ""},
        {"chunked",
         "POST / HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n8\r\n" +
             TestSupport::ActionForm(Protocol::ActionLogout) + "\r\n0\r\n\r\n",
         411, ""},
        {"101 header fields", Post(TestSupport::ActionForm(Protocol::ActionLogout), ManyFields(98)), 431, ""},
        {"20,000 header fields", Post(TestSupport::ActionForm(Protocol::ActionLogout), ManyFields(20000)),
         431, ""},
        {"long URL", "POST /" + std::string(9000, 'a') + " HTTP/1.1\r\nContent-Length: 0\r\n\r\n", 414, ""},
        {"body over 32 MiB",
         "POST / HTTP/1.1\r\nContent-Length: 33554433\r\n\r\n" +
             TestSupport::ActionForm(Protocol::ActionLogout),
         413, ""},
        {"HTTP/2.0",
         "POST / HTTP/2.0\r\nContent-Length: 8\r\n\r\n" + TestSupport::ActionForm(Protocol::ActionLogout),
         505, ""},
        {"range ignored", Post(TestSupport::ActionForm(Protocol::ActionLogout), "Range: bytes=0-3\r\n"), 200,
         OkReply},
        {"fields in the URL ignored",
         "POST /?" + TestSupport::ActionForm(Protocol::ActionLogout) +
             " HTTP/1.1\r\nContent-Length: 0\r\n\r\n",
         200, "FAIL\r\n7\r\n"},
        {"100 header fields", Post(TestSupport::ActionForm(Protocol::ActionLogout), ManyFields(97)), 200,
         OkReply},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TRawConnection connection(FServer->Port());
        connection.Send(c.request);
        const THttpReply reply = connection.ReadReply(5s);
        EXPECT_EQ(reply.Status, c.status) << reply.Head;
        if (c.status == 200) {
            EXPECT_TRUE(reply.Body.starts_with(c.body)) << reply.Body;
            EXPECT_EQ(reply.Head.find("Content-Range"), std::string::npos);
        } else {
            EXPECT_EQ(reply.Body, "");
            EXPECT_NE(reply.Head.find("\r\nConnection: close\r\n"), std::string::npos) << reply.Head;
            EXPECT_TRUE(connection.ClosedWithin(5s));
        }
    }
    EXPECT_NE(FServer->StatusKb("VmRSS"), -1) << "the server ended";
}

TEST_F(KvServerConnections, KeptAliveConnectionsCarryPipelinedAndContinuedRequests)
{
    TRawConnection connection(FServer->Port());
    // Two requests in one write get two replies in order.
    ASSERT_TRUE(connection.Send(Post(TestSupport::ActionForm(Protocol::ActionLogout)) +
                                Post(TestSupport::ActionForm(Protocol::ActionLogin))));
    EXPECT_EQ(connection.ReadReply().Body, OkReply);
    const THttpReply second = connection.ReadReply();
    EXPECT_EQ(second.Status, 200);
    EXPECT_TRUE(second.Body.starts_with("FAIL\r\n")) << second.Body;
    // A request in two writes, at once or after a pause, is taken whole.
    const std::string split = Post(TestSupport::ActionForm(Protocol::ActionLogout));
    for (const auto pause : {0ms, 50ms}) {
        ASSERT_TRUE(connection.Send(split.substr(0, 40)));
        std::this_thread::sleep_for(pause);
        ASSERT_TRUE(connection.Send(split.substr(40)));
        EXPECT_EQ(connection.ReadReply().Body, OkReply) << pause.count() << " ms";
    }
    // A client that waits for leave to send its body gets it, then the reply.
    ASSERT_TRUE(connection.Send("POST / HTTP/1.1\r\nExpect: 100-continue\r\nContent-Length: 8\r\n\r\n"));
    EXPECT_EQ(connection.ReadReply().Status, 100);
    ASSERT_TRUE(connection.Send(TestSupport::ActionForm(Protocol::ActionLogout)));
    EXPECT_EQ(connection.ReadReply().Body, OkReply);
    // HTTP/1.0 without keep-alive ends with the reply.
    ASSERT_TRUE(connection.Send("POST / HTTP/1.0\r\nContent-Length: 8\r\n\r\n" +
                                TestSupport::ActionForm(Protocol::ActionLogout)));
    EXPECT_EQ(connection.ReadReply().Body, OkReply);
    EXPECT_TRUE(connection.ClosedWithin(5s));
}

TEST_F(KvServerConnections, LargeBodiesBeyondTheBudgetWaitThenGet503WhileSmallOnesGoOn)
{
    // Two 32 MiB bodies sent but for their last byte hold all that 127.0.0.1 may hold of the budget of
    // bodies in flight (its share, a quarter); the whole budget shared by several addresses is the
    // body budget's unit test.
    const long idle = FServer->StatusKb("VmRSS");
    std::vector<std::unique_ptr<TRawConnection>> holders;
    for (int i = 0; i < 2; ++i) {
        holders.push_back(std::make_unique<TRawConnection>(FServer->Port()));
        ASSERT_TRUE(holders.back()->Send("POST / HTTP/1.1\r\nContent-Length: 33554432\r\n\r\n" +
                                         std::string(33554431, 'x')));
    }
    // Once the server has read every byte sent, it holds them (a bounded wait). Its memory alone
    // says too little: it grew past the bodies' size while the second was still being read, and
    // the large body then took the room the second one was to take.
    ASSERT_TRUE(ServerHasReadEverything(FServer->Port())) << UnreadBytes(FServer->Port()) << " bytes unread";
    ASSERT_GE(FServer->StatusKb("VmRSS") - idle, 60 * 1024) << "kB held";
    const std::string large =
        Post(TestSupport::ActionForm(Protocol::ActionLogout) + "&pad=" + std::string(1024 * 1024, 'x'));
    struct Case
    {
        const char* name;
        std::string request;
        int status;
    };
    const Case cases[] = {{"small body", Post(TestSupport::ActionForm(Protocol::ActionLogout)), 200},
                          {"large body", large, 503}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TRawConnection connection(FServer->Port());
        ASSERT_TRUE(connection.Send(c.request));
        EXPECT_EQ(connection.ReadReply(15s).Status, c.status);
    }
    // Once the budget is free again, the large body is read.
    holders.clear();
    TRawConnection connection(FServer->Port());
    ASSERT_TRUE(connection.Send(large));
    EXPECT_EQ(connection.ReadReply(15s).Body, OkReply);
}
