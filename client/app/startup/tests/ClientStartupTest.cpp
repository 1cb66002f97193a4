// kvclient's start-up against a real kvserver: the first run asks the interface language (English
// then names every menu of the main window), the login
// window logs in (a wrong password shows its message and asks again), Cancel stops the start, the
// fiscal devices are registered with their setup windows, and the whole program function ends with
// 0 after a cancelled login and after its main window closes.
#include "client/app/mainwindow/MainWindow.h"
#include "client/app/login/HowToStartWnd.h"
#include "client/app/login/LoginWindow.h"
#include "client/app/mainwindow/MainCommands.h"
#include "client/framework/languages/GUILanguageSetting.h"
#include "client/app/startup/ClientProgram.h"
#include "client/app/startup/ClientStartup.h"
#include "client/commons/requests/CurrencyCodes.h"
#include "client/commons/store/ObjectStore.h"
#include "client/fiscal/core/FiscalHandler.h"
#include "client/fiscal/windows/EmulatorSetupWindow.h"
#include "client/fiscal/windows/NovitusSetupWindow.h"
#include "shared/companysettings/fiscal/FiscalDevice.h"
#include "shared/datamodel/documents/DocumentHooks.h"
#include "shared/datamodel/sales/RegularInvoice.h"
#include "shared/datamodel/warehouse/GoodsDispatchedNote.h"
#include "shared/foundation/application/MyApplication.h"
#include "shared/foundation/settings/LocalSettingsBase.h"
#include "shared/foundation/translation/GuiTransl.h"
#include "client/framework/languages/LangWnd.h"
#include "client/framework/windows/SplashWnd.h"
#include "testsupport/client/GuiTestSupport.h"
#include "testsupport/client/KvServerProcess.h"

#include <QApplication>
#include <QComboBox>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace Velmocommons;
using ClientTest::TKvServerProcess;

// Types the credentials into the login window and presses Enter.
GuiTest::TModalAction LogIn(const char* password)
{
    // The action runs later, when the login window is open, so it holds the password as a bare
    // pointer: the characters must still exist then, as string literals and static constants do.
    // The cast to a reference throws std::bad_cast if another window opens in the login's place,
    // so no keys go to a wrong window. The fields are found by their object names.
    return [password](QWidget& modal) {
        auto& window = dynamic_cast<TLoginWindow&>(modal);
        QTest::keyClicks(window.findChild<QLineEdit*>(QStringLiteral("ELogin")), QLatin1String(TKvServerProcess::AdministratorLogin));
        QTest::keyClicks(window.findChild<QLineEdit*>(QStringLiteral("EPassword")), QLatin1String(password));
        QTest::keyClick(window.findChild<QLineEdit*>(QStringLiteral("EPassword")), Qt::Key_Return);
    };
}

// Has the shape of a modal action itself, so tests put it in the list by name, without a call;
// LogIn must be called first because it needs a password to build its action.
void CancelLogin(QWidget& modal)
{
    auto& window = dynamic_cast<TLoginWindow&>(modal);
    QTest::mouseClick(window.findChild<QPushButton*>(QStringLiteral("BCancel")), Qt::LeftButton);
}

// Notes whether the modal is a TWindow, then cancels it with Esc.
template <typename TWindow> GuiTest::TModalAction CancelWindowOf(bool& seen)
{
    // The flag belongs to the caller and is held by reference, so it must outlive the modal. The
    // cast to a pointer gives null for another type instead of throwing: a wrong window leaves the
    // flag false and still gets its Esc, so the test goes on and fails at its own check.
    return [&seen](QWidget& modal) {
        seen = dynamic_cast<TWindow*>(&modal) != nullptr;
        QTest::keyClick(&modal, Qt::Key_Escape);
    };
}

// Counts over the whole application, not over one start. A window that is closed but not yet
// deleted is still in the list, which is why visibility is checked and not mere presence.
int VisibleWindows()
{
    int count = 0;
    for (const QWidget* window : QApplication::topLevelWidgets()) {
        count += window->isVisible() ? 1 : 0;
    }
    return count;
}

// The status line of the splash window, shown or closed; empty when there is none.
QString SplashStatus()
{
    // Goes through every top-level widget because the tests hold no pointer to the splash. The
    // first splash found answers.
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (auto* splash = qobject_cast<TSplashWnd*>(window)) {
            return splash->GetLabel();
        }
    }
    return {};
}

// One server process serves all tests of the suite, so what a test changes there stays for the
// next one. The folder, the settings file and the connection are new for each test. Being members
// of the fixture, they outlive the TClientStartup that a test body creates on its stack with a
// reference to the connection. Tests that log in through that connection log out themselves at the
// end.
class ClientStartupTest : public testing::Test
{
protected:
    static void SetUpTestSuite() { Server = std::make_unique<TKvServerProcess>(); }
    static void TearDownTestSuite() { Server.reset(); }

    void SetUp() override
    {
        // A failed ASSERT here keeps the test body from running, so no start is tried without a
        // folder or against a server that has no port; the server's output then tells why.
        ASSERT_TRUE(Dir.isValid());
        ASSERT_NE(Server->Port(), 0) << Server->Output();
        // The address the client used last, as the local settings keep it.
        TLocalSettingsBase local;
        local.SetPath("127.0.0.1");
        local.SetPort(Server->Port());
        local.SaveToFile(IniFile());
    }

    // Only builds the path and creates nothing. SetUp writes the file, and the unreadable-settings
    // test puts a folder at the same path.
    std::filesystem::path IniFile() const { return Dir.filePath(QStringLiteral("kvclient.ini")).toStdString(); }

    // The zero timer can fire only once an event loop runs, so the window closes inside exec() and
    // not before it. Qt quits the loop when the last visible window closes, and exec() then
    // returns 0; another window left open would keep the loop running.
    static int RunUntilTheMainWindowCloses(TMainWindow& main)
    {
        QTimer::singleShot(0, &main, &QWidget::close);
        return QApplication::exec();
    }

    static std::unique_ptr<TKvServerProcess> Server;
    QTemporaryDir Dir;
    Clientcommons::TClientConnection Connection;
};

std::unique_ptr<TKvServerProcess> ClientStartupTest::Server;

TEST_F(ClientStartupTest, FirstRunAsksForTheInterfaceLanguageThenLogsInAndKeepsTheChoice)
{
    // The splash's status line when each question comes: before the choice in the first shell
    // loaded, after it in the chosen one.
    QString beforeChoice;
    QString atLogin;
    // The actions must be queued before Start(), which returns only after its modal windows are
    // answered. They stand in the order the windows are expected: language first, then login. Both
    // write to the locals above by reference.
    GuiTest::AnswerModals({[&](QWidget& modal) {
                               beforeChoice = SplashStatus();
                               auto& dialog = dynamic_cast<TLangWnd&>(modal);
                               dialog.CBLanguages->setCurrentIndex(1);
                               QTest::mouseClick(dialog.BOK, Qt::LeftButton);
                           },
                           [&](QWidget& modal) {
                               atLogin = SplashStatus();
                               // LogIn only builds an action; the second pair of parentheses runs
                               // it at once on this window, after the status line has been noted.
                               LogIn(TKvServerProcess::AdministratorPassword)(modal);
                           }});
    TClientStartup startup(IniFile(), Connection);
    ASSERT_EQ(startup.Start(), TClientStartup::TResult::Started);
    EXPECT_TRUE(GuiTest::AllModalsAnswered());
    EXPECT_EQ(beforeChoice, QStringLiteral("Inicjowanie aplikacji..."));
    EXPECT_EQ(atLogin, QStringLiteral("Initializing user interface..."));
    ASSERT_NE(startup.MainWindow(), nullptr);
    EXPECT_TRUE(startup.MainWindow()->isVisible());
    // The main window was just found visible, so a count of 1 leaves room for no other window.
    EXPECT_EQ(VisibleWindows(), 1); // the splash is gone
    EXPECT_EQ(startup.MainWindow()->windowTitle().toStdString(), MyApp().GetShortName());
    // Reads from the active shell, so it shows that entry 1 of the language list took effect: with
    // setting 0 the same key gives "Informacje", as the wrong-password test checks.
    EXPECT_EQ(GTL_LngStr("ABOUTWND", "AboutWnd"), "About");
    // Read back from the file, not from the running start, so the choice is known to have been
    // stored.
    EXPECT_EQ(LoadGUILanguageSetting(IniFile()), 1);
    ASSERT_TRUE(Connection.User().has_value());
    EXPECT_EQ(Connection.User()->Login, TKvServerProcess::AdministratorLogin);
    EXPECT_EQ(startup.LocalSettings().Path(), "127.0.0.1");
    EXPECT_EQ(startup.LocalSettings().Port(), Server->Port());
    EXPECT_TRUE(GuiTest::SaveScreenshots(*startup.MainWindow(), QStringLiteral("ClientStartup_MainWindow")));
    EXPECT_EQ(RunUntilTheMainWindowCloses(*startup.MainWindow()), 0);
    Connection.Client().Logout();
}

// The texts of the menu and its submenus, each with the path of menus it lies in; every entry of a
// menu has a letter of its own.
void CollectMenuTexts(const QMenu& menu, const QString& path, std::vector<std::pair<QString, QString>>& texts)
{
    // Local to one call, so letters must differ only within one menu: a submenu starts with an
    // empty set and may reuse its parent's letters.
    QString letters;
    for (const QAction* action : menu.actions()) {
        if (action->isSeparator() || action->text().isEmpty()) {
            continue;
        }
        const QString at = path + QStringLiteral(" > ") + GuiTest::WithoutMnemonic(action->text());
        texts.emplace_back(at, action->text());
        // Qt gives the mnemonic as a key sequence such as "Alt+F"; its last character, lowered, is
        // "f". A text without a mnemonic gives an empty sequence and so an empty letter.
        const QString letter = QKeySequence::mnemonic(action->text()).toString().right(1).toLower();
        EXPECT_FALSE(letter.isEmpty()) << at.toStdString() << " has no letter";
        // The empty case is let through first because QString::contains is true for an empty
        // string; without that, an entry with no letter would also be reported as a repeat.
        EXPECT_TRUE(letter.isEmpty() || !letters.contains(letter)) << at.toStdString() << " repeats " << letter.toStdString();
        letters += letter;
        if (action->menu() != nullptr) {
            CollectMenuTexts(*action->menu(), at, texts);
        }
    }
}

// The main window's texts of the Polish shell that the active shell words otherwise, without their
// letters, read into a shell of their own.
std::vector<QString> PolishMainTexts()
{
    // GTL_LoadShellRes takes no shell index, so the new shell is made active for the load. The old
    // one must be active again before the loop, since GTL_LngStr reads the active shell: with the
    // Polish one still active every pair would be equal and the list would come back empty.
    const TShellIndex active = GTL_GetActiveShell();
    const TShellIndex polish = GTL_CreateNewShell();
    EXPECT_TRUE(GTL_ActivateShell(polish));
    EXPECT_TRUE(GTL_LoadShellRes(10002)) << GTL_LastLoadError();
    EXPECT_TRUE(GTL_ActivateShell(active));
    std::vector<QString> texts;
    for (const Clientcommons::TCommand& command : MainCommands()) {
        const std::string text = GTL_LngStr_2(polish, MainWindowSection, command.Name);
        // A text worded the same in both shells cannot tell the languages apart, so it is left
        // out; otherwise a correct English entry would count as Polish.
        if (!text.empty() && text != GTL_LngStr(MainWindowSection, command.Name)) {
            texts.push_back(GuiTest::WithoutMnemonic(QString::fromStdString(text)));
        }
    }
    return texts;
}

// A Polish text: one with a Polish letter, or the Polish text of a main window command that has an
// English text of its own.
bool IsPolish(const QString& text, const std::vector<QString>& polishMainTexts)
{
    static const QString letters = QString::fromUtf8("ąćęłńóśźżĄĆĘŁŃÓŚŹŻ");
    if (std::any_of(text.begin(), text.end(), [](QChar letter) { return letters.contains(letter); })) {
        return true;
    }
    // Both sides are compared without their mnemonics, as the two languages may mark different
    // letters. The whole text must match, so a Polish word inside a longer text is not found here.
    return std::ranges::find(polishMainTexts, GuiTest::WithoutMnemonic(text)) != polishMainTexts.end();
}

TEST_F(ClientStartupTest, AfterEnglishAtTheFirstRunEveryMenuTheMainWindowOpensByKeysIsEnglish)
{
    GuiTest::AnswerModals({[](QWidget& modal) {
                               auto& dialog = dynamic_cast<TLangWnd&>(modal);
                               dialog.CBLanguages->setCurrentIndex(1);
                               QTest::mouseClick(dialog.BOK, Qt::LeftButton);
                           },
                           LogIn(TKvServerProcess::AdministratorPassword)});
    TClientStartup startup(IniFile(), Connection);
    ASSERT_EQ(startup.Start(), TClientStartup::TResult::Started);
    ASSERT_TRUE(GuiTest::AllModalsAnswered());
    TMainWindow& main = *startup.MainWindow();
    // The Alt keys below need the main window to be the active one.
    ASSERT_TRUE(GuiTest::ActivateWindow(main));
    std::vector<std::pair<QString, QString>> texts;
    int opened = 0;
    for (const QAction* top : main.menuBar()->actions()) {
        if (!top->isVisible() || top->menu() == nullptr) {
            continue;
        }
        texts.emplace_back(GuiTest::WithoutMnemonic(top->text()), top->text());
        // Alt with the menu's letter opens it, as a user opens it.
        const QString letter = QKeySequence::mnemonic(top->text()).toString().right(1).toLower();
        ASSERT_FALSE(letter.isEmpty()) << top->text().toStdString() << " has no letter";
        QTest::keyClick(&main, letter.at(0).toLatin1(), Qt::AltModifier);
        auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        // An ASSERT, because the popup is dereferenced next: it is null when the keys opened
        // nothing, and another menu when two menus share a letter.
        ASSERT_EQ(popup, top->menu()) << "Alt+" << letter.toStdString() << " does not open " << top->text().toStdString();
        ++opened;
        CollectMenuTexts(*popup, GuiTest::WithoutMnemonic(top->text()), texts);
        // The first Esc closes the popup, the second goes to the main window so that the menu bar
        // does not stay in keyboard mode when the next Alt key comes.
        QTest::keyClick(popup, Qt::Key_Escape);
        QTest::keyClick(&main, Qt::Key_Escape);
    }
    // These two counts keep the loop below from passing on nothing: at least 6 menus must have
    // opened, and at least 91 Polish texts must be there to compare with.
    EXPECT_GT(opened, 5);
    const std::vector<QString> polishMainTexts = PolishMainTexts();
    EXPECT_GT(polishMainTexts.size(), 90u);
    for (const auto& [path, text] : texts) {
        EXPECT_FALSE(IsPolish(text, polishMainTexts)) << path.toStdString();
    }
    // Created after PolishMainTexts switched shells and back, so its title also shows that English
    // is active again.
    THowToStartWnd howToStart;
    howToStart.show();
    EXPECT_EQ(howToStart.windowTitle(), QStringLiteral("How to start?"));
    howToStart.close();
    EXPECT_EQ(RunUntilTheMainWindowCloses(main), 0);
    Connection.Client().Logout();
}

TEST_F(ClientStartupTest, AWrongPasswordShowsItsMessageAndTheLoginWindowComesBack)
{
    // With a language already stored the start does not ask for one, so the first modal to answer
    // is the login window.
    SaveGUILanguageSetting(IniFile(), 0);
    QString error;
    GuiTest::AnswerModals({LogIn("zlehaslo"), GuiTest::PressAndKeep(QMessageBox::Ok, error),
                           LogIn(TKvServerProcess::AdministratorPassword)});
    TClientStartup startup(IniFile(), Connection);
    ASSERT_EQ(startup.Start(), TClientStartup::TResult::Started);
    EXPECT_TRUE(GuiTest::AllModalsAnswered());
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(GTL_LngStr("ABOUTWND", "AboutWnd"), "Informacje");
    ASSERT_TRUE(Connection.User().has_value());
    ASSERT_NE(startup.MainWindow(), nullptr);
    EXPECT_EQ(RunUntilTheMainWindowCloses(*startup.MainWindow()), 0);
    Connection.Client().Logout();
}

TEST_F(ClientStartupTest, TheStartConnectsTheDataCoreLoadsTheCurrencyCodesAndAnswersTheDocumentHooks)
{
    SaveGUILanguageSetting(IniFile(), 0);
    GuiTest::AnswerModals({LogIn(TKvServerProcess::AdministratorPassword)});
    {
        TClientStartup startup(IniFile(), Connection);
        ASSERT_EQ(startup.Start(), TClientStartup::TResult::Started);
        // Compares addresses: the data core must use this very client, not another one connected
        // to the same server.
        EXPECT_EQ(&Datacore::DbClient(), &Connection.Client());
        // The remark is added only after the start, and the note is still expected to carry it, so
        // the hook has to look into the startup's settings at the moment it is called.
        startup.Settings().DefaultRemarks().AddItem(18, "Wydano z magazynu");
        Gxdataspace::TRegularInvoice invoice;
        Gxdataspace::TGoodsDispatchedNote note;
        Gxdataspace::NotifyDerivedDocument(invoice, note);
        EXPECT_EQ(note.Header<"remarks">().GetValue(), "Wydano z magazynu");
        // The currency codes were loaded with the start.
        Clientcommons::TObjectStore store(Connection);
        EXPECT_EQ(Clientcommons::SmartListCaption(store, 1), "PLN");
        ASSERT_NE(startup.MainWindow(), nullptr);
        EXPECT_EQ(RunUntilTheMainWindowCloses(*startup.MainWindow()), 0);
        Connection.Client().Logout();
    }
    // The hooks are set for the whole process, while the startup whose settings answered them
    // ended with the block above; empty hooks take their place.
    Gxdataspace::SetDerivedDocumentHook({});
    Gxdataspace::SetPreparedDocumentHook({});
}

TEST_F(ClientStartupTest, TheStartRegistersTheFiscalDevicesWithTheirSetupWindows)
{
    SaveGUILanguageSetting(IniFile(), 0);
    Companysettings::TFiscalDevice& registry = Companysettings::FiscalDevice();
    // Registered before the start to show that the start replaces the handlers instead of adding
    // to them: the count below must be 2, not 3, and "Dawny" must no longer be found. The registry
    // is shared by the whole process, so handlers from earlier starts must not pile up either.
    registry.RegisterHandler(std::make_unique<Companysettings::TFiscalDeviceHandler>("Dawny", "DAWNY"));
    GuiTest::AnswerModals({LogIn(TKvServerProcess::AdministratorPassword)});
    TClientStartup startup(IniFile(), Connection);
    ASSERT_EQ(startup.Start(), TClientStartup::TResult::Started);
    EXPECT_TRUE(GuiTest::AllModalsAnswered());
    ASSERT_EQ(registry.HandlerCount(), 2);
    EXPECT_EQ(registry.Handlers(0)->Name(), "Novitus");
    EXPECT_EQ(registry.Handlers(1)->Name(), "DavIrizod");
    EXPECT_EQ(registry.FindHandlerByName("Dawny"), nullptr);

    // Each handler's setup opens its own window; Cancel leaves it unconfirmed.
    bool novitusWindow = false;
    bool emulatorWindow = false;
    // The order must match the names in the loop below. Each action checks for its own window
    // type, so swapped windows would leave both flags false.
    GuiTest::AnswerModals({CancelWindowOf<Clientfiscal::TNovitusSetupWindow>(novitusWindow),
                           CancelWindowOf<Clientfiscal::TEmulatorSetupWindow>(emulatorWindow)});
    for (const char* name : {"Novitus", "DavIrizod"}) {
        // The registry hands out the shared base type, while the setup is run through the client's
        // TFiscalHandler, hence the cast; it gives null both for an unknown name and for a handler
        // of another kind.
        auto* handler = dynamic_cast<Clientfiscal::TFiscalHandler*>(registry.FindHandlerByName(name));
        ASSERT_NE(handler, nullptr) << name;
        EXPECT_FALSE(handler->ExecuteSetup()) << name;
    }
    EXPECT_TRUE(GuiTest::AllModalsAnswered());
    EXPECT_TRUE(novitusWindow);
    EXPECT_TRUE(emulatorWindow);
    ASSERT_NE(startup.MainWindow(), nullptr);
    EXPECT_EQ(RunUntilTheMainWindowCloses(*startup.MainWindow()), 0);
    Connection.Client().Logout();
}

TEST_F(ClientStartupTest, CancelStopsTheStartWithNoWindowLeft)
{
    SaveGUILanguageSetting(IniFile(), 0);
    GuiTest::AnswerModals({CancelLogin});
    TClientStartup startup(IniFile(), Connection);
    // Stopped is a result apart from Failed: the user's own cancel shows no error box, and the
    // single queued action is all the start needs.
    EXPECT_EQ(startup.Start(), TClientStartup::TResult::Stopped);
    EXPECT_TRUE(GuiTest::AllModalsAnswered());
    EXPECT_EQ(startup.MainWindow(), nullptr);
    EXPECT_FALSE(Connection.Client().IsLoggedIn());
    EXPECT_EQ(VisibleWindows(), 0);
}

TEST_F(ClientStartupTest, AnUnreadableSettingsFileEndsTheStartWithAnErrorBox)
{
    // SetUp has already saved a file at this path, and a directory cannot be created where a file
    // exists, so the file goes first.
    std::filesystem::remove(IniFile());
    std::filesystem::create_directory(IniFile()); // a folder where the file should be
    QString error;
    // The error box is the only modal expected: the start has to end before it asks for a language
    // or a login.
    GuiTest::AnswerModals({GuiTest::PressAndKeep(QMessageBox::Ok, error)});
    TClientStartup startup(IniFile(), Connection);
    EXPECT_EQ(startup.Start(), TClientStartup::TResult::Failed);
    EXPECT_TRUE(GuiTest::AllModalsAnswered());
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(startup.MainWindow(), nullptr);
    EXPECT_EQ(VisibleWindows(), 0);
}

TEST_F(ClientStartupTest, TheProgramEndsWithZeroAfterACancelledLogin)
{
    SaveGUILanguageSetting(IniFile(), 0);
    GuiTest::AnswerModals({CancelLogin});
    // RunClient gets only the path, so the fixture's Connection plays no part here. A cancelled
    // login counts as a normal end, hence 0.
    EXPECT_EQ(RunClient(IniFile()), 0);
    EXPECT_TRUE(GuiTest::AllModalsAnswered());
    EXPECT_EQ(VisibleWindows(), 0);
}

TEST_F(ClientStartupTest, TheProgramLogsInAfterAWrongPasswordAndEndsWithZeroWhenItsMainWindowCloses)
{
    SaveGUILanguageSetting(IniFile(), 0);
    GuiTest::AnswerModals({LogIn("zlehaslo"), GuiTest::Press(QMessageBox::Ok),
                           LogIn(TKvServerProcess::AdministratorPassword)});
    bool mainWindowShown = false;
    // Closes the main window once the main loop runs.
    QTimer closer;
    // RunClient returns only when the program ends and hands out no window, so the timer looks for
    // it among the top-level widgets. It repeats because one shot could fire while a modal window
    // is still open, before the main window is shown; such ticks find nothing and do nothing.
    QObject::connect(&closer, &QTimer::timeout, [&] {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (qobject_cast<TMainWindow*>(window) != nullptr && window->isVisible()) {
                mainWindowShown = true;
                window->close();
            }
        }
    });
    closer.start(20);
    EXPECT_EQ(RunClient(IniFile()), 0);
    EXPECT_TRUE(GuiTest::AllModalsAnswered());
    // The result 0 alone would not prove the login, as a cancelled one gives 0 too; this flag
    // shows that the main window really came up.
    EXPECT_TRUE(mainWindowShown);
}

} // namespace
