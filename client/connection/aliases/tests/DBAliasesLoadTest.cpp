// The captions of the framework server's request action 20, loaded over the connection.

#include "client/connection/aliases/DBAliases.h"
#include "client/connection/requests/ConnectError.h"
#include "testsupport/connection/ConnectedFixture.h"
#include "testsupport/server/ObjectServerSupport.h"

#include <gtest/gtest.h>

namespace {

class DBAliasesLoad : public ConnectionTest::TConnected<ServerTest::ObjectServerFixture>
{
};

} // namespace

// The expected captions are the server fixture's; among them are markup characters, Polish letters
// and quotes, which must survive the trip. The cache outlives the test, so what is loaded here
// stays for later tests in the same process.
TEST_F(DBAliasesLoad, LoadsTheServersCaptionsInTheProcessWideCache)
{
    client.Connect(Credentials("admin"));
    Network::TDBAliases& aliases = Network::DBAliases();
    // The same address twice means one shared cache.
    EXPECT_EQ(&Network::DBAliases(), &aliases);
    aliases.Load();
    EXPECT_EQ(aliases.Columns().GetValue(1), "Id");
    EXPECT_EQ(aliases.Columns().GetValue(1602), "Name & <first> name");
    EXPECT_EQ(aliases.Columns().GetValue(4096), "Zażółć gęślą jaźń");
    EXPECT_EQ(aliases.Columns().Count(), 3u);
    EXPECT_EQ(aliases.Queries().GetValue(512), "Last query");
    EXPECT_EQ(aliases.Objects().GetValue(17), "Document \"A\"");

    // A failed load leaves the cache as it was.
    FServer.reset();
    // With the server gone the request throws before ParseReply is reached, so no container has
    // been cleared.
    EXPECT_THROW(aliases.Load(), Network::EConnectError);
    EXPECT_EQ(aliases.Columns().GetValue(1602), "Name & <first> name");
}
