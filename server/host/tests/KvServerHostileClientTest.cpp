// The kvserver program under one hostile client: no address may take the connections, the body
// budget or the password checks from the others, and no request may hold a worker or memory for long.
// Every client here is 127.0.0.1; what needs other addresses is shown by the policies' unit tests
// (connection shares, body budget, login throttle).
#include "server/framework/sessions/PasswordHash.h"
#include "shared/foundation/text/StrConv.h"
#include "shared/foundation/text/StrUtils.h"
#include "testsupport/server/KvServerRunner.h"
#include "testsupport/server/ProtocolForm.h"

#include "KvServerClient.h"
#include "KvServerRun.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <thread>
#include <vector>

using namespace KvServerTest;

namespace {

const std::string OkReply = "OK\r\n" + Velmocommons::Md5HexOfAnsi("OK") + "\r\n";
std::filesystem::path KvServerProgram()
{
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "kvserver";
}

// A head that announces a body of length, and the first bytes of the body.
std::string Head(std::size_t length,
                 const std::string& start = TestSupport::ActionForm(Protocol::ActionLogout))
{
    return "POST / HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: " + std::to_string(length) + "\r\n\r\n" +
           start;
}

class KvServerHostileClient : public testing::Test
{
protected:
    static void SetUpTestSuite() { RaiseOpenFileLimit(); }

    void Start(const std::string& httpServer = "")
    {
        ASSERT_TRUE(std::filesystem::exists(KvServerProgram())) << "build the kvserver target first";
        // The folder is named after the test: a test's former server goes first.
        FServer.reset();
        FServer = std::make_unique<TKvServerRunner>(
            KvServerProgram(), testing::UnitTest::GetInstance()->current_test_info()->name(), httpServer);
        ASSERT_NE(FServer->Port(), 0) << "kvserver did not start";
    }

    // One request on a connection of its own.
    THttpReply Ask(const std::string& form) const
    {
        TRawConnection connection(FServer->Port());
        connection.Send(FormRequest(form));
        return connection.ReadReply(20s);
    }

    std::vector<std::string> AskLines(const std::string& form) const { return Lines(Ask(form).Body); }

    std::vector<std::string> LogIn(const std::string& login, const std::string& password) const
    {
        return AskLines(TestSupport::ActionForm(Protocol::ActionLogin) + "&login=" + login +
                        "&password=" + password + ClientVersion);
    }

    std::string SessionOf(const std::vector<std::string>& reply) const
    {
        for (const std::string& line : reply) {
            if (line.starts_with("sessionid=")) {
                return line.substr(10);
            }
        }
        return {};
    }

    // A user of privileges 2 with the password, written straight into the database.
    void AddUser(const std::string& login, const std::string& password) const
    {
        ASSERT_EQ(
            RunSql(FServer->Folder() / "kv.dat",
                   "INSERT INTO tb_users (login, password, name, privileges, signature, active, departments, "
                   "actions, custom_settings_scope) VALUES ('" +
                       login + "', '" + Velmoserver::HashPassword(password, 1000) + "', 'User', 2, '" +
                       login + "', 1, 2, 2, 0)"),
            "");
    }

    std::unique_ptr<TKvServerRunner> FServer;
};

} // namespace

// Before, 10,500 idle sockets of one client reset every new request, and one that reconnected kept
// most real requests out. Which connection gives way for another address, and that another address
// is served beside one at its cap, is the connection shares' unit test.
TEST_F(KvServerHostileClient, AnAddressAtACapHasAnIdleConnectionGiveWayButNoBusyOne)
{
    struct Case
    {
        const char* name;
        std::string caps;
    };
    const Case cases[] = {{"its own cap", "MaxConnections=100\nMaxConnectionsPerAddress=20\n"},
                          {"the server's cap", "MaxConnections=20\nMaxConnectionsPerAddress=100\n"}};
    const std::string logout = FormRequest(TestSupport::ActionForm(Protocol::ActionLogout));
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        Start(test.caps);
        // 20 connections kept alive after a reply, idle from then on. The others are answered once
        // more, so the first has been idle the longest; that the oldest gives way is the policy's own
        // test, here it is enough that one idle connection does and no other.
        std::vector<std::unique_ptr<TRawConnection>> held;
        for (int i = 0; i < 20; ++i) {
            held.push_back(std::make_unique<TRawConnection>(FServer->Port()));
        }
        for (std::size_t round = 0; round < 2; ++round) {
            for (std::size_t i = round; i < held.size(); ++i) {
                ASSERT_TRUE(held[i]->Send(logout));
                ASSERT_EQ(held[i]->ReadReply().Body, OkReply) << i;
            }
        }
        // One more is served, in place of an idle one, which the server closed before answering.
        auto extra = std::make_unique<TRawConnection>(FServer->Port());
        ASSERT_TRUE(extra->Send(logout));
        EXPECT_EQ(extra->ReadReply(5s).Body, OkReply);
        const auto isClosed = [](const auto& connection) { return connection->ClosedWithin(10ms); };
        // Waits a second at most for the close to arrive.
        for (int attempt = 0; attempt < 100 && std::none_of(held.begin(), held.end(), isClosed); ++attempt) {
        }
        const auto gaveWay = std::partition(held.begin(), held.end(),
                                            [&](const auto& connection) { return !isClosed(connection); });
        EXPECT_EQ(held.end() - gaveWay, 1) << "exactly one idle connection gives way";
        held.erase(gaveWay, held.end());
        held.push_back(std::move(extra));
        // Now each has a request under way (a body the server waits for), and none can give way.
        for (const auto& connection : held) {
            ASSERT_TRUE(connection->Send("POST / HTTP/1.1\r\nHost: 127.0.0.1\r\nExpect: 100-continue\r\n"
                                         "Content-Length: 8\r\n\r\n"));
            ASSERT_EQ(connection->ReadReply().Status, 100);
        }
        TRawConnection refused(FServer->Port());
        refused.Send(logout);
        EXPECT_EQ(refused.ReadReply(5s).Status, 0);
        EXPECT_TRUE(refused.ClosedWithin(10ms));
    }
}

// Before, 8 heads announcing 32 MiB and sending nothing made every request over 64 KiB get 503.
// That the whole budget is shared among addresses is the body budget's unit test.
TEST_F(KvServerHostileClient, BodiesReserveTheBudgetAsTheyArriveAndOneAddressAtMostItsShare)
{
    Start();
    // Announced, they would hold 127.0.0.1's share four times over.
    std::vector<std::unique_ptr<TRawConnection>> announcing;
    for (int i = 0; i < 8; ++i) {
        announcing.push_back(std::make_unique<TRawConnection>(FServer->Port()));
        ASSERT_TRUE(announcing.back()->Send(Head(32 * 1024 * 1024)));
    }
    const std::string padded = TestSupport::ActionForm(Protocol::ActionLogout) + "&pad=";
    EXPECT_EQ(Ask(padded + std::string(100 * 1000, 'x')).Body, OkReply) << "100 kB beside 8 heads of 32 MiB";

    // The address sends 30 MiB of two bodies and 5 MiB of a third: together they outgrow its share of
    // the budget (a quarter: 64 MiB), so a body waits and gets 503; a small request goes on. Which and
    // how many are refused depends on how their bytes interleave: bodies that stall short of their end
    // at the same moment all time out.
    const std::size_t mib = 1024 * 1024;
    const std::size_t sent[] = {30 * mib, 30 * mib, 5 * mib};
    std::vector<std::unique_ptr<TRawConnection>> greedy;
    std::vector<std::thread> senders;
    for (const std::size_t bytes : sent) {
        greedy.push_back(std::make_unique<TRawConnection>(FServer->Port()));
        senders.emplace_back([&connection = *greedy.back(), bytes] {
            connection.Send(Head(32 * mib, std::string(bytes, 'x')));
        });
    }
    int refused = 0;
    for (const auto end = std::chrono::steady_clock::now() + 20s;
         refused == 0 && std::chrono::steady_clock::now() < end;) {
        EXPECT_EQ(Ask(TestSupport::ActionForm(Protocol::ActionLogout)).Body, OkReply);
        for (const auto& connection : greedy) {
            refused += connection->ReadReply(100ms).Status == 503 ? 1 : 0;
        }
    }
    EXPECT_GE(refused, 1);
    // Every sender ends: the others' bytes fit once the refused body's reservation is back.
    for (std::thread& sender : senders) {
        sender.join();
    }
}

// Before, the first parallel burst from a new address was checked all but once, the other users
// behind that address were refused with it, and a throttled login read as a wrong password. That the
// throttled login goes on from another address is the login throttle's unit test.
TEST_F(KvServerHostileClient, LoginsAreThrottledPerAddressAndLoginWithTheirOwnText)
{
    Start();
    AddUser("clerk", "clerkPass1");
    const std::vector<std::string> wrong = {"FAIL", "3", "Invalid login or password."};
    // The first window ends at the server's next whole second, so on a busy machine it may pass before
    // the right password arrives; that login goes through and clears the count, and a round starts again.
    std::vector<std::string> throttled;
    for (int round = 0; round < 5 && (throttled.empty() || throttled[0] != "FAIL"); ++round) {
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(LogIn("admin", "guess" + std::to_string(i)), wrong) << i;
        }
        throttled = LogIn("admin", "admin");
    }
    ASSERT_EQ(throttled.size(), 3u);
    EXPECT_EQ(throttled[0], "FAIL");
    EXPECT_EQ(throttled[1], "3");
    EXPECT_TRUE(throttled[2].starts_with("Too many failed login attempts. Try again in ")) << throttled[2];
    EXPECT_FALSE(SessionOf(LogIn("clerk", "clerkPass1")).empty()) << "another user behind the address";

    // Twenty guesses sent side by side, of a login that has not logged in from the address (the
    // clerk has now, so his are checked one by one): the checks under way count from the first. Once
    // they have failed, one more is checked each time the doubling back-off ends, and that ends on
    // the server's whole seconds: on a busy machine a late guess of the burst may pass such an end.
    AddUser("buyer", "buyerPass1");
    const auto burstStarted = std::chrono::steady_clock::now();
    std::vector<std::unique_ptr<TRawConnection>> burst;
    for (int i = 0; i < 20; ++i) {
        burst.push_back(std::make_unique<TRawConnection>(FServer->Port()));
        ASSERT_TRUE(burst.back()->Send(
            FormRequest(TestSupport::ActionForm(Protocol::ActionLogin) + "&login=buyer&password=x" + ClientVersion)));
    }
    int checked = 0;
    for (const auto& connection : burst) {
        const std::vector<std::string> reply = Lines(connection->ReadReply(30s).Body);
        ASSERT_EQ(reply.size(), 3u);
        checked += reply == wrong ? 1 : 0;
    }
    // The whole seconds the burst may have crossed; the k-th further check needs 2^k - 1 of them.
    const std::int64_t crossed = std::chrono::duration_cast<std::chrono::seconds>(
                                     std::chrono::steady_clock::now() - burstStarted).count() + 1;
    int allowed = 4;
    for (std::int64_t window = 1, passed = 0; passed + window <= crossed; passed += window, window *= 2) {
        ++allowed;
    }
    EXPECT_LE(checked, allowed) << crossed << " whole seconds crossed";
    EXPECT_GE(checked, 1);
}

TEST_F(KvServerHostileClient, RequestsThatWouldTellOrHoldTooMuchGetAClearAnswerAtOnce)
{
    Start();
    ASSERT_EQ(RunSql(FServer->Folder() / "kv.dat", TestSupport::PastFirstPasswordChangeSql), "");
    const std::string session = SessionOf(LogIn("admin", "admin"));
    ASSERT_FALSE(session.empty());
    const std::string huge = "99999999999999999999";
    std::string manyIds = "1";
    for (int i = 1; i < 3000000; ++i) {
        manyIds += ";1";
    }
    const std::string image = TestSupport::ActionForm(Protocol::ActionExtended) + "&sessionid=" + session +
                              TestSupport::ExactionField(Protocol::TExtendedAction::SaveDesignerImage) +
                              "&designertype=1&designerimagetype=1&image=";
    std::string batchIds = "1";
    for (int i = 1; i < 2000; ++i) {
        batchIds += ";1";
    }
    struct Case
    {
        const char* name;
        std::string form;
        std::string start;
    };
    const Case cases[] = {
        // Before: 0, which told that no account of that login exists.
        {"the status of an unknown login",
         TestSupport::ActionForm(Protocol::ActionUserStatus) + "&login=nobody", "userstatus=1\r\n"},
        {"the status of a login with a live one",
         TestSupport::ActionForm(Protocol::ActionUserStatus) + "&login=admin", "userstatus=2\r\n"},
        // Before: 36, a catastrophic error.
        {"an action too large, no session", "action=" + huge, "FAIL\r\n1\r\n"},
        {"an action too large, a session", "action=" + huge + "&sessionid=" + session, "FAIL\r\n13\r\n"},
        // Before: 3 million ids never answered, 10,000 took seconds and hundreds of megabytes.
        {"3 million ids", "action=6&objecttype=1&mode=0&sessionid=" + session + "&id=" + manyIds,
         "FAIL\r\n35\r\n"},
        {"2,001 ids", "action=6&objecttype=1&mode=0&sessionid=" + session + "&id=" + batchIds + ";1",
         "FAIL\r\n35\r\n"},
        {"2,000 ids", "action=6&objecttype=1&mode=0&sessionid=" + session + "&id=" + batchIds, "<?xml"},
        // Before: stored, the first as an empty image.
        {"an image that is no Base64", image + "%21%21not%20base64%21%21", "FAIL\r\n35\r\n"},
        {"an image over 2 MiB",
         image + Velmocommons::EncodeHttpPost(
                     Velmocommons::StrConv_Base64Encode(std::string(2 * 1024 * 1024 + 1, 'x'))),
         "FAIL\r\n35\r\n"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        const THttpReply reply = Ask(test.form + "&clientlang=en");
        EXPECT_EQ(reply.Status, 200);
        EXPECT_TRUE(reply.Body.starts_with(test.start)) << reply.Body.substr(0, 200);
    }
}

// Before, 70 posts of 30 MB left 551 MB resident for good, and 2 MB of empty fields cost 148 MB.
TEST_F(KvServerHostileClient, MemoryGoesBackAfterABurstAndEmptyFieldsCostNothing)
{
    Start();
    const long baseline = FServer->StatusKb("VmRSS");
    ASSERT_GT(baseline, 0);
    std::string empty = TestSupport::ActionForm(Protocol::ActionLogout);
    for (int i = 0; i < 1000000; ++i) {
        empty += "&=";
    }
    const long peakBefore = FServer->StatusKb("VmHWM");
    EXPECT_EQ(Ask(empty).Body, OkReply);
    EXPECT_LT(FServer->StatusKb("VmHWM") - peakBefore, 40 * 1024) << "kB for 2 MB of empty fields";

    TRawConnection connection(FServer->Port());
    const std::string large =
        FormRequest(TestSupport::ActionForm(Protocol::ActionLogout) + "&pad=" + std::string(30 * 1000 * 1000, 'x'));
    for (int i = 0; i < 20; ++i) {
        ASSERT_TRUE(connection.Send(large));
        ASSERT_EQ(connection.ReadReply(20s).Body, OkReply) << i;
    }
    // Given back as each large request ends, not only once the server is quiet: before, every
    // worker's arena kept the largest it had held.
    const long resident = FServer->StatusKb("VmRSS");
    EXPECT_LT(resident, baseline + 100 * 1024) << "kB resident after the burst; " << baseline << " before";
}
