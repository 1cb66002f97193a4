// The e-mail settings window against a real kvserver on 127.0.0.1, through the client's settings
// exchange: an administrator opens the company's settings from the send window's button, types an
// account with keys and Save, after the question, stores it in the company's template and the
// live settings; Tab runs down the page to Save and Cancel; an incomplete account and No to the
// question keep the window open, and Cancel after typing asks first and stores nothing; a user
// whose scope keeps the e-mail section stores his own; a user with neither right is refused
// without a window; without the application's editor the send window has no settings button.
// Both windows drawn at 100 % and 200 %.
#include "client/app/settingsexchange/ExchangeSettingsHomes.h"
#include "client/app/settingsexchange/SettingsExchange.h"
#include "client/commons/connection/ClientConnection.h"
#include "client/settings/email/EmailSettingsEditing.h"
#include "client/settings/email/EmailSettingsWnd.h"
#include "client/framework/email/SendEmailWnd.h"
#include "client/settings/systempages/SettingsPageEmail.h"
#include "shared/companysettings/MySettings.h"
#include "shared/datamodel/system/SystemUser.h"
#include "testsupport/client/GuiTestSupport.h"
#include "testsupport/client/ShownMnemonics.h"
#include "testsupport/client/KvServerWindowTest.h"
#include "testsupport/client/TabWalk.h"
#include "testsupport/connection/ScriptedLoginPrompt.h"
#include "testsupport/connection/SeedStore.h"
#include "testsupport/files/TestFiles.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace EmailSettingsWndTest {

using Clientsettings::TEmailSettingsEditing;
using Clientsettings::TEmailSettingsWnd;
using Companysettings::TMySettings;

// A client of its own: connection, live settings, exchange and the e-mail settings' editing.
struct TClient
{
    // The body runs after all the members are built, so the exchange already exists when it gets
    // its folder.
    explicit TClient(const std::filesystem::path& files)
    {
        live.SetIncludeHeader(false);
        exchange.SetFilesFolder(files);
    }

    // The order of the members matters: the exchange refers to the connection and the live
    // settings, the homes to the exchange, and the editing to all of these. Members are built from
    // the top down and destroyed from the bottom up, so none outlives what it refers to.
    Clientcommons::TClientConnection connection;
    TMySettings live;
    Velmocommons::TSettingsExchange exchange{connection, live};
    Velmocommons::TExchangeSettingsHomes homes{exchange, connection, connection.Client().Settings()};
    TEmailSettingsEditing editing{connection, live, homes};
};

// The fixture has its own live settings, exchange and editing over the server's connection. Tests
// that need another user add a TClient, which logs in separately and has its own live settings, so
// what one side stored can be read back from the other.
class EmailSettingsWndOverKvserver : public ClientTest::TKvServerWindowTest
{
protected:
    void SetUp() override
    {
        // A fatal assertion leaves only the function it stands in, so the macro is needed to stop
        // here when the base set-up fails.
        ASSERT_NO_FATAL_FAILURE(ClientTest::TKvServerWindowTest::SetUp());
        folder = TestSupport::FreshTestFolder("emailsettings");
        live.SetIncludeHeader(false);
        // Each client gets a subfolder of its own under the test's folder, so their files do not
        // mix and TearDown removes them together.
        exchange.SetFilesFolder(folder / "admin");
        std::string error;
        ASSERT_TRUE(exchange.LoadGlobalSettings(error)) << error;
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    // A user of the scope and privileges, logged in on the client, his settings loaded.
    void LogInUser(TClient& client, const std::string& login, std::uint32_t scope,
                   std::uint32_t privileges = Gxdataspace::TSystemUser::StandardUser)
    {
        // The account has to be in the store before the login below. The scope and privileges
        // given here are what EditEmailSettings later decides by.
        Gxdataspace::TSystemUser user;
        user.privileges.SetValue(privileges);
        user.login.SetValue(login);
        user.password.SetValue("userPass1");
        user.name.SetValue(login);
        user.signature.SetValue("JK");
        user.Prop<"custom_settings_scope">().SetValue(scope);
        ASSERT_GT(ConnectionTest::Seed().Save(user), 0U);
        client.connection.Client().Settings().Host = "127.0.0.1";
        client.connection.Client().Settings().Port = server.FServer.Port();
        // The prompt gets the same login and password that were just saved. It belongs to the
        // fixture, so it outlives the TClient objects, which are local to the tests.
        userPrompt.logins.push_back({login, "userPass1"});
        client.connection.Client().SetLoginPrompt(&userPrompt);
        client.connection.Client().Login(false);
        ASSERT_TRUE(client.connection.User().has_value());
        std::string error;
        ASSERT_TRUE(client.exchange.LoadGlobalSettings(error)) << error;
    }

    // Fills a fresh object through the fixture's exchange, so a check on it does not rest on what
    // an edited or live object happens to hold.
    std::unique_ptr<TMySettings> StoredTemplate()
    {
        auto stored = std::make_unique<TMySettings>();
        exchange.LoadGlobalSettingsInto(*stored);
        return stored;
    }

    static void Retype(QWidget& window, const char* name, const QString& text)
    {
        // Selecting everything first makes the typed text replace the old value; without it the
        // text would be added to what the page had loaded.
        auto& edit = GuiTest::Child<QLineEdit>(window, name);
        edit.setFocus();
        edit.selectAll();
        GuiTest::TypeText(&edit, text);
    }
    // The account's switch ticked with the keyboard, then its login, sender and host typed.
    static void TypeAccount(QWidget& window, const QString& from)
    {
        // Space toggles the box, so the account must start unticked; the assertion catches a start
        // from a ticked one, which the key would have cleared.
        auto& configure = GuiTest::Child<QCheckBox>(window, "CBConfigureSMTP");
        configure.setFocus();
        QTest::keyClick(&configure, Qt::Key_Space);
        ASSERT_TRUE(configure.isChecked());
        Retype(window, "ELogin", QStringLiteral("biuro"));
        Retype(window, "EFrom", from);
        Retype(window, "EHost", QStringLiteral("smtp.łąka.pl"));
    }

    // Runs the editing over a host window; step acts on the settings window once it shows.
    std::optional<bool> Edit(TEmailSettingsEditing& settingsEditing, const std::function<void(QWidget&)>& step)
    {
        // An empty result means that the editing never called back, as after a refusal or an
        // exception. False means that it did call back, with settings that have no account
        // configured.
        QWidget host;
        std::optional<bool> configured;
        // The answer is queued first because EditEmailSettings blocks while the window is open. A
        // message box that the step itself provokes needs its own AnswerModals inside the step.
        GuiTest::AnswerModals({[&](QWidget& modal) {
            ASSERT_TRUE(GuiTest::ActivateWindow(modal));
            step(modal);
        }});
        settingsEditing.EditEmailSettings(host, [&](const TMySettings& edited) { configured = edited.ConfigureSMTP; });
        EXPECT_TRUE(GuiTest::AllModalsAnswered());
        return configured;
    }

    // Declared in the order of their dependencies, as in TClient. The editing asks server.recorder
    // for the session's user, while loads and stores go through server.connection.
    std::filesystem::path folder;
    TMySettings live;
    Velmocommons::TSettingsExchange exchange{server.connection, live};
    Velmocommons::TExchangeSettingsHomes homes{exchange, server.connection, server.connection.Client().Settings()};
    TEmailSettingsEditing editing{server.recorder, live, homes};
    ConnectionTest::TScriptedLoginPrompt userPrompt;
};

// Three modal windows are nested here: the send window, the settings window and the save question.
// Each answer is queued just before the key that opens its window, since that key press does not
// return until the window has closed.
TEST_F(EmailSettingsWndOverKvserver, AnAdministratorStoresTheCompanysAccountFromTheSendWindowsButton)
{
    // An administrator who keeps no e-mail settings of his own.
    TClient admin(folder / "szefowa");
    // Scope 0 with privileges 1 in place of the default StandardUser leads to the company's
    // settings, which the caption checked below confirms.
    ASSERT_NO_FATAL_FAILURE(LogInUser(admin, "szefowa", 0, 1));
    Velmocommons::TSendEmailWnd send;
    // The editor is set on the class, not on this window, so it would stay for later tests. It
    // points into the local admin client and must be cleared before that goes away; the assertions
    // in between stand inside lambdas, so none of them can skip the clearing.
    Velmocommons::TSendEmailWnd::SetSettingsEditor(&admin.editing);
    send.SetAccountConfigured(true);
    QString caption;
    GuiTest::AnswerModals({[&](QWidget& modal) {
        ASSERT_TRUE(GuiTest::ActivateWindow(modal));
        auto& button = GuiTest::Child<QPushButton>(modal, "BSettings");
        ASSERT_TRUE(button.isVisible());
        EXPECT_TRUE(GuiTest::SaveScreenshots(modal, QStringLiteral("SendEmailWnd_settings")));
        GuiTest::AnswerModals({[&](QWidget& settings) {
            ASSERT_TRUE(GuiTest::ActivateWindow(settings));
            caption = settings.windowTitle();
            // Two labels showed "n" before; each letter now goes to one text.
            GuiTest::ExpectNoSharedMnemonic(settings);
            GuiTest::ExpectLabelsReachTheirFields(settings);
            ASSERT_NO_FATAL_FAILURE(TypeAccount(settings, QStringLiteral("biuro@łąka.pl")));
            EXPECT_TRUE(GuiTest::SaveScreenshots(settings, QStringLiteral("EmailSettingsWnd")));
            GuiTest::AnswerModals({GuiTest::Press(QMessageBox::Yes)});
            // TypeAccount ends in the host field, so Return goes to a line edit and it is the
            // dialog's default button that acts. The Yes queued above then answers the question
            // this raises.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        }});
        button.setFocus();
        QTest::keyClick(&button, Qt::Key_Space);
        // Runs after the settings window has closed. The send window has to be active again, or
        // the Escape below would not find its focus widget.
        ASSERT_TRUE(GuiTest::ActivateWindow(modal));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    }});
    QWidget host;
    // False because Escape closed the send window; saving the settings does not send anything.
    EXPECT_FALSE(send.Execute(&host));
    EXPECT_TRUE(GuiTest::AllModalsAnswered());
    Velmocommons::TSendEmailWnd::SetSettingsEditor(nullptr);
    EXPECT_EQ(caption, QStringLiteral("Ustawienia e-mail [globalne]"));
    // Read through the fixture's connection, not the administrator's, so the values must have
    // reached the server.
    const std::unique_ptr<TMySettings> stored = StoredTemplate();
    EXPECT_TRUE(stored->ConfigureSMTP);
    EXPECT_EQ(stored->EmailFrom, "biuro@łąka.pl");
    EXPECT_EQ(stored->EmailHost, "smtp.łąka.pl");
    EXPECT_TRUE(admin.live.ConfigureSMTP) << "the live settings reloaded";
    EXPECT_EQ(admin.live.EmailFrom, "biuro@łąka.pl");
}

// Goes through the ways of not saving in one showing: a refusal by the page, No to the question,
// then Escape with the input discarded. The last part checks that neither the server's template
// nor the live settings took anything over.
TEST_F(EmailSettingsWndOverKvserver, AnIncompleteAccountAndNoKeepTheWindowAndCancelAsksAndStoresNothing)
{
    QString refusal;
    const std::optional<bool> configured = Edit(editing, [&](QWidget& settings) {
        auto& configure = GuiTest::Child<QCheckBox>(settings, "CBConfigureSMTP");
        // Tab runs down the page, then to Save and Cancel, and round again.
        const GuiTest::TTabRound round = GuiTest::PressTabRound(configure);
        EXPECT_EQ(round.ReturnedTo, &configure) << GuiTest::WidgetPaths(round.Visited).toStdString();
        EXPECT_TRUE(GuiTest::UnreachedStops(settings, round).empty())
            << GuiTest::WidgetPaths(GuiTest::UnreachedStops(settings, round)).toStdString();
        // Guards the index below, which counts back from the end. With 9 stops visited, Save is
        // expected at index 7 and Cancel at index 8; the starting box is reported as ReturnedTo.
        ASSERT_GE(round.Visited.size(), 3u);
        EXPECT_EQ(round.Visited[round.Visited.size() - 2], &GuiTest::Child<QPushButton>(settings, "BSave"));
        EXPECT_EQ(round.Visited.back(), &GuiTest::Child<QPushButton>(settings, "BCancel"));
        configure.setFocus();
        QTest::keyClick(&configure, Qt::Key_Space);
        Retype(settings, "ELogin", QStringLiteral("biuro"));
        auto& save = GuiTest::Child<QPushButton>(settings, "BSave");
        // Only the login is typed so far, so ValidatePage refuses before the save question comes
        // up, and a single message box has to be answered.
        GuiTest::AnswerModals({GuiTest::PressAndKeep(QMessageBox::Ok, refusal)});
        QTest::mouseClick(&save, Qt::LeftButton);
        EXPECT_TRUE(GuiTest::AllModalsAnswered());
        EXPECT_TRUE(settings.isVisible()) << "refused for the missing sender and host";
        Retype(settings, "EFrom", QStringLiteral("biuro@łąka.pl"));
        Retype(settings, "EHost", QStringLiteral("smtp.łąka.pl"));
        // The account is now complete, so the same button gets past the page's check and reaches
        // the question. No returns from Save without closing, so the discard query does not appear
        // yet.
        GuiTest::AnswerModals({GuiTest::Press(QMessageBox::No)});
        QTest::mouseClick(&save, Qt::LeftButton);
        EXPECT_TRUE(GuiTest::AllModalsAnswered());
        EXPECT_TRUE(settings.isVisible()) << "No to the question keeps it open";
        // Escape ends in done with a result other than Accepted and input that differs from the
        // snapshot, so the discard query comes first and its answer lets the window close.
        GuiTest::AnswerModals({GuiTest::DiscardTypedInput()});
        QTest::keyClick(&settings, Qt::Key_Escape);
        EXPECT_TRUE(GuiTest::AllModalsAnswered());
        EXPECT_FALSE(settings.isVisible());
    });
    EXPECT_EQ(refusal, QStringLiteral("Aby skonfigurować dostęp do konta pocztowego należy wpisać co najmniej login, "
                                      "adres nadawcy oraz adres serwera."));
    // The callback runs after Cancel as well. It gets the copy loaded from the server, which
    // SaveToSettings never touched, hence a value that is false and not a missing one.
    ASSERT_TRUE(configured.has_value()) << "the send window takes the settings after every showing";
    EXPECT_FALSE(*configured);
    EXPECT_FALSE(StoredTemplate()->ConfigureSMTP);
    EXPECT_FALSE(live.ConfigureSMTP);
}

// The personal way: the page is saved into the user's own live settings and stored by SaveCustom,
// with no copy of the company's settings involved.
TEST_F(EmailSettingsWndOverKvserver, AUserWhoseScopeKeepsTheEmailSectionStoresHisOwn)
{
    TClient user(folder / "anna");
    // Scope 0x400 with standard privileges leads to the user's own settings; the next test differs
    // in using 0x200 and is refused.
    ASSERT_NO_FATAL_FAILURE(LogInUser(user, "anna", 0x400));
    QString caption;
    const std::optional<bool> configured = Edit(user.editing, [&](QWidget& settings) {
        caption = settings.windowTitle();
        ASSERT_NO_FATAL_FAILURE(TypeAccount(settings, QStringLiteral("anna@łąka.pl")));
        GuiTest::AnswerModals({GuiTest::Press(QMessageBox::Yes)});
        QTest::mouseClick(&GuiTest::Child<QPushButton>(settings, "BSave"), Qt::LeftButton);
    });
    EXPECT_EQ(caption, QStringLiteral("Ustawienia e-mail [użytkownika]"));
    EXPECT_EQ(configured, std::optional<bool>(true));
    EXPECT_EQ(user.live.EmailFrom, "anna@łąka.pl");
    // A second exchange fills an empty object over the same connection and folder. Checking
    // user.live alone would not show that anything was stored, as the window writes into it before
    // the store.
    TMySettings again;
    Velmocommons::TSettingsExchange reload(user.connection, again);
    reload.SetFilesFolder(folder / "anna");
    std::string error;
    ASSERT_TRUE(reload.LoadGlobalSettings(error)) << error;
    EXPECT_EQ(again.EmailFrom, "anna@łąka.pl") << "stored as his own";
    EXPECT_EQ(StoredTemplate()->EmailFrom, "") << "the company's stays";
}

TEST_F(EmailSettingsWndOverKvserver, AUserWithNeitherRightIsRefusedWithoutAWindow)
{
    TClient user(folder / "jacek");
    // With this scope and standard privileges the place is Refused, so EditEmailSettings returns
    // before it makes a window or calls back. The one modal to answer is the error message.
    ASSERT_NO_FATAL_FAILURE(LogInUser(user, "jacek", 0x200));
    QString refusal;
    bool shown = false;
    QWidget host;
    GuiTest::AnswerModals({GuiTest::PressAndKeep(QMessageBox::Ok, refusal)});
    user.editing.EditEmailSettings(host, [&](const TMySettings&) { shown = true; });
    EXPECT_TRUE(GuiTest::AllModalsAnswered());
    EXPECT_FALSE(shown);
    EXPECT_EQ(refusal, QStringLiteral("Aby zmieniać ustawienia wysyłania dokumentów e-mailem, musisz albo mieć "
                                      "uprawnienia do samodzielnej zmiany sekcji E-mail ustawień programu, albo być "
                                      "administratorem."));
}

// Same set-up as the administrator's test except that no editor is set, so the button's absence
// can only come from that. It relies on the other test having cleared the editor of the class.
TEST_F(EmailSettingsWndOverKvserver, WithoutTheApplicationsEditorTheSendWindowHasNoSettingsButton)
{
    Velmocommons::TSendEmailWnd send;
    send.SetAccountConfigured(true);
    // Starts as true so that the test fails if the lambda never gets as far as reading the
    // button's state.
    bool visible = true;
    GuiTest::AnswerModals({[&](QWidget& modal) {
        ASSERT_TRUE(GuiTest::ActivateWindow(modal));
        visible = GuiTest::Child<QPushButton>(modal, "BSettings").isVisible();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    }});
    QWidget host;
    EXPECT_FALSE(send.Execute(&host));
    EXPECT_TRUE(GuiTest::AllModalsAnswered());
    EXPECT_FALSE(visible);
}

} // namespace EmailSettingsWndTest
