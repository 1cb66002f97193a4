// The current sessions list against a real kvserver on 127.0.0.1: another client's session is listed
// without its id, the administrator logs it out by its number after a question, No sends nothing,
// and the server refuses the administrator's own session.
#include "client/commons/connection/ClientConnection.h"
#include "client/dictionaries/sessions/CurrentSessionsListWnd.h"
#include "client/framework/results/ResultModel.h"
#include "client/framework/results/SelectResultFrame.h"
#include "shared/datacore/requests/DataObjectRequests.h"
#include "shared/datamodel/system/SystemUser.h"
#include "shared/protocol/Actions.h"
#include "shared/protocol/ExtendedActions.h"
#include "shared/protocol/RequestFields.h"
#include "testsupport/client/GuiTestSupport.h"
#include "testsupport/client/KvServerWindowTest.h"
#include "testsupport/client/LoggedInKvServer.h"
#include "testsupport/connection/SeedStore.h"

#include <QAction>
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using ClientTest::TLoggedInKvServer;
using Clientdictionaries::TCurrentSessionsListWnd;

// Keeps two sessions alive on one server: the administrator's, which the list works through, and
// that of a clerk logged in over a separate connection.
class CurrentSessionsOverKvserver : public ClientTest::TKvServerWindowTest
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(ClientTest::TKvServerWindowTest::SetUp());
        Gxdataspace::TSystemUser clerk;
        clerk.login.SetValue("magazynier");
        clerk.name.SetValue("Ewa Magazynier");
        clerk.signature.SetValue("EM");
        clerk.password.SetValue("Magazyn123");
        clerk.Prop<"departments">().SetValue(8);
        // The clerk must be in the store before the connection below, which logs in with the same
        // name and password.
        ConnectionTest::Seed().Save(clerk);
        other.Client().Settings().Host = "127.0.0.1";
        other.Client().Settings().Port = server.FServer.Port();
        Network::TConnectParams params;
        params.Login = "magazynier";
        params.Password = "Magazyn123";
        other.Client().Connect(params);
        list.resize(640, 300);
        list.show();
        list.PrepareQuery();
        // The query runs after the clerk has logged in; run earlier, the list would not contain
        // the session the tests look for.
        list.RunQuery();
    }

    // The key of the listed session of the login; 0 when none is listed.
    std::int64_t SessionOf(const std::string& login) const
    {
        // Compares field 2 of each visible record with the login and stops at the first match, so
        // one session per login is assumed.
        for (int i = 0; i < list.Frame().GetRecordCount(); ++i) {
            Datacore::TSelectRecord* record = list.Frame().GetVisibleRecord(i);
            if (record->FindFieldBySymbol(2)->AsUtf8() == login) {
                return list.Frame().KeyOf(*record);
            }
        }
        return 0;
    }

    // Tells whether the server still accepts the clerk's session by sending a harmless request
    // through it. Any database error counts as a dead session, whatever its cause.
    bool OtherSessionAlive()
    {
        try {
            // Any request of the session: its own settings.
            Datacore::TRequest request;
            request.AddValue(Protocol::RequestFields::Action, std::to_string(Protocol::ActionExtended));
            request.AddValue(Protocol::RequestFields::ExtendedAction,
                             std::to_string(Protocol::Number(Protocol::TExtendedAction::GetUserSettingsPacket)));
            other.Execute(request);
            return true;
        } catch (const Datacore::EDatabaseError&) {
            return false;
        }
    }

    Clientcommons::TClientConnection other;
    // The list talks through the recorder, so its requests can be counted. The clerk's client does
    // not, and OtherSessionAlive therefore never adds to the recorded requests.
    TCurrentSessionsListWnd list{server.recorder};
};

TEST_F(CurrentSessionsOverKvserver, AnotherClientsSessionIsListedWithoutItsIdAndLoggedOut)
{
    const std::int64_t session = SessionOf("magazynier");
    ASSERT_NE(session, 0);
    ASSERT_NE(SessionOf("admin"), 0);
    // This is the value that must not reach the screen. It is checked to be non-empty first, since
    // comparing cells with an empty string would prove nothing.
    const std::string secret = other.Client().SessionId();
    ASSERT_FALSE(secret.empty());
    for (int row = 0; row < list.Frame().Model().rowCount(); ++row) {
        for (int column = 0; column < list.Frame().Model().columnCount(); ++column) {
            EXPECT_NE(list.Frame().Model().index(row, column).data().toString().toStdString(), secret);
        }
    }
    // A negative index means that the model has no such column, so the field is absent and not
    // merely drawn with no width.
    EXPECT_LT(list.Frame().Model().ColumnOfId(153), 0) << "no session id column";
    EXPECT_LT(list.Frame().Model().ColumnOfId(151), 0) << "the number is the hidden key";
    // The columns get their widths some time after the query, so the screenshot waits for that.
    ASSERT_TRUE(QTest::qWaitFor([&] { return list.Frame().ColumnsFitted(); }));
    EXPECT_TRUE(GuiTest::SaveScreenshots(list, QStringLiteral("CurrentSessionsList")));

    list.Frame().SelectNone();
    EXPECT_FALSE(list.findChild<QPushButton*>(QStringLiteral("BAdminLogout"))->isEnabled()) << "no row";
    // The list holds the administrator's and the clerk's sessions, so selecting all gives two
    // rows, and the command must be off just as it is with none.
    list.Frame().SelectAll();
    EXPECT_FALSE(list.findChild<QPushButton*>(QStringLiteral("BAdminLogout"))->isEnabled()) << "two rows";
    list.Frame().SelectByKey(session);
    ASSERT_TRUE(list.findChild<QPushButton*>(QStringLiteral("BAdminLogout"))->isEnabled());

    // Drops what the setup recorded, so that everything counted from here on comes from the logout
    // button.
    server.recorder.requests.clear();
    GuiTest::AnswerModals({GuiTest::Press(QMessageBox::No)});
    list.findChild<QPushButton*>(QStringLiteral("BAdminLogout"))->click();
    EXPECT_TRUE(GuiTest::AllModalsAnswered());
    EXPECT_TRUE(server.recorder.requests.empty()) << "No sends nothing";
    EXPECT_TRUE(OtherSessionAlive());

    GuiTest::AnswerModals({GuiTest::Press(QMessageBox::Yes)});
    list.findChild<QPushButton*>(QStringLiteral("BAdminLogout"))->click();
    EXPECT_TRUE(GuiTest::AllModalsAnswered());
    // The logout, then the list's query run again.
    ASSERT_EQ(server.recorder.requests.size(), 2U);
    EXPECT_EQ(TLoggedInKvServer::Field(server.recorder.requests.front(), "action"), "17");
    EXPECT_EQ(TLoggedInKvServer::Field(server.recorder.requests.back(), "action"), "3");
    // The request carries the row's key, the session's number, and not the id that the clerk's
    // client holds.
    EXPECT_EQ(TLoggedInKvServer::Field(server.recorder.requests.front(), "id"), std::to_string(session));
    // The row disappearing would not be enough; the clerk's own request must now fail too.
    EXPECT_FALSE(OtherSessionAlive());
    EXPECT_EQ(SessionOf("magazynier"), 0) << "the list ran again";
}

// The command is open to the administrator's own row as well, since the client checks only how
// many rows are selected. It is the server that refuses.
TEST_F(CurrentSessionsOverKvserver, TheServerRefusesTheOwnSession)
{
    const std::int64_t own = SessionOf("admin");
    ASSERT_NE(own, 0);
    list.Frame().SelectByKey(own);
    QString message;
    // Two boxes are expected in turn: the question, and then the error message, whose text is kept
    // to show that the refusal was reported.
    GuiTest::AnswerModals({GuiTest::Press(QMessageBox::Yes), GuiTest::PressAndKeep(QMessageBox::Ok, message)});
    // The action is triggered directly here instead of through its button; both end in the same
    // handler.
    list.Action("AAdminLogout")->trigger();
    EXPECT_TRUE(GuiTest::AllModalsAnswered());
    EXPECT_FALSE(message.isEmpty());
    // The refusal skips the refresh, so this reads the list as it was before the attempt, with the
    // administrator's row still in it.
    EXPECT_NE(SessionOf("admin"), 0);
    EXPECT_TRUE(OtherSessionAlive());
}

} // namespace
