// The numbering requests over a real business server: the next number of a template with its date
// tags expanded, and the latest stored number, empty while there is none.
#include "client/commons/connection/ClientConnection.h"
#include "client/commons/numbering/DocumentNumberRequests.h"
#include "shared/foundation/dates/DateTimeCore.h"
#include "testsupport/business/GxServerSupport.h"
#include "testsupport/connection/ScriptedLoginPrompt.h"

#include <gtest/gtest.h>

namespace {

class DocumentNumberRequestsTest : public ServerTest::GxServerFixture
{
protected:
    void SetUp() override
    {
        ServerTest::GxServerFixture::SetUp();
        connection.Client().Settings().Host = "127.0.0.1";
        connection.Client().Settings().Port = FServer->ListeningPort();
        connection.Client().SetLoginPrompt(&prompt);
        prompt.logins.push_back({"admin", ServerTest::TTestGxServer::AdministratorPassword});
        connection.Client().Login(false);
    }

    ConnectionTest::TScriptedLoginPrompt prompt;
    Clientcommons::TClientConnection connection;
};

TEST_F(DocumentNumberRequestsTest, TheNextNumberExpandsTheDateTagsAndPadsTheCounter)
{
    const Velmocommons::TDateTime march5 = *Velmocommons::TryEncodeDate(2024, 3, 5);
    EXPECT_EQ(Clientcommons::RequestSequentialNumber(connection, 1, march5, "FV/", "/#MM#/#RRRR#", 3),
              "FV/001/03/2024");
    EXPECT_EQ(Clientcommons::RequestSequentialNumber(connection, 1, march5, "FV/", "/#MM#/#RRRR#", 0),
              "FV/1/03/2024");
}

TEST_F(DocumentNumberRequestsTest, TheLatestNumberIsEmptyWhileTheKindHasNoDocument)
{
    EXPECT_EQ(Clientcommons::RequestNumberingInfo(connection, 1), "");
}

} // namespace
