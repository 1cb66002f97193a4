/*
 * Sends a login with a given client version to a test server and checks both the reply and the
 * session rows in the database. The fixture is already logged in as the administrator, so one
 * session exists before the request: an accepted login replaces it and a refused one leaves it.
 * The versions vary around the accepted one in number, case, spaces, prefix and suffix.
 */
#include "shared/protocol/Actions.h"
#include "testsupport/business/GxServerSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using namespace ServerTest;

struct TCompatibilityCase
{
    const char* ClientVersion;
    bool Accepted;
};

class GxClientCompatibility : public GxServerFixture, public testing::WithParamInterface<TCompatibilityCase>
{
};

TEST_P(GxClientCompatibility, OnlyTheCurrentDataModelVersionMayLogIn)
{
    const TCompatibilityCase& c = GetParam();
    // The version goes into the form as it stands, so the cases write it already encoded: %20 is a
    // space, and a version with one at either end must be refused, not trimmed.
    const std::vector<std::string> reply =
        Request(ActionForm(Protocol::ActionLogin) + "&clientver=" + c.ClientVersion + "&login=admin&password=" +
                TTestGxServer::AdministratorPassword);
    ASSERT_FALSE(reply.empty());
    if (c.Accepted) {
        const auto session = std::find_if(reply.begin(), reply.end(),
                                          [](const std::string& line) { return line.starts_with("sessionid="); });
        // Has to stop the test, since session is dereferenced next. There, substr(10) skips the
        // ten characters of "sessionid=".
        ASSERT_NE(session, reply.end());
        // The new login ends the fixture's session of the same user.
        EXPECT_EQ(Rows("SELECT sessionid FROM tb_sessions"), std::vector<std::string>{session->substr(10)});
    } else {
        EXPECT_EQ(reply, (std::vector<std::string>{"FAIL", "16",
                                                   "Incompatible client application. Update the client software."}));
        // The refused login leaves the administrator's session of the fixture alone.
        EXPECT_EQ(Rows("SELECT sessionid FROM tb_sessions"), std::vector<std::string>{FSessionId});
    }
}

INSTANTIATE_TEST_SUITE_P(Versions, GxClientCompatibility,
                         testing::Values(TCompatibilityCase{"KV221ORV26", true},
                                         TCompatibilityCase{"kv220orv26", false},
                                         TCompatibilityCase{"KV210ORV26", false},
                                         TCompatibilityCase{"KV221ORV26%20", false},
                                         TCompatibilityCase{"%20KV221ORV26", false},
                                         TCompatibilityCase{"KV220ORV2", false},
                                         TCompatibilityCase{"GX420ORV26", false},
                                         TCompatibilityCase{"KV221ORV26_BCK", false},
                                         TCompatibilityCase{"", false}));

} // namespace
