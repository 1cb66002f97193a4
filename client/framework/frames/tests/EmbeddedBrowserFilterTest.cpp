// The embedded HTML views under the application's browser filter: swallowed Ctrl shortcuts (a
// window's Ctrl+P does not fire from inside the view), copying, no context menu, no Ctrl+wheel zoom;
// the plain wheel and other widgets' context menus are untouched.
#include "client/framework/frames/EmbeddedBrowserFilter.h"
#include "client/framework/frames/HtmlFrame.h"
#include "testsupport/client/GuiTestSupport.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QListWidget>
#include <QMenu>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <gtest/gtest.h>

namespace EmbeddedBrowserFilterTest {
namespace {

using namespace Velmocommons;

// Fixture with two neighbours in one window: the HTML view that the filter is to restrain, and a
// list that must behave as usual. Tests send the same kind of event to both and compare the
// effects.
class EmbeddedBrowserFilter : public testing::Test
{
protected:
    void SetUp() override
    {
        // An event filter on the application object sees events before the widgets do, which is
        // how one filter can cover views it was never attached to.
        qApp->installEventFilter(&Filter);
        auto* layout = new QVBoxLayout(&Window);
        layout->addWidget(Frame);
        layout->addWidget(List);
        // With this policy the list emits a signal in place of opening a menu, and that signal
        // proves the event got past the filter.
        List->setContextMenuPolicy(Qt::CustomContextMenu);
        QString page;
        // Two hundred paragraphs are far taller than the 300 pixel window, so the view has
        // something to scroll.
        for (int line = 1; line <= 200; ++line)
            page += QStringLiteral("<p>Wiersz %1: zażółć gęślą jaźń</p>").arg(line);
        Frame->WebBrowser().setHtml(page);
        Print->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
        // Added to the window, the shortcut is live for the focus anywhere in it, the HTML view
        // included. Without the filter Ctrl+P in the view would trigger it.
        Window.addAction(Print);
        Window.resize(400, 300);
        Window.show();
        ASSERT_TRUE(GuiTest::ActivateWindow(Window));
        Frame->WebBrowser().setFocus();
    }

    // The application outlives the fixture, so the filter comes off here and does not carry over
    // into other tests.
    void TearDown() override { qApp->removeEventFilter(&Filter); }

    // A context menu event on the widget; a menu that opens is closed at once and counted.
    bool OpensMenu(QWidget& widget)
    {
        bool opened = false;
        // Queued before the event is sent, since a menu run with its own event loop would block
        // the send. The timer then fires inside that loop; otherwise processEvents below runs it,
        // so it is done before the captured local goes away.
        QTimer::singleShot(0, [&opened] {
            if (QWidget* popup = QApplication::activePopupWidget()) {
                opened = true;
                popup->close();
            }
        });
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(10, 10), widget.mapToGlobal(QPoint(10, 10)));
        QApplication::sendEvent(&widget, &event);
        QApplication::processEvents();
        return opened;
    }

    // Sends one turn downwards to the viewport, where a scroll area takes its wheel events. The
    // angle of -240 is two usual wheel notches of 120.
    void Wheel(Qt::KeyboardModifiers modifiers)
    {
        QWidget* viewport = Frame->WebBrowser().viewport();
        const QPointF at(20, 20);
        QWheelEvent event(at, viewport->mapToGlobal(at), QPoint(), QPoint(0, -240), Qt::NoButton, modifiers,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(viewport, &event);
    }

    TEmbeddedBrowserFilter Filter;
    QWidget Window;
    // No delete is needed for the frame and the list: SetUp lays them out in the window, which
    // then owns them.
    THtmlFrame* Frame = new THtmlFrame;
    QListWidget* List = new QListWidget;
    // Takes the window as parent, so it must stay declared after it.
    QAction* Print = new QAction(QStringLiteral("Drukuj"), &Window);
};

TEST_F(EmbeddedBrowserFilter, SwallowsCtrlShortcutsButCopies)
{
    QSignalSpy printed(Print, &QAction::triggered);
    QTest::keyClick(&Frame->WebBrowser(), Qt::Key_P, Qt::ControlModifier);
    QTest::keyClick(&Frame->WebBrowser(), Qt::Key_F, Qt::ControlModifier);
    EXPECT_EQ(printed.count(), 0);

    // Emptied first, so the text found afterwards can only come from the copy. Ctrl+A and Ctrl+C
    // are thus two shortcuts that must still work in the view.
    QApplication::clipboard()->clear();
    QTest::keyClick(&Frame->WebBrowser(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(&Frame->WebBrowser(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_TRUE(QApplication::clipboard()->text().startsWith(QStringLiteral("Wiersz 1: zażółć gęślą jaźń")));

    // Outside the view the window's shortcut still works.
    List->setFocus();
    QTest::keyClick(List, Qt::Key_P, Qt::ControlModifier);
    EXPECT_EQ(printed.count(), 1);
}

TEST_F(EmbeddedBrowserFilter, ShowsNoContextMenuInTheViewOnly)
{
    EXPECT_FALSE(OpensMenu(*Frame->WebBrowser().viewport()));
    // A real right click as well, because the event sent above by hand skips the mouse press.
    QTest::mouseClick(Frame->WebBrowser().viewport(), Qt::RightButton);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);

    QSignalSpy requested(List, &QWidget::customContextMenuRequested);
    // The result is ignored, as the custom policy opens no menu; the spy's count is the evidence.
    OpensMenu(*List->viewport());
    EXPECT_EQ(requested.count(), 1);
}

TEST_F(EmbeddedBrowserFilter, KeepsTheZoomUnderCtrlWheelAndScrollsWithoutCtrl)
{
    const qreal size = Frame->WebBrowser().font().pointSizeF();
    Wheel(Qt::ControlModifier);
    EXPECT_DOUBLE_EQ(Frame->WebBrowser().font().pointSizeF(), size);
    // Ctrl+wheel is swallowed whole: it must not turn into scrolling either, so the bar is still
    // at the top.
    EXPECT_EQ(Frame->WebBrowser().verticalScrollBar()->value(), 0);

    Wheel(Qt::NoModifier);
    EXPECT_GT(Frame->WebBrowser().verticalScrollBar()->value(), 0);
    EXPECT_DOUBLE_EQ(Frame->WebBrowser().font().pointSizeF(), size);
}

} // namespace
} // namespace EmbeddedBrowserFilterTest
