// The window manager with test list windows in both views: registry, View items, queries, closing
// and the view switch.
#include "client/framework/windows/ListWindow.h"
#include "client/framework/windows/WindowManager.h"
#include "testsupport/client/GuiTestSupport.h"

#include <QAction>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QCloseEvent>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace Velmocommons;

// Counts what the manager calls on it, and lets a test decide whether it is busy and whether it
// agrees to close. Both flags start as false, so by default it closes at once.
class TTestListWindow : public TListWindow
{
public:
    explicit TTestListWindow(const QString& title)
        : TListWindow("TestListWnd")
    {
        setWindowTitle(title);
        // Rows, as a list window has: an empty window would have no size to show modally at.
        (new QVBoxLayout(this))->addWidget(new QTableWidget(3, 2));
    }

    void ApplyXDIMode(int mode) override { appliedMode = mode; }
    void PrepareQuery() override { ++prepared; }
    void RunQuery() override { ++queries; }
    bool Busy() const override { return busy; }

    // -1 is none of the modes used here, so it shows that no view was ever applied.
    int appliedMode = -1;
    bool busy = false;
    int prepared = 0;
    int queries = 0;
    bool refuseClose = false;

protected:
    // A close event that is not accepted makes Qt leave the widget open, which is how a window
    // refuses.
    void closeEvent(QCloseEvent* event) override { event->setAccepted(!refuseClose); }
};

// A main window with an MDI area and a View menu, the manager pointed at them.
class WindowManager : public testing::Test
{
protected:
    void SetUp() override
    {
        GuiTest::UseClientLanguages(0);
        // The main window takes ownership of the area, which was created without a parent.
        main.setCentralWidget(area);
        main.resize(900, 700);
        main.show();
        xdi.MdiArea = area;
        xdi.WindowMenu = view;
        xdi.ModalParent = &main;
    }

    // Shows the window of reference (made with title when none), closing it again at once in the
    // simple view, where it is modal.
    void Show(TListWindow*& reference, const QString& title, int kind = 0)
    {
        // In the simple view ShowWindow returns only after the dialog closes, so the answer has to
        // be queued before the call.
        if (xdi.Mode() == 0) {
            GuiTest::AnswerModals({[](QWidget& modal) { modal.close(); }});
        }
        // The factory runs only when a window is needed, so made counts the windows created and
        // not the showings.
        xdi.ShowWindow(reference, [&] { ++made; return new TTestListWindow(title); }, kind);
        EXPECT_TRUE(GuiTest::AllModalsAnswered());
    }

    // The downcast holds because the factories in these tests create nothing but TTestListWindow.
    // The pointer must not be null.
    static TTestListWindow& Test(TListWindow* window) { return *static_cast<TTestListWindow*>(window); }

    QMainWindow main;
    QMdiArea* area = new QMdiArea;
    QMenu* view = main.menuBar()->addMenu(QStringLiteral("Widok"));
    // Members are destroyed in reverse order, so the manager goes before main, which owns the area
    // and the menu it points to.
    TXDI xdi;
    int made = 0;
};

struct TViewCase
{
    int Mode;
    int ViewItems;     // per window
    int QueriesAfterTwoShowings;
};

// WindowManager already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class WindowManagerViews : public WindowManager, public testing::WithParamInterface<TViewCase>
{
};

TEST_P(WindowManagerViews, KeepsOneEntryPerWindowAndRequeriesAsTheViewSays)
{
    const TViewCase& c = GetParam();
    xdi.SetMode(c.Mode);
    TListWindow* invoices = nullptr;
    TListWindow* customers = nullptr;
    std::vector<int> createdKinds;
    // The callback is set before the first showing so that no creation is missed.
    xdi.OnWindowCreated = [&](TListWindow&, int kind) { createdKinds.push_back(kind); };
    for (int round = 0; round < 2; ++round) {
        Show(invoices, QStringLiteral("Zapisane faktury"), 1);
        Show(customers, QString::fromUtf8("Zapisani kontrahenci – Łódź"), 2);
    }

    // Two rounds over two windows are four showings, but the second round finds the pointers
    // filled and reuses the windows.
    EXPECT_EQ(made, 2);
    EXPECT_EQ(createdKinds, (std::vector<int>{1, 2}));
    ASSERT_NE(invoices, nullptr);
    ASSERT_NE(customers, nullptr);
    // The registry keeps the order of creation.
    EXPECT_EQ(xdi.Windows(), (std::vector<TListWindow*>{invoices, customers}));
    EXPECT_EQ(view->actions().size(), 2 * c.ViewItems);
    for (TListWindow* window : {invoices, customers}) {
        EXPECT_EQ(Test(window).appliedMode, c.Mode);
        // The simple view queries at each showing, so twice here; the advanced one queries only
        // when the window is created. Each query is prepared once.
        EXPECT_EQ(Test(window).prepared, c.QueriesAfterTwoShowings);
        EXPECT_EQ(Test(window).queries, c.QueriesAfterTwoShowings);
        QAction* item = xdi.MenuItem(*window);
        EXPECT_EQ(item != nullptr, c.ViewItems == 1);
        if (item != nullptr) {
            EXPECT_EQ(item->text(), window->windowTitle());
        }
    }
    // The simple view's windows are shown modally and never enter the MDI area.
    EXPECT_EQ(area->subWindowList().size(), c.Mode == 1 ? 2 : 0);
}

INSTANTIATE_TEST_SUITE_P(BothViews, WindowManagerViews,
                         testing::Values(TViewCase{0, 0, 2}, TViewCase{1, 1, 1}));

TEST_F(WindowManager, AnAdvancedWindowsItemFollowsItsCaptionAndActivatesIt)
{
    xdi.SetMode(1);
    TListWindow* first = nullptr;
    TListWindow* second = nullptr;
    Show(first, QStringLiteral("Waluty"));
    Show(second, QStringLiteral("Cenniki"));
    ASSERT_EQ(area->activeSubWindow()->widget(), second);

    // Only the window's title is changed; the manager has to notice it without being told.
    first->setWindowTitle(QString::fromUtf8("Waluty – kursy średnie"));
    EXPECT_EQ(xdi.MenuItem(*first)->text(), QString::fromUtf8("Waluty – kursy średnie"));
    xdi.MenuItem(*first)->trigger();
    EXPECT_EQ(area->activeSubWindow()->widget(), first);
}

TEST_F(WindowManager, ClosingAnAdvancedWindowForgetsItSoTheNextShowingMakesAFreshOne)
{
    xdi.SetMode(1);
    TListWindow* window = nullptr;
    Show(window, QStringLiteral("Waluty"));
    // A QPointer turns null when its object is destroyed, so it is safe to ask after the close.
    QPointer<QWidget> first = window;
    // The parent is the MDI sub-window, whose closing is what a user would cause.
    window->parentWidget()->close();

    // The manager empties the caller's own pointer, which it was given by reference; the next
    // showing therefore creates a window again.
    EXPECT_EQ(window, nullptr);
    EXPECT_TRUE(xdi.Windows().empty());
    EXPECT_TRUE(view->actions().empty());
    Show(window, QStringLiteral("Waluty"));
    EXPECT_EQ(made, 2);
    EXPECT_NE(window, first.data());
    EXPECT_EQ(Test(window).queries, 1);
}

TEST_F(WindowManager, ARefusedCloseStopsCloseAllWindowsAndKeepsTheLaterOnes)
{
    xdi.SetMode(1);
    // The pointers must start as null, since null is what tells ShowWindow to create a window.
    TListWindow* windows[3] = {};
    for (int i = 0; i < 3; ++i) {
        Show(windows[i], QStringLiteral("Lista %1").arg(i));
    }
    TListWindow* refusing = windows[1];
    TListWindow* last = windows[2];
    Test(refusing).refuseClose = true;

    // Windows are closed in registry order: the first goes, the second refuses, and the third is
    // left untouched. What was closed before the refusal stays closed.
    EXPECT_FALSE(xdi.CloseAllWindows());
    EXPECT_EQ(windows[0], nullptr);
    EXPECT_EQ(xdi.Windows(), (std::vector<TListWindow*>{refusing, last}));
    EXPECT_TRUE(last->isVisible());

    Test(refusing).refuseClose = false;
    EXPECT_TRUE(xdi.CloseAllWindows());
    EXPECT_TRUE(xdi.Windows().empty());
    EXPECT_EQ(windows[1], nullptr);
    EXPECT_EQ(windows[2], nullptr);
}

TEST_F(WindowManager, TheSimpleViewsCloseAllWindowsReturnsAtOnceAndKeepsItsWindows)
{
    xdi.SetMode(0);
    TListWindow* window = nullptr;
    Show(window, QStringLiteral("Waluty"));
    // The window would refuse if asked, so the true below shows that the simple view does not ask
    // it.
    Test(window).refuseClose = true;

    EXPECT_TRUE(xdi.CloseAllWindows());
    EXPECT_EQ(xdi.Windows(), std::vector<TListWindow*>{window});
}

TEST_F(WindowManager, ASimpleWindowThatRefusesToCloseKeepsItsDialogOpen)
{
    xdi.SetMode(0);
    TListWindow* window = nullptr;
    bool stillShown = false;
    GuiTest::AnswerModals({[&](QWidget& modal) {
        // The pointer is used while the dialog is still open, so ShowWindow has to fill it before
        // it shows the window.
        Test(window).refuseClose = true;
        modal.close();
        stillShown = modal.isVisible();
        // The refusal has to be lifted here, or the dialog would stay open and ShowWindow would
        // not return.
        Test(window).refuseClose = false;
        modal.close();
    }});
    // Called directly, because Show() would queue its own closing answer as well.
    xdi.ShowWindow(window, [] { return new TTestListWindow(QStringLiteral("Cenniki")); }, 0);

    EXPECT_TRUE(GuiTest::AllModalsAnswered());
    EXPECT_TRUE(stillShown);
    // In the simple view closing only hides the window; the object and the caller's pointer remain
    // for the next showing.
    EXPECT_FALSE(window->window()->isVisible());
}

TEST_F(WindowManager, SetModeRunsOnceAtFirstAndThenOnlyOnAChangeDestroyingEveryWindow)
{
    // The spy is attached before the first SetMode so that its signal is counted too.
    QSignalSpy changes(&xdi, &TXDI::ModeChanged);
    xdi.SetMode(0);
    xdi.SetMode(0);
    // The first call takes effect even though no view was set before it; the second asks for the
    // same view and emits nothing.
    ASSERT_EQ(changes.size(), 1);

    xdi.SetMode(1);
    TListWindow* windows[3] = {};
    // The manager empties the pointers in windows, so separate QPointers are needed to tell that
    // the objects were really destroyed.
    std::vector<QPointer<TListWindow>> alive;
    for (int i = 0; i < 3; ++i) {
        Show(windows[i], QStringLiteral("Lista %1").arg(i));
        alive.emplace_back(windows[i]);
    }
    // Setting the current view again must leave the three windows alone.
    xdi.SetMode(1);
    EXPECT_EQ(changes.size(), 2);
    EXPECT_EQ(xdi.Windows().size(), 3u);

    xdi.SetMode(0);
    EXPECT_EQ(changes.size(), 3);
    // The signal carries the new mode as its argument.
    EXPECT_EQ(changes.last().at(0).toInt(), 0);
    EXPECT_EQ(xdi.Mode(), 0);
    EXPECT_TRUE(xdi.Windows().empty());
    EXPECT_TRUE(view->actions().empty());
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(windows[i], nullptr);
        EXPECT_TRUE(alive[i].isNull());
    }
}

TEST_F(WindowManager, ABusyWindowKeepsTheViewUntilItsWorkEnds)
{
    QSignalSpy changes(&xdi, &TXDI::ModeChanged);
    xdi.SetMode(1);
    TListWindow* window = nullptr;
    Show(window, QStringLiteral("Faktury"));
    const QPointer<TListWindow> alive(window);
    Test(window).busy = true;

    // One busy window blocks the whole switch: the mode stays, no second signal is sent and the
    // window lives on.
    EXPECT_FALSE(xdi.SetMode(0));
    EXPECT_EQ(xdi.Mode(), 1);
    EXPECT_EQ(changes.size(), 1);
    EXPECT_FALSE(alive.isNull());

    // The refused switch is not made up for later; once the work has ended, SetMode must be called
    // again.
    Test(window).busy = false;
    EXPECT_TRUE(xdi.SetMode(0));
    EXPECT_EQ(xdi.Mode(), 0);
    EXPECT_TRUE(alive.isNull());
}

TEST_F(WindowManager, RefreshAllWindowsRequeriesOnlyTheAdvancedViewsOpenWindows)
{
    for (const int mode : {0, 1}) {
        xdi.SetMode(mode);
        TListWindow* window = nullptr;
        Show(window, QStringLiteral("Waluty"));
        const int before = Test(window).queries;
        xdi.RefreshAllWindows();
        // The mode doubles as the expected increase: 0 adds no query in the simple view, 1 adds
        // one in the advanced view.
        EXPECT_EQ(Test(window).queries, before + mode) << "mode " << mode;
    }
}

} // namespace
