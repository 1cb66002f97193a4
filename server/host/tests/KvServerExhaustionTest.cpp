// The kvserver program under one user or one unauthenticated address that would take the memory,
// the logins, the disk or the body budget from everyone else: the hostile side comes from
// 127.0.0.2, the others from 127.0.0.1, and the others must be served.
#include "KvServerClient.h"
#include "KvServerRun.h"

#include <gtest/gtest.h>

using namespace KvServerTest;

namespace {

const char* const Hostile = "127.0.0.2";

class KvServerExhaustion : public KvServerRun
{
protected:
    // Starts the server with these lines added to section HTTPSERVER (and any sections after them).
    void StartWith(const std::string& lines)
    {
        Settings(lines);
        Start();
        const std::optional<int> port = WaitUntilUp();
        ASSERT_TRUE(port) << ServiceLog() << StandardError();
        FPort = *port;
    }

    // The admin's session, logged in from 127.0.0.1.
    std::string AdminSession() const { return SessionOf(LogIn(FPort, "admin", "admin")); }

    // The resident peak of the server, in kB.
    long PeakKb() const
    {
        std::ifstream status("/proc/" + std::to_string(FPid) + "/status");
        for (std::string line; std::getline(status, line);) {
            if (line.starts_with("VmHWM:")) {
                return std::stol(line.substr(6));
            }
        }
        return -1;
    }

    int FPort = 0;
};

// A form loading the admin user (id 1) count times over as one list.
std::string LoadUsers(const std::string& session, int count)
{
    std::string ids = "1";
    for (int i = 1; i < count; ++i) {
        ids += ";1";
    }
    return "action=6&objecttype=1&mode=0&listcount=1&sessionid=" + session + "&id=" + ids + "&clientlang=en";
}

} // namespace

// Before, 1,999 ids of a large invoice built a reply of 1.16 GB whole, and the server peaked at 5.3 GB.
TEST_F(KvServerExhaustion, ALoadWhoseReplyOutgrowsItsCapGets35AndTheMemoryStaysFlat)
{
    StartWith("MaxReplyMB=1\n");
    const std::string session = AdminSession();
    ASSERT_FALSE(session.empty());
    // One user's record is a few hundred bytes: 2,000 of them are well over 1 MB.
    struct Case
    {
        int ids;
        std::string start;
    };
    const Case cases[] = {{1, "<?xml"}, {100, "<?xml"}, {2000, "FAIL"}};
    const long peakBefore = PeakKb();
    for (const Case& test : cases) {
        SCOPED_TRACE(test.ids);
        const std::string body = Ask(FPort, LoadUsers(session, test.ids)).Body;
        const std::vector<std::string> reply = Lines(body);
        ASSERT_FALSE(reply.empty());
        EXPECT_TRUE(reply[0].starts_with(test.start)) << reply[0];
        if (test.start == "FAIL") {
            ASSERT_EQ(reply.size(), 3u);
            EXPECT_EQ(reply[1], "35");
            EXPECT_NE(reply[2].find("1 MB"), std::string::npos) << reply[2];
        } else {
            EXPECT_NE(body.find("listcount=\"" + std::to_string(test.ids) + "\""), std::string::npos);
        }
    }
    EXPECT_LT(PeakKb() - peakBefore, 16 * 1024) << "kB of peak for replies capped at 1 MB";
    EXPECT_FALSE(SessionOf(LogIn(FPort, "admin", "admin", Hostile)).empty())
        << "another address's login beside the refused load";
    EXPECT_EQ(Stop(), 0);
}

// Before, 64 parallel guesses with a new name each took every password check, and the admin from
// another address got in 0 times of 15 ("Too many failed login attempts").
TEST_F(KvServerExhaustion, NewNamesGuessedFromOneAddressLeaveTheOthersToLogIn)
{
    StartWith("");
    // The admin has logged in from the guesser's address before.
    const std::string earlier = SessionOf(LogIn(FPort, "admin", "admin", Hostile));
    ASSERT_FALSE(earlier.empty());
    Ask(FPort, TestSupport::ActionForm(Protocol::ActionLogout) + "&sessionid=" + earlier, Hostile);

    std::atomic<bool> done = false;
    std::atomic<int> guesses = 0;
    std::atomic<int> admitted = 0;
    std::atomic<int> checked = 0;
    std::vector<std::thread> guessers;
    for (int i = 0; i < 64; ++i) {
        // Each on a connection of its own, kept, and at most 200 guesses.
        guessers.emplace_back([&, i] {
            TRawConnection connection(FPort, Hostile);
            for (int n = 0; !done && n < 200; ++n) {
                connection.Send(FormRequest(TestSupport::ActionForm(Protocol::ActionLogin) + "&login=guess" +
                                     std::to_string(i) + "x" + std::to_string(n) + "&password=x" +
                                     ClientVersion));
                const std::vector<std::string> reply = Lines(connection.ReadReply(20s).Body);
                ++guesses;
                admitted += SessionOf(reply).empty() ? 0 : 1;
                checked += reply.size() == 3 && reply[2] == "Invalid login or password." ? 1 : 0;
            }
        });
    }
    std::this_thread::sleep_for(500ms);
    struct Case
    {
        const char* name;
        const char* from;
    };
    const Case cases[] = {{"from another address", "127.0.0.1"}, {"from the guesser's address", Hostile}};
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        for (int i = 0; i < 5; ++i) {
            const std::vector<std::string> reply = LogIn(FPort, "admin", "admin", test.from);
            const std::string session = SessionOf(reply);
            EXPECT_FALSE(session.empty()) << i << ": " << (reply.size() > 2 ? reply[2] : "no reply");
            Ask(FPort, TestSupport::ActionForm(Protocol::ActionLogout) + "&sessionid=" + session, test.from);
        }
    }
    done = true;
    for (std::thread& guesser : guessers) {
        guesser.join();
    }
    EXPECT_GT(guesses.load(), 64);
    EXPECT_EQ(admitted.load(), 0);
    // The address's failures are capped across its logins: 30 a minute (two minutes on a slow run).
    EXPECT_GE(checked.load(), 1);
    EXPECT_LE(checked.load(), 60);
    // The next guess waits for the address's window and says so; none blames the admin.
    const std::vector<std::string> refused = LogIn(FPort, "guess-last", "x", Hostile);
    ASSERT_EQ(refused.size(), 3u);
    EXPECT_EQ(refused[1], "3");
    EXPECT_TRUE(refused[2].starts_with("Too many failed login attempts. Try again in ")) << refused[2];
    EXPECT_EQ(Stop(), 0);
}
