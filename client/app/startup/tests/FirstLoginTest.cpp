// The administrator's first login on a new database: kvclient says that the initial password has
// expired, asks for a new one in its new-password window (the server keeps that one only), then
// leads him through the company settings' seller page and the numbering before the first invoice.
#include "client/app/mainwindow/MainWindow.h"
#include "client/app/settingsexchange/SettingsExchange.h"
#include "client/framework/languages/GUILanguageSetting.h"
#include "client/app/startup/ClientStartup.h"
#include "client/settings/dialog/AppSettingsWnd.h"
#include "client/framework/windows/HTMLTipWnd.h"
#include "shared/companysettings/MySettings.h"
#include "client/settings/pages/SettingsPageSeller.h"
#include "client/settings/systempages/SettingsPageServer.h"
#include "testsupport/client/GuiTestSupport.h"
#include "testsupport/client/KvServerProcess.h"
#include "testsupport/client/ShownMnemonics.h"
#include "testsupport/connection/ScriptedLoginPrompt.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace Velmocommons;
using ClientTest::TKvServerProcess;

// Types the new password twice and presses Enter.
GuiTest::TModalAction TypeNewPassword(const QString& password)
{
    return [password](QWidget& modal) {
        auto& first = GuiTest::Child<QLineEdit>(modal, "EPassword1");
        auto& second = GuiTest::Child<QLineEdit>(modal, "EPassword2");
        GuiTest::TypeText(&first, password);
        GuiTest::TypeText(&second, password);
        QTest::keyClick(&second, Qt::Key_Return);
    };
}

// Notes the settings page the dialog opened on and the sentence over it, lets step fill it, then
// presses OK.
template <typename TPage>
GuiTest::TModalAction FillPage(const char* name, bool& openedOnIt, QString& lead,
                               std::function<void(Clientsettings::TAppSettingsWnd& dialog)> step)
{
    return [name, &openedOnIt, &lead, step](QWidget& modal) {
        auto& dialog = dynamic_cast<Clientsettings::TAppSettingsWnd&>(modal);
        openedOnIt = dynamic_cast<TPage*>(dialog.GetSelectedPage()) != nullptr;
        lead = dialog.LeadPanel->isVisible() ? dialog.LeadPanel->text() : QString();
        EXPECT_TRUE(GuiTest::SaveScreenshots(dialog, QStringLiteral("FirstSetUp_") + QLatin1String(name)));
        step(dialog);
        dialog.BOK->click();
    };
}

// Whether a connection of its own logs in with the password, whether that login still has to
// change it, and the company's settings it reads.
struct TLoginAgainOutcome
{
    bool loggedIn = false;
    bool expired = false;
    std::string sellerName;
    std::string sellerAddress;
    std::int32_t seqNoMode = -1;
};

TLoginAgainOutcome LogInAgain(int port, const std::string& password)
{
    Clientcommons::TClientConnection connection;
    ConnectionTest::TScriptedLoginPrompt prompt;
    prompt.logins.push_back({TKvServerProcess::AdministratorLogin, password});
    connection.Client().Settings().Host = "127.0.0.1";
    connection.Client().Settings().Port = port;
    connection.Client().SetLoginPrompt(&prompt);
    TLoginAgainOutcome outcome;
    try {
        connection.Client().Login(false);
        outcome.loggedIn = true;
        outcome.expired = connection.Client().PasswordExpired();
        Companysettings::TMySettings settings;
        std::string error;
        EXPECT_TRUE(Velmocommons::TSettingsExchange(connection, settings).LoadGlobalSettings(error)) << error;
        outcome.sellerName = settings.SellerName;
        outcome.sellerAddress = settings.SellerAddress;
        outcome.seqNoMode = settings.SeqNoMode;
        connection.Client().Logout();
    } catch (const std::exception&) {
        // The server refused the password.
    }
    return outcome;
}

} // namespace

// Before, the initial password of kvserver.ini stayed valid and nothing asked for another one; the
// first invoice then had no number and a blank seller, and nothing pointed to their settings.
TEST(FirstLogin, TheInitialPasswordIsReplacedAndTheSellerAndNumberingAreSetFirst)
{
    const TKvServerProcess server("", TKvServerProcess::TFirstLogin::Pending);
    ASSERT_NE(server.Port(), 0) << server.Output();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::filesystem::path ini = dir.filePath(QStringLiteral("kvclient.ini")).toStdString();
    SaveGUILanguageSetting(ini, 0);

    const QString newPassword = QStringLiteral("Żółte hasło 7");
    QString warning;
    QString information;
    bool onSellerPage = false;
    bool onNumberingPage = false;
    QString sellerLead;
    QString numberingLead;
    QString tipPage;
    GuiTest::AnswerModals(
        {GuiTest::LogIn(QStringLiteral("127.0.0.1"), server.Port(), QLatin1String(TKvServerProcess::AdministratorLogin),
                        QLatin1String(TKvServerProcess::AdministratorPassword)),
         GuiTest::PressAndKeep(QMessageBox::Ok, warning), TypeNewPassword(newPassword),
         GuiTest::PressAndKeep(QMessageBox::Ok, information),
         FillPage<Clientsettings::TSettingsPageSeller>("Seller", onSellerPage, sellerLead,
                                                             [](Clientsettings::TAppSettingsWnd& dialog) {
                                                                 GuiTest::TypeText(&GuiTest::Child<QLineEdit>(dialog, "EName"),
                                                                                   QStringLiteral("Łąka sp. z o.o."));
                                                                 GuiTest::TypeText(&GuiTest::Child<QPlainTextEdit>(dialog, "MAddress"),
                                                                                   QStringLiteral("ul. Żwirki 5, 00-950 Warszawa"));
                                                             }),
         FillPage<Clientsettings::TSettingsPageServer>("Numbering", onNumberingPage, numberingLead, [&](Clientsettings::TAppSettingsWnd& dialog) {
             auto& mode = GuiTest::Child<QComboBox>(dialog, "CBSeqNoMode");
             // Reached by its label's letter, not by Tabs through the page list and the seller page.
             ASSERT_TRUE(GuiTest::ActivateWindow(dialog));
             const QChar letter = GuiTest::MnemonicOf(GuiTest::Child<QLabel>(dialog, "LSeqNoMode").text());
             ASSERT_TRUE(letter >= QLatin1Char('a') && letter <= QLatin1Char('z'))
                 << GuiTest::Child<QLabel>(dialog, "LSeqNoMode").text().toStdString();
             QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(Qt::Key_A + (letter.unicode() - 'a')),
                             Qt::AltModifier);
             ASSERT_EQ(QApplication::focusWidget(), &mode);
             GuiTest::ExpectNoSharedMnemonic(dialog);
             QTest::keyClick(&mode, Qt::Key_Down);
             // Automatic numbering offers the number templates' tip, declined for good here.
             GuiTest::AnswerModals({[&](QWidget& modal) {
                 auto& tip = dynamic_cast<Velmocommons::THTMLTipWnd&>(modal);
                 tipPage = tip.GetURL().fileName();
                 tip.CBDontShow->setChecked(true);
                 tip.BClose->click();
             }});
             QTest::keyClick(&mode, Qt::Key_Down);
         })});
    Clientcommons::TClientConnection connection;
    TClientStartup startup(ini, connection);
    ASSERT_EQ(startup.Start(), TClientStartup::TResult::Started);
    EXPECT_TRUE(GuiTest::AllModalsAnswered());
    EXPECT_EQ(warning, QStringLiteral("Twoje hasło użytkownika wygasło - zostaniesz poproszony o podanie nowego."));
    EXPECT_EQ(information, QStringLiteral("Hasło zostało pomyślnie zmienione."));
    EXPECT_TRUE(onSellerPage) << "the seller's page came first";
    EXPECT_TRUE(onNumberingPage) << "then the numbering";
    EXPECT_EQ(sellerLead, QStringLiteral("Zanim wystawisz pierwszy dokument, uzupełnij tu dane swojej firmy; po nich "
                                         "program otworzy ustawienia numeracji dokumentów."));
    EXPECT_EQ(numberingLead, QStringLiteral("Zanim wystawisz pierwszy dokument, wybierz tu sposób numeracji dokumentów."));
    EXPECT_EQ(tipPage, QStringLiteral("numbering_pl.html"));
    EXPECT_FALSE(connection.Client().PasswordExpired());
    ASSERT_NE(startup.MainWindow(), nullptr) << "the settings came from the server past the change";
    EXPECT_FALSE(startup.Settings().SerialNoTemplatesHint);
    connection.Client().Logout();

    const TLoginAgainOutcome changed = LogInAgain(server.Port(), newPassword.toStdString());
    EXPECT_TRUE(changed.loggedIn);
    EXPECT_FALSE(changed.expired) << "the new password does not expire";
    EXPECT_EQ(changed.sellerName, "Łąka sp. z o.o.");
    EXPECT_EQ(changed.sellerAddress, "ul. Żwirki 5, 00-950 Warszawa");
    EXPECT_EQ(changed.seqNoMode, 2) << "autonumeracja";
    EXPECT_FALSE(LogInAgain(server.Port(), TKvServerProcess::AdministratorPassword).loggedIn)
        << "the initial password no longer logs in";
}
