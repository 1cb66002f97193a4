// Form values and reply blocks between the connection and the framework server's own request
// reader: values arrive byte for byte, replies are checked and the meta block reaches the caches.

#include "testsupport/connection/ConnectedFixture.h"
#include "testsupport/server/ServerTestSupport.h"

#include <gtest/gtest.h>

using ConnectionTest::TConnected;

namespace {

class EncodingEndToEnd : public TConnected<ServerTest::ServerFixture>
{
protected:
    // The test server's extended action that a request's own fields let through.
    void StartTestAction(const std::string& action)
    {
        client.Request().Clear();
        client.Request().AddValue("action", std::to_string(Protocol::ActionExtended));
        client.Request().AddValue("testsession", "");
        client.Request().AddValue("testadmin", "");
        client.Request().AddValue("exaction", action);
    }
};

int dictionariesInvalidated = 0;
int listsInvalidated = 0;

} // namespace

TEST_F(EncodingEndToEnd, EveryValueArrivesAsItWasAdded)
{
    const std::vector<std::string> values = {
        "ł",   "%", "+", "&", "=", "Zażółć gęślą jaźń", "100% + 5 & more = ?", "%0D%0A", "%C5%82",
        "a+b", "",  " spaced ", "tab\there", "ąę\x7f"};
    StartTestAction("lines");
    for (const std::string& value : values)
        client.Request().AddValue("line", value);
    std::vector<std::string> lines;
    client.ExecuteLines(lines);
    EXPECT_EQ(lines, values);
}

TEST_F(EncodingEndToEnd, ALargeValueArrivesWhole)
{
    std::string value;
    for (int i = 0; value.size() < 3'000'000; ++i)
        value += "ł%+&= " + std::to_string(i);
    StartTestAction("lines");
    client.Request().AddValue("line", value);
    EXPECT_EQ(client.ExecuteText(), value);
}

TEST_F(EncodingEndToEnd, ALineBreakInAValueArrivesAndTheReplySplitsIt)
{
    StartTestAction("lines");
    client.Request().AddValue("line", "first\r\nsecond");
    EXPECT_EQ(client.ExecuteText(), "first\r\nsecond");
}

TEST_F(EncodingEndToEnd, TheMetaBlockOfAReplyMarksTheCachesStale)
{
    Datacore::RegisterMetaAction("updatedicts", [] { ++dictionariesInvalidated; });
    Datacore::RegisterMetaAction("updatelists", [] { ++listsInvalidated; });
    StartTestAction("changed");
    EXPECT_EQ(client.ExecuteText(), "OK");
    EXPECT_EQ(dictionariesInvalidated, 1);
    EXPECT_EQ(listsInvalidated, 1);
    StartTestAction("other");
    EXPECT_EQ(client.ExecuteText(), "NULL");
    EXPECT_EQ(dictionariesInvalidated, 1);
    EXPECT_EQ(listsInvalidated, 1);
}

TEST_F(EncodingEndToEnd, AnErrorReplyOfTheServerIsRaisedWithItsText)
{
    StartTestAction("error");
    client.Request().AddValue("code", "29");
    client.Request().AddValue("message", "Dokument ł & 100%");
    try {
        client.ExecuteText();
        FAIL() << "no error";
    } catch (const Datacore::EDatabaseError& error) {
        EXPECT_EQ(error.Code(), 29);
        EXPECT_STREQ(error.what(), "Dokument ł & 100%");
    }
}
