// Every menu opens alike, whoever shows it: letters on its entries and its first enabled entry
// current, so that Enter runs it and the same Down presses reach the same entry.
#include "client/framework/forms/BaseForm.h"
#include "testsupport/client/GuiTestSupport.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace Velmocommons;

// Provides an active window with one button, the owner of each menu the tests open.
class MenuOpening : public ::testing::Test
{
protected:
    void SetUp() override
    {
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(button);
        window.show();
        ASSERT_TRUE(GuiTest::ActivateWindow(window));
    }

    QDialog window;
    QPushButton* button = new QPushButton(QStringLiteral("Menu"), &window);
};

// One way of showing a menu: open gets the button and a menu that is already filled.
struct TOpeningCase
{
    const char* name;
    std::function<void(QPushButton&, QMenu&)> open;
};

// Runs the same checks over each way of opening, so a way that skips the common preparation fails
// under its own name.
TEST_F(MenuOpening, EveryWayOfShowingAMenuOpensItOnItsFirstEnabledEntryWithLetters)
{
    const TOpeningCase cases[] = {
        {"shown below its button",
         [](QPushButton& owner, QMenu& menu) { TBaseForm::ShowButtonMenu(&owner, &menu); }},
        {"the button's own menu",
         [](QPushButton& owner, QMenu& menu) {
             // The button does not take ownership of the menu, which is a local of the loop below;
             // the loop therefore unsets it at the end of each round.
             owner.setMenu(&menu);
             owner.setFocus();
             QTest::keyClick(&owner, Qt::Key_Space);
         }},
        {"popped at a point",
         [](QPushButton& owner, QMenu& menu) { TBaseForm::PopupMenuAt(&owner, &menu, QPoint(4, 4)); }},
        {"popped at its control's corner",
         [](QPushButton& owner, QMenu& menu) { TBaseForm::PopupMenuAt(&owner, &menu); }},
    };
    for (const TOpeningCase& opening : cases) {
        SCOPED_TRACE(opening.name);
        QMenu menu(button);
        // A disabled entry and a separator stand in front, so that opening on the first entry and
        // opening on the first enabled one give different results.
        QAction* disabled = menu.addAction(QStringLiteral("Wyłączone"));
        disabled->setEnabled(false);
        menu.addSeparator();
        QAction* first = menu.addAction(QStringLiteral("Wyślij"));
        QAction* second = menu.addAction(QStringLiteral("Offline"));
        int runs = 0;
        bool looked = false;
        QObject::connect(first, &QAction::triggered, [&runs] { ++runs; });
        // Set up before the menu opens, so that the checks run whether the opening call returns at
        // once or only after the menu has closed.
        GuiTest::WhenMenuShows([&](QMenu& shown) {
            looked = true;
            EXPECT_EQ(&shown, &menu);
            EXPECT_EQ(shown.activeAction(), first);
            EXPECT_TRUE(first->text().contains(u'&')) << first->text().toStdString();
            EXPECT_TRUE(second->text().contains(u'&')) << second->text().toStdString();
            // Down must reach the second entry, which holds only if the menu opened on the first
            // enabled one; Up goes back, so Return runs first and runs becomes 1.
            QTest::keyClick(&shown, Qt::Key_Down);
            EXPECT_EQ(shown.activeAction(), second);
            QTest::keyClick(&shown, Qt::Key_Up);
            QTest::keyClick(&shown, Qt::Key_Return);
        });
        opening.open(*button, menu);
        // A menu that has not opened yet is not visible either, so looked is needed to tell
        // "already closed" from "never shown".
        ASSERT_TRUE(QTest::qWaitFor([&looked, &menu] { return looked && !menu.isVisible(); }));
        EXPECT_EQ(runs, 1) << "Enter runs the entry the menu opened on";
        button->setMenu(nullptr);
    }
}

// The first entry is a submenu here: it must be current when the menu opens, yet its own menu
// stays hidden until Right is pressed, and then opens on its first entry.
TEST_F(MenuOpening, AFirstEntryWithItsOwnMenuIsCurrentAndStaysClosedUntilAsked)
{
    QMenu menu(button);
    QMenu* more = menu.addMenu(QStringLiteral("Więcej"));
    QAction* inside = more->addAction(QStringLiteral("Środek"));
    menu.addAction(QStringLiteral("Koniec"));
    TBaseForm::ShowButtonMenu(button, &menu);
    ASSERT_TRUE(QTest::qWaitFor([&menu] { return menu.isVisible(); }));
    EXPECT_EQ(menu.activeAction(), more->menuAction());
    EXPECT_FALSE(more->isVisible());
    QTest::keyClick(&menu, Qt::Key_Right);
    ASSERT_TRUE(QTest::qWaitFor([more] { return more->isVisible(); }));
    EXPECT_EQ(more->activeAction(), inside);
    more->close();
    menu.close();
}

// A point menu opens with its top-left corner at the point asked for, by default its control's
// top-left corner; a button's menu below the button.
TEST_F(MenuOpening, APointMenuOpensAtItsPointAndAButtonMenuBelowTheButton)
{
    // One way of opening and the global position where the menu's top-left corner should be.
    struct TPlaceCase
    {
        const char* name;
        std::function<void(QPushButton&, QMenu&)> open;
        QPoint expected;
    };
    // The expected points are worked out while the table is built; SetUp has shown the window by
    // then, so mapToGlobal already gives its place on the screen.
    const TPlaceCase cases[] = {
        {"at a point",
         [](QPushButton& owner, QMenu& menu) { TBaseForm::PopupMenuAt(&owner, &menu, QPoint(6, 3)); },
         button->mapToGlobal(QPoint(6, 3))},
        {"at the control's corner",
         [](QPushButton& owner, QMenu& menu) { TBaseForm::PopupMenuAt(&owner, &menu); },
         button->mapToGlobal(QPoint(0, 0))},
        {"below the button",
         [](QPushButton& owner, QMenu& menu) { TBaseForm::ShowButtonMenu(&owner, &menu); },
         button->mapToGlobal(button->rect().bottomLeft())},
    };
    for (const TPlaceCase& place : cases) {
        SCOPED_TRACE(place.name);
        QMenu menu(button);
        menu.addAction(QStringLiteral("Wyślij"));
        place.open(*button, menu);
        ASSERT_TRUE(QTest::qWaitFor([&menu] { return menu.isVisible(); }));
        // A menu is a window of its own, so pos() is in screen coordinates and compares directly
        // with the mapped points.
        EXPECT_EQ(menu.pos(), place.expected);
        menu.close();
    }
}

} // namespace
