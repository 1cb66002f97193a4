// The kvserver program under one user or one unauthenticated address that would take the memory,
// the logins, the disk or the body budget from everyone else: the hostile side comes from
// 127.0.0.2, the others from 127.0.0.1, and the others must be served.
#include "testsupport/files/WaitUntil.h"

#include "KvServerClient.h"
#include "KvServerRun.h"

#include <gtest/gtest.h>
#include <sys/mount.h>

#include <atomic>
#include <thread>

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
        PassFirstPasswordChange();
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
        // Each on a connection of its own, kept, and at most 200 guesses once the address has failed
        // as often as its cap allows (guessed names are checked a few at a time, the rest told that
        // the server is busy).
        guessers.emplace_back([&, i] {
            TRawConnection connection(FPort, Hostile);
            for (int n = 0; !done && (n < 200 || checked < 30); ++n) {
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
    // The admin logs in while the guessing is under way: as many answers as there are guessers.
    EXPECT_TRUE(TestSupport::WaitUntil([&guesses] { return guesses.load() >= 64; }));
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
    TestSupport::WaitUntil([&checked] { return checked.load() >= 30; }, 60s, 100ms);
    done = true;
    for (std::thread& guesser : guessers) {
        guesser.join();
    }
    EXPECT_GT(guesses.load(), 64);
    EXPECT_EQ(admitted.load(), 0);
    // The address's failures are capped across its logins: 30 a minute (two minutes on a slow run).
    EXPECT_GE(checked.load(), 1);
    EXPECT_LE(checked.load(), 60);
    // The next guess waits for the address's window and says so; none blames the admin. On a slow
    // run the first failures may have left the one-minute window already, so a few more guesses
    // may be checked before the cap refuses one.
    std::vector<std::string> refused = LogIn(FPort, "guess-last", "x", Hostile);
    for (int more = 0; more < 30 && refused.size() == 3 && refused[2] == "Invalid login or password."; ++more) {
        refused = LogIn(FPort, "guess-last" + std::to_string(more), "x", Hostile);
    }
    ASSERT_EQ(refused.size(), 3u);
    EXPECT_EQ(refused[1], "3");
    EXPECT_TRUE(refused[2].starts_with("Too many failed login attempts. Try again in ")) << refused[2];
    EXPECT_EQ(Stop(), 0);
}

// Before, while a client at the office's address sent wrong passwords for the office's user, that
// user's logins from the address with the right password were refused ("Too many failed login
// attempts. Try again in 1 s.") in every round but the first.
TEST_F(KvServerExhaustion, AGuesserAtTheOfficesAddressNeverShutsOutItsUserThere)
{
    StartWith("");
    // The user has logged in from the office's address before.
    const std::string earlier = SessionOf(LogIn(FPort, "admin", "admin", Hostile));
    ASSERT_FALSE(earlier.empty());
    Ask(FPort, TestSupport::ActionForm(Protocol::ActionLogout) + "&sessionid=" + earlier, Hostile);

    // Wrong passwords of that user from that address, one after the other, each answered before the
    // next: none of them gets in, and every one is checked.
    std::atomic<bool> done = false;
    std::atomic<int> answered = 0;
    std::atomic<int> admitted = 0;
    std::atomic<int> unchecked = 0;
    std::thread guesser([&] {
        for (int n = 0; !done; ++n) {
            const std::vector<std::string> reply = LogIn(FPort, "admin", "guess" + std::to_string(n), Hostile);
            admitted += SessionOf(reply).empty() ? 0 : 1;
            unchecked += reply.size() == 3 && reply[2] == "Invalid login or password." ? 0 : 1;
            ++answered;
        }
    });
    for (int round = 0; round < 5; ++round) {
        SCOPED_TRACE(round);
        // Past the free failures, inside the login's back-off window.
        const int before = answered;
        ASSERT_TRUE(TestSupport::WaitUntil([&] { return answered - before >= 4; }, 60s));
        const std::vector<std::string> reply = LogIn(FPort, "admin", "admin", Hostile);
        const std::string session = SessionOf(reply);
        EXPECT_FALSE(session.empty()) << (reply.size() > 2 ? reply[2] : "no reply");
        Ask(FPort, TestSupport::ActionForm(Protocol::ActionLogout) + "&sessionid=" + session, Hostile);
    }
    done = true;
    guesser.join();
    EXPECT_EQ(admitted.load(), 0);
    EXPECT_EQ(unchecked.load(), 0);
    EXPECT_EQ(Stop(), 0);
}

namespace {

// A data folder on a small file system of its own, so that a full disk is a real one; only root may
// mount it.
class KvServerSmallDisk : public KvServerExhaustion
{
protected:
    void SetUp() override
    {
        KvServerExhaustion::SetUp();
        if (::geteuid() != 0 ||
            ::mount("tmpfs", Data().c_str(), "tmpfs", 0, ("size=" + std::to_string(DiskMB) + "m").c_str()) != 0) {
            GTEST_SKIP() << "a small file system needs root";
        }
        FMounted = true;
    }

    void TearDown() override
    {
        Kill();
        if (FMounted) {
            ::umount(Data().c_str());
        }
        KvServerExhaustion::TearDown();
    }

    // Bad requests of about 20 kB from the hostile address, 16 connections side by side.
    void Flood(int perConnection) const
    {
        const std::string bad = FormRequest(TestSupport::ActionForm(999) + "&note=" + std::string(20000, 'x'));
        std::vector<std::thread> senders;
        for (int i = 0; i < 16; ++i) {
            senders.emplace_back([&] {
                TRawConnection connection(FPort, Hostile);
                for (int n = 0; n < perConnection && connection.Send(bad); ++n) {
                    connection.ReadReply(20s);
                }
            });
        }
        for (std::thread& sender : senders) {
            sender.join();
        }
    }

    std::uintmax_t FreeBytes() const { return std::filesystem::space(Data()).available; }

    static constexpr int DiskMB = 40;
    bool FMounted = false;
};

std::uintmax_t SizeOf(const std::filesystem::path& path)
{
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    return error ? 0 : size;
}

} // namespace

// Before, 16 clients sending bad requests grew protocol.log by 57 MB in 10 s, and on a 30 MB disk
// the dumps filled it in a second: every save then failed with a text that never said why.
TEST_F(KvServerSmallDisk, TheLogsStopAtTheirCapsAndASaveOnAFullDiskSaysSo)
{
    const std::filesystem::path log = Data() / "Logs" / "protocol.log";
    struct Case
    {
        const char* name;
        std::string logs;
        int requests;
        std::uintmax_t maxLines; // of the hostile address in protocol.log
    };
    const Case cases[] = {
        {"the log rotated at its cap", "MaxProtocolLogMB=1\nMaxLoggedErrorsPerAddress=1000000\n", 1000, 0},
        {"an address's lines a minute", "MaxLoggedErrorsPerAddress=50\n", 40, 51},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        Kill();
        std::filesystem::remove_all(Data() / "Logs");
        StartWith("[LOGS]\nMaxDumpFolderSizeMB=1000\nMinFreeDiskMB=10\n" + test.logs);
        Flood(test.requests);
        // The dumps stop at the floor of 10 MiB; the protocol log and its former file take at most
        // 2 MiB more (the default cap is larger, but the address's lines stop it first).
        EXPECT_GE(FreeBytes(), 7u * 1024 * 1024) << "the dumps stop at the floor";
        EXPECT_LE(SizeOf(log), 1024u * 1024);
        if (test.maxLines == 0) {
            EXPECT_GT(SizeOf(log.string() + ".1"), 1000u * 1024);
            EXPECT_LE(SizeOf(log.string() + ".1"), 1024u * 1024);
        } else {
            const std::string text = ReadFile(log);
            std::uintmax_t lines = 0;
            for (std::size_t at = 0; (at = text.find("127.0.0.2", at)) != std::string::npos; ++at) {
                ++lines;
            }
            EXPECT_EQ(lines, test.maxLines);
            // Another address's failure is still logged.
            Ask(FPort, TestSupport::ActionForm(999));
            EXPECT_NE(ReadFile(log).find("@127.0.0.1; Code: "), std::string::npos);
        }
        EXPECT_FALSE(SessionOf(LogIn(FPort, "admin", "admin")).empty()) << "a login writes its session";
    }

    // Now the disk is filled by another program: a login's write fails and says why.
    {
        std::ofstream filler(Data() / "filler", std::ios::binary);
        const std::string block(1024 * 1024, 'f');
        while (filler.write(block.data(), static_cast<std::streamsize>(block.size()))) {
        }
    }
    const std::vector<std::string> full = LogIn(FPort, "admin", "admin");
    ASSERT_EQ(full.size(), 3u);
    EXPECT_EQ(full[1], "5");
    EXPECT_NE(full[2].find("disk is full"), std::string::npos) << full[2];
    std::filesystem::remove(Data() / "filler");
    EXPECT_FALSE(SessionOf(LogIn(FPort, "admin", "admin")).empty()) << "room again";
    EXPECT_EQ(Stop(), 0);
}

// Before, 8 bodies from 4 addresses sent fast to just under 32 MiB and then stalled kept the whole
// body budget for about 500 s (their average rate stayed high), and every other address's request
// over 64 KiB got 503 meanwhile.
TEST_F(KvServerExhaustion, BodiesSentFastThenStalledGiveTheBudgetBackWithinSeconds)
{
    StartWith("");
    const std::size_t mib = 1024 * 1024;
    const std::string body(32 * mib - 1024, 'x');
    const char* const addresses[] = {"127.0.0.2", "127.0.0.3", "127.0.0.4", "127.0.0.5"};
    std::vector<std::unique_ptr<TRawConnection>> stalled;
    std::vector<std::thread> senders;
    for (const char* address : addresses) {
        for (int i = 0; i < 2; ++i) {
            stalled.push_back(std::make_unique<TRawConnection>(FPort, address));
            senders.emplace_back([&connection = *stalled.back(), &body, mib] {
                connection.Send("POST / HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: " +
                                std::to_string(32 * mib) + "\r\n\r\n");
                connection.Send(body);
            });
        }
    }
    for (std::thread& sender : senders) {
        sender.join();
    }
    // A large request let in before the server has read the bodies would take the room their last
    // bytes are to take.
    ASSERT_TRUE(ServerHasReadEverything(FPort));
    const auto stall = std::chrono::steady_clock::now();
    // A request over 64 KiB of another address goes through once the stalled bodies are ended.
    const std::string large = TestSupport::ActionForm(Protocol::ActionLogout) + "&pad=" + std::string(100000, 'x');
    auto servedAfter = std::chrono::steady_clock::duration::max();
    TestSupport::WaitUntil(
        [&] {
            if (Ask(FPort, large).Status != 200) {
                return false;
            }
            servedAfter = std::chrono::steady_clock::now() - stall;
            return true;
        },
        40s, 500ms);
    EXPECT_LT(servedAfter, 20s);
    for (const auto& connection : stalled) {
        EXPECT_EQ(connection->ReadReply(20s).Status, 408);
    }
    EXPECT_EQ(Stop(), 0);
}
