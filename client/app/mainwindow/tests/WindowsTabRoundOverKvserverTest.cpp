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

#include <QAbstractButton>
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
// control, the same wherever the focus is and at its second opening as at its first.
TEST_F(WindowsTabRoundOverKvserver, EveryRegisteredWindowsLettersAreOneOfAKindActAndStayOverTwoOpenings)
{
    std::map<QString, GuiTest::TMetLetters> firstOpening;
    for (const char* opening : {"first opening", "second opening"}) {
        SCOPED_TRACE(opening);
        ForEachRegisteredWindow([&firstOpening](QWidget& window) {
            GuiTest::TMetLetters& met = firstOpening[window.objectName()];
            const GuiTest::TMetLetters now = GuiTest::ExpectLettersHold(window, *window.window(), window.objectName(), met);
            if (met.empty()) {
                met = now;
            }
        });
    }
}

// The user window opened twice from the users list, as a user adds two users one after the other:
// Alt with the list's Dodaj... letter opens it, and the second opening shows the letters of the first
// on each of its pages.
TEST_F(WindowsTabRoundOverKvserver, TheUserWindowShowsTheLettersOfItsFirstOpeningAtItsSecond)
{
    mainWindow->Action("AUsers")->trigger();
    TListWindow* list = mainWindow->Registry().Shown("UsersListWnd");
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(GuiTest::ActivateWindow(*mainWindow));
    QAbstractButton* add = nullptr;
    for (QAbstractButton* button : list->findChildren<QAbstractButton*>()) {
        if (button->isVisible() && GuiTest::WithoutMnemonic(button->text()) == QStringLiteral("Dodaj...")) {
            add = button;
        }
    }
    ASSERT_NE(add, nullptr);
    const QChar letter = GuiTest::MnemonicOf(add->text());
    ASSERT_FALSE(letter.isNull()) << add->text().toStdString();
    GuiTest::TMetLetters firstOpening;
    int walked = 0;
    for (const char* opening : {"first opening", "second opening"}) {
        SCOPED_TRACE(opening);
        GuiTest::AnswerModals({[&firstOpening, &walked](QWidget& modal) {
            ASSERT_TRUE(GuiTest::ActivateWindow(modal));
            ASSERT_EQ(modal.objectName(), QStringLiteral("UserWnd"));
            const GuiTest::TMetLetters met = GuiTest::ExpectLettersHold(modal, modal.objectName(), firstOpening);
            if (firstOpening.empty()) {
                firstOpening = met;
            }
            ++walked;
            modal.close();
        }});
        ASSERT_TRUE(GuiTest::ActivateWindow(*mainWindow));
        QWidget* focus = QApplication::focusWidget();
        QTest::keyClick(focus != nullptr ? focus : list, static_cast<Qt::Key>(Qt::Key_A + (letter.unicode() - 'a')),
                        Qt::AltModifier);
        EXPECT_TRUE(QTest::qWaitFor([] { return GuiTest::AllModalsAnswered(); }));
    }
    EXPECT_EQ(walked, 2);
}

// The invoices list's Widok... by its letter: its dialog had no letter on any control. Each of its
// check boxes and buttons has one, and the walk sees each act.
TEST_F(WindowsTabRoundOverKvserver, TheInvoicesListsViewDialogGivesEveryControlALetter)
{
    mainWindow->Action("AInvoiceList")->trigger();
    TListWindow* list = mainWindow->Registry().Shown("InvoicesListWnd");
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(GuiTest::ActivateWindow(*mainWindow));
    auto* view = list->findChild<QAbstractButton*>(QStringLiteral("BView"));
    ASSERT_NE(view, nullptr);
    const QChar letter = GuiTest::MnemonicOf(view->text());
    ASSERT_FALSE(letter.isNull()) << view->text().toStdString();
    int controls = 0;
    GuiTest::AnswerModals({[&controls](QWidget& modal) {
        ASSERT_TRUE(GuiTest::ActivateWindow(modal));
        ASSERT_EQ(modal.objectName(), QStringLiteral("InvoicesListPaymentsWnd"));
        for (const QAbstractButton* button : modal.findChildren<QAbstractButton*>()) {
            if (button->isVisible()) {
                ++controls;
                EXPECT_FALSE(GuiTest::MnemonicOf(button->text()).isNull()) << button->text().toStdString();
            }
        }
        GuiTest::ExpectLettersHold(modal, modal.objectName());
        modal.close();
    }});
    QWidget* focus = QApplication::focusWidget();
    QTest::keyClick(focus != nullptr ? focus : list, static_cast<Qt::Key>(Qt::Key_A + (letter.unicode() - 'a')),
                    Qt::AltModifier);
    EXPECT_TRUE(QTest::qWaitFor([] { return GuiTest::AllModalsAnswered(); }));
    EXPECT_GT(controls, 3);
}

// The settings as the administrator's first login leads through them and as each scope's command
// opens them: over all their pages the same.
TEST_F(WindowsTabRoundOverKvserver, TheSettingsLettersAreOneOfAKindAndActOnEveryPage)
{
    // A window before the settings (a tip) is walked too, then the settings are waited for. A control
    // keeps its letter from the first opening of a scope's settings on (the first set-up's are the
    // global ones).
    std::map<QString, GuiTest::TMetLetters> firstOpening;
    const std::function<std::function<void(QWidget&)>(const char*)> walk = [&walk, &firstOpening](const char* name) {
        return [name, &walk, &firstOpening](QWidget& dialog) {
            ASSERT_TRUE(GuiTest::ActivateWindow(dialog));
            const QString scope =
                QString::fromLatin1(name) == QLatin1String("first set-up") ? QStringLiteral("AGlobalSettings") : QString::fromLatin1(name);
            GuiTest::TMetLetters& met = firstOpening[scope + QLatin1Char('/') + dialog.objectName()];
            const GuiTest::TMetLetters now = GuiTest::ExpectLettersHold(
                dialog, QString::fromLatin1(name) + QLatin1Char('/') + dialog.objectName(), met);
            met.insert(now.begin(), now.end());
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
    for (const char* command :
         {"AGlobalSettings", "AUserSettings", "AComputerSettings", "AGlobalSettings", "AUserSettings", "AComputerSettings"}) {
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
