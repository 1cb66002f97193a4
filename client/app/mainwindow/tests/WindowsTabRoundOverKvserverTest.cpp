// Tab pressed in every window the program registers, each opened as its command opens it over a
// real kvserver (the lists as MDI children of the advanced view, the kept windows and dialogs
// shown): from the window's first control Tab goes round every shown control that takes the focus
// and comes back, never looping between a few of them nor staying on one; no label, button or
// list header shows its text cut; and each window is titled by what it holds, not left untitled
// nor named as the main window.
#include "client/app/mainwindow/tests/WindowsOverKvserver.h"
#include "client/objectwindows/lists/WindowRegistry.h"
#include "client/framework/windows/ListWindow.h"
#include "testsupport/client/LetterWalk.h"
#include "testsupport/client/ShownMnemonics.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QTimer>
#include <QPushButton>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>

// Named apart: the test sources of a folder may be compiled as one unit.
namespace WindowsTabRound {
namespace {

using namespace Velmocommons;
using namespace WindowsOverKvserver;

class WindowsTabRoundOverKvserver : public TWindowsOverKvserver
{
protected:
    // Opens every window the program registers as its command opens it and runs check on it while
    // it is active.
    void ForEachRegisteredWindow(const std::function<void(QWidget&)>& check)
    {
        TWindowRegistry& registry = mainWindow->Registry();
        // Registered for their openings, no windows themselves: the JPK runs open their own windows.
        const std::set<std::string> noWindow{"JpkRunsWnd"};
        for (const std::string& name : registry.Names()) {
            SCOPED_TRACE(name);
            if (noWindow.contains(name)) {
                continue;
            }
            switch (registry.Lifetime(name)) {
            case TWindowLifetime::Child: {
                registry.Open(name);
                TListWindow* list = registry.Shown(name);
                ASSERT_NE(list, nullptr);
                ASSERT_TRUE(GuiTest::ActivateWindow(*mainWindow));
                check(*list);
                mainWindow->Windows().DestroyAllWindows();
                break;
            }
            case TWindowLifetime::Kept: {
                QWidget& window = registry.KeptWindow(name);
                // A pick list is kept as a part of its owner, which shows it in a dialog of its own,
                // no smaller than the list needs.
                window.setWindowFlag(Qt::Window, true);
                window.resize(window.size().expandedTo(window.minimumSizeHint()));
                window.show();
                EXPECT_TRUE(GuiTest::ActivateWindow(window));
                if (QApplication::activeWindow() == &window) {
                    check(window);
                }
                window.hide();
                break;
            }
            case TWindowLifetime::Modal:
                GuiTest::AnswerModals({[&check](QWidget& modal) {
                    ASSERT_TRUE(GuiTest::ActivateWindow(modal));
                    check(modal);
                    modal.close();
                }});
                registry.Open(name);
                EXPECT_TRUE(GuiTest::AllModalsAnswered());
                break;
            }
        }
    }
};

TEST_F(WindowsTabRoundOverKvserver, TabGoesRoundEveryRegisteredWindow)
{
    ForEachRegisteredWindow([](QWidget& window) { ExpectTabGoesRound(window); });
}

TEST_F(WindowsTabRoundOverKvserver, EveryRegisteredWindowHasItsOwnTitle)
{
    const QString mainTitle = mainWindow->windowTitle();
    ForEachRegisteredWindow([&mainTitle](QWidget& window) {
        const QString title = window.windowTitle().trimmed();
        EXPECT_FALSE(title.isEmpty()) << GuiTest::WidgetPath(&window).toStdString();
        EXPECT_NE(title, mainTitle) << GuiTest::WidgetPath(&window).toStdString();
    });
}

TEST_F(WindowsTabRoundOverKvserver, EveryRegisteredWindowShowsItsTextsWhole)
{
    // The lists open inside the main window: give it the smallest screen the program is made for.
    mainWindow->showNormal();
    mainWindow->resize(1024, 768);
    ForEachRegisteredWindow([](QWidget& window) {
        ExpectTextsWhole(window);
        EXPECT_TRUE(GuiTest::SaveScreenshots(window, QStringLiteral("Registered_") + window.objectName()));
    });
}

TEST_F(WindowsTabRoundOverKvserver, EveryRegisteredWindowGivesEachLetterOnceAndTheCommonCommandsTheirOwn)
{
    ForEachRegisteredWindow([this](QWidget& window) {
        // A list shown inside the main window has the main window as its window, whose menus hold
        // letters of their own.
        QWidget& scope = *window.window();
        GuiTest::ExpectNoSharedMnemonic(scope);
        QString menus;
        if (&scope == mainWindow) {
            for (const QAction* menu : mainWindow->menuBar()->actions()) {
                menus += GuiTest::MnemonicOf(menu->text());
            }
        }
        GuiTest::ExpectButtonLetters(window, scope, menus);
    });
}

// Walked page by page and round its focus, each window shows every letter once, each acting on its
// control, the same wherever the focus is.
TEST_F(WindowsTabRoundOverKvserver, EveryRegisteredWindowsLettersAreOneOfAKindAndAct)
{
    ForEachRegisteredWindow(
        [](QWidget& window) { GuiTest::ExpectLettersHold(window, *window.window(), window.objectName()); });
}

// The settings as the administrator's first login leads through them and as each scope's command
// opens them: over all their pages the same.
TEST_F(WindowsTabRoundOverKvserver, TheSettingsLettersAreOneOfAKindAndActOnEveryPage)
{
    // A window before the settings (a tip) is walked too, then the settings are waited for.
    const std::function<std::function<void(QWidget&)>(const char*)> walk = [&walk](const char* name) {
        return [name, &walk](QWidget& dialog) {
            ASSERT_TRUE(GuiTest::ActivateWindow(dialog));
            GuiTest::ExpectLettersHold(dialog, QString::fromLatin1(name) + QLatin1Char('/') + dialog.objectName());
            if (dialog.objectName() != QLatin1String("AppSettingsWnd")) {
                GuiTest::AnswerModals({walk(name)});
            }
            if (auto* modal = qobject_cast<QDialog*>(&dialog)) {
                modal->reject();
            } else {
                dialog.close();
            }
        };
    };
    GuiTest::AnswerModals({walk("first set-up")});
    mainWindow->LeadThroughFirstSetUp();
    EXPECT_TRUE(GuiTest::AllModalsAnswered());
    for (const char* command : {"AGlobalSettings", "AUserSettings", "AComputerSettings"}) {
        GuiTest::AnswerModals({walk(command)});
        mainWindow->Action(command)->trigger();
        EXPECT_TRUE(GuiTest::AllModalsAnswered());
    }
}

// A list's Menu... holds what its rows offer beyond the buttons: it keeps a letter, and Alt with it
// opens the menu.
TEST_F(WindowsTabRoundOverKvserver, EveryListsMenuButtonHasALetterThatOpensItsMenu)
{
    int lists = 0;
    ForEachRegisteredWindow([&lists](QWidget& window) {
        auto* menu = window.findChild<QPushButton*>(QStringLiteral("BMenu"));
        if (menu == nullptr || !menu->isVisibleTo(window.window()) || menu->menu() == nullptr) {
            return;
        }
        ++lists;
        const QChar letter = GuiTest::MnemonicOf(menu->text());
        ASSERT_FALSE(letter.isNull()) << GuiTest::WidgetPath(menu).toStdString() << "=" << menu->text().toStdString();
        QMenu* popup = menu->menu();
        bool shown = false;
        // The menu runs a loop of its own: it is closed from within it.
        const QMetaObject::Connection closing = QObject::connect(popup, &QMenu::aboutToShow, popup, [popup, &shown] {
            shown = true;
            QTimer::singleShot(0, popup, [popup] { popup->close(); });
        });
        QTest::keyClick(QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : &window,
                        letter.toLatin1(), Qt::AltModifier);
        EXPECT_TRUE(QTest::qWaitFor([&shown] { return shown; })) << menu->text().toStdString();
        QObject::disconnect(closing);
    });
    EXPECT_GT(lists, 0);
}

} // namespace
} // namespace WindowsTabRound
