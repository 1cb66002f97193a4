// The main window: built from its command table, in both views with a recording connection, the
// view switch, logout and exit, and the whole road from a real kvserver through the scripted login,
// with the window's screenshots.
#include "client/app/mainwindow/MainCommands.h"
#include "client/app/mainwindow/MainWindow.h"
#include "client/commons/email/RememberedSecrets.h"
#include "client/objectwindows/lists/WindowRegistry.h"
#include "client/commons/connection/ClientConnection.h"
#include "client/framework/forms/WindowTexts.h"
#include "shared/foundation/translation/GuiTransl.h"
#include "client/numbering/NumberingHints.h"
#include "client/framework/windows/HTMLTipWnd.h"
#include "client/framework/windows/ListWindow.h"
#include "client/framework/windows/WindowManager.h"
#include "shared/foundation/application/MyApplication.h"
#include "testsupport/client/GuiTestSupport.h"
#include "testsupport/client/KvServerProcess.h"
#include "testsupport/client/RecordingServerConnection.h"
#include "testsupport/connection/ScriptedLoginPrompt.h"
#include "testsupport/files/TestFiles.h"

#include <QAction>
#include <QCloseEvent>
#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTextBrowser>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWindow>

#include <gtest/gtest.h>

#include <set>

namespace {

using Clientcommons::TCommand;
using Clientcommons::TCommandKind;
using Clientcommons::TSessionUser;
using namespace Velmocommons;

// The smallest list window that the manager can hold: its queries do nothing, so opening one sends
// no request, and a test can switch it to busy.
class TTestListWindow : public TListWindow
{
public:
    TTestListWindow()
        : TListWindow("TestListWnd")
    {
        setWindowTitle(QStringLiteral("Zapisane faktury"));
        (new QVBoxLayout(this))->addWidget(new QTableWidget(3, 2));
    }
    void PrepareQuery() override {}
    void RunQuery() override {}
    // While this is true, a change of view that would close the window has to be refused.
    bool Busy() const override { return busy; }

    bool busy = false;
};

// A missing label gives a text of its own, because an empty status is a valid answer: it means
// that nobody is logged in.
QString StatusLine(const QWidget& window)
{
    const auto* label = window.findChild<QLabel*>(QStringLiteral("LStatus"));
    return label != nullptr ? label->text() : QStringLiteral("<no status>");
}

// Finds a tool bar by its object name at any depth. The name must be that of an existing bar, as
// the callers use the result without checking it.
QWidget* Bar(const QWidget& window, const char* name)
{
    return window.findChild<QToolBar*>(QString::fromLatin1(name));
}

// A main window over a recording connection with its own settings and window manager, after the
// login of an administrator.
class MainWindowFixture : public testing::Test
{
protected:
    // The window is a member and already built at this point; the user and the host are set before
    // LogIn makes it show them.
    void SetUp() override
    {
        GuiTest::UseClientLanguages(0);
        connection.user = TSessionUser{.Id = 1, .Login = "admin", .Name = "Administrator", .Privileges = 1};
        connection.host = "kv.example.pl";
        // Takes the place of saving to the server. Each call notes the view the settings hold at
        // that moment, so savedViews tells both how often and with what value they were saved; a
        // non-empty saveError makes the call fail with that text.
        window.SaveCustomSettings = [this](std::string& error) {
            savedViews.push_back(settings.View);
            error = saveError;
            return saveError.empty();
        };
    }

    // The view is stored first, because DbClientLoggedIn applies it. No login takes place: the
    // connection already has its user from SetUp.
    void LogIn(unsigned view)
    {
        settings.View = view;
        window.DbClientLoggedIn();
        window.show();
        QCoreApplication::processEvents(); // the platform's answer to maximizing
    }

    // Opens a test list window through the manager (only in the advanced view, where it stays).
    TListWindow* OpenListWindow()
    {
        // Each window gets a variable of its own, which ShowWindow takes by reference and which is
        // cleared when the window closes. A deque keeps its elements in place on push_back; a
        // vector could move them and leave the earlier references dangling.
        windowVariables.push_back(nullptr);
        xdi.ShowWindow(windowVariables.back(), [] { return new TTestListWindow; }, 0);
        return windowVariables.back();
    }

    QMdiArea& Area() { return *window.findChild<QMdiArea*>(QStringLiteral("MdiArea")); }

    // The connection, the settings and the window manager are declared before the window, which
    // works on these very objects: they are built before it and destroyed after it.
    ClientTest::TRecordingServerConnection connection;
    Companysettings::TMySettings settings;
    TXDI xdi;
    TMainWindow window{connection, settings, xdi};
    std::vector<unsigned> savedViews;
    std::string saveError;
    std::deque<TListWindow*> windowVariables;
};

// A command's text in the active language's shell.
QString ShellText(const TCommand& command)
{
    // Reads the same section and name as the window, so the tests compare with the shell instead
    // of repeating the texts.
    return QString::fromStdString(GTL_LngStr(MainWindowSection, command.Name));
}

TEST_F(MainWindowFixture, BuildsEveryCommandOfItsTableWithCaptionShortcutAndPicture)
{
    LogIn(1);
    EXPECT_EQ(window.ShellSection(), "KV220ORV26");
    EXPECT_EQ(window.objectName(), QStringLiteral("KV220ORV26"));
    for (const TCommand& command : MainCommands()) {
        SCOPED_TRACE(std::string(command.Name));
        if (command.Kind == TCommandKind::Action) {
            QAction* action = window.Action(command.Name);
            // The ASSERTs stop at a command that was not built, before it is dereferenced.
            ASSERT_NE(action, nullptr);
            // A menu's entries get letters of their own.
            EXPECT_EQ(GuiTest::WithoutMnemonic(action->text()), GuiTest::WithoutMnemonic(ShellText(command)));
            // Compared as two truths: an action has an icon exactly when its row names a picture,
            // so an extra icon fails as well.
            EXPECT_EQ(action->icon().isNull(), command.Picture.empty());
        } else if (command.Kind == TCommandKind::Menu) {
            ASSERT_NE(window.Menu(command.Name), nullptr);
            EXPECT_EQ(GuiTest::WithoutMnemonic(window.Menu(command.Name)->title()),
                      GuiTest::WithoutMnemonic(ShellText(command)));
        } else if (command.Kind == TCommandKind::ToolButton) {
            ASSERT_NE(window.ToolButton(command.Name), nullptr);
            EXPECT_FALSE(window.ToolButton(command.Name)->icon().isNull());
        }
    }
    EXPECT_EQ(window.Action("AInvoiceList")->shortcut(), QKeySequence(QStringLiteral("Ctrl+L")));
    // The table gives Ctrl+F to no action. It lands here because the settings keep their initial
    // invoice kind.
    EXPECT_EQ(window.Action("ANewVAT")->shortcut(), QKeySequence(QStringLiteral("Ctrl+F")));
    EXPECT_EQ(window.Action("AHelp")->shortcut(), QKeySequence(Qt::Key_F1));
    EXPECT_EQ(window.menuBar()->actions().size(), 12); // ten menus, the logout and the exit
    EXPECT_EQ(window.menuBar()->actions().at(0)->text(), QString::fromUtf8("&Zamówienia"));
    // Both menus hold the same QAction objects, not copies, so a change of state or shortcut shows
    // in both at once.
    EXPECT_EQ(window.Menu("popInvoices")->actions(), window.Menu("MMNewInvoice")->actions());
    // With MenuButtonPopup a click runs the default action and only the arrow opens the menu.
    // TBSettings below has InstantPopup: the whole button just opens its menu.
    EXPECT_EQ(window.ToolButton("TBNewOrder")->popupMode(), QToolButton::MenuButtonPopup);
    EXPECT_EQ(window.ToolButton("TBNewOrder")->defaultAction(), window.Action("ANewOrderLike"));
    EXPECT_EQ(window.ToolButton("TBSettings")->popupMode(), QToolButton::InstantPopup);
    EXPECT_EQ(window.ToolButton("TBCalcs2")->menu(), window.Menu("popCalcs"));
    // The hint stands in the shell with a leading '@', which the table's text test demands; the
    // tool tip must appear without it.
    EXPECT_EQ(window.ToolButton("TBSettings")->toolTip(), QStringLiteral("Ustawienia"));
    EXPECT_EQ(window.ToolButton("TBCalcs2")->toolTip(), QStringLiteral("Kalkulatory"));
    EXPECT_EQ(GuiTest::WithoutMnemonic(window.Action("ANewAccountingNote")->text()),
              QString::fromUtf8("Nowa nota księgowa..."));
}

TEST_F(MainWindowFixture, EveryCommandThatNamesAWindowIsWiredAndEnabledForTheAdministrator)
{
    // This part reads only the table: a row that names a window but is not marked as wired would
    // leave its command without effect.
    for (const TCommand& command : MainCommands()) {
        if (command.Kind != TCommandKind::Action || command.Window.empty()) {
            continue;
        }
        SCOPED_TRACE(std::string(command.Name));
        EXPECT_TRUE(command.Wired);
    }
    // The login is needed for the second part, since the enabled states follow the user's rights.
    LogIn(0);
    for (const char* name : {"ANewGDN", "ANewGDNCrt", "ANewGRN", "ANewGRNCrt", "AInventoryDocumentsList",
                             "AStockTaking", "ASuppliesList", "APriceLists", "ASettings"}) {
        SCOPED_TRACE(name);
        ASSERT_NE(window.Action(name), nullptr);
        EXPECT_TRUE(window.Action(name)->isEnabled());
    }
}

TEST_F(MainWindowFixture, EveryWiredCommandOpensARegisteredWindowOrHasABodyOfItsOwn)
{
    // The main window's own commands: the views, the logout, the exit, the help file and a new
    // fiscal receipt, which the invoice windows make.
    const std::set<std::string_view> own{"ASimpleView", "AAdvancedView", "ALogout", "AExit", "AHelp",
                                         "ANewFiscalReceipt"};
    std::set<std::string_view> opened;
    for (const TCommand& command : MainCommands()) {
        // Calculators and invoice kinds are recognised by their own non-zero fields, so they are
        // not expected to name a registered window.
        if (command.Kind != TCommandKind::Action || !command.Wired || command.Calculator != 0 ||
            command.InvoiceKind != 0) {
            continue;
        }
        SCOPED_TRACE(std::string(command.Name));
        // A wired command without a window must be in the list above; otherwise it would be
        // enabled and do nothing that this test knows of.
        if (command.Window.empty()) {
            EXPECT_TRUE(own.contains(command.Name)) << "a wired command that opens no registered window";
        } else {
            EXPECT_TRUE(window.Registry().Has(command.Window)) << command.Window;
            opened.insert(command.Window);
        }
    }
    // The check in the other direction: the loop proves that each named window is registered, this
    // one that each of these lists is reached by a command.
    for (const char* list : {"ProductsListWnd", "CustomersListWnd", "InvoicesListWnd", "UsersListWnd",
                             "CurrentSessionsListWnd", "CurrenciesListWnd", "CustomerAssistantsListWnd", "HistoryWnd"}) {
        EXPECT_TRUE(opened.contains(list)) << list << " has no command";
    }
}

TEST_F(MainWindowFixture, RefreshStateShowsTheSessionAndTheRightsWithoutARequest)
{
    // A user of the invoicing department without privileges, the same combination as "sales only"
    // in the tests of the rules; here it is followed up to the widgets.
    connection.user = TSessionUser{.Id = 5, .Login = "kasia", .Name = "Katarzyna Żak", .Privileges = 0, .Actions = 2,
                                   .Departments = static_cast<int>(Clientcommons::TDepartment::Invoicing)};
    // Has to be set before LogIn, which refreshes the shortcuts: kind 9 moves Ctrl+F from ANewVAT
    // to ANewMargin, as the last two checks of this part show.
    settings.InvoiceType = 9;
    LogIn(0);
    EXPECT_EQ(StatusLine(window), QString::fromUtf8("Zalogowany jako Katarzyna Żak@kv.example.pl"));
    EXPECT_EQ(window.windowTitle().toStdString(), MyApp().GetShortName());
    EXPECT_TRUE(window.Menu("MMInvoices")->menuAction()->isVisible());
    EXPECT_FALSE(window.Menu("MMOrders")->menuAction()->isVisible());
    EXPECT_FALSE(window.Menu("MMAccountance")->menuAction()->isVisible());
    // Shown to a department user but hidden from the administrator, whose window is checked in the
    // kvserver test at the end.
    EXPECT_TRUE(window.ToolBarItem("TBAccountingNotes2")->isVisible());
    EXPECT_FALSE(window.Action("AUsers")->isEnabled());
    // AVat needs no right, so it stays enabled next to the disabled AUsers.
    EXPECT_TRUE(window.Action("AVat")->isEnabled());
    EXPECT_EQ(window.Action("ANewMargin")->shortcut(), QKeySequence(QStringLiteral("Ctrl+F")));
    EXPECT_TRUE(window.Action("ANewVAT")->shortcut().isEmpty());

    // The window is not told of the change: RefreshState has to ask the connection for its user
    // again instead of keeping the one from the login.
    connection.user.reset();
    window.RefreshState();
    EXPECT_EQ(StatusLine(window), QString());
    EXPECT_FALSE(window.Menu("MMInvoices")->menuAction()->isVisible());
    // Covers the login and both refreshes: the rights come from the session that the connection
    // holds, so a refresh costs no traffic.
    EXPECT_TRUE(connection.requests.empty());
}

// Name serves twice: it ends the test's name and becomes part of the picture's file name, as in
// MainWindow_Simple.
struct TViewCase
{
    unsigned View;
    const char* Name;
};

// The fixture derives from the plain testing::Test, so the parameter comes in through
// WithParamInterface.
class MainWindowViews : public MainWindowFixture, public testing::WithParamInterface<TViewCase>
{
};

TEST_P(MainWindowViews, TakeTheStoredViewAfterTheLoginAndArePictured)
{
    const bool advanced = GetParam().View == 1;
    LogIn(GetParam().View);
    EXPECT_EQ(xdi.Mode(), advanced ? 1 : 0);
    EXPECT_EQ(Area().isVisible(), advanced);
    EXPECT_EQ(Bar(window, "SimpleToolBar")->isVisible(), !advanced);
    EXPECT_EQ(Bar(window, "AdvancedToolBar")->isVisible(), advanced);
    // Checked before the window is resized for its picture further down, which ends the maximized
    // state.
    EXPECT_EQ(window.isMaximized(), advanced);
    EXPECT_EQ(window.minimumSize() == window.maximumSize(), !advanced); // the simple view is fixed
    EXPECT_EQ(window.Action("ASimpleView")->isChecked(), !advanced);
    EXPECT_EQ(window.Action("AAdvancedView")->isChecked(), advanced);
    EXPECT_TRUE(window.Action("AAdvancedView")->isEnabled());
    // The whole tool bar and the menu bar fit the window (the advanced one may grow no narrower).
    const int width = advanced ? window.minimumWidth() : window.width();
    EXPECT_GE(width, Bar(window, advanced ? "AdvancedToolBar" : "SimpleToolBar")->sizeHint().width());
    EXPECT_GE(width, window.menuBar()->sizeHint().width());
    if (advanced) {
        // An open list window adds an entry to the view menu, and its place in the picture shows
        // the child area in use.
        OpenListWindow();
        EXPECT_EQ(window.Menu("MMView")->actions().size(), 4); // two views, a separator, the window
        // Pictured as maximized on a desktop of 1024 × 640: the offscreen screen is narrower.
        window.setWindowState(Qt::WindowNoState);
        window.resize(1024, 640);
        QCoreApplication::processEvents();
    }

    const QString name = QStringLiteral("MainWindow_%1").arg(QString::fromLatin1(GetParam().Name));
    ASSERT_TRUE(GuiTest::SaveScreenshots(window, name));
    // arg() puts the name in place of %1 only after the folder has been joined, giving for
    // instance .../golden/MainWindow_Simple.png.
    GuiTest::ExpectMatchesGoldenImage(window, QString::fromStdString(TestSupport::SourceFolder() + "/golden/%1.png").arg(name));
    QMenu& invoices = *window.Menu("MMInvoices");
    // popup() returns at once, unlike exec(), so the open menu can be pictured from here and has
    // to be hidden by hand afterwards.
    invoices.popup(window.mapToGlobal(QPoint(0, 0)));
    ASSERT_TRUE(GuiTest::SaveScreenshots(invoices, name + QStringLiteral("_MenuInvoicing")));
    invoices.hide();
    EXPECT_TRUE(connection.requests.empty());
}

INSTANTIATE_TEST_SUITE_P(BothViews, MainWindowViews,
                         testing::Values(TViewCase{0, "Simple"}, TViewCase{1, "Advanced"}),
                         [](const testing::TestParamInfo<TViewCase>& param) { return param.param.Name; });

TEST_F(MainWindowFixture, AViewSwitchAnsweredNoChangesAndSavesNothing)
{
    LogIn(0);
    QString question;
    // The answer is queued before the trigger, because the question is modal and trigger() does
    // not return until it is closed. PressAndKeep also copies the question's text for the check
    // below.
    GuiTest::AnswerModals({GuiTest::PressAndKeep(QMessageBox::No, question)});
    window.Action("AAdvancedView")->trigger();
    EXPECT_TRUE(GuiTest::AllModalsAnswered());
    EXPECT_TRUE(question.startsWith(QStringLiteral("Rozszerzony interfejs")));
    EXPECT_EQ(xdi.Mode(), 0);
    EXPECT_EQ(settings.View, 0u);
    EXPECT_TRUE(savedViews.empty());
    // Triggering a checkable action already changes its check mark, so after a No the window has
    // to put both marks back.
    EXPECT_TRUE(window.Action("ASimpleView")->isChecked());
    EXPECT_FALSE(window.Action("AAdvancedView")->isChecked());

    window.Action("ASimpleView")->trigger(); // the view already shown: no question
    EXPECT_TRUE(savedViews.empty());
    EXPECT_TRUE(window.Action("ASimpleView")->isChecked());
}

TEST_F(MainWindowFixture, AViewSwitchAnsweredYesStoresTheViewAndClosesTheListWindows)
{
    LogIn(1);
    // A QPointer becomes null when its object is destroyed. No events are processed between the
    // trigger and the checks, so the windows must be gone by the time trigger() returns.
    QPointer<TListWindow> first = OpenListWindow();
    QPointer<TListWindow> second = OpenListWindow();
    ASSERT_EQ(Area().subWindowList().size(), 2);

    GuiTest::AnswerModals({GuiTest::Press(QMessageBox::Yes)});
    window.Action("ASimpleView")->trigger();
    EXPECT_TRUE(GuiTest::AllModalsAnswered());
    EXPECT_EQ(xdi.Mode(), 0);
    // One save with the new value: the view is written to the settings before they are saved,
    // otherwise 1 would be recorded here.
    EXPECT_EQ(savedViews, std::vector<unsigned>{0});
    EXPECT_TRUE(first.isNull());
    EXPECT_TRUE(second.isNull());
    EXPECT_TRUE(xdi.Windows().empty());
    EXPECT_FALSE(Area().isVisible());
    EXPECT_TRUE(window.Action("ASimpleView")->isChecked());

    GuiTest::AnswerModals({GuiTest::Press(QMessageBox::Yes)});
    window.Action("AAdvancedView")->trigger();
    // The way back adds a second save; the earlier 0 stays in the list.
    EXPECT_EQ(savedViews, (std::vector<unsigned>{0, 1}));
    EXPECT_EQ(settings.View, 1u);
    EXPECT_TRUE(window.isMaximized());
}

TEST_F(MainWindowFixture, AViewSwitchRefusedByABusyListKeepsTheViewAndItsSetting)
{
    LogIn(1);
    // OpenListWindow returns the base type, which does not offer the busy flag.
    auto* busy = dynamic_cast<TTestListWindow*>(OpenListWindow());
    ASSERT_NE(busy, nullptr);
    busy->busy = true;

    // The user agrees, so it is the busy window alone that stops the switch.
    GuiTest::AnswerModals({GuiTest::Press(QMessageBox::Yes)});
    window.Action("ASimpleView")->trigger();
    EXPECT_TRUE(GuiTest::AllModalsAnswered());
    EXPECT_EQ(xdi.Mode(), 1);
    // The setting has to agree with the view still shown; a changed one would bring up the other
    // view at the next login.
    EXPECT_EQ(settings.View, 1u);
    EXPECT_TRUE(savedViews.empty());
    EXPECT_TRUE(window.Action("AAdvancedView")->isChecked());
    EXPECT_FALSE(window.Action("ASimpleView")->isChecked());
    // Cleared again so that nothing that closes the windows after this test is refused.
    busy->busy = false;
}

TEST_F(MainWindowFixture, AViewSwitchThatCannotBeSavedWarnsAndKeepsTheNewView)
{
    LogIn(0);
    saveError = "Serwer nie odpowiada";
    QString warning;
    // The order is that of appearance: the question about the view, then the warning that the
    // settings were not saved.
    GuiTest::AnswerModals({GuiTest::Press(QMessageBox::Yes), GuiTest::PressAndKeep(QMessageBox::Ok, warning)});
    window.Action("AAdvancedView")->trigger();
    EXPECT_TRUE(GuiTest::AllModalsAnswered());
    EXPECT_EQ(warning, QString::fromUtf8("Nie można zapisać osobistych ustawień użytkownika; komunikat błędu: "
                                         "Serwer nie odpowiada. Jeśli wprowadziłeś zmiany w ustawieniach, mogą one "
                                         "zostać utracone z chwilą zamknięcia programu."));
    // The failed save does not undo the switch: the view holds for this session, and the warning
    // says that the change may be lost.
    EXPECT_EQ(xdi.Mode(), 1);
}

TEST_F(MainWindowFixture, LogoutLeavesNoChildWindowAndLogsInAgain)
{
    LogIn(1);
    OpenListWindow();
    OpenListWindow();
    // This child was not opened through the manager, so the manager knows two windows and the area
    // three. The logout must clear the area itself, not only the manager's list.
    Area().addSubWindow(new QLabel(QStringLiteral("Okno spoza menedżera")))->show();
    ASSERT_EQ(Area().subWindowList().size(), 3);
    int logins = 0;
    Clientcommons::RememberedSecrets().RememberCertificate("/home/jan/podpis.p12", "tajne");
    // Ends the session and agrees, as the real confirmation does in the kvserver test below. The
    // user must be gone before LoginAgain runs, which checks that the status is already empty.
    window.ConfirmLogout = [this] {
        connection.user.reset(); // logged out
        return true;
    };
    window.LoginAgain = [&] {
        ++logins;
        EXPECT_EQ(StatusLine(window), QString()) << "the old session is no longer shown";
        // The new user is only put into the connection; showing him after LoginAgain returns is
        // left to the window, as the status check below requires.
        connection.user = TSessionUser{.Id = 2, .Login = "clerk", .Name = "Jan Nowak"};
    };
    window.Action("ALogout")->trigger();
    // Objects given to deleteLater() wait for an event loop, and none is running here; this
    // carries out the pending deletions before the area is counted.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    EXPECT_EQ(logins, 1);
    EXPECT_TRUE(Area().subWindowList().empty());
    EXPECT_TRUE(xdi.Windows().empty());
    EXPECT_EQ(StatusLine(window), QStringLiteral("Zalogowany jako Jan Nowak@kv.example.pl"));
    EXPECT_FALSE(Clientcommons::RememberedSecrets().CertificatePassword("/home/jan/podpis.p12"))
        << "the next user cannot sign with the password the previous one typed";
}

TEST_F(MainWindowFixture, ALogoutThatIsNotConfirmedKeepsEverything)
{
    LogIn(1);
    OpenListWindow();
    // Stored so that a refused logout can be seen to keep it; the confirmed logout above forgets
    // it.
    Clientcommons::RememberedSecrets().RememberCertificate("/home/jan/podpis.p12", "tajne");
    window.ConfirmLogout = [] { return false; };
    // Fails the test if the window asks for a new login although the logout was refused.
    window.LoginAgain = [] { ADD_FAILURE() << "no new login"; };
    window.Action("ALogout")->trigger();
    EXPECT_EQ(xdi.Windows().size(), 1u);
    EXPECT_EQ(Clientcommons::RememberedSecrets().CertificatePassword("/home/jan/podpis.p12"), "tajne");
    // The remembered secrets outlive the window and this logout did not clear them, so they are
    // removed before the next test.
    Clientcommons::RememberedSecrets().ForgetAll();
    EXPECT_FALSE(StatusLine(window).isEmpty());
}

TEST_F(MainWindowFixture, ClosingAsksEveryChildFirstAndThenTheExit)
{
    LogIn(1);
    OpenListWindow();
    OpenListWindow();
    int exits = 0;
    bool mayExit = false;
    window.ConfirmExit = [&] {
        ++exits;
        // Fixes the order: the child windows may refuse to close, so they are asked before the
        // user is asked about the exit.
        EXPECT_TRUE(xdi.Windows().empty()) << "the children were closed first";
        return mayExit;
    };
    // close() returns false when the window refuses the close event. The children are closed by
    // then, so a refused exit leaves the main window open but empty.
    EXPECT_FALSE(window.close());
    EXPECT_TRUE(window.isVisible());
    mayExit = true;
    EXPECT_TRUE(window.close());
    // The question comes at each attempt; the first refusal is not remembered.
    EXPECT_EQ(exits, 2);
}

TEST_F(MainWindowFixture, CtrlQEndsTheProgramOnlyWhenTheExitIsConfirmed)
{
    LogIn(1);
    OpenListWindow();
    // Qt delivers a shortcut only to the active window, so the key presses below would do nothing
    // without this.
    ASSERT_TRUE(GuiTest::ActivateWindow(window));
    EXPECT_EQ(GuiTest::WithoutMnemonic(window.Action("AExit")->text()), QStringLiteral("Zakończ"));
    bool mayExit = false;
    // Captured by reference, so the one callback refuses the first Ctrl+Q and agrees to the
    // second.
    window.ConfirmExit = [&] { return mayExit; };
    QTest::keyClick(&window, Qt::Key_Q, Qt::ControlModifier);
    EXPECT_TRUE(window.isVisible()) << "the exit was not confirmed";
    mayExit = true;
    QTest::keyClick(&window, Qt::Key_Q, Qt::ControlModifier);
    EXPECT_FALSE(window.isVisible());
    EXPECT_TRUE(xdi.Windows().empty()) << "the children were closed first";
}

TEST_F(MainWindowFixture, TheKeyboardReachesTheCommandsByTheirShortcuts)
{
    LogIn(0);
    window.activateWindow();
    QString help;
    // Runs while keyClick is still inside the help's modal loop, so the title is taken and the
    // window closed from here; otherwise keyClick would not return.
    GuiTest::AnswerModals({[&help](QWidget& modal) {
        help = modal.windowTitle();
        QTest::keyClick(&modal, Qt::Key_Escape);
    }});
    QTest::keyClick(&window, Qt::Key_F1);
    EXPECT_TRUE(GuiTest::AllModalsAnswered());
    EXPECT_EQ(help, QStringLiteral("Pomoc")) << "F1 opens the help";

    // The help closed, the main window takes the keys again; the list's body is not this test's.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QAction& invoices = *window.Action("AInvoiceList");
    // Cuts each receiver from the action's triggered signal, so the key press runs only the
    // counter connected below and opens no list.
    QObject::disconnect(&invoices, &QAction::triggered, nullptr, nullptr);
    int triggered = 0;
    QObject::connect(&invoices, &QAction::triggered, [&] { ++triggered; });
    QTest::keyClick(&window, Qt::Key_L, Qt::ControlModifier);
    EXPECT_EQ(triggered, 1) << "Ctrl+L opens the invoices list";
}

TEST_F(MainWindowFixture, TheNumberingHintsShowOverTheirCallerWhileTheirFlagsSayAndStoreTheAnswer)
{
    using Clientnumbering::OfferNumberingHint;
    using Clientnumbering::TNumberingHint;
    LogIn(0);
    settings.SeqNoMode = 0;
    settings.AutonumberingHint = true;
    settings.SerialNoTemplatesHint = true;
    // A window apart from the main one, to prove that the tip belongs to the window that asked for
    // it.
    QWidget caller;
    caller.show();
    QStringList pages;
    // Closed as it is, the tip comes again; closed ticked, it does not.
    const auto answer = [&](bool dontShow) {
        // The handler is called after answer() has returned, so dontShow is captured by value; the
        // pages and the caller live in the test and can be held by reference.
        return [&, dontShow](QWidget& modal) {
            // The cast to a reference throws if any other modal window comes up, so a wrong window
            // cannot pass unnoticed.
            auto& tip = dynamic_cast<THTMLTipWnd&>(modal);
            pages << tip.GetURL().fileName();
            EXPECT_EQ(tip.windowHandle()->transientParent(), caller.windowHandle());
            tip.CBDontShow->setChecked(dontShow);
            tip.BClose->click();
        };
    };
    // Two answers for the first two calls: the tip closed without a tick leaves the flag true, so
    // it appears again; the ticked one turns the flag off.
    GuiTest::AnswerModals({answer(false), answer(true)});
    OfferNumberingHint(TNumberingHint::Autonumbering, caller);
    EXPECT_TRUE(settings.AutonumberingHint);
    OfferNumberingHint(TNumberingHint::Autonumbering, caller);
    ASSERT_TRUE(GuiTest::AllModalsAnswered());
    EXPECT_FALSE(settings.AutonumberingHint);
    // Here only the number of saves matters, not the views: two tips closed, two saves, although
    // the first one changed nothing.
    EXPECT_EQ(savedViews.size(), 2u) << "each answer stored";
    // The flag is off now. The next call has it on again but SeqNoMode at 2. Neither may show a
    // tip, and the count of saves stays at 2.
    OfferNumberingHint(TNumberingHint::Autonumbering, caller);
    settings.AutonumberingHint = true;
    settings.SeqNoMode = 2;
    OfferNumberingHint(TNumberingHint::Autonumbering, caller);
    EXPECT_EQ(savedViews.size(), 2u) << "nothing shown: declined, then automatic numbering";

    GuiTest::AnswerModals({answer(true)});
    // This hint has its own flag and is shown although SeqNoMode is still 2, so automatic
    // numbering silences only the other one.
    OfferNumberingHint(TNumberingHint::SerialNoTemplates, caller);
    ASSERT_TRUE(GuiTest::AllModalsAnswered());
    OfferNumberingHint(TNumberingHint::SerialNoTemplates, caller);
    EXPECT_FALSE(settings.SerialNoTemplatesHint);
    // The ticked tip added one save, the silent second call none: 2 + 1 = 3.
    EXPECT_EQ(savedViews.size(), 3u);
    EXPECT_EQ(pages, (QStringList{QStringLiteral("numbering2_pl.html"), QStringLiteral("numbering2_pl.html"),
                                  QStringLiteral("numbering_pl.html")}));
}

// Before, Pomoc > Pomoc showed an error box with the path of a help file that is not installed. The
// help holds the installed hint pages, and a hint window is titled by its page.
TEST_F(MainWindowFixture, HelpShowsTheInstalledHintPages)
{
    LogIn(0);
    QString title;
    QString text;
    // Starts as true, so the check below fails if the handler never ran.
    bool dontShowOffered = true;
    GuiTest::AnswerModals({[&](QWidget& modal) {
        auto& tip = dynamic_cast<THTMLTipWnd&>(modal);
        // Everything is read while the help is open, since the window belongs to the code that
        // showed it and is not used after it closes.
        title = tip.windowTitle();
        text = tip.Browser->toPlainText();
        dontShowOffered = tip.CBDontShow->isVisible();
        QTest::keyClick(&tip, Qt::Key_Escape);
    }});
    window.Action("AHelp")->trigger();
    ASSERT_TRUE(GuiTest::AllModalsAnswered());
    EXPECT_EQ(title, QStringLiteral("Pomoc"));
    // One heading from each hint page: finding all three in one text proves that the help joins
    // the pages instead of showing a single one.
    for (const char* heading : {"Ustawienia programu", "Wzorce numeracji", "Numeracja automatyczna"}) {
        EXPECT_TRUE(text.contains(QString::fromUtf8(heading))) << heading << " in " << text.toStdString();
    }
    EXPECT_FALSE(dontShowOffered) << "the help is no hint to turn off";

    // Both values are needed for the tip to appear: the flag on and SeqNoMode at 0, as the
    // numbering test above shows.
    settings.SeqNoMode = 0;
    settings.AutonumberingHint = true;
    GuiTest::AnswerModals({[&](QWidget& modal) {
        title = modal.windowTitle();
        QTest::keyClick(&modal, Qt::Key_Escape);
    }});
    Clientnumbering::OfferNumberingHint(Clientnumbering::TNumberingHint::Autonumbering, window);
    ASSERT_TRUE(GuiTest::AllModalsAnswered());
    EXPECT_EQ(title, QStringLiteral("Numeracja automatyczna")) << "not the main window's name";
}

// Over the kvserver program: the connection names the host it was pointed at.
class THostConnection : public Clientcommons::TClientConnection
{
public:
    // Client() cannot be called on a const object, hence the cast; the settings are only read
    // here.
    std::string ServerHost() const override { return const_cast<THostConnection*>(this)->Client().Settings().Host; }
};

TEST(MainWindowOverKvserver, ShowsTheLoggedInAdministratorsRightsAndLogsInAgainAfterALogout)
{
    // Declared first, so the server process outlives the connection and the window that use it.
    const ClientTest::TKvServerProcess server;
    ASSERT_NE(server.Port(), 0) << server.Output();

    THostConnection connection;
    connection.Client().Settings().Host = "127.0.0.1";
    connection.Client().Settings().Port = server.Port();
    ConnectionTest::TScriptedLoginPrompt prompt;
    // Two entries: one for the login below, one for the login after the logout.
    for (int i = 0; i < 2; ++i) {
        prompt.logins.push_back({ClientTest::TKvServerProcess::AdministratorLogin,
                                 ClientTest::TKvServerProcess::AdministratorPassword});
    }
    connection.Client().SetLoginPrompt(&prompt);
    // Logs in before the window exists; DbClientLoggedIn below then tells the window of a session
    // that is already there.
    connection.Client().Login(false);
    ASSERT_TRUE(connection.User().has_value());

    GuiTest::UseClientLanguages(0);
    Companysettings::TMySettings settings;
    settings.View = 1;
    TXDI xdi;
    TMainWindow window(connection, settings, xdi);
    // Does the real logout before agreeing, so LoginAgain starts without a session and has to use
    // the second scripted login.
    window.ConfirmLogout = [&] {
        connection.Client().Logout();
        return true;
    };
    window.LoginAgain = [&] { connection.Client().Login(false); };
    window.DbClientLoggedIn();
    window.show();
    QCoreApplication::processEvents();

    // The name comes from the server's answer. The line is built while the first session is alive
    // and compared again after the second login, which must lead to the same user.
    const QString status = QStringLiteral("Zalogowany jako %1@127.0.0.1").arg(QString::fromStdString(connection.User()->Name));
    EXPECT_EQ(StatusLine(window), status);
    for (const char* menu : {"MMOrders", "MMInvoices", "MMInventory", "MMAccountance", "MMPayments"}) {
        EXPECT_TRUE(window.Menu(menu)->menuAction()->isVisible()) << menu;
    }
    // Hidden from the administrator, as the table of rights in the rules test expects.
    EXPECT_FALSE(window.ToolBarItem("TBAccountingNotes2")->isVisible());
    EXPECT_TRUE(window.isMaximized());
    window.setWindowState(Qt::WindowNoState); // pictured as on a desktop wider than the offscreen one
    window.resize(1024, 640);
    QCoreApplication::processEvents();
    ASSERT_TRUE(GuiTest::SaveScreenshots(window, QStringLiteral("MainWindowOverKvserver")));

    // A plain variable in place of the fixture's deque; it shows that a closed window sets its
    // caller's pointer back to null.
    TListWindow* list = nullptr;
    xdi.ShowWindow(list, [] { return new TTestListWindow; }, 0);
    window.Action("ALogout")->trigger();
    // One prompt for each login: the logout led to exactly one more.
    EXPECT_EQ(prompt.shown.size(), 2u);
    EXPECT_EQ(list, nullptr);
    EXPECT_TRUE(window.findChild<QMdiArea*>()->subWindowList().empty());
    EXPECT_EQ(StatusLine(window), status);
    // Ends the second session while the server is still running.
    connection.Client().Logout();
}

} // namespace
