/*
 * Logs in as users of differing rights and checks, request by request, what the server lets them
 * do. One test reads rights through an extended action, one changes the user's row between
 * requests, and one loads an object. A login gives the session id that later requests carry, and a
 * refusal is recognised by the error code of the reply.
 */
#include "shared/protocol/Errors.h"
#include "testsupport/server/LoginServerSupport.h"

using namespace ServerTest;

namespace {

class ServerRights : public LoginServerFixture
{
};

} // namespace

TEST_F(ServerRights, EveryCheckFollowsTheRightsOfTheLoggedInUser)
{
    const std::string admin = LoginAs("admin");
    const std::string clerk = LoginAs("clerk");
    const std::string guest = LoginAs("guest");
    // One request asks about three queries and four object types. The reply answers them in this
    // order, after the login line, so the expected vectors are compared line by line.
    const std::string probe = "&query=3&query=4&query=600&type=1&type=16&type=17&type=600";
    struct Case
    {
        std::string session;
        std::string exaction;
        std::vector<std::string> reply; // empty: an error reply
        int error;
    };
    const Case cases[] = {
        {admin,
         "99",
         {"login=admin", "query3=1", "query4=1", "query600=1", "type1=LIUD", "type16=LIUD", "type17=LIUD",
          "type600=LIUD"},
         0},
        {clerk,
         "7",
         {"login=clerk", "query3=1", "query4=0", "query600=0", "type1=", "type16=LIUD", "type17=LID",
          "type600="},
         0},
        {clerk, "8", {}, Protocol::ERROR_NO_PRIVILEGES}, // extended action not allowed
        {clerk, "0", {}, Protocol::ERROR_NO_PRIVILEGES}, // nor one outside the set's bounds
        {guest, "1", {}, Protocol::ERROR_NO_PRIVILEGES}, // ActionExtended not allowed
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.session + " " + c.exaction);
        const std::vector<std::string> reply =
            Request(ActionForm(Protocol::ActionExtended) + "&sessionid=" + c.session +
                    "&exaction=" + c.exaction + probe);
        if (c.error) {
            // An error reply is judged by its code alone, so the empty vector in the case is not
            // compared.
            EXPECT_EQ(ErrorCode(reply), c.error);
        } else {
            EXPECT_EQ(reply, c.reply);
        }
    }
}

TEST_F(ServerRights, RightsAreLoadedAfreshForEveryRequest)
{
    const std::string guest = LoginAs("guest");
    EXPECT_EQ(ErrorCode(Touch(guest)), Protocol::ERROR_NO_PRIVILEGES);
    // The session id stays the same and just the row changes. Rights remembered from the login
    // would fail here, and rights remembered from this request would fail after the next update.
    Sql("UPDATE tb_users SET privileges = 1 WHERE login = 'guest'");
    EXPECT_EQ(Touch(guest), std::vector<std::string>{"login=guest"});
    Sql("UPDATE tb_users SET privileges = 2 WHERE login = 'guest'");
    EXPECT_EQ(ErrorCode(Touch(guest)), Protocol::ERROR_NO_PRIVILEGES);
    // A user whose record is gone has no rights at all.
    Sql("DELETE FROM tb_users WHERE login = 'guest'");
    // The session id is still sent, but no row backs it: this gives another error than a user who
    // merely lacks the right.
    EXPECT_EQ(ErrorCode(Touch(guest)), Protocol::ERROR_UNINITIALIZED_ACCESS_RIGHTS);
    EXPECT_EQ(ErrorCode(Login("guest", "guestPass1")), Protocol::ERROR_AUTH_FAILED);
}

TEST_F(ServerRights, LoadingAnObjectNeedsTheActionAndTheType)
{
    const std::string adminId = Rows("SELECT id FROM tb_users WHERE login = 'admin'").at(0);
    // The text ends with an open sessionid field, so that each case appends the id of its own
    // login.
    const std::string load =
        ActionForm(Protocol::ActionLoadObject) + "&objecttype=1&mode=0&id=" + adminId + "&sessionid=";
    const std::pair<std::string, int> cases[] = {
        {"admin", 0},                             // an administrator passes with empty sets
        {"viewer", 0},                            // ActionLoadObject and type 1 allowed
        {"clerk", Protocol::ERROR_NO_PRIVILEGES}, // ActionLoadObject allowed, type 1 not accessible
        {"guest", Protocol::ERROR_NO_PRIVILEGES}, // ActionLoadObject not allowed
    };
    for (const auto& [login, error] : cases) {
        SCOPED_TRACE(login);
        const std::vector<std::string> reply = Request(load + LoginAs(login));
        EXPECT_EQ(ErrorCode(reply), error);
        if (error == 0) {
            // ASSERT ends the test here, since the next line would index past the end of a shorter
            // reply.
            ASSERT_GE(reply.size(), 2u);
            EXPECT_NE(reply[1].find("id=\"" + adminId + "\""), std::string::npos) << reply[1];
        }
    }
}
