// The change of one's own password on a live session (as the client sends an expired password's
// change), and that no dump of a request keeps a password.
#include "KvServerClient.h"
#include "KvServerRun.h"

#include <gtest/gtest.h>

using namespace KvServerTest;

namespace {

class KvServerPasswordChange : public KvServerRun
{
protected:
    std::vector<std::string> Change(const std::string& session, const std::string& current,
                                    const std::string& first, const std::string& second) const
    {
        return Lines(Ask(FPort, TestSupport::ActionForm(Protocol::ActionNoReply18) + "&sessionid=" + session +
                                    "&password=" + current + "&password1=" + first + "&password2=" + second +
                                    "&clientlang=en")
                         .Body);
    }

    int FPort = 0;
};

} // namespace

// Before, the change answered an empty body and changed nothing, and the dumps of failed changes
// kept both new passwords in clear.
TEST_F(KvServerPasswordChange, TheCurrentPasswordIsCheckedAndNoDumpKeepsAPassword)
{
    Settings("[ADMINISTRATOR]\nInitialPassword=Start1234\n");
    Start();
    const std::optional<int> port = WaitUntilUp();
    ASSERT_TRUE(port) << ServiceLog() << StandardError();
    FPort = *port;
    std::string session = SessionOf(LogIn(FPort, "admin", "Start1234"));
    ASSERT_FALSE(session.empty());
    struct Case
    {
        const char* name;
        std::string current, first, second;
        std::string code; // "" for OK
        std::string password; // the one that logs in afterwards
    };
    const Case cases[] = {
        {"a wrong current password", "Wrong1234", "Secret9876", "Secret9876", "3", "Start1234"},
        {"new passwords that differ", "Start1234", "Secret9876", "Secret9875", "41", "Start1234"},
        {"an empty new password", "Start1234", "", "", "42", "Start1234"},
        {"a new password too weak", "Start1234", "short", "short", "30", "Start1234"},
        {"a sound change", "Start1234", "Secret9876", "Secret9876", "", "Secret9876"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        const std::vector<std::string> reply = Change(session, test.current, test.first, test.second);
        if (test.code.empty()) {
            EXPECT_EQ(reply, std::vector<std::string>{"OK"});
        } else {
            ASSERT_EQ(reply.size(), 3u);
            EXPECT_EQ(reply[0], "FAIL");
            EXPECT_EQ(reply[1], test.code);
        }
        // A login ends the admin's other sessions: the next change goes on this one.
        session = SessionOf(LogIn(FPort, "admin", test.password));
        ASSERT_FALSE(session.empty());
    }
    EXPECT_TRUE(SessionOf(LogIn(FPort, "admin", "Start1234")).empty()) << "the former password";

    const std::filesystem::path dumps = Data() / "Logs" / "Dumps" / "Requests";
    int seen = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dumps)) {
        const std::string dump = ReadFile(entry.path());
        ++seen;
        for (const char* secret : {"Start1234", "Wrong1234", "Secret9876", "Secret9875", "short"}) {
            EXPECT_EQ(dump.find(secret), std::string::npos) << entry.path() << " holds " << secret;
        }
    }
    EXPECT_GE(seen, 4) << "the failed changes were dumped";
    EXPECT_EQ(Stop(), 0);
}
