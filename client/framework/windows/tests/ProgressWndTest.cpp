// The progress window runs the work on a worker thread while it is open: status and position reach
// it, Abort, Esc and closing only ask the work to stop, the work's failure reaches the caller; and
// the wait cursor nests.
#include "client/framework/windows/ProgressWnd.h"
#include "client/framework/windows/WaitCursor.h"
#include "testsupport/client/GuiTestSupport.h"

#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>

namespace {

using namespace Velmocommons;

// Work that reports one step, then waits until it is asked to stop.
void ReportAndWaitForAbort(TProgressTask& task)
{
    // The status has letters outside ASCII, so ShowsTheStep also checks that UTF-8 text reaches
    // the window intact.
    task.SetStatus("Zapisywanie faktur: źdźbło żółwia");
    task.SetPosition(40);
    // Only an abort ends this loop, so a test that runs this work must abort it or Run() never
    // returns.
    while (!task.Aborted()) {
        std::this_thread::yield();
    }
}

bool ShowsTheStep(const TProgressWnd& window)
{
    // Both values are required together, so a poll does not succeed while only the status or only
    // the position has arrived.
    return window.PBProgress->value() == 40 && window.GetStatus() == QString::fromUtf8("Zapisywanie faktur: źdźbło żółwia");
}

TEST(ProgressWndTest, AbortAsksTheWorkToStopAndTheWindowClosesWhenItHas)
{
    TProgressWnd window;
    bool openWhileAborted = false;
    GuiTest::AnswerModals({[&](QWidget&) {
        // qWaitFor keeps the event loop running while it waits, so the window can take in the
        // worker's updates before it is aborted.
        ASSERT_TRUE(QTest::qWaitFor([&] { return ShowsTheStep(window); }));
        EXPECT_TRUE(GuiTest::SaveScreenshots(window, QStringLiteral("ProgressWnd")));
        QTest::mouseClick(window.BAbort, Qt::LeftButton);
        // This is read inside the answer, because after Run() the window is closed and the state
        // between request and end can no longer be seen.
        openWhileAborted = window.Aborted() && window.isVisible();
    }});
    window.Run(ReportAndWaitForAbort);
    EXPECT_TRUE(GuiTest::AllModalsAnswered());
    EXPECT_TRUE(openWhileAborted);
    // The flag outlives the run, so the caller can still ask how it ended; Reset() below clears it
    // with the position and the status.
    EXPECT_TRUE(window.Aborted());
    EXPECT_FALSE(window.isVisible());
    window.Reset();
    EXPECT_FALSE(window.Aborted());
    EXPECT_EQ(window.GetPosition(), 0);
    EXPECT_TRUE(window.GetStatus().isEmpty());
}

TEST(ProgressWndTest, EscAndClosingAbortWithoutClosing)
{
    for (const bool byEscape : {true, false}) {
        TProgressWnd window;
        bool stillOpen = false;
        GuiTest::AnswerModals({[&](QWidget&) {
            ASSERT_TRUE(QTest::qWaitFor([&] { return ShowsTheStep(window); }));
            if (byEscape) {
                QTest::keyClick(&window, Qt::Key_Escape);
            } else {
                // close() would hide an ordinary window; here it must become a request to abort,
                // and the window stays until the work returns.
                window.close();
            }
            stillOpen = window.isVisible();
        }});
        window.Run(ReportAndWaitForAbort);
        EXPECT_TRUE(stillOpen) << byEscape;
        EXPECT_TRUE(window.Aborted()) << byEscape;
    }
}

TEST(ProgressWndTest, WorkThatEndsClosesTheWindowUnabortedAndItsFailureReachesTheCaller)
{
    TProgressWnd window;
    // No answer is queued: the work ends by itself, and that alone must close the window and let
    // Run() return.
    window.Run([](TProgressTask& task) { task.SetPosition(100); });
    EXPECT_FALSE(window.Aborted());
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(window.GetPosition(), 100);
    // An exception cannot pass from one thread to another by itself, so Run() has to carry it over
    // from the worker and throw it in the caller with its type kept.
    EXPECT_THROW(window.Run([](TProgressTask&) { throw std::runtime_error("dysk pełny"); }), std::runtime_error);
    EXPECT_FALSE(window.isVisible());
}

TEST(ProgressWndTest, ADisabledAbortButtonAbortsNothing)
{
    TProgressWnd window;
    window.SetAbortEnabled(false);
    // It starts as true so that the check below fails if the answer never runs.
    bool abortedWhileDisabled = true;
    GuiTest::AnswerModals({[&](QWidget&) {
        QTest::keyClick(&window, Qt::Key_Escape);
        QTest::mouseClick(window.BAbort, Qt::LeftButton);
        abortedWhileDisabled = window.Aborted();
        // The button has to work again before the answer ends, as the work waits for an abort and
        // nothing else.
        window.SetAbortEnabled(true);
        QTest::mouseClick(window.BAbort, Qt::LeftButton);
    }});
    window.Run(ReportAndWaitForAbort);
    EXPECT_FALSE(abortedWhileDisabled);
    EXPECT_TRUE(window.Aborted());
}

TEST(WaitCursorTest, NestedGuardsGiveBackTheCursorBeforeThem)
{
    // A cursor left over from elsewhere would spoil the comparisons with nullptr, so the test
    // stops here if there is one.
    ASSERT_EQ(QApplication::overrideCursor(), nullptr);
    {
        TWaitCursor outer;
        ASSERT_NE(QApplication::overrideCursor(), nullptr);
        EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
        // Qt keeps override cursors on a stack. This one lies above the outer guard's, and the
        // inner guard must remove just its own to bring it back.
        QApplication::setOverrideCursor(Qt::IBeamCursor); // a step between them changes it
        {
            TWaitCursor inner;
            EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
        }
        EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::IBeamCursor);
        // A restore takes off the topmost cursor, whoever set it, so this one has to go before the
        // outer guard ends.
        QApplication::restoreOverrideCursor();
        EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    }
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

} // namespace
