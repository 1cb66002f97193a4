// The orders leading persons' list and editor against a real kvserver on 127.0.0.1: the edit lock
// taken on open and released once by Cancel, a second session's read-only view, a new person saved
// and selected, the refused names, the caller's object of mode 2, a prepared object saved as new
// (mode 3), and deleting from the list.
#include "client/commons/connection/ClientConnection.h"
#include "client/dictionaries/assistants/CustomerAssistantWnd.h"
#include "client/dictionaries/assistants/CustomerAssistantsListWnd.h"
#include "client/framework/results/ResultModel.h"
#include "client/framework/results/SelectResultFrame.h"
#include "shared/datacore/objects/DataObjectFactory.h"
#include "shared/datamodel/dictionaries/CustomerAssistant.h"
#include "shared/protocol/Actions.h"
#include "shared/schema/CoreSchemaTables.h"
#include "testsupport/client/GuiTestSupport.h"
#include "testsupport/client/KvServerWindowTest.h"
#include "testsupport/client/LoggedInKvServer.h"
#include "testsupport/connection/ScriptedLoginPrompt.h"
#include "testsupport/connection/SeedStore.h"

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

using namespace Clientdictionaries;
using ClientTest::TLoggedInKvServer;
using Gxdataspace::TCustomerAssistant;

// Property ids for FindProperty; those from UserLogin on belong to the user object, not to the
// assistant.
constexpr unsigned FullName = 2352;
constexpr unsigned Active = 2353;
constexpr unsigned UserType = Kvschema::Core::Users.TypeId;
constexpr unsigned UserLogin = 2;
constexpr unsigned UserPassword = 3;
constexpr unsigned UserName = 4;
constexpr unsigned UserPrivileges = 5;
constexpr unsigned UserSignature = 6;
constexpr const char* SecondPassword = "annaPass12";
const QString Caption = QStringLiteral("Osoba prowadząca zamówienia");

// How many of the requests the editor sent had the action.
int Count(const ClientTest::TForwardingConnection& recorder, Protocol::TAction action)
{
    int count = 0;
    for (const Datacore::TRequest& request : recorder.requests) {
        count += TLoggedInKvServer::Field(request, "action") == std::to_string(action) ? 1 : 0;
    }
    return count;
}

// Editors in these tests send through the recorder while the lists use another connection, so a
// list's queries never enter the counts.
class CustomerAssistantsOverKvserver : public ClientTest::TKvServerWindowTest
{
protected:
    void SetUp() override
    {
        // A failed base SetUp must stop this one too, since storing the persons needs the running
        // server.
        ASSERT_NO_FATAL_FAILURE(ClientTest::TKvServerWindowTest::SetUp());
        // The ids keep this order: ids[0] Jan Kowalski, ids[1] Łucja Ćwik, ids[2] Zenon Żak.
        for (const char* name : {"Jan Kowalski", "Łucja Ćwik", "Zenon Żak"}) {
            TCustomerAssistant assistant;
            assistant.FindProperty(FullName)->SetAsUtf8(name);
            ids.push_back(ConnectionTest::Seed().Save(assistant));
        }
    }

    // The stored person, read in a session of its own kind (no lock).
    std::string StoredName(std::uint32_t id)
    {
        TCustomerAssistant assistant;
        assistant.SetId(id);
        ConnectionTest::Seed().Load(assistant);
        return assistant.FindProperty(FullName)->AsUtf8();
    }
    // The keys come in the order of the visible rows, so comparing them checks the order as well
    // as the content.
    std::vector<std::int64_t> ShownKeys(const Velmocommons::TSelectResultFrame& frame)
    {
        std::vector<std::int64_t> keys;
        for (int row = 0; row < frame.GetRecordCount(); ++row) {
            keys.push_back(frame.KeyOf(*frame.GetVisibleRecord(row)));
        }
        return keys;
    }
    // The editor opened on a new person, shown as a free window.
    void OpenNew(TCustomerAssistantWnd& editor)
    {
        // Id 0 means a person not stored yet. It is set before SetEditMode, which opens the
        // window's object by this id.
        editor.FObjectId = 0;
        editor.SetEditMode(1);
        editor.show();
        ASSERT_TRUE(GuiTest::ActivateWindow(editor));
    }

    // The editor's connection; the lists have the server's recorder.
    ClientTest::TForwardingConnection recorder{server.connection};
    std::vector<std::uint32_t> ids;
};

TEST_F(CustomerAssistantsOverKvserver, OpeningLocksCancelUnlocksOnceAndASecondSessionOnlyReads)
{
    // Declared before the list, which keeps a reference to it, so the list is destroyed first.
    TCustomerAssistantWnd editor{recorder};
    TCustomerAssistantsListWnd list(server.recorder, editor);
    list.resize(520, 320);
    list.show();
    list.PrepareQuery();
    list.RunQuery();
    ASSERT_EQ(list.Frame().GetRecordCount(), 3);
    EXPECT_EQ(list.windowTitle(), QStringLiteral("Osoby prowadzące zamówienia"));
    // Events must run until the columns are fitted, or the screenshot would catch passing widths.
    ASSERT_TRUE(QTest::qWaitFor([&] { return list.Frame().ColumnsFitted(); }));
    EXPECT_TRUE(GuiTest::SaveScreenshots(list, QStringLiteral("CustomerAssistantsList")));
    // AOpen works on the selected record, so this picks the person the editor will open.
    list.Frame().SelectByKey(ids[1]);

    // A second administrator's session, as another program would have: a login of its own, since
    // the business server ends a user's other sessions when he logs in again.
    std::unique_ptr<Datacore::TBasicDataObject> user = Datacore::CreateDataObject(UserType, false);
    user->FindProperty(UserLogin)->SetAsUtf8("anna");
    user->FindProperty(UserPassword)->SetAsUtf8(SecondPassword);
    user->FindProperty(UserName)->SetAsUtf8("Anna Kierownik");
    user->FindProperty(UserSignature)->SetAsUtf8("AK");
    user->FindProperty(UserPrivileges)->SetAsUtf8("1");
    // The account must be stored before the second client logs in with it.
    ConnectionTest::Seed().Save(*user);
    Clientcommons::TClientConnection second;
    ConnectionTest::TScriptedLoginPrompt prompt;
    second.Client().Settings().Host = "127.0.0.1";
    second.Client().Settings().Port = server.FServer.Port();
    // Prepared before Login, which takes the name and password from the prompt.
    prompt.logins.push_back({"anna", SecondPassword});
    second.Client().SetLoginPrompt(&prompt);
    second.Client().Login(false);
    // From here the recorder holds only what opening and cancelling the editor send, so the front
    // and back requests below are meaningful.
    recorder.requests.clear();

    // The four values start as the opposite of what is expected, so a handler that never runs, or
    // stops early, fails the checks after the modal window.
    QString shownName;
    bool saveEnabled = false;
    QString readOnlyCaption;
    bool readOnlySave = true;
    // The handler is queued before the action is triggered, because the trigger does not return
    // until the modal window closes.
    GuiTest::AnswerModals({[&](QWidget& modal) {
        // An ASSERT in the handler leaves only the handler; the test itself goes on.
        ASSERT_EQ(&modal, &editor);
        shownName = GuiTest::Child<QLineEdit>(editor, "EFullName").text();
        saveEnabled = editor.BSave->isEnabled();
        EXPECT_EQ(editor.windowTitle(), Caption);
        EXPECT_TRUE(GuiTest::SaveScreenshots(editor, QStringLiteral("CustomerAssistantWnd")));
        // The other session opens the same person meanwhile.
        TCustomerAssistantWnd other{second};
        other.FObjectId = ids[1];
        // The lock is asked for here, not when the window is shown: the caption and the Save
        // button can be read at once. The first editor still holds the person, so this one becomes
        // read-only.
        other.SetEditMode(1);
        readOnlyCaption = other.windowTitle();
        readOnlySave = other.BSave->isEnabled();
        other.adjustSize();
        EXPECT_TRUE(GuiTest::SaveScreenshots(other, QStringLiteral("CustomerAssistantWndReadOnly")));
        // The second window's screenshot may have taken the activation. Without an active window
        // there is no focus widget to receive Escape.
        ASSERT_TRUE(GuiTest::ActivateWindow(editor));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    }});
    list.Action("AOpen")->trigger();
    EXPECT_TRUE(GuiTest::AllModalsAnswered());
    EXPECT_EQ(shownName, QStringLiteral("Łucja Ćwik"));
    EXPECT_TRUE(saveEnabled);
    EXPECT_EQ(readOnlyCaption, Caption + QStringLiteral(" [TYLKO ODCZYT]"));
    EXPECT_FALSE(readOnlySave);
    ASSERT_EQ(Count(recorder, Protocol::ActionLoadObject), 1);
    // The first recorded request is the load, and its mode field is the text 2.
    EXPECT_EQ(TLoggedInKvServer::Field(recorder.requests.front(), "mode"), "2");
    ASSERT_EQ(Count(recorder, Protocol::ActionUnlockObjects), 1);
    // The last one is the unlock and names the same person. With the count of 1 above, this shows
    // that Cancel releases the lock once and that nothing follows it.
    EXPECT_EQ(TLoggedInKvServer::Field(recorder.requests.back(), "id"), std::to_string(ids[1]));

    // The lock is gone: the other session may edit now, and its own Cancel unlocks it again.
    TCustomerAssistantWnd other{second};
    other.FObjectId = ids[1];
    other.SetEditMode(1);
    // No read-only suffix now, for the same session and person that were refused before.
    EXPECT_EQ(other.windowTitle(), Caption);
    EXPECT_TRUE(other.BSave->isEnabled());
    other.reject();
    // The prompt is declared after the client and so destroyed before it; the client must not keep
    // a pointer to it.
    second.Client().SetLoginPrompt(nullptr);
}

// Drives the whole entry by keys: name, Tab, the active box, Return.
TEST_F(CustomerAssistantsOverKvserver, ANewPersonIsInsertedAndSelectedInTheList)
{
    TCustomerAssistantWnd editor{recorder};
    TCustomerAssistantsListWnd list(server.recorder, editor);
    list.show();
    list.PrepareQuery();
    list.RunQuery();
    GuiTest::AnswerModals({[&](QWidget& modal) {
        ASSERT_TRUE(GuiTest::ActivateWindow(modal));
        // The name must have the focus on opening, so that a user can type at once.
        ASSERT_EQ(QApplication::focusWidget(), &GuiTest::Child<QLineEdit>(editor, "EFullName"));
        // Two blanks before the name and one after it; the stored name below has neither.
        GuiTest::TypeText(&GuiTest::Child<QLineEdit>(editor, "EFullName"), QStringLiteral("  Małgorzata Ślęzak "));
        QTest::keyClick(&GuiTest::Child<QLineEdit>(editor, "EFullName"), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), &GuiTest::Child<QCheckBox>(editor, "CBActive"));
        // One press turns the box over. The stored value is 0, so a new person starts as active.
        QTest::keyClick(&GuiTest::Child<QCheckBox>(editor, "CBActive"), Qt::Key_Space);
        // Return in the check box, not only in the name field, must accept the window.
        QTest::keyClick(&GuiTest::Child<QCheckBox>(editor, "CBActive"), Qt::Key_Return);
    }});
    list.findChild<QPushButton*>(QStringLiteral("BNew"))->click();
    EXPECT_TRUE(GuiTest::AllModalsAnswered());
    EXPECT_EQ(editor.result(), QDialog::Accepted);
    // The save writes the new id back into the editor, and the checks below rely on it.
    ASSERT_NE(editor.FObjectId, 0U);
    EXPECT_EQ(Count(recorder, Protocol::ActionInsertObject), 1);
    // A new person was never locked, so there is nothing to unlock.
    EXPECT_EQ(Count(recorder, Protocol::ActionUnlockObjects), 0);
    EXPECT_EQ(list.Frame().GetRecordCount(), 4);
    // The list was queried again after the save, has 3 + 1 rows, and selects the new person by the
    // editor's id.
    EXPECT_EQ(list.Frame().SelectedKeys(), std::vector<std::int64_t>{editor.FObjectId});

    TCustomerAssistant stored;
    stored.SetId(editor.FObjectId);
    ConnectionTest::Seed().Load(stored);
    EXPECT_EQ(stored.FindProperty(FullName)->AsUtf8(), "Małgorzata Ślęzak");
    EXPECT_EQ(stored.FindProperty(Active)->AsUtf8(), "0") << "cleared with the space bar";
}

// One name is refused by the window itself and the other by the server; both leave the window as
// it was.
TEST_F(CustomerAssistantsOverKvserver, ARefusedNameKeepsTheWindowOpenWithTheText)
{
    struct TCase
    {
        QString typed;
        QString message;
    };
    // Three blanks trim to an empty name. The second text trims to Łucja Ćwik, which SetUp has
    // stored, so it passes the window's check and fails on the server.
    const TCase cases[] = {
        {QStringLiteral("   "), QStringLiteral("Wprowadź imię i nazwisko (lub inny unikalny podpis) osoby.")},
        {QStringLiteral(" Łucja Ćwik "),
         QStringLiteral("Baza danych zawiera już inną osobę prowadzącą zamówienia o tej samej nazwie.")},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        // A fresh editor for each case, but the recorder is shared, so the counts after the loop
        // cover both.
        TCustomerAssistantWnd editor{recorder};
        OpenNew(editor);
        GuiTest::TypeText(&GuiTest::Child<QLineEdit>(editor, "EFullName"), c.typed);
        QString message;
        // Presses OK in the message box and keeps its text for the comparison below.
        GuiTest::AnswerModals({GuiTest::PressAndKeep(QMessageBox::Ok, message)});
        QTest::keyClick(&GuiTest::Child<QLineEdit>(editor, "EFullName"), Qt::Key_Return);
        EXPECT_TRUE(GuiTest::AllModalsAnswered());
        EXPECT_EQ(message, c.message);
        EXPECT_TRUE(editor.isVisible());
        // The blanks are still there: trimming applies to the name that is saved, not to the
        // field.
        EXPECT_EQ(GuiTest::Child<QLineEdit>(editor, "EFullName").text(), c.typed);
        // A refused insert must leave the id at 0, or a second attempt would no longer count as
        // new.
        EXPECT_EQ(editor.FObjectId, 0U);
        // Closing with typed text asks first, so a second answer has to be queued before reject.
        GuiTest::AnswerModals({GuiTest::DiscardTypedInput()});
        editor.reject();
        EXPECT_TRUE(GuiTest::AllModalsAnswered());
    }
    EXPECT_EQ(Count(recorder, Protocol::ActionInsertObject), 1) << "only the duplicate reached the server";
    EXPECT_EQ(Count(recorder, Protocol::ActionUnlockObjects), 0);
}

// In this mode the editor reads from and writes to the caller's object and sends nothing.
TEST_F(CustomerAssistantsOverKvserver, ModeTwoChangesOnlyTheObjectInMemory)
{
    // The caller's copy of a stored person, as an order window holds it.
    TCustomerAssistant external;
    external.SetId(ids[2]);
    external.FindProperty(FullName)->SetAsUtf8("Zenon Żak");
    TCustomerAssistantWnd editor{recorder};
    // The object and its id are set before SetEditMode, which fills the fields from them.
    editor.FExternalObject = &external;
    editor.FObjectId = ids[2];
    editor.SetEditMode(2);
    editor.show();
    ASSERT_TRUE(GuiTest::ActivateWindow(editor));
    EXPECT_EQ(GuiTest::Child<QLineEdit>(editor, "EFullName").text(), QStringLiteral("Zenon Żak"));
    // The old name is selected so that the typing replaces it instead of adding to it.
    GuiTest::Child<QLineEdit>(editor, "EFullName").selectAll();
    GuiTest::TypeText(&GuiTest::Child<QLineEdit>(editor, "EFullName"), QStringLiteral("Zenon Źrebiec"));
    QTest::keyClick(&GuiTest::Child<QLineEdit>(editor, "EFullName"), Qt::Key_Return);
    EXPECT_FALSE(editor.isVisible());
    EXPECT_EQ(editor.result(), QDialog::Accepted);
    EXPECT_EQ(external.FindProperty(FullName)->AsUtf8(), "Zenon Źrebiec");
    // Not even a load or a lock was sent: the name shown came from the caller's object.
    EXPECT_TRUE(recorder.requests.empty());
    // Read back through the seeding session, which bypasses the recorder. The caller still has to
    // save the change.
    EXPECT_EQ(StoredName(ids[2]), "Zenon Żak");
}

// Covers both ends of AddExternalObject: accepted, it returns true and the new id; cancelled,
// false and 0.
TEST_F(CustomerAssistantsOverKvserver, APreparedPersonIsSavedAsNewAndStaysTheCallers)
{
    TCustomerAssistant prepared;
    prepared.FindProperty(FullName)->SetAsUtf8("Bożena Ołówek");
    TCustomerAssistantWnd editor{recorder};
    QWidget owner;
    // A start value that is neither a stored id nor the 0 of a cancelled window, so the check for
    // a positive id proves that it was written.
    std::int64_t id = -1;
    GuiTest::AnswerModals({[&](QWidget& modal) {
        ASSERT_TRUE(GuiTest::ActivateWindow(modal));
        EXPECT_EQ(GuiTest::Child<QLineEdit>(editor, "EFullName").text(), QStringLiteral("Bożena Ołówek"));
        // Return without typing: the prepared name alone is enough to save.
        QTest::keyClick(&GuiTest::Child<QLineEdit>(editor, "EFullName"), Qt::Key_Return);
    }});
    EXPECT_TRUE(editor.AddExternalObject(owner, prepared, id));
    EXPECT_TRUE(GuiTest::AllModalsAnswered());
    ASSERT_GT(id, 0);
    EXPECT_EQ(Count(recorder, Protocol::ActionInsertObject), 1);
    EXPECT_EQ(StoredName(static_cast<std::uint32_t>(id)), "Bożena Ołówek");
    EXPECT_EQ(editor.FExternalObject, nullptr) << "the window keeps no pointer to the caller's object";

    // Cancelled: nothing is sent and no id is handed back.
    TCustomerAssistant cancelled;
    cancelled.FindProperty(FullName)->SetAsUtf8("Cezary Nowak");
    GuiTest::AnswerModals({[&](QWidget& modal) {
        ASSERT_TRUE(GuiTest::ActivateWindow(modal));
        QTest::keyClick(&modal, Qt::Key_Escape);
    }});
    EXPECT_FALSE(editor.AddExternalObject(owner, cancelled, id));
    EXPECT_TRUE(GuiTest::AllModalsAnswered());
    // The id still held the first person's number, so the cancelled call itself has set it to 0.
    EXPECT_EQ(id, 0);
    // The one insert is from the accepted call above.
    EXPECT_EQ(Count(recorder, Protocol::ActionInsertObject), 1);
}

// The same deletion is tried twice, refused and then confirmed.
TEST_F(CustomerAssistantsOverKvserver, DeletingAsksFirstAndQueriesAgain)
{
    TCustomerAssistantWnd editor{recorder};
    TCustomerAssistantsListWnd list(server.recorder, editor);
    list.show();
    list.PrepareQuery();
    list.RunQuery();
    // Answer and the rows expected after it: No keeps all 3, Yes leaves 2. The refusal has to come
    // first, as the confirmed one removes the person.
    const std::pair<QMessageBox::StandardButton, int> answers[] = {{QMessageBox::No, 3},
                                                                   {QMessageBox::Yes, 2}};
    for (const auto& [answer, rows] : answers) {
        // Selected anew in each round, because ADelete acts on the selected record.
        list.Frame().SelectByKey(ids[0]);
        GuiTest::AnswerModals({GuiTest::Press(answer)});
        list.Action("ADelete")->trigger();
        EXPECT_TRUE(GuiTest::AllModalsAnswered());
        EXPECT_EQ(list.Frame().GetRecordCount(), rows);
    }
    // Only ids[0] is gone, and the other two keep their order.
    EXPECT_EQ(ShownKeys(list.Frame()), (std::vector<std::int64_t>{ids[1], ids[2]}));
    // The count below is read from Query.result before RunQuery, so it tests a fresh answer and
    // not the rows on show.
    list.PrepareQuery();
    EXPECT_EQ(list.Query.result.GetRecordCount(), 2) << "the server agrees";
}

} // namespace
