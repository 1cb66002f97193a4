// A dialog closed by its OK gives the focus back to the control that opened it, in the window that
// opened it, so that the user's next keys go on there: driven by keys over a real kvserver.
#include "client/app/mainwindow/tests/KeySteps.h"
#include "client/app/mainwindow/tests/WindowsOverKvserver.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace FocusAfterDialog {
namespace {

using namespace WindowsOverKvserver;

// Space on the menu button, then Down to the named entry and Enter.
void ChooseFromMenu(QWidget& button, const char* entry)
{
    ASSERT_TRUE(GuiTest::TabTo(button));
    KeySteps::Press(Qt::Key_Space);
    ASSERT_TRUE(
        QTest::qWaitFor([] { return qobject_cast<QMenu*>(QApplication::activePopupWidget()) != nullptr; }));
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    for (int step = 0; step < 10 && (menu->activeAction() == nullptr ||
                                     menu->activeAction()->objectName() != QLatin1String(entry));
         ++step)
        QTest::keyClick(menu, Qt::Key_Down);
    ASSERT_NE(menu->activeAction(), nullptr);
    ASSERT_EQ(menu->activeAction()->objectName(), QLatin1String(entry));
    QTest::keyClick(menu, Qt::Key_Return);
}

class FocusAfterDialogOverKvserver : public TWindowsOverKvserver
{
};

TEST_F(FocusAfterDialogOverKvserver, ThePaymentsWindowClosedByEnterGivesTheFocusBackToItsButton)
{
    bool checked = false;
    GuiTest::AnswerModals({[&checked](QWidget& invoice) {
        // Closed however the checks end, so that the test goes on.
        const struct TCloser
        {
            QWidget& Window;
            ~TCloser() { Window.close(); }
        } closer{invoice};
        ASSERT_TRUE(GuiTest::ActivateWindow(invoice));
        auto& settlements = GuiTest::Child<QToolButton>(invoice, "BSettlements");
        GuiTest::AnswerModals({[](QWidget& payments) {
            ASSERT_TRUE(GuiTest::ActivateWindow(payments));
            ASSERT_TRUE(GuiTest::TabTo(GuiTest::Child<QPushButton>(payments, "BOK")));
            KeySteps::Press(Qt::Key_Return);
        }});
        ASSERT_NO_FATAL_FAILURE(ChooseFromMenu(settlements, "popPayments"));
        ASSERT_TRUE(QTest::qWaitFor([] { return GuiTest::AllModalsAnswered(); }));
        EXPECT_TRUE(QTest::qWaitFor([&settlements] { return QApplication::focusWidget() == &settlements; }))
            << "the focus is on " << GuiTest::WidgetPath(QApplication::focusWidget()).toStdString();
        EXPECT_EQ(QApplication::activeWindow(), &invoice);
        EXPECT_TRUE(settlements.hasFocus());
        // The next key goes on in the invoice window.
        KeySteps::Press(Qt::Key_Tab);
        QWidget* next = QApplication::focusWidget();
        EXPECT_NE(next, &settlements);
        EXPECT_TRUE(next != nullptr && invoice.isAncestorOf(next)) << GuiTest::WidgetPath(next).toStdString();
        checked = true;
    }});
    mainWindow->Action("ANewVAT")->trigger();
    EXPECT_TRUE(GuiTest::AllModalsAnswered());
    EXPECT_TRUE(checked);
}

} // namespace
} // namespace FocusAfterDialog
