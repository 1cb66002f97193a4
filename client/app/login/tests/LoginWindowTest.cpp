// The login window driven with the keyboard and mouse: what OK hands back, what it refuses, the three
// ways to cancel, the network section, the tab order, the how-to-start page, the reminder link.
#include "client/app/login/HowToStartWnd.h"
#include "client/app/login/LoginWindow.h"
#include "testsupport/client/GuiTestSupport.h"
#include "testsupport/client/ShownMnemonics.h"
#include "testsupport/files/TestFiles.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDesktopServices>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTextBrowser>

#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

namespace {

using namespace Velmocommons;

// Finds a widget by the object name given in the .ui file. A missing name or a wrong widget type
// throws with that name, so the test fails with a clear reason instead of using a null pointer.
template <typename Widget>
Widget& Child(QWidget& window, const char* name)
{
    auto* child = window.findChild<Widget*>(QLatin1String(name));
    if (child == nullptr) {
        throw std::logic_error(std::string("no child ") + name);
    }
    return *child;
}

// Holds one window, the values passed to it and two remembered servers. The window lives through
// the whole test, so a test that calls Ask twice also sees what a second showing does with the
// first one's state.
class LoginWindowTest : public testing::Test
{
protected:
    // The address is deliberately not among the remembered servers, so a test can tell the
    // connection's value from the offered list.
    void SetUp() override
    {
        Values.ServerPath = "127.0.0.1";
        Values.ServerPort = 4501;
    }

    // Runs one showing of the window: action plays the user and has to end with something that
    // closes the window, since Window.Ask returns only then. The result is what Window.Ask gave:
    // true for OK, false for a cancel.
    bool Ask(const GuiTest::TModalAction& action)
    {
        // The answer is set up first because Window.Ask blocks in its own event loop, and nothing
        // after it runs until the window closes.
        GuiTest::AnswerModals({[&](QWidget& modal) {
            // Focus checks and key presses depend on the window being the active one.
            EXPECT_TRUE(GuiTest::ActivateWindow(Window));
            action(modal);
        }});
        const bool accepted = Window.Ask(Values, Servers);
        EXPECT_TRUE(GuiTest::AllModalsAnswered());
        return accepted;
    }

    QLineEdit& Login() { return Child<QLineEdit>(Window, "ELogin"); }
    QLineEdit& Password() { return Child<QLineEdit>(Window, "EPassword"); }
    QPushButton& Button(const char* name) { return Child<QPushButton>(Window, name); }
    QWidget& NetworkSection() { return Child<QWidget>(Window, "BottomPanel"); }
    QCheckBox& Tls() { return Child<QCheckBox>(Window, "CBUseSSL"); }

    TLoginWindow Window;
    Network::TLoginPromptValues Values;
    std::vector<std::string> Servers{"localhost", "serwer.firma.pl"};
};

TEST_F(LoginWindowTest, TypedValuesAndEnterAreHandedBackTrimmedAndThePasswordIsForgotten)
{
    const bool accepted = Ask([&](QWidget&) {
        auto& paths = Child<QComboBox>(Window, "CBPaths");
        ASSERT_EQ(paths.count(), 2);
        EXPECT_EQ(paths.itemText(1), QStringLiteral("serwer.firma.pl"));
        EXPECT_EQ(paths.currentText(), QStringLiteral("127.0.0.1"));
        EXPECT_EQ(Child<QLineEdit>(Window, "EPort").text(), QStringLiteral("4501"));
        EXPECT_TRUE(Login().hasFocus());
        EXPECT_TRUE(Tls().isEnabled());
        // The space at each end of the login and the one after the password must be gone from the
        // values below, while the space inside the password stays.
        GuiTest::TypeText(&Login(), QString::fromUtf8(" Łucja "));
        QTest::keyClick(&Login(), Qt::Key_Tab);
        EXPECT_TRUE(Password().hasFocus());
        GuiTest::TypeText(&Password(), QString::fromUtf8("zażółć gęślą "));
        // The box starts unticked here, so one click turns TLS on.
        QTest::mouseClick(&Tls(), Qt::LeftButton);
        // Return in the password box acts as OK, with no click on the button.
        QTest::keyClick(&Password(), Qt::Key_Return);
    });
    ASSERT_TRUE(accepted);
    EXPECT_EQ(Values.UserLogin, "Łucja");
    EXPECT_EQ(Values.UserPassword, "zażółć gęślą");
    EXPECT_EQ(Values.ServerPath, "127.0.0.1");
    EXPECT_EQ(Values.ServerPort, 4501);
    EXPECT_TRUE(Values.UseSSL);
    // The window is kept and shown again, so the password must not stay in its box after a
    // successful OK.
    EXPECT_TRUE(Password().text().isEmpty());
}

// Esc, the close button and Cancel all end the login unanswered, whatever was typed.
TEST_F(LoginWindowTest, EscTheCloseButtonAndCancelEachCancelIt)
{
    // Each way gets the window itself, so that keyboard, window and button cancels run through the
    // same checks.
    const std::vector<std::pair<const char*, std::function<void(TLoginWindow&)>>> ways = {
        {"Esc", [](TLoginWindow& window) { QTest::keyClick(window.findChild<QLineEdit*>("ELogin"), Qt::Key_Escape); }},
        {"close button", [](TLoginWindow& window) { window.close(); }},
        {"Cancel", [](TLoginWindow& window) {
             QTest::mouseClick(window.findChild<QPushButton*>("BCancel"), Qt::LeftButton);
         }},
    };
    for (const auto& [name, cancel] : ways) {
        // Fresh values for each way: an empty UserLogin afterwards then shows that this cancel
        // wrote nothing, although "admin" had been typed.
        Values = {};
        const bool accepted = Ask([&](QWidget&) {
            QTest::keyClicks(&Login(), QStringLiteral("admin"));
            cancel(Window);
        });
        EXPECT_FALSE(accepted) << name;
        EXPECT_FALSE(Window.isVisible()) << name;
        EXPECT_TRUE(Values.UserLogin.empty()) << name;
    }
}

// A refusal has to leave the login window running behind the message, so the test closes it with
// Cancel in the end and expects false from Ask.
TEST_F(LoginWindowTest, ABlankLoginIsRefusedWithAMessageAndTheWindowStaysOpen)
{
    QString error;
    bool stayedOpen = false;
    QString loginAfterRefusal;
    const bool accepted = Ask([&](QWidget&) {
        QTest::keyClicks(&Login(), QStringLiteral("   "));
        QTest::keyClicks(&Password(), QStringLiteral("tajne"));
        // The message box opens inside the click below and blocks it, so its answer must be ready
        // before the click. Its text is kept in error.
        GuiTest::AnswerModals({GuiTest::PressAndKeep(QMessageBox::Ok, error)});
        QTest::mouseClick(&Button("BOK"), Qt::LeftButton);
        stayedOpen = Window.isVisible();
        // The three typed spaces are gone: after a refusal the login box holds the trimmed text.
        loginAfterRefusal = Login().text();
        QTest::mouseClick(&Button("BCancel"), Qt::LeftButton);
    });
    EXPECT_FALSE(accepted);
    EXPECT_TRUE(stayedOpen);
    EXPECT_EQ(error, QString::fromUtf8("Należy podać zarówno login jak i hasło."));
    EXPECT_TRUE(loginAfterRefusal.isEmpty());
}

TEST_F(LoginWindowTest, WithTheTlsOptionOffATickedBoxIsGreyedAndGivesNoTls)
{
    // The connection asks for TLS while the option is off. The box shows the tick but is disabled,
    // and OK must turn the true given here into false.
    Values.UseSSL = true;
    Values.TlsOptionEnabled = false;
    bool greyedAndTicked = false;
    const bool accepted = Ask([&](QWidget&) {
        greyedAndTicked = !Tls().isEnabled() && Tls().isChecked();
        QTest::keyClicks(&Login(), QStringLiteral("admin"));
        QTest::keyClicks(&Password(), QStringLiteral("tajne"));
        // Key_Enter is the keypad's key, a different code from Key_Return, and has to work as OK
        // too.
        QTest::keyClick(&Password(), Qt::Key_Enter);
    });
    ASSERT_TRUE(accepted);
    EXPECT_TRUE(greyedAndTicked);
    EXPECT_FALSE(Values.UseSSL);
}

TEST_F(LoginWindowTest, TheNetworkSectionHidesInsideTheLayoutAndOpensAtEveryShowing)
{
    int openHeight = 0;
    int closedHeight = 0;
    Ask([&](QWidget&) {
        EXPECT_TRUE(NetworkSection().isVisible());
        // The button's text carries a mnemonic mark that the plain caption lacks, so it is removed
        // before comparing.
        EXPECT_EQ(GuiTest::WithoutMnemonic(Button("BNetwork").text()), QString::fromUtf8("Sieć <<"));
        openHeight = Window.height();
        EXPECT_TRUE(GuiTest::SaveScreenshots(Window, QStringLiteral("LoginWnd_NetworkOpen")));
        // Compares the open window with the picture stored under golden in the source folder, so a
        // deliberate change of the layout needs a new picture.
        GuiTest::ExpectMatchesGoldenImage(Window, QString::fromStdString(TestSupport::SourceFolder() + "/golden/LoginWnd_NetworkOpen.png"));
        QTest::mouseClick(&Button("BNetwork"), Qt::LeftButton);
        // Qt lays a window out again through posted events, so these must run before the closed
        // height is read.
        QApplication::processEvents();
        EXPECT_FALSE(NetworkSection().isVisible());
        EXPECT_EQ(GuiTest::WithoutMnemonic(Button("BNetwork").text()), QString::fromUtf8("Sieć >>"));
        // The caption is replaced at each switch, and the keyboard shortcut has to survive that.
        EXPECT_FALSE(GuiTest::MnemonicOf(Button("BNetwork").text()).isNull()) << "the button keeps a letter";
        closedHeight = Window.height();
        EXPECT_TRUE(GuiTest::SaveScreenshots(Window, QStringLiteral("LoginWnd_NetworkClosed")));
        QTest::mouseClick(&Button("BCancel"), Qt::LeftButton);
    });
    // The window itself must shrink, not just leave an empty space where the section was.
    EXPECT_LT(closedHeight, openHeight);
    EXPECT_GT(closedHeight, 0);
    // The first showing ended with the section closed; the second must open it again without a
    // click.
    bool openAgain = false;
    Ask([&](QWidget&) {
        openAgain = NetworkSection().isVisible();
        QTest::mouseClick(&Button("BCancel"), Qt::LeftButton);
    });
    EXPECT_TRUE(openAgain);
}

// Records the name of the focused widget and presses Tab, nine times. The order follows what the
// user sees: the two entries, the buttons, then the network section.
TEST_F(LoginWindowTest, TabGoesThroughTheFieldsAndButtonsInOrder)
{
    std::vector<QString> visited;
    Ask([&](QWidget&) {
        for (int step = 0; step < 9; ++step) {
            QWidget* focused = QApplication::focusWidget();
            // An editable combo box gives the focus to its line edit.
            if (focused != nullptr && qobject_cast<QComboBox*>(focused->parentWidget()) != nullptr) {
                focused = focused->parentWidget();
            }
            ASSERT_NE(focused, nullptr) << step;
            visited.push_back(focused->objectName());
            // The key goes to the widget that really has the focus. For the address list that is
            // the inner line edit, while focused was moved to the combo box only to get its name.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        QTest::mouseClick(&Button("BCancel"), Qt::LeftButton);
    });
    const std::vector<QString> expected{"ELogin",      "EPassword", "BOK",     "BCancel", "BHowToStart",
                                        "BNetwork",    "CBPaths",   "EPort",   "CBUseSSL"};
    EXPECT_EQ(visited, expected);
}

// The link is shown or hidden by ResetPasswordVisible at each showing, and a click on it runs the
// handler that came with the values.
TEST_F(LoginWindowTest, TheReminderLinkShowsWhenAskedForAndCallsItsHandler)
{
    Values.ResetPasswordVisible = true;
    int reminded = 0;
    Values.OnResetPassword = [&] { ++reminded; };
    bool linkShown = false;
    Ask([&](QWidget&) {
        auto& link = Child<QLabel>(Window, "LResetPassword");
        linkShown = link.isVisible();
        // The signal is sent directly because the place of the link inside the label depends on
        // the font.
        Q_EMIT link.linkActivated(QStringLiteral("#reset"));
        QTest::mouseClick(&Button("BCancel"), Qt::LeftButton);
    });
    EXPECT_TRUE(linkShown);
    EXPECT_EQ(reminded, 1);
    // The handler stays set, so it is the flag alone that hides the link in the second showing.
    Values.ResetPasswordVisible = false;
    bool hidden = false;
    Ask([&](QWidget&) {
        hidden = !Child<QLabel>(Window, "LResetPassword").isVisible();
        QTest::mouseClick(&Button("BCancel"), Qt::LeftButton);
    });
    EXPECT_TRUE(hidden);
}

// Receives what the how-to-start page hands to the desktop.
class THowToStartLinkRecorder : public QObject
{
    Q_OBJECT

public:
    // Qt calls the handler by the slot's name, so "Open" must match the slot below, and the class
    // needs Q_OBJECT.
    THowToStartLinkRecorder() { QDesktopServices::setUrlHandler(QStringLiteral("https"), this, "Open"); }
    // The handler is global to the program; taking it back keeps later https links from going to a
    // destroyed object.
    ~THowToStartLinkRecorder() override { QDesktopServices::unsetUrlHandler(QStringLiteral("https")); }

    QList<QUrl> Opened;

public Q_SLOTS:
    void Open(const QUrl& url) { Opened.append(url); }
};

TEST_F(LoginWindowTest, HowToStartShowsTheProgramsOwnPageInTheInterfaceLanguage)
{
    // Language 0 is Polish here and 1 is English, as the texts checked at the end show.
    GuiTest::UseClientLanguages(0);
    THowToStartLinkRecorder recorder;
    QString shownText;
    QString caption;
    Ask([&](QWidget&) {
        GuiTest::AnswerModals({[&](QWidget& modal) {
            // The cast to a reference throws if the button opened some other window.
            auto& tip = dynamic_cast<THowToStartWnd&>(modal);
            shownText = tip.Browser->toPlainText();
            caption = tip.windowTitle();
            // The box for not showing the page again makes no sense when the user asked for it,
            // and stays hidden.
            EXPECT_FALSE(tip.CBDontShow->isVisible());
            EXPECT_TRUE(tip.Browser->source().isEmpty()); // set straight, not from a file
            // Sent in place of a click; the page must pass this https address on to the desktop,
            // where the recorder takes it.
            Q_EMIT tip.Browser->anchorClicked(QUrl(QStringLiteral("https://orvanta.example")));
            Q_EMIT tip.Browser->anchorClicked(QUrl(QStringLiteral("file:///etc/passwd")));
            EXPECT_TRUE(GuiTest::SaveScreenshots(tip, QStringLiteral("HowToStartWnd")));
            QTest::mouseClick(tip.BClose, Qt::LeftButton);
        }});
        QTest::mouseClick(&Button("BHowToStart"), Qt::LeftButton);
        // Runs only after the page has closed, since the click before it returns when the inner
        // window ends.
        QTest::mouseClick(&Button("BCancel"), Qt::LeftButton);
    });
    EXPECT_EQ(caption, QString::fromUtf8("Jak zacząć?"));
    EXPECT_TRUE(shownText.contains(QString::fromUtf8("Zaloguj się jako administrator"))) << shownText.toStdString();
    ASSERT_EQ(recorder.Opened.size(), 1);
    EXPECT_EQ(recorder.Opened.front(), QUrl(QStringLiteral("https://orvanta.example")));
    EXPECT_TRUE(THowToStartWnd::PageHtml(1).contains(QStringLiteral("How to start?")));
    EXPECT_FALSE(THowToStartWnd::PageHtml(1).contains(QString::fromUtf8("Jak zacząć?")));
}

} // namespace

#include "LoginWindowTest.moc"
