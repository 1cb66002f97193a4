// The new-password window (OK only for two equal entries, handed back trimmed; Cancel asks first)
// and the client's login prompt over the windows and the local settings.
#include "client/app/login/ClientLoginPrompt.h"
#include "client/app/login/LoginWindow.h"
#include "client/app/login/NewPasswordWindow.h"
#include "shared/foundation/settings/LocalSettingsBase.h"
#include "testsupport/client/GuiTestSupport.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using namespace Velmocommons;

// The result is used without a null check, so the name must match an object in the .ui file.
QLineEdit& Edit(QWidget& window, const char* name)
{
    return *window.findChild<QLineEdit*>(QLatin1String(name));
}

QPushButton& Button(QWidget& window, const char* name)
{
    return *window.findChild<QPushButton*>(QLatin1String(name));
}

// The window is driven through four states of its two boxes. OK has to follow each change at once,
// and Ask must give back trimmed text and leave nothing in the boxes.
TEST(NewPasswordWindowTest, OkWaitsForTwoEqualEntriesAndHandsThemBackTrimmed)
{
    TNewPasswordWindow window;
    std::vector<bool> okEnabled;
    GuiTest::AnswerModals({[&](QWidget&) {
        okEnabled.push_back(Button(window, "BOK").isEnabled());
        GuiTest::TypeText(&Edit(window, "EPassword1"), QString::fromUtf8(" Źródło1"));
        okEnabled.push_back(Button(window, "BOK").isEnabled());
        QTest::keyClick(&Edit(window, "EPassword1"), Qt::Key_Tab);
        // Differs from the first entry in the case of its first letter, so OK stays off.
        GuiTest::TypeText(&Edit(window, "EPassword2"), QString::fromUtf8("źródło1"));
        okEnabled.push_back(Button(window, "BOK").isEnabled());
        QTest::keyClick(&Edit(window, "EPassword2"), Qt::Key_Return); // OK is off: nothing happens
        Edit(window, "EPassword2").clear();
        // Here the first entry has its space in front and this one behind; trimmed, both are
        // "Źródło1" and OK comes on.
        GuiTest::TypeText(&Edit(window, "EPassword2"), QString::fromUtf8("Źródło1 "));
        okEnabled.push_back(Button(window, "BOK").isEnabled());
        EXPECT_TRUE(GuiTest::SaveScreenshots(window, QStringLiteral("NewPasswordWnd")));
        QTest::keyClick(&Edit(window, "EPassword2"), Qt::Key_Return);
    }});
    std::string password1;
    std::string password2;
    ASSERT_TRUE(window.Ask(password1, password2));
    // In order: both boxes empty, only the first filled, a mismatch in case, and a match after
    // trimming.
    EXPECT_EQ(okEnabled, (std::vector<bool>{false, false, false, true}));
    EXPECT_EQ(password1, "Źródło1");
    EXPECT_EQ(password2, "Źródło1");
    EXPECT_TRUE(Edit(window, "EPassword1").text().isEmpty());
    EXPECT_TRUE(Edit(window, "EPassword2").text().isEmpty());
}

// Esc is answered with No and the button with Yes, so one showing covers both ways out and both
// answers.
TEST(NewPasswordWindowTest, CancelAndEscAskFirstAndNoKeepsTheWindowOpen)
{
    TNewPasswordWindow window;
    QString question;
    bool openAfterNo = false;
    GuiTest::AnswerModals({[&](QWidget&) {
        // Set up before the key press, because the question opens inside it and blocks until
        // answered.
        GuiTest::AnswerModals({GuiTest::PressAndKeep(QMessageBox::No, question)});
        QTest::keyClick(&window, Qt::Key_Escape);
        openAfterNo = window.isVisible();
        GuiTest::AnswerModals({GuiTest::Press(QMessageBox::Yes)});
        QTest::mouseClick(&Button(window, "BCancel"), Qt::LeftButton);
    }});
    // Filled beforehand so that the check at the end can tell an untouched string from one that
    // was emptied.
    std::string password1 = "przed";
    std::string password2 = "przed";
    EXPECT_FALSE(window.Ask(password1, password2));
    EXPECT_TRUE(GuiTest::AllModalsAnswered());
    EXPECT_TRUE(openAfterNo);
    EXPECT_TRUE(question.startsWith(QString::fromUtf8("Czy na pewno anulować tworzenie nowego hasła?")));
    EXPECT_EQ(password1, "przed");
}

// Follows one login through the prompt: the remembered servers are offered, the typed values come
// back, and the address is stored by a separate call to RememberServerPath.
TEST(ClientLoginPromptTest, OffersTheRememberedServersAndRemembersTheOneThatLoggedIn)
{
    TLocalSettingsBase local;
    local.AddServer("serwer.firma.pl");
    TClientLoginPrompt prompt(local);
    Network::TLoginPromptValues values;
    values.ServerPath = "nowy.firma.pl";
    values.ServerPort = 4501;
    int offered = 0;
    GuiTest::AnswerModals({[&](QWidget& modal) {
        // Counted while the window is open. The current address nowy.firma.pl is not remembered
        // yet and is therefore not in the list.
        offered = modal.findChild<QComboBox*>(QStringLiteral("CBPaths"))->count();
        QTest::keyClicks(&Edit(modal, "ELogin"), QStringLiteral("admin"));
        QTest::keyClicks(&Edit(modal, "EPassword"), QStringLiteral("tajne"));
        QTest::keyClick(&Edit(modal, "EPassword"), Qt::Key_Return);
    }});
    ASSERT_TRUE(prompt.ShowLogin(values));
    EXPECT_EQ(offered, 2); // localhost and serwer.firma.pl
    EXPECT_EQ(values.UserLogin, "admin");
    prompt.RememberServerPath("nowy.firma.pl", 4501, true);
    EXPECT_EQ(local.Path(), "nowy.firma.pl");
    EXPECT_EQ(local.Port(), 4501);
    EXPECT_TRUE(local.UseSSL());
    // The new address joins localhost and serwer.firma.pl at the end, as index 2.
    ASSERT_EQ(local.GetServerCount(), 3);
    EXPECT_EQ(local.GetServer(2), "nowy.firma.pl");
    // The same server in other letters: the names are compared without regard to case, so the
    // count stays 3.
    prompt.RememberServerPath("NOWY.firma.pl", 4501, true);
    EXPECT_EQ(local.GetServerCount(), 3);
    EXPECT_EQ(&prompt.LoginWindow(), &prompt.LoginWindow()); // built once and kept
}

// While the stop callback gives true, a closed window or message box counts as a cancelled login
// and throws ELoginCancelled instead of returning.
TEST(ClientLoginPromptTest, AWindowOrBoxClosedWhenTheProgramIsToEndCancelsTheLogin)
{
    TLocalSettingsBase local;
    bool stop = false;
    // The lambda reads stop anew at each call, so the test can change the answer while a window is
    // open.
    TClientLoginPrompt prompt(local, [&] { return stop; });
    // Acts as a program that is ending: it raises the flag first and then closes whatever dialog
    // is open, so the prompt finds the flag set when the dialog returns.
    const auto endProgram = [&](QWidget& modal) {
        stop = true;
        dynamic_cast<QDialog&>(modal).done(QDialog::Rejected);
    };
    Network::TLoginPromptValues values;
    GuiTest::AnswerModals({endProgram});
    EXPECT_THROW(prompt.ShowLogin(values), Network::ELoginCancelled);
    GuiTest::AnswerModals({endProgram});
    EXPECT_THROW(prompt.ShowError("Błędne hasło."), Network::ELoginCancelled);
    // With the flag down again, the same message closed by OK must return normally.
    stop = false;
    GuiTest::AnswerModals({GuiTest::Press(QMessageBox::Ok)});
    EXPECT_NO_THROW(prompt.ShowError("Błędne hasło."));
    EXPECT_TRUE(GuiTest::AllModalsAnswered());
}

} // namespace
