// The users list and the user window against a real kvserver on 127.0.0.1: a new user opens and
// is saved as a standard user with every section; a standard user made
// with the keyboard logs in with exactly the rights the window gave; a password the server refuses
// keeps the window open and reaches no dump of the server; a password never goes where a login
// password may not; the administrator's save keeps the settings the user stored meanwhile.
#include "client/commons/connection/ClientConnection.h"
#include "client/dictionaries/users/UserPrivilegesFrame.h"
#include "client/dictionaries/users/UserWnd.h"
#include "client/dictionaries/users/UsersListWnd.h"
#include "client/framework/results/SelectResultFrame.h"
#include "shared/companysettings/MySettings.h"
#include "shared/companysettings/packet/PacketSettings.h"
#include "shared/datamodel/system/SystemUser.h"
#include "shared/protocol/Actions.h"
#include "shared/protocol/BusinessFields.h"
#include "shared/protocol/ExtendedActions.h"
#include "shared/protocol/RequestFields.h"
#include "testsupport/client/GuiTestSupport.h"
#include "testsupport/client/KvServerWindowTest.h"
#include "testsupport/connection/SeedStore.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

using namespace Clientdictionaries;

// The account that AddClerk makes and the tests look up and log in with.
constexpr const char* ClerkLogin = "jkowalski";
constexpr const char* ClerkPassword = "Tajne1234";

// The logged-in connection that says a password may not travel (a server on another machine
// without TLS).
class TPlainTextConnection : public ClientTest::TForwardingConnection
{
public:
    using TForwardingConnection::TForwardingConnection;
    // Changes this single answer; the rest goes on to the connection it wraps, so the session
    // stays logged in and other saves can succeed.
    bool MaySendPassword() const override { return false; }
};

// Presses the space bar instead of calling setChecked, so the box emits clicked and the window's
// own handlers run as they do for a user. A disabled box would not react.
void Toggle(QAbstractButton* box)
{
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Space);
}

// Runs the real editor and list against a server of the test's own. The helpers make the clerk
// through the window, find him in the list, read his stored record and log him in as a separate
// client, so a test can compare what was typed with what was stored and what the server grants.
class UsersOverKvserver : public ClientTest::TKvServerWindowTest
{
protected:
    void SetUp() override
    {
        // Leaves at once when the server could not be set up; the list below needs its connection.
        ASSERT_NO_FATAL_FAILURE(ClientTest::TKvServerWindowTest::SetUp());
        list.resize(860, 360);
        list.show();
        list.PrepareQuery();
        list.RunQuery();
    }

    // Searches the rows the list holds at the moment, not the server. A result other than 0 after
    // a save therefore also shows that the list was refreshed. Symbol 1 is read as the id and
    // symbol 2 as the login.
    std::uint32_t IdOf(const std::string& login)
    {
        for (int i = 0; i < list.Query.result.GetRecordCount(); ++i) {
            Datacore::TSelectRecord* record = list.Query.result.GetRecord(i);
            if (record->FindFieldBySymbol(2)->AsUtf8() == login) {
                return record->FindFieldBySymbol(1)->AsUnsigned();
            }
        }
        return 0;
    }

    // Reads the record through the seed store into a new object, past the window and the list, so
    // nothing the editor still holds can pass for stored data. The id has to be set before the
    // load.
    std::unique_ptr<Gxdataspace::TSystemUser> Stored(std::uint32_t id)
    {
        auto user = std::make_unique<Gxdataspace::TSystemUser>();
        user->SetId(id);
        ConnectionTest::Seed().Load(*user);
        return user;
    }

    // A session of its own for the user, as another client's.
    std::unique_ptr<Clientcommons::TClientConnection> LogIn(const std::string& login, const std::string& password)
    {
        // Connect throws when the login is refused, which the tests use to tell a valid password
        // from an invalid one.
        auto other = std::make_unique<Clientcommons::TClientConnection>();
        other->Client().Settings().Host = "127.0.0.1";
        other->Client().Settings().Port = server.FServer.Port();
        Network::TConnectParams params;
        params.Login = login;
        params.Password = password;
        other->Client().Connect(params);
        return other;
    }

    // The profile of a new user typed key by key: login, name, the password twice, the signature.
    void TypeProfile()
    {
        GuiTest::TypeText(&GuiTest::Child<QLineEdit>(editor, "ELogin"), QString::fromLatin1(ClerkLogin));
        // The Tab presses follow the tab order that the window's constructor sets.
        QTest::keyClick(&GuiTest::Child<QLineEdit>(editor, "ELogin"), Qt::Key_Tab);
        GuiTest::TypeText(&GuiTest::Child<QLineEdit>(editor, "EName"), QStringLiteral("Jan Kowalski-Żółć"));
        QTest::keyClick(&GuiTest::Child<QLineEdit>(editor, "EName"), Qt::Key_Tab);
        GuiTest::TypeText(&GuiTest::Child<QLineEdit>(editor, "EPassword1"), QString::fromLatin1(ClerkPassword));
        QTest::keyClick(&GuiTest::Child<QLineEdit>(editor, "EPassword1"), Qt::Key_Tab);
        // The leading blank is deliberate: the two passwords are equal only after trimming, and
        // the later login without the blank shows that the trimmed text was stored.
        GuiTest::TypeText(&GuiTest::Child<QLineEdit>(editor, "EPassword2"), QStringLiteral(" ") + QString::fromLatin1(ClerkPassword));
        QTest::keyClick(&GuiTest::Child<QLineEdit>(editor, "EPassword2"), Qt::Key_Tab);
        GuiTest::TypeText(&GuiTest::Child<QLineEdit>(editor, "ESignature"), QStringLiteral("JK"));
    }

    // A new user opens as a standard user who may view and modify every section.
    void ExpectNewUserDefaults()
    {
        // The profile page and the focus in the login edit come from the window's showEvent.
        EXPECT_EQ(GuiTest::Child<QTabWidget>(editor, "PageControl").currentWidget(), &GuiTest::Child<QWidget>(editor, "TSProfile"));
        EXPECT_TRUE(GuiTest::Child<QLineEdit>(editor, "ELogin").hasFocus());
        EXPECT_EQ(GuiTest::Child<TUserPrivilegesFrame>(editor, "UserPrivilegesFrame").GetPrivileges(), StandardPrivileges) << "a new user";
        EXPECT_EQ(GuiTest::Child<TUserPrivilegesFrame>(editor, "UserPrivilegesFrame").CBUserPrivileges->currentText(),
                  QStringLiteral("Standardowy (ograniczony dostęp)"));
        EXPECT_TRUE(GuiTest::Child<QCheckBox>(editor, "CBActive").isChecked());
        EXPECT_FALSE(GuiTest::Child<QCheckBox>(editor, "CBAdministration").isChecked());
        EXPECT_TRUE(GuiTest::Child<QRadioButton>(editor, "CBModification").isChecked());
        // Each section must be both enabled and checked: checked alone would also hold for an
        // administrator, whose boxes are disabled.
        for (const TUserBit& entry : DepartmentBits()) {
            EXPECT_TRUE(editor.CheckBox(entry.checkBox)->isEnabled()) << entry.checkBox;
            EXPECT_TRUE(editor.CheckBox(entry.checkBox)->isChecked()) << entry.checkBox;
        }
        // The settings boxes start from the new object's own scope, which is neither empty nor
        // full: two boxes are tested clear and one checked.
        EXPECT_FALSE(editor.CheckBox("CBSettingsSeller")->isChecked());
        EXPECT_FALSE(editor.CheckBox("CBSettingsDocuments")->isChecked());
        EXPECT_TRUE(editor.CheckBox("CBSettingsPDF")->isChecked());
    }

    // Makes the clerk through the list's Add button, typing everything: a standard user who may
    // only view invoicing and orders and keeps the seller and sales settings himself.
    void AddClerk()
    {
        // The answer is registered before the click at the end, because click does not return
        // until the modal window has closed.
        GuiTest::AnswerModals({[&](QWidget& modal) {
            // A failed ASSERT inside the lambda leaves only the lambda, not the test.
            ASSERT_EQ(&modal, &editor);
            ASSERT_TRUE(GuiTest::ActivateWindow(modal));
            ExpectNewUserDefaults();
            TypeProfile();
            EXPECT_TRUE(GuiTest::SaveScreenshots(modal, QStringLiteral("UserWnd_Profile")));

            GuiTest::Child<QTabWidget>(editor, "PageControl").setCurrentWidget(&GuiTest::Child<QWidget>(editor, "TSPrivileges"));
            auto& kind = *GuiTest::Child<TUserPrivilegesFrame>(editor, "UserPrivilegesFrame").CBUserPrivileges;
            kind.setFocus();
            // One step up in the combo box selects the administrator and one step down returns to
            // the standard user. The round trip shows that the controls follow the type both ways.
            QTest::keyClick(&kind, Qt::Key_Up);
            EXPECT_EQ(GuiTest::Child<TUserPrivilegesFrame>(editor, "UserPrivilegesFrame").GetPrivileges(), AdministratorPrivileges);
            EXPECT_FALSE(editor.CheckBox("CBSales")->isEnabled());
            EXPECT_TRUE(GuiTest::Child<QCheckBox>(editor, "CBAdministration").isChecked());
            QTest::keyClick(&kind, Qt::Key_Down);
            EXPECT_EQ(GuiTest::Child<TUserPrivilegesFrame>(editor, "UserPrivilegesFrame").GetPrivileges(), StandardPrivileges);
            EXPECT_TRUE(editor.CheckBox("CBSales")->isEnabled());
            EXPECT_FALSE(GuiTest::Child<QCheckBox>(editor, "CBAdministration").isChecked());
            // Going back to a standard user enables the boxes but does not restore earlier marks;
            // here they were all checked before as well.
            EXPECT_TRUE(editor.CheckBox("CBInventory")->isChecked()) << "the marks stay";
            Toggle(&GuiTest::Child<QRadioButton>(editor, "CBViewOnly"));
            // All five sections are checked at this point, 62 in bits. Clearing these three leaves
            // CBSales with 2 and CBOrders with 32, the 34 expected in the stored record.
            for (const char* section : {"CBAccountance", "CBInventory", "CBVindication"}) {
                Toggle(editor.CheckBox(section));
            }
            EXPECT_TRUE(GuiTest::SaveScreenshots(modal, QStringLiteral("UserWnd_Privileges")));

            GuiTest::Child<QTabWidget>(editor, "PageControl").setCurrentWidget(&GuiTest::Child<QWidget>(editor, "TSSettings"));
            for (const TUserBit& entry : SettingsScopeBits()) {
                // Presses only the boxes whose mark differs from the wanted one, so the result is
                // 1 + 128 = 0x81 whatever the defaults were. CBSettingsPDF, checked at the start,
                // gets cleared this way.
                if (editor.CheckBox(entry.checkBox)->isChecked() != (entry.bit == 1 || entry.bit == 128)) {
                    Toggle(editor.CheckBox(entry.checkBox));
                }
            }
            EXPECT_TRUE(GuiTest::SaveScreenshots(modal, QStringLiteral("UserWnd_Settings")));
            QTest::mouseClick(editor.BSave, Qt::LeftButton);
        }});
        list.findChild<QPushButton*>(QStringLiteral("BAdd"))->click();
        ASSERT_TRUE(GuiTest::AllModalsAnswered());
    }

    // Opens the user from the list; the action runs in the window.
    void Open(std::uint32_t id, const GuiTest::TModalAction& action, const GuiTest::TModalAction& next = {})
    {
        // BOpen works on the selected row, so the user has to be in the list already.
        list.Frame().SelectByKey(id);
        // The second action is for a modal that appears over the editor, such as a refusal
        // message; without one, only the editor is expected.
        if (next) {
            GuiTest::AnswerModals({action, next});
        } else {
            GuiTest::AnswerModals({action});
        }
        list.findChild<QPushButton*>(QStringLiteral("BOpen"))->click();
        EXPECT_TRUE(GuiTest::AllModalsAnswered());
    }

    // The order of these two matters: the list takes a reference to the editor, so the editor is
    // made first and destroyed last.
    TUserWnd editor{server.recorder};
    TUsersListWnd list{server.recorder, editor};
};

TEST_F(UsersOverKvserver, AStandardUserMadeInTheWindowLogsInWithThoseRights)
{
    // Waits for the columns to settle before the list is used; the same wait comes again before
    // the screenshot, since the save has changed the rows.
    ASSERT_TRUE(QTest::qWaitFor([&] { return list.Frame().ColumnsFitted(); }));
    AddClerk();
    const std::uint32_t id = IdOf(ClerkLogin);
    ASSERT_NE(id, 0U) << "listed after the save";
    const auto stored = Stored(id);
    EXPECT_EQ(stored->name.GetValue(), "Jan Kowalski-Żółć");
    EXPECT_EQ(stored->privileges.GetValue(), StandardPrivileges);
    EXPECT_EQ(stored->Prop<"actions">().GetValue(), ViewOnlyActions);
    // 34 = 2 + 32, the two sections AddClerk left checked.
    EXPECT_EQ(stored->Prop<"departments">().GetValue(), 34U);
    EXPECT_EQ(stored->Prop<"custom_settings_scope">().GetValue(), 0x81U);
    ASSERT_TRUE(QTest::qWaitFor([&] { return list.Frame().ColumnsFitted(); }));
    EXPECT_TRUE(GuiTest::SaveScreenshots(list, QStringLiteral("UsersList")));

    // A real login as the clerk: the rights below come from the session the server opened, not
    // from the editor or the stored record.
    const auto clerk = LogIn(ClerkLogin, ClerkPassword);
    const std::optional<Clientcommons::TSessionUser> user = clerk->User();
    ASSERT_TRUE(user.has_value());
    EXPECT_EQ(user->Privileges, 2);
    EXPECT_EQ(user->Departments, 34);
    EXPECT_EQ(user->SettingsScope, 0x81);
    // The second argument asks for modification. The clerk may enter invoicing to view but not to
    // change, and inventory is closed to him even for viewing.
    EXPECT_TRUE(user->HasDepartmentAccess(Clientcommons::TDepartment::Invoicing, false));
    EXPECT_FALSE(user->HasDepartmentAccess(Clientcommons::TDepartment::Invoicing, true)) << "view only";
    EXPECT_FALSE(user->HasDepartmentAccess(Clientcommons::TDepartment::Inventory, false));
    EXPECT_TRUE(user->HasDepartmentAccess(Clientcommons::TDepartment::Orders, false));
}

// An administrator who only fills in the profile and saves makes a standard user, not a second
// administrator.
TEST_F(UsersOverKvserver, ANewUserSavedAsItOpensIsAStandardUserWithEveryRight)
{
    GuiTest::AnswerModals({[&](QWidget& modal) {
        ASSERT_EQ(&modal, &editor);
        ASSERT_TRUE(GuiTest::ActivateWindow(modal));
        ExpectNewUserDefaults();
        TypeProfile();
        // Saves without visiting the privileges page, so the values stored below are exactly the
        // ones the window opened with.
        QTest::mouseClick(editor.BSave, Qt::LeftButton);
    }});
    list.findChild<QPushButton*>(QStringLiteral("BAdd"))->click();
    ASSERT_TRUE(GuiTest::AllModalsAnswered());
    // A successful save closes the window; a refused one would leave it visible.
    EXPECT_FALSE(editor.isVisible());
    const std::uint32_t id = IdOf(ClerkLogin);
    ASSERT_NE(id, 0U) << "listed after the save";
    const auto stored = Stored(id);
    EXPECT_EQ(stored->privileges.GetValue(), StandardPrivileges);
    EXPECT_EQ(stored->Prop<"actions">().GetValue(), ModificationActions);
    // 62 = 2 + 4 + 8 + 16 + 32.
    EXPECT_EQ(stored->Prop<"departments">().GetValue(), 62U) << "the five sections";
}

TEST_F(UsersOverKvserver, ARefusedPasswordKeepsTheWindowOpenAndStaysOutOfTheDumps)
{
    AddClerk();
    const std::uint32_t id = IdOf(ClerkLogin);
    ASSERT_NE(id, 0U);
    // Long enough and distinctive enough to be searched for in the server's files below.
    const std::string refused = "zlehaslo";
    QString message;
    bool stayedOpen = false;
    // Two modals are expected: the editor and, over it, the message with the server's refusal,
    // whose text is kept in message.
    Open(
        id,
        [&](QWidget& modal) {
            ASSERT_TRUE(GuiTest::ActivateWindow(modal));
            EXPECT_TRUE(GuiTest::Child<QLineEdit>(editor, "EPassword1").text().isEmpty()) << "never shown";
            GuiTest::TypeText(&GuiTest::Child<QLineEdit>(editor, "EPassword1"), QString::fromStdString(refused));
            GuiTest::TypeText(&GuiTest::Child<QLineEdit>(editor, "EPassword2"), QString::fromStdString(refused));
            // The message box opens inside this click and is answered by the second action, so the
            // next line sees the window after the refusal has been closed.
            QTest::mouseClick(editor.BSave, Qt::LeftButton);
            stayedOpen = editor.isVisible();
            EXPECT_EQ(GuiTest::Child<QLineEdit>(editor, "EPassword1").text(), QString::fromStdString(refused)) << "the input stays";
            // Cancelling with typed input brings up a question of its own. Its answer is
            // registered only now, when both outer actions are already in use.
            GuiTest::AnswerModals({GuiTest::DiscardTypedInput()});
            QTest::mouseClick(editor.BCancel, Qt::LeftButton);
            EXPECT_TRUE(GuiTest::AllModalsAnswered());
        },
        GuiTest::PressAndKeep(QMessageBox::Ok, message));
    // Starts as false, so this also fails when the lambda ended before the save.
    EXPECT_TRUE(stayedOpen);
    EXPECT_FALSE(message.isEmpty());
    EXPECT_NE(message.indexOf(QStringLiteral("hasła")), -1) << message.toStdString();
    // The clerk can still log in with the old password, so the refused save did not replace it.
    EXPECT_NO_THROW(LogIn(ClerkLogin, ClerkPassword)) << "the stored password stays";

    // Counts the files with Requests in their path. Without the check at the end, an empty log
    // folder would let the search below succeed while proving nothing.
    int dumps = 0;
    for (const auto& entry :
         std::filesystem::recursive_directory_iterator(server.FServer.DataFolder() / "Logs")) {
        if (!entry.is_regular_file()) {
            continue;
        }
        // Reads the whole file as raw bytes, so the search does not depend on its format or line
        // ends.
        std::ifstream file(entry.path(), std::ios::binary);
        const std::string text{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
        dumps += entry.path().string().find("Requests") != std::string::npos ? 1 : 0;
        EXPECT_EQ(text.find(refused), std::string::npos) << entry.path();
        // The clerk's valid password went to the server as well, when he was made and when he
        // logged in, and must not be in the files either.
        EXPECT_EQ(text.find(ClerkPassword), std::string::npos) << entry.path();
    }
    EXPECT_GT(dumps, 0) << "the refused save was dumped";
}

TEST_F(UsersOverKvserver, APasswordNeverTravelsWhereALoginPasswordMayNot)
{
    AddClerk();
    const std::uint32_t id = IdOf(ClerkLogin);
    ASSERT_NE(id, 0U);
    // Wraps the fixture's logged-in connection. The window and list of this test are separate
    // because those of the fixture were built on another connection.
    TPlainTextConnection plain{server.connection};
    TUserWnd plainEditor{plain};
    TUsersListWnd plainList{plain, plainEditor};
    plainList.show();
    plainList.PrepareQuery();
    // This list has its own rows, which must be loaded before the clerk can be selected by his id.
    plainList.RunQuery();
    plainList.Frame().SelectByKey(id);
    QString message;
    GuiTest::AnswerModals({[&](QWidget& modal) {
                               ASSERT_TRUE(GuiTest::ActivateWindow(modal));
                               GuiTest::TypeText(&GuiTest::Child<QLineEdit>(plainEditor, "EPassword1"), QStringLiteral("Nowe12345"));
                               GuiTest::TypeText(&GuiTest::Child<QLineEdit>(plainEditor, "EPassword2"), QStringLiteral("Nowe12345"));
                               // The window refuses before anything is written to the user object.
                               // The message is answered by the second action while this click is
                               // still running, and then the window must be open with the focus
                               // back in the first password edit.
                               QTest::mouseClick(plainEditor.BSave, Qt::LeftButton);
                               EXPECT_TRUE(plainEditor.isVisible());
                               EXPECT_EQ(plainEditor.focusWidget(), &GuiTest::Child<QLineEdit>(plainEditor, "EPassword1"));
                               // Without a password the save goes through.
                               GuiTest::Child<QLineEdit>(plainEditor, "EPassword1").clear();
                               // Both edits are cleared: with only one empty, the save would stop
                               // at the differing passwords.
                               GuiTest::Child<QLineEdit>(plainEditor, "EPassword2").clear();
                               GuiTest::Child<QLineEdit>(plainEditor, "EName").setText(QStringLiteral("Jan Nowak"));
                               // The window decides anew whether a password is sent, so the
                               // earlier refusal does not block this save.
                               QTest::mouseClick(plainEditor.BSave, Qt::LeftButton);
                           },
                           GuiTest::PressAndKeep(QMessageBox::Ok, message)});
    plainList.findChild<QPushButton*>(QStringLiteral("BOpen"))->click();
    EXPECT_TRUE(GuiTest::AllModalsAnswered());
    EXPECT_NE(message.indexOf(QStringLiteral("bez szyfrowania")), -1) << message.toStdString();
    // The changed name proves that the second save arrived, and the two logins below that it left
    // the password alone: the old one still works and the refused one throws.
    EXPECT_EQ(Stored(id)->name.GetValue(), "Jan Nowak");
    EXPECT_NO_THROW(LogIn(ClerkLogin, ClerkPassword));
    EXPECT_THROW(LogIn(ClerkLogin, "Nowe12345"), std::exception);
}

TEST_F(UsersOverKvserver, TheAdministratorsSaveKeepsTheSettingsTheUserStoredMeanwhile)
{
    AddClerk();
    const std::uint32_t id = IdOf(ClerkLogin);
    ASSERT_NE(id, 0U);
    // A session of the clerk's own, apart from the administrator's, through which he stores his
    // settings while the editor is open.
    const auto clerk = LogIn(ClerkLogin, ClerkPassword);
    // The lambda runs once the editor has loaded the user, so what the clerk stores in it is newer
    // than the object the editor will save.
    Open(id, [&](QWidget& modal) {
        ASSERT_TRUE(GuiTest::ActivateWindow(modal));
        // The clerk stores his own seller while the administrator edits him.
        Companysettings::TMySettings own;
        own.SellerName = "FirmaKowalskiego";
        Datacore::TRequest request;
        request.AddValue(Protocol::RequestFields::Action, std::to_string(Protocol::ActionExtended));
        request.AddValue(Protocol::RequestFields::ExtendedAction,
                         std::to_string(Protocol::Number(Protocol::TExtendedAction::SetUserSettingsPacket)));
        // The packet is made for the scope 0x81, the settings AddClerk gave the clerk to keep
        // himself.
        request.AddValue(Protocol::BusinessFields::Settings,
                         Companysettings::PacketText(Companysettings::CustomSettingsPacket(own, 0x81)));
        ASSERT_NO_THROW(clerk->Execute(request));
        // Confirms that the settings were stored before the administrator saves; otherwise a
        // failure at the end could not be blamed on the save.
        ASSERT_NE(Stored(id)->Prop<"custom_settings">().GetValue().find("FirmaKowalskiego"), std::string::npos)
            << "stored by the clerk";
        // Selects the old signature so that typing replaces it; appended to JK, the text would
        // become JKJKO.
        GuiTest::Child<QLineEdit>(editor, "ESignature").selectAll();
        GuiTest::TypeText(&GuiTest::Child<QLineEdit>(editor, "ESignature"), QStringLiteral("JKO"));
        QTest::mouseClick(editor.BSave, Qt::LeftButton);
    });
    const auto stored = Stored(id);
    EXPECT_EQ(stored->signature.GetValue(), "JKO");
    // The editor's object still held the settings from before the clerk's change. They would have
    // overwritten his if the update had sent that column.
    EXPECT_NE(stored->Prop<"custom_settings">().GetValue().find("FirmaKowalskiego"), std::string::npos)
        << stored->Prop<"custom_settings">().GetValue();
}

} // namespace
