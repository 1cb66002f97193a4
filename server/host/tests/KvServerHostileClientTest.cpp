// The kvserver program under one hostile client: no address may take the connections, the body
// budget or the password checks from the others, and no request may hold a worker or memory for long.
// Other client addresses are other loopback addresses (127.0.0.2 on), which never leave the machine.
#include "server/framework/sessions/PasswordHash.h"
#include "shared/foundation/text/StrConv.h"
#include "shared/foundation/text/StrUtils.h"
#include "testsupport/server/KvServerRunner.h"
#include "testsupport/server/ProtocolForm.h"

#include "KvServerRun.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <thread>
#include <vector>

using namespace KvServerTest;

namespace {

const std::string OkReply = "OK\r\n" + Velmocommons::Md5HexOfAnsi("OK") + "\r\n";
const std::string Version = "&clientver=KV220ORV26&clientlang=en";

std::filesystem::path KvServerProgram()
{
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "kvserver";
}

std::string Post(const std::string& body)
{
    return "POST / HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/x-www-form-urlencoded\r\n"
           "Content-Length: " +
           std::to_string(body.size()) + "\r\n\r\n" + body;
}

// A head that announces a body of length, and the first bytes of the body.
std::string Head(std::size_t length,
                 const std::string& start = TestSupport::ActionForm(Protocol::ActionLogout))
{
    return "POST / HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: " + std::to_string(length) + "\r\n\r\n" +
           start;
}

// The reply lines before the digest.
std::vector<std::string> Lines(const std::string& body)
{
    std::vector<std::string> lines;
    for (std::size_t start = 0, end; (end = body.find("\r\n", start)) != std::string::npos; start = end + 2) {
        lines.push_back(body.substr(start, end - start));
    }
    if (!lines.empty()) {
        lines.pop_back();
    }
    return lines;
}

class KvServerHostileClient : public testing::Test
{
protected:
    static void SetUpTestSuite() { RaiseOpenFileLimit(); }

    void Start(const std::string& httpServer = "")
    {
        ASSERT_TRUE(std::filesystem::exists(KvServerProgram())) << "build the kvserver target first";
        FServer = std::make_unique<TKvServerRunner>(
            KvServerProgram(), testing::UnitTest::GetInstance()->current_test_info()->name(), httpServer);
        ASSERT_NE(FServer->Port(), 0) << "kvserver did not start";
    }

    // One request on a connection of its own from the loopback address source.
    THttpReply Ask(const std::string& form, const std::string& source = "") const
    {
        TRawConnection connection(FServer->Port(), source);
        connection.Send(Post(form));
        return connection.ReadReply(20s);
    }

    std::vector<std::string> AskLines(const std::string& form, const std::string& source = "") const
    {
        return Lines(Ask(form, source).Body);
    }

    std::vector<std::string> LogIn(const std::string& login, const std::string& password,
                                   const std::string& source = "") const
    {
        return AskLines(TestSupport::ActionForm(Protocol::ActionLogin) + "&login=" + login +
                            "&password=" + password + Version,
                        source);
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
// most real requests out.
TEST_F(KvServerHostileClient, AnAddressAtItsCapGetsNoMoreWhileAnotherIsServed)
{
    Start("MaxConnectionsPerAddress=20\n");
    const std::string a = LoopbackAddress(2);
    // A holds its cap with requests under way (heads that never end): none of them can give way.
    std::vector<std::unique_ptr<TRawConnection>> busy;
    for (int i = 0; i < 20; ++i) {
        busy.push_back(std::make_unique<TRawConnection>(FServer->Port(), a));
        ASSERT_TRUE(busy.back()->Send("POST / HTTP/1.1\r\nHost: 127.0.0.1\r\n"));
    }
    struct Case
    {
        const char* name;
        std::string source;
        bool served;
    };
    const Case cases[] = {{"another address", LoopbackAddress(3), true},
                          {"the address at its cap", a, false}};
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        TRawConnection connection(FServer->Port(), test.source);
        ASSERT_TRUE(connection.Connected());
        connection.Send(Post(TestSupport::ActionForm(Protocol::ActionLogout)));
        const THttpReply reply = connection.ReadReply(5s);
        EXPECT_EQ(reply.Body == OkReply, test.served) << reply.Status;
        EXPECT_EQ(connection.ClosedWithin(10ms), !test.served);
    }
}

TEST_F(KvServerHostileClient, AFullServerClosesTheOldestIdleConnectionOfTheAddressHoldingTheMost)
{
    Start("MaxConnections=30\nMaxConnectionsPerAddress=20\n");
    // Full: A's 20 idle connections, C's 9 and D's kept alive after its reply.
    std::vector<std::unique_ptr<TRawConnection>> idleA;
    std::vector<std::unique_ptr<TRawConnection>> idleC;
    for (int i = 0; i < 20; ++i) {
        idleA.push_back(std::make_unique<TRawConnection>(FServer->Port(), LoopbackAddress(2)));
    }
    for (int i = 0; i < 9; ++i) {
        idleC.push_back(std::make_unique<TRawConnection>(FServer->Port(), LoopbackAddress(4)));
    }
    TRawConnection d(FServer->Port(), LoopbackAddress(5));
    ASSERT_TRUE(d.Send(Post(TestSupport::ActionForm(Protocol::ActionLogout))));
    ASSERT_EQ(d.ReadReply().Body, OkReply);
    // E gets in, in place of one of A's.
    EXPECT_EQ(Ask(TestSupport::ActionForm(Protocol::ActionLogout), LoopbackAddress(6)).Body, OkReply);
    const auto closedOf = [](const std::vector<std::unique_ptr<TRawConnection>>& connections) {
        return std::count_if(connections.begin(), connections.end(),
                             [](const auto& connection) { return connection->ClosedWithin(20ms); });
    };
    long closedA = 0;
    for (int i = 0; i < 30 && closedA == 0; ++i) {
        closedA = closedOf(idleA);
        std::this_thread::sleep_for(100ms);
    }
    EXPECT_EQ(closedA, 1) << "one idle connection of the heaviest address gives way";
    EXPECT_EQ(closedOf(idleC), 0);
    EXPECT_FALSE(d.ClosedWithin(10ms));
}

// Before, 8 heads announcing 32 MiB and sending nothing made every request over 64 KiB get 503.
TEST_F(KvServerHostileClient, BodiesReserveTheBudgetAsTheyArriveAndOneAddressAtMostItsShare)
{
    Start();
    std::vector<std::unique_ptr<TRawConnection>> announcing;
    for (int i = 0; i < 8; ++i) {
        announcing.push_back(std::make_unique<TRawConnection>(FServer->Port(), LoopbackAddress(2)));
        ASSERT_TRUE(announcing.back()->Send(Head(32 * 1024 * 1024)));
    }
    const std::string padded = TestSupport::ActionForm(Protocol::ActionLogout) + "&pad=";
    EXPECT_EQ(Ask(padded + std::string(100 * 1000, 'x')).Body, OkReply) << "100 kB beside 8 heads of 32 MiB";

    // One address sends 30 MiB of two bodies and 5 MiB of a third: together they outgrow its share of
    // the budget (a quarter: 64 MiB), so one of them waits and gets 503; another address's large body
    // goes on.
    const std::size_t mib = 1024 * 1024;
    const std::size_t sent[] = {30 * mib, 30 * mib, 5 * mib};
    std::vector<std::unique_ptr<TRawConnection>> greedy;
    std::vector<std::thread> senders;
    for (const std::size_t bytes : sent) {
        greedy.push_back(std::make_unique<TRawConnection>(FServer->Port(), LoopbackAddress(3)));
        senders.emplace_back([&connection = *greedy.back(), bytes] {
            connection.Send(Head(32 * mib, std::string(bytes, 'x')));
        });
    }
    EXPECT_EQ(Ask(padded + std::string(mib, 'x')).Body, OkReply);
    int refused = 0;
    for (const auto end = std::chrono::steady_clock::now() + 20s;
         refused == 0 && std::chrono::steady_clock::now() < end;) {
        for (const auto& connection : greedy) {
            refused += connection->ReadReply(100ms).Status == 503 ? 1 : 0;
        }
    }
    EXPECT_EQ(refused, 1);
    // Every sender ends: the others' bytes fit once the refused body's reservation is back.
    for (std::thread& sender : senders) {
        sender.join();
    }
}

// Before, the first parallel burst from a new address was checked all but once, the other users
// behind that address were refused with it, and a throttled login read as a wrong password.
TEST_F(KvServerHostileClient, LoginsAreThrottledPerAddressAndLoginWithTheirOwnText)
{
    Start();
    AddUser("clerk", "clerkPass1");
    const std::string office = LoopbackAddress(2);
    const std::vector<std::string> wrong = {"FAIL", "3", "Invalid login or password."};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(LogIn("admin", "guess" + std::to_string(i), office), wrong) << i;
    }
    const std::vector<std::string> throttled = LogIn("admin", "admin", office);
    ASSERT_EQ(throttled.size(), 3u);
    EXPECT_EQ(throttled[1], "3");
    EXPECT_TRUE(throttled[2].starts_with("Too many failed login attempts. Try again in ")) << throttled[2];
    struct Case
    {
        const char* name;
        std::string login;
        std::string password;
        std::string source;
    };
    const Case others[] = {
        {"another user behind the address", "clerk", "clerkPass1", office},
        {"the throttled login from another address", "admin", "admin", LoopbackAddress(3)}};
    for (const Case& test : others) {
        SCOPED_TRACE(test.name);
        EXPECT_FALSE(SessionOf(LogIn(test.login, test.password, test.source)).empty());
    }

    // Twenty guesses sent side by side: the checks under way count from the first.
    std::vector<std::unique_ptr<TRawConnection>> burst;
    for (int i = 0; i < 20; ++i) {
        burst.push_back(std::make_unique<TRawConnection>(FServer->Port(), LoopbackAddress(4)));
        ASSERT_TRUE(burst.back()->Send(
            Post(TestSupport::ActionForm(Protocol::ActionLogin) + "&login=clerk&password=x" + Version)));
    }
    int checked = 0;
    for (const auto& connection : burst) {
        const std::vector<std::string> reply = Lines(connection->ReadReply(30s).Body);
        ASSERT_EQ(reply.size(), 3u);
        checked += reply == wrong ? 1 : 0;
    }
    EXPECT_LE(checked, 4);
    EXPECT_GE(checked, 1);
}

TEST_F(KvServerHostileClient, RequestsThatWouldTellOrHoldTooMuchGetAClearAnswerAtOnce)
{
    Start();
    const std::string session = SessionOf(LogIn("admin", "admin"));
    ASSERT_FALSE(session.empty());
    const std::string huge = "99999999999999999999";
    std::string manyIds = "1";
    for (int i = 1; i < 3000000; ++i) {
        manyIds += ";1";
    }
    const std::string image = TestSupport::ActionForm(Protocol::ActionExtended) + "&sessionid=" + session +
                              "&exaction=45&designertype=1&designerimagetype=1&image=";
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
        Post(TestSupport::ActionForm(Protocol::ActionLogout) + "&pad=" + std::string(30 * 1000 * 1000, 'x'));
    for (int i = 0; i < 20; ++i) {
        ASSERT_TRUE(connection.Send(large));
        ASSERT_EQ(connection.ReadReply(20s).Body, OkReply) << i;
    }
    // Given back as each large request ends, not only once the server is quiet: before, every
    // worker's arena kept the largest it had held.
    const long resident = FServer->StatusKb("VmRSS");
    EXPECT_LT(resident, baseline + 100 * 1024) << "kB resident after the burst; " << baseline << " before";
}
