#include "testsupport/server/LoginServerSupport.h"

#include "shared/foundation/settings/SettingsCipher.h"
#include "shared/foundation/text/StrUtils.h"
#include "shared/protocol/Errors.h"

#include "testsupport/server/KvServerRunner.h"
#include "testsupport/files/WaitUntil.h"

#include <algorithm>
#include <chrono>
#include <memory>
#include <regex>
#include <thread>

using namespace ServerTest;

namespace {

class ServerLogin : public LoginServerFixture
{
};

} // namespace

TEST_F(ServerLogin, ALoginRepliesTheUserAndStartsAnOwnerOnlySession)
{
    const std::vector<std::string> reply = Login("admin", "adminPass1");
    ASSERT_EQ(reply.size(), 7u) << testing::PrintToString(reply);
    const std::string userId = Rows("SELECT id FROM tb_users WHERE login = 'admin'").at(0);
    EXPECT_EQ(reply[0], "id=" + userId);
    EXPECT_EQ(reply[1], "privileges=1");
    EXPECT_EQ(reply[2], "name=Name of admin");
    EXPECT_EQ(reply[3], "signature=SIGadmin");
    EXPECT_EQ(reply[4], "password_expired=0");
    EXPECT_TRUE(std::regex_match(reply[5], std::regex("sessionid=VELMOSESSID_[0-9a-z]{32}"))) << reply[5];
    EXPECT_EQ(reply[6], "settingskey=" + std::string(Velmocommons::DefaultSettingsKey))
        << "a server without a key of its installation's own hands on the built-in one";
    const std::string session = FLastSessionId;
    const std::string now = std::to_string(FClock.Now());

    EXPECT_EQ(Rows("SELECT user, sessionid, lastaccess, updatedicts FROM tb_sessions"),
              std::vector<std::string>{userId + "|" + session + "|" + now + "|0"});
    EXPECT_EQ(Rows("SELECT event, user, ip, time FROM tb_history"),
              std::vector<std::string>{"1|" + userId + "|127.0.0.1|" + now});
    EXPECT_EQ(Mode(SessionFolder()), 0700u);
    EXPECT_EQ(Mode(SessionFile(session)), 0600u);
    const std::string file = ReadFile(SessionFile(session));
    for (const std::string& line :
         std::vector<std::string>{"logged=1", "logtime=" + now, "id=" + userId, "login=admin", "privileges=1",
                                  "timeout=600", "password_expired=0"}) {
        EXPECT_NE(file.find(line + "\r\n"), std::string::npos) << line;
    }
    EXPECT_EQ(file.find("Pass1"), std::string::npos);

    EXPECT_EQ(Touch(session), std::vector<std::string>{"login=admin"});
    // A login sent within a logged-in session is refused by the dispatcher.
    EXPECT_EQ(ErrorCode(Login("admin", "adminPass1", session)), Protocol::ERROR_ALREADY_LOGGED);
}

TEST_F(ServerLogin, RefusedLoginsAndUnknownSessionsLeaveNoSessionState)
{
    const std::string version = std::string("&clientver=") + ClientVersion;
    const std::string unknown = "VELMOSESSID_00000000000000000000000000000000";
    struct Case
    {
        std::string form;
        int code;
    };
    const Case cases[] = {
        {ActionForm(Protocol::ActionLogin) + "&login=admin&password=wrong" + version,
         Protocol::ERROR_AUTH_FAILED},
        {ActionForm(Protocol::ActionLogin) + "&login=admin&password=ADMINPASS1" + version,
         Protocol::ERROR_AUTH_FAILED},
        {ActionForm(Protocol::ActionLogin) + "&login=admin&password=" + version, Protocol::ERROR_AUTH_FAILED},
        {ActionForm(Protocol::ActionLogin) + "&login=nobody&password=adminPass1" + version,
         Protocol::ERROR_AUTH_FAILED},
        {ActionForm(Protocol::ActionLogin) + "&login=Admin&password=adminPass1" + version,
         Protocol::ERROR_AUTH_FAILED},
        {ActionForm(Protocol::ActionLogin) + "&login=former&password=formerPass1" + version,
         Protocol::ERROR_AUTH_FAILED},
        {ActionForm(Protocol::ActionLogin) + "&login=admin%27--&password=x" + version,
         Protocol::ERROR_AUTH_FAILED},
        {ActionForm(Protocol::ActionLogin) + "&password=adminPass1" + version,
         Protocol::ERROR_INVALID_REQUEST},
        {ActionForm(Protocol::ActionLogin) + "&login=admin" + version, Protocol::ERROR_INVALID_REQUEST},
        {ActionForm(Protocol::ActionLogin) + "&login=admin&password=adminPass1",
         Protocol::ERROR_INVALID_REQUEST},
        {ActionForm(Protocol::ActionLogin) + "&login=admin&password=adminPass1&clientver=KV220ORV25",
         Protocol::ERROR_INCOMPATIBLE_CLIENT},
        {ActionForm(Protocol::ActionExtended) + "&exaction=1", Protocol::ERROR_USER_NOT_LOGGED},
        {ActionForm(Protocol::ActionExtended) + "&exaction=1&sessionid=" + unknown,
         Protocol::ERROR_USER_NOT_LOGGED},
        {ActionForm(Protocol::ActionExtended) + "&exaction=1&sessionid=../kv.dat",
         Protocol::ERROR_USER_NOT_LOGGED},
    };
    // Past the back-off window of the failures before, so that every case has its password checked.
    const std::int64_t pastBackOff = TLoginThrottle::TPolicy{}.MaxWindow;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.form);
        FClock.Advance(pastBackOff);
        EXPECT_EQ(ErrorCode(Request(c.form)), c.code);
    }
    EXPECT_EQ(Request(ActionForm(Protocol::ActionLogout) + "&sessionid=" + unknown),
              std::vector<std::string>{"OK"});
    EXPECT_EQ(SessionFileCount(), 0u);
    EXPECT_EQ(Rows("SELECT COUNT(*) FROM tb_sessions"), std::vector<std::string>{"0"});
    EXPECT_EQ(Rows("SELECT COUNT(*) FROM tb_history"), std::vector<std::string>{"0"});

    // Refused after its session id was made: nothing of the login is kept.
    AddUser("blocked", 2, 1, HashPassword("blockedPass1", 1000));
    FClock.Advance(pastBackOff);
    EXPECT_EQ(ErrorCode(Login("blocked", "blockedPass1")), Protocol::FirstBusinessError);
    EXPECT_EQ(SessionFileCount(), 0u);
    EXPECT_EQ(Rows("SELECT COUNT(*) FROM tb_sessions"), std::vector<std::string>{"0"});
    EXPECT_EQ(Rows("SELECT COUNT(*) FROM tb_history"), std::vector<std::string>{"0"});

    // A login with an id that names no stored session gets a new one.
    const std::string session = LoginAs("admin", unknown);
    EXPECT_NE(session, unknown);
    EXPECT_EQ(SessionFileCount(), 1u);
}

TEST_F(ServerLogin, RepeatedFailuresOfOneLoginFromOneAddressAreRefusedUncheckedUntilTheirWindowEnds)
{
    struct Step
    {
        std::int64_t advance; // seconds before the login
        const char* login;
        const char* password;
        int code; // 0: logged in
    };
    const Step steps[] = {
        {0, "admin", "wrong", 3},
        {0, "nobody", "x", 3}, // another login of the address counts apart
        {0, "admin", "wrong", 3},
        {0, "admin", "wrong", 3},
        {0, "admin", "wrong", 3},      // the fourth failure opens a window of 1 s
        {0, "admin", "adminPass1", 3}, // within it even the right password is refused, unchecked
        {0, "clerk", "clerkPass1", 0}, // another user behind the same address goes on
        {1, "admin", "wrong", 3},      // the next failure doubles it
        {1, "admin", "adminPass1", 3},
        {1, "admin", "adminPass1", 0}, // the window has ended: the real user gets in, which resets it
        {0, "admin", "wrong", 3},
        {0, "admin", "adminPass1", 0},
    };
    for (std::size_t i = 0; i < std::size(steps); ++i) {
        const Step& step = steps[i];
        SCOPED_TRACE("step " + std::to_string(i));
        FClock.Advance(step.advance);
        const std::vector<std::string> reply = Login(step.login, step.password);
        EXPECT_EQ(ErrorCode(reply), step.code) << testing::PrintToString(reply);
        EXPECT_EQ(FLastSessionId.empty(), step.code != 0);
    }
    EXPECT_EQ(Rows("SELECT COUNT(*) FROM tb_sessions"), std::vector<std::string>{"3"});
}

TEST_F(ServerLogin, APasswordWithAQuoteLogsInAndALegacyDigestIsReplacedOnce)
{
    AddUser("obrien", 2, 1, Velmocommons::Md5HexOfAnsi("O'Brien"));
    AddUser("quoted", 2, 1, HashPassword("O'Brien", 1000));
    // Upper-case hexadecimal digits, as older databases may hold them.
    Sql("UPDATE tb_users SET password = UPPER(password) WHERE login = 'obrien'");

    EXPECT_EQ(Login("quoted", "O%27Brien").at(1), "privileges=2");
    EXPECT_EQ(Login("obrien", "O%27Brien%27").at(0), "FAIL");
    const std::vector<std::string> legacy = Rows("SELECT password FROM tb_users WHERE login = 'obrien'");
    EXPECT_EQ(legacy, Rows("SELECT UPPER('" + Velmocommons::Md5HexOfAnsi("O'Brien") + "')"))
        << "kept on failure";

    EXPECT_EQ(Login("obrien", "O%27Brien").at(1), "privileges=2");
    const std::string stored = Rows("SELECT password FROM tb_users WHERE login = 'obrien'").at(0);
    EXPECT_TRUE(stored.starts_with("pbkdf2-sha256$600000$")) << stored;
    EXPECT_EQ(MatchPassword("O'Brien", stored), TPasswordMatch::Current);
    // The new form logs in as well, and is not replaced again.
    EXPECT_EQ(Request(ActionForm(Protocol::ActionLogout) + "&sessionid=" + FLastSessionId),
              std::vector<std::string>{"OK"});
    EXPECT_EQ(Login("obrien", "O%27Brien").at(1), "privileges=2");
    EXPECT_EQ(Rows("SELECT password FROM tb_users WHERE login = 'obrien'").at(0), stored);
}

TEST_F(ServerLogin, LogoutEndsTheSessionWithItsLocksAndFile)
{
    const std::string session = LoginAs("clerk");
    const std::string other = LoginAs("admin");
    const std::string userId = Rows("SELECT id FROM tb_users WHERE login = 'clerk'").at(0);
    Sql("INSERT INTO tb_objects (objtype, objid, sessionid, lastaccess) VALUES (16, 1, '" + session +
        "', 0), (16, 2, '" + session + "', 0), (16, 3, '" + other + "', 0)");
    FClock.Advance(5);

    EXPECT_EQ(Request(ActionForm(Protocol::ActionLogout) + "&sessionid=" + session),
              std::vector<std::string>{"OK"});
    EXPECT_EQ(Rows("SELECT event, user, ip, time FROM tb_history WHERE event = 2"),
              std::vector<std::string>{"2|" + userId + "|127.0.0.1|" + std::to_string(FClock.Now())});
    EXPECT_EQ(Rows("SELECT sessionid FROM tb_objects"), std::vector<std::string>{other});
    EXPECT_EQ(Rows("SELECT sessionid FROM tb_sessions"), std::vector<std::string>{other});
    EXPECT_FALSE(std::filesystem::exists(SessionFile(session)));
    EXPECT_TRUE(std::filesystem::exists(SessionFile(other)));
    EXPECT_EQ(ErrorCode(Touch(session)), Protocol::ERROR_USER_NOT_LOGGED);
    EXPECT_EQ(Request(ActionForm(Protocol::ActionLogout) + "&sessionid=" + session),
              std::vector<std::string>{"OK"});
    EXPECT_EQ(Touch(other), std::vector<std::string>{"login=admin"});
}

TEST_F(ServerLogin, ALoginTimesOutOneSecondAfterTheTimeOut)
{
    struct Case
    {
        const char* settings; // tb_settings rows
        std::int64_t timeout;
    };
    const Case cases[] = {{"", 600}, {"(1, 600)", 600}, {"(1, 30), (2, 600)", 30}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.settings);
        Sql("DELETE FROM tb_settings; DELETE FROM tb_history");
        if (*c.settings) {
            Sql(std::string("INSERT INTO tb_settings (id, session_timeout) VALUES ") + c.settings);
        }
        const std::string session = LoginAs("boss");
        const std::string userId = Rows("SELECT id FROM tb_users WHERE login = 'boss'").at(0);
        FClock.Advance(c.timeout);
        EXPECT_EQ(Touch(session), std::vector<std::string>{"login=boss"});
        EXPECT_EQ(Rows("SELECT lastaccess FROM tb_sessions"),
                  std::vector<std::string>{std::to_string(FClock.Now())});
        FClock.Advance(c.timeout);
        EXPECT_EQ(Touch(session), std::vector<std::string>{"login=boss"});
        FClock.Advance(c.timeout + 1);
        EXPECT_EQ(ErrorCode(Touch(session)), Protocol::ERROR_SESSION_EXPIRED);
        EXPECT_EQ(Rows("SELECT event, user FROM tb_history ORDER BY id"),
                  (std::vector<std::string>{"1|" + userId, "3|" + userId, "2|" + userId}));
        EXPECT_EQ(Rows("SELECT COUNT(*) FROM tb_sessions"), std::vector<std::string>{"0"});
        EXPECT_EQ(ReadFile(SessionFile(session)), "expired_privileges=1\r\n");
        EXPECT_EQ(ErrorCode(Touch(session)), Protocol::ERROR_USER_NOT_LOGGED);
        std::filesystem::remove(SessionFile(session));
    }
}

TEST_F(ServerLogin, ATimeOutOfZeroKeepsLoginsAlive)
{
    Sql("INSERT INTO tb_settings (id, session_timeout) VALUES (1, 0)");
    const std::string first = LoginAs("admin");
    FClock.Advance(10LL * 365 * 86400);
    EXPECT_EQ(Touch(first), std::vector<std::string>{"login=admin"});
    EXPECT_EQ(Request(ActionForm(Protocol::ActionUserStatus) + "&login=admin"),
              std::vector<std::string>{"userstatus=2"});
    FClock.Advance(10LL * 365 * 86400);
    // Under policy 2 a login that never times out refuses the next one.
    FLoginServer->SetSessionPolicy(2);
    EXPECT_EQ(ErrorCode(Login("admin", "adminPass1")), Protocol::ERROR_ALREADY_LOGGED);
    EXPECT_NE(ReadFile(SessionFile(first)).find("logged=1\r\n"), std::string::npos);
}

TEST_F(ServerLogin, OnlyAUserWithAtLeastTheSameRightsTakesOverATimedOutSession)
{
    const std::string session = LoginAs("admin");
    FClock.Advance(601);
    // Until a request has found it timed out, the login holds its session.
    EXPECT_EQ(ErrorCode(Login("clerk", "clerkPass1", session)), Protocol::ERROR_ALREADY_LOGGED);
    EXPECT_EQ(ErrorCode(Touch(session)), Protocol::ERROR_SESSION_EXPIRED);

    EXPECT_EQ(ErrorCode(Login("clerk", "clerkPass1", session)), Protocol::ERROR_UNDERPRIVILEGED_LOGIN);
    EXPECT_EQ(ReadFile(SessionFile(session)), "expired_privileges=1\r\n");
    EXPECT_EQ(Rows("SELECT COUNT(*) FROM tb_sessions"), std::vector<std::string>{"0"});

    EXPECT_EQ(Login("boss", "bossPass1", session).at(5), "sessionid=" + session);
    EXPECT_EQ(Touch(session), std::vector<std::string>{"login=boss"});
    EXPECT_EQ(ReadFile(SessionFile(session)).find("expired_privileges"), std::string::npos);
}

TEST_F(ServerLogin, SessionPoliciesDecideAboutASecondLoginOfTheSameUser)
{
    const std::string clerkId = Rows("SELECT id FROM tb_users WHERE login = 'clerk'").at(0);

    // Any other policy: both logins live.
    const std::string first = LoginAs("clerk");
    const std::string second = LoginAs("clerk");
    EXPECT_NE(first, second);
    EXPECT_EQ(Touch(first), std::vector<std::string>{"login=clerk"});
    EXPECT_EQ(Touch(second), std::vector<std::string>{"login=clerk"});

    // Policy 2: refused while one lives; a timed-out one does not count.
    FLoginServer->SetSessionPolicy(2);
    EXPECT_EQ(ErrorCode(Login("clerk", "clerkPass1")), Protocol::ERROR_ALREADY_LOGGED);
    EXPECT_EQ(SessionFileCount(), 2u);
    EXPECT_EQ(LoginAs("admin").empty(), false) << "other users are not affected";
    FClock.Advance(601);
    const std::string third = LoginAs("clerk");

    // Policy 3: the new login ends the live ones, with their locks.
    FLoginServer->SetSessionPolicy(3);
    Sql("INSERT INTO tb_objects (objtype, objid, sessionid, lastaccess) VALUES (16, 1, '" + third + "', 0)");
    Sql("DELETE FROM tb_history");
    const std::string fourth = LoginAs("clerk");
    EXPECT_EQ(ErrorCode(Touch(third)), Protocol::ERROR_USER_NOT_LOGGED);
    EXPECT_EQ(Touch(fourth), std::vector<std::string>{"login=clerk"});
    EXPECT_EQ(Rows("SELECT COUNT(*) FROM tb_objects"), std::vector<std::string>{"0"});
    EXPECT_EQ(Rows("SELECT sessionid FROM tb_sessions WHERE user = " + clerkId),
              std::vector<std::string>{fourth});
    // Only the live session was ended and logged out; the timed-out rows went with it.
    EXPECT_EQ(Rows("SELECT event, user FROM tb_history ORDER BY id"),
              (std::vector<std::string>{"2|" + clerkId, "1|" + clerkId}));
}

TEST_F(ServerLogin, ALoginThatEndsOtherSessionsRemovesTheirFilesAndNoOthers)
{
    FLoginServer->SetSessionPolicy(3);
    const std::string clerkId = Rows("SELECT id FROM tb_users WHERE login = 'clerk'").at(0);
    const std::string timedOut = LoginAs("clerk");
    FClock.Advance(601);
    // No live login to end: the timed-out one stays until a login ends a live one.
    const std::string live = LoginAs("clerk");
    const std::string admin = LoginAs("admin");
    ASSERT_EQ(SessionFileCount(), 3u);
    // A row no login made, whose id would name the database beside the session folder.
    Sql("INSERT INTO tb_sessions (user, sessionid, lastaccess, updatedicts) VALUES (" + clerkId +
        ", 'VELMOSESSID_../kv.dat', " + std::to_string(FClock.Now()) + ", 0)");

    const std::string last = LoginAs("clerk");
    EXPECT_FALSE(std::filesystem::exists(SessionFile(timedOut)));
    EXPECT_FALSE(std::filesystem::exists(SessionFile(live)));
    EXPECT_TRUE(std::filesystem::exists(SessionFile(last)));
    EXPECT_TRUE(std::filesystem::exists(SessionFile(admin)));
    EXPECT_EQ(SessionFileCount(), 2u);
    EXPECT_TRUE(std::filesystem::exists(FFolder / "kv.dat"));
    EXPECT_EQ(Rows("SELECT COUNT(*) FROM tb_sessions"), std::vector<std::string>{"2"});
    EXPECT_EQ(Touch(last), std::vector<std::string>{"login=clerk"});
    EXPECT_EQ(Touch(admin), std::vector<std::string>{"login=admin"});
}

TEST_F(ServerLogin, ALoginWhoseRowsFailLeavesTheSessionsItWouldHaveEndedWithTheirFiles)
{
    FLoginServer->SetSessionPolicy(3);
    const std::string first = LoginAs("clerk");
    const std::string second = LoginAs("admin");
    // The other sessions' rows are deleted before the new one's insert fails the login's rows.
    Sql("CREATE TRIGGER no_new_sessions BEFORE INSERT ON tb_sessions BEGIN SELECT RAISE(ABORT, 'refused'); END");

    EXPECT_EQ(ErrorCode(Login("clerk", "clerkPass1")), Protocol::ERROR_DBQUERY_FAILED);
    EXPECT_EQ(ErrorCode(Login("admin", "adminPass1")), Protocol::ERROR_DBQUERY_FAILED);
    EXPECT_TRUE(std::filesystem::exists(SessionFile(first)));
    EXPECT_TRUE(std::filesystem::exists(SessionFile(second)));
    EXPECT_EQ(SessionFileCount(), 2u);
    EXPECT_EQ(Rows("SELECT COUNT(*) FROM tb_sessions"), std::vector<std::string>{"2"});
    EXPECT_EQ(Touch(first), std::vector<std::string>{"login=clerk"});
    EXPECT_EQ(Touch(second), std::vector<std::string>{"login=admin"});
}

TEST_F(ServerLogin, UserStatusTellsWhetherAnActiveUserHasALiveLogin)
{
    const std::string session = LoginAs("clerk");
    struct Case
    {
        const char* form;
        const char* status;
    };
    // A login that names no active user is answered as one without a live login: no account is told.
    const Case live[] = {{"login=nobody", "1"}, {"login=former", "1"}, {"login=guest", "1"},
                         {"login=clerk", "2"},  {"login=CLERK", "1"},  {"login=clerk&sessionid=x", "2"}};
    for (const Case& c : live) {
        SCOPED_TRACE(c.form);
        EXPECT_EQ(Request(std::string(ActionForm(Protocol::ActionUserStatus) + "&") + c.form),
                  std::vector<std::string>{std::string("userstatus=") + c.status});
    }
    FClock.Advance(600);
    EXPECT_EQ(Request(ActionForm(Protocol::ActionUserStatus) + "&login=clerk"),
              std::vector<std::string>{"userstatus=2"});
    FClock.Advance(1);
    EXPECT_EQ(Request(ActionForm(Protocol::ActionUserStatus) + "&login=clerk"),
              std::vector<std::string>{"userstatus=1"});
    EXPECT_EQ(ErrorCode(Request(ActionForm(Protocol::ActionUserStatus))), Protocol::ERROR_INVALID_REQUEST);
    // A row whose last access is 0 counts as no login.
    Sql("UPDATE tb_sessions SET lastaccess = 0");
    FClock.Advance(-601);
    EXPECT_EQ(Request(ActionForm(Protocol::ActionUserStatus) + "&login=clerk"),
              std::vector<std::string>{"userstatus=1"});
    FClock.Advance(601);
    EXPECT_EQ(ErrorCode(Touch(session)), Protocol::ERROR_SESSION_EXPIRED);
    EXPECT_EQ(Request(ActionForm(Protocol::ActionUserStatus) + "&login=clerk"),
              std::vector<std::string>{"userstatus=1"});
}

TEST_F(ServerLogin, ALoginThatNamesNoUserIsCheckedInSlotsApartFromTheUsers)
{
    const std::vector<std::string> refused = Login("admin", "wrong");
    ASSERT_EQ(ErrorCode(refused), Protocol::ERROR_AUTH_FAILED);
    struct Case
    {
        const char* held;
        TPasswordCheckSlots& slots;
        const char* login;
        const char* password;
        std::size_t replyLines;
    };
    // With every slot of one kind held, a login of the other kind is checked at once: neither told
    // that the server is busy nor kept waiting for a slot.
    const Case cases[] = {
        {"the users' checks", FLoginServer->PasswordChecks(), "nobody", "adminPass1", refused.size()},
        {"the stand-in checks", FLoginServer->StandInPasswordChecks(), "admin", "adminPass1", 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.held);
        std::vector<TPasswordCheckSlots::TSlot> held;
        for (std::size_t slot = 0; slot < c.slots.Capacity(); ++slot) {
            held.push_back(c.slots.Take());
        }
        const std::vector<std::string> reply = Login(c.login, c.password);
        EXPECT_EQ(reply.size(), c.replyLines) << testing::PrintToString(reply);
        if (c.replyLines == refused.size()) {
            EXPECT_EQ(reply, refused);
        }
    }
}

namespace {

// A login sent on a connection of its own (from 127.0.0.1 unless told), its reply read when the test
// asks.
class TWaitingLogin
{
public:
    TWaitingLogin(int port, const std::string& form, const char* from = "127.0.0.1") : FConnection(port, from)
    {
        FConnection.Send("POST / HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/x-www-form-urlencoded\r\n"
                         "Content-Length: " +
                         std::to_string(form.size()) + "\r\n\r\n" + form);
    }

    // The reply's lines without the digest; none when it did not come within limit.
    std::vector<std::string> Reply(std::chrono::milliseconds limit = std::chrono::seconds(30))
    {
        const KvServerTest::THttpReply reply = FConnection.ReadReply(limit);
        return reply.Head.empty() ? std::vector<std::string>() : CheckedReply(BodyLines(reply.Body));
    }

private:
    KvServerTest::TRawConnection FConnection;
};

bool StartsSession(const std::vector<std::string>& reply)
{
    return std::ranges::any_of(reply, [](const std::string& line) { return line.starts_with("sessionid="); });
}

// False when the line did not reach count within seconds.
bool LineReaches(const TPasswordCheckSlots& slots, std::size_t count)
{
    return TestSupport::WaitUntil([&slots, count] { return slots.Waiting() == count; }, std::chrono::seconds(10));
}

class ServerLoginLine : public LoginServerFixture
{
protected:
    void SetUp() override
    {
        LoginServerFixture::SetUp();
        TPasswordCheckSlots& slots = FLoginServer->PasswordChecks();
        for (std::size_t slot = 0; slot < slots.Capacity(); ++slot) {
            FHeld.push_back(slots.TryTake());
        }
    }

    void TearDown() override
    {
        // Given back before the server goes.
        FHeld.clear();
        LoginServerFixture::TearDown();
    }

    // The user's login with the right password, waiting on a connection of its own.
    std::unique_ptr<TWaitingLogin> Send(const std::string& login) const { return Post(login, login + "Pass1"); }
    // A wrong password for the login, from that address.
    std::unique_ptr<TWaitingLogin> Guess(const std::string& login, const char* from) const
    {
        return Post(login, "guess", from);
    }
    std::unique_ptr<TWaitingLogin> Post(const std::string& login, const std::string& password,
                                        const char* from = "127.0.0.1") const
    {
        return std::make_unique<TWaitingLogin>(FServer->ListeningPort(),
                                               ActionForm(Protocol::ActionLogin) + "&clientver=" + ClientVersion +
                                                   "&login=" + login + "&password=" + password + "&clientlang=en",
                                               from);
    }

    TPasswordCheckSlots& Slots() const { return FLoginServer->PasswordChecks(); }

    // Every users' check slot, held by the test until it lets them go.
    std::vector<TPasswordCheckSlots::TSlot> FHeld;
};

} // namespace

TEST_F(ServerLoginLine, LoginsWaitingForASlotAreAnsweredOnceOneIsLetGoAndBeyondTheLineAtOnce)
{
    // Four of one user at most wait at once (the throttle's checks under way of one login).
    const char* users[] = {"admin", "boss", "clerk", "viewer"};
    std::vector<std::unique_ptr<TWaitingLogin>> waiting;
    for (std::size_t i = 0; i < TPasswordCheckSlots::DefaultMaxWaiting; ++i) {
        waiting.push_back(Send(users[i % 4]));
    }
    ASSERT_TRUE(LineReaches(Slots(), waiting.size()));
    const std::vector<std::string> beyond = Send("guest")->Reply();
    ASSERT_EQ(beyond.size(), 3u) << testing::PrintToString(beyond);
    EXPECT_EQ(beyond[1], "3");
    EXPECT_EQ(beyond[2], "The server is busy checking other logins. Try again in a moment.");
    EXPECT_TRUE(waiting.front()->Reply(std::chrono::milliseconds(100)).empty()) << "answered without a slot";

    FHeld.clear();
    for (std::size_t i = 0; i < waiting.size(); ++i) {
        EXPECT_TRUE(StartsSession(waiting[i]->Reply())) << i;
    }
    EXPECT_EQ(Rows("SELECT COUNT(*) FROM tb_sessions"), std::vector<std::string>{std::to_string(waiting.size())});
}

TEST_F(ServerLoginLine, ALoginWhoseClientGoesAwayWhileItWaitsGivesUpItsPlaceAndItsCheck)
{
    // Four checks of one login under way: a fifth is refused unchecked.
    std::vector<std::unique_ptr<TWaitingLogin>> waiting;
    for (int i = 0; i < 4; ++i) {
        waiting.push_back(Send("clerk"));
    }
    ASSERT_TRUE(LineReaches(Slots(), 4));
    const std::vector<std::string> fifth = Send("clerk")->Reply();
    ASSERT_EQ(fifth.size(), 3u) << testing::PrintToString(fifth);
    EXPECT_TRUE(fifth[2].starts_with("Too many failed login attempts")) << fifth[2];

    // The client that leaves takes its place and its check with it: another waits instead.
    waiting.front().reset();
    ASSERT_TRUE(LineReaches(Slots(), 3));
    waiting.front() = Send("clerk");
    ASSERT_TRUE(LineReaches(Slots(), 4));

    FHeld.clear();
    for (std::size_t i = 0; i < waiting.size(); ++i) {
        EXPECT_TRUE(StartsSession(waiting[i]->Reply())) << i;
    }
    // The check given up counted neither way: no failure holds the login back.
    EXPECT_EQ(FLoginServer->LoginThrottle().WindowLeft("127.0.0.1", "clerk", FClock.Now()), 0);
    EXPECT_TRUE(StartsSession(Login("clerk", "clerkPass1")));
    EXPECT_EQ(Rows("SELECT COUNT(*) FROM tb_sessions"), std::vector<std::string>{"5"});
}

TEST_F(ServerLoginLine, ALoginThatHasFailedAlreadyIsRefusedRatherThanWaitingForASlot)
{
    FHeld.clear();
    ASSERT_EQ(ErrorCode(Login("clerk", "wrong")), Protocol::ERROR_AUTH_FAILED);
    for (std::size_t slot = 0; slot < Slots().Capacity(); ++slot) {
        FHeld.push_back(Slots().TryTake());
    }
    // Past its free failures' count it could be checked, but it does not wait for a slot: the
    // throttle's answer comes (a moment later, on no worker) and the line stays empty.
    const std::vector<std::string> again = Send("clerk")->Reply(std::chrono::seconds(5));
    ASSERT_EQ(again.size(), 3u) << testing::PrintToString(again);
    EXPECT_EQ(again[1], "3");
    EXPECT_EQ(again[2], "Too many failed login attempts. Try again in 1 s.");
    EXPECT_EQ(Slots().Waiting(), 0u);

    // A login that has not failed still waits, and logs in once a slot is let go; the refusal
    // counted neither way, so the failed login's own next check still comes.
    const std::unique_ptr<TWaitingLogin> other = Send("boss");
    ASSERT_TRUE(LineReaches(Slots(), 1));
    FHeld.clear();
    EXPECT_TRUE(StartsSession(other->Reply()));
    EXPECT_TRUE(StartsSession(Login("clerk", "clerkPass1")));
}

// Before, a user who had logged in from his address and not failed since waited behind the guesses
// in line, and was told the server was busy once they filled it.
TEST_F(ServerLoginLine, AUserKnownAtHisAddressGoesAheadOfGuessesInLineAndIsNeverShutOut)
{
    struct TCase
    {
        const char* name;
        const char* from;
        // Guessed four times each: as many checks of one login as run side by side before a failure.
        std::vector<std::string> guessed;
    };
    const TCase cases[] = {
        {"guesses from his own address, an office's", "127.0.0.1", {"admin", "clerk", "viewer", "guest"}},
        {"guesses from another address, his name among them", "127.0.0.2", {"boss", "admin", "clerk", "viewer"}},
    };
    FHeld.clear();
    ASSERT_FALSE(LoginAs("boss").empty());
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        for (std::size_t slot = 0; slot < Slots().Capacity(); ++slot) {
            FHeld.push_back(Slots().TryTake());
            ASSERT_TRUE(FHeld.back());
        }
        // One after the other, so that the last sent is the last in line.
        std::vector<std::unique_ptr<TWaitingLogin>> guesses;
        for (std::size_t i = 0; i < TPasswordCheckSlots::DefaultMaxWaiting; ++i) {
            guesses.push_back(Guess(c.guessed[i % c.guessed.size()], c.from));
            ASSERT_TRUE(LineReaches(Slots(), guesses.size()));
        }

        // He takes the place of the last guess, which is told the server is busy, and the first slot
        // let go is his.
        const std::unique_ptr<TWaitingLogin> boss = Send("boss");
        const std::vector<std::string> putOut = guesses.back()->Reply();
        ASSERT_EQ(putOut.size(), 3u) << testing::PrintToString(putOut);
        EXPECT_EQ(putOut[2], "The server is busy checking other logins. Try again in a moment.");
        EXPECT_EQ(Slots().Waiting(), guesses.size());
        FHeld.pop_back();
        EXPECT_TRUE(StartsSession(boss->Reply()));

        FHeld.clear();
        for (std::size_t i = 0; i + 1 < guesses.size(); ++i) {
            EXPECT_EQ(ErrorCode(guesses[i]->Reply()), Protocol::ERROR_AUTH_FAILED) << i;
        }
    }
}

// Before, the guesses of a user's login at his own address opened a window in which his right
// password was refused unchecked, and the guesses were told at once to wait.
TEST_F(ServerLogin, AWrongPasswordOfALoginKnownAtItsAddressIsAnsweredAtItsWindowsEndAndTheRightOneGetsIn)
{
    ASSERT_FALSE(LoginAs("boss").empty());
    // The free failures are answered at once.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(ErrorCode(Login("boss", "wrong")), Protocol::ERROR_AUTH_FAILED) << i;
    }
    TWaitingLogin guess(FServer->ListeningPort(), ActionForm(Protocol::ActionLogin) + "&clientver=" + ClientVersion +
                                                      "&login=boss&password=wrong&clientlang=en");
    ASSERT_TRUE(TestSupport::WaitUntil(
        [this] { return FLoginServer->LoginThrottle().WindowLeft("127.0.0.1", "boss", FClock.Now()) > 0; }));
    EXPECT_TRUE(guess.Reply(std::chrono::milliseconds(100)).empty()) << "the fourth answered within its window";
    EXPECT_TRUE(StartsSession(Login("boss", "bossPass1"))) << "the user within the window his guessers opened";
    EXPECT_EQ(ErrorCode(guess.Reply()), Protocol::ERROR_AUTH_FAILED);
}

// Before, a refused login was answered at once, on the worker that read it: guessers from many
// addresses, each refused at once and back at once, kept the workers from the sessions' requests.
TEST_F(ServerLogin, ARefusedLoginIsAnsweredAMomentLaterAndHoldsNoWorkerMeanwhile)
{
    // The fourth failure opens the login's window.
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(ErrorCode(Login("clerk", "wrong")), Protocol::ERROR_AUTH_FAILED) << i;
    }
    // More refused guesses side by side than the listener has workers.
    const auto sent = std::chrono::steady_clock::now();
    std::vector<std::unique_ptr<TWaitingLogin>> refused;
    for (std::size_t i = 0; i <= THttpListener::WorkerCount; ++i) {
        refused.push_back(std::make_unique<TWaitingLogin>(
            FServer->ListeningPort(), ActionForm(Protocol::ActionLogin) + "&clientver=" + ClientVersion +
                                          "&login=clerk&password=wrong&clientlang=en"));
    }
    EXPECT_TRUE(StartsSession(Login("boss", "bossPass1"))) << "a request while the refusals are held";
    for (std::size_t i = 0; i < refused.size(); ++i) {
        const std::vector<std::string> reply = refused[i]->Reply();
        ASSERT_EQ(reply.size(), 3u) << i << testing::PrintToString(reply);
        EXPECT_TRUE(reply[2].starts_with("Too many failed login attempts.")) << reply[2];
        EXPECT_GE(std::chrono::steady_clock::now() - sent, TVelmoServerThread::RefusedLoginHold) << i;
    }
}
