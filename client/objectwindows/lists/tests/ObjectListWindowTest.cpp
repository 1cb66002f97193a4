// A list window over the customers query of a real kvserver on 127.0.0.1: in both views of the
// window manager, as a pick window, opening and adding through an edit window (an object made
// outside the list too), deleting the selected rows in one request unless a delete hook vetoes,
// and the list's pop-up menu wired to the window's actions.
#include "client/objectwindows/lists/ListDeleteHooks.h"
#include "client/objectwindows/lists/ObjectEditor.h"
#include "client/objectwindows/lists/ObjectListWindowEx.h"
#include "client/framework/results/ResultModel.h"
#include "client/framework/results/SelectResultFrame.h"
#include "client/framework/windows/WindowManager.h"
#include "shared/datamodel/parties/Customer.h"
#include "shared/fieldnames/FieldIds.h"
#include "shared/protocol/Actions.h"
#include "shared/protocol/Codes.h"
#include "shared/protocol/PredefinedQueries.h"
#include "testsupport/client/GuiTestSupport.h"
#include "testsupport/client/LoggedInKvServer.h"
#include "testsupport/connection/SeedStore.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDialog>
#include <QHeaderView>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPointer>
#include <QTableView>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <numeric>

namespace {

using namespace Velmocommons;
using ClientTest::TLoggedInKvServer;

int Sum(const std::vector<int>& widths)
{
    return std::accumulate(widths.begin(), widths.end(), 0);
}

constexpr std::uint32_t CustomersQuery = Protocol::Code(Protocol::TPredefinedQuery::CustomerDirectory);
constexpr std::uint32_t CustomerId = Fieldnames::ColumnId<Gxdataspace::TCustomer, "id">();
constexpr std::uint32_t CustomerName = Fieldnames::ColumnId<Gxdataspace::TCustomer, "name">();
constexpr std::uint32_t CustomerType = Gxdataspace::TCustomer::TypeId;

// The smallest usable list window: it sets up the query and the frame, counts the queries that ran
// and can supply an object from outside. Tests that use it without the window manager call
// PrepareQuery and then RunQuery themselves, and that pair adds one to runs.
class TCustomersWindow : public TObjectListWindowEx
{
public:
    explicit TCustomersWindow(Clientcommons::TServerConnection& connection)
        : TObjectListWindowEx("CustomersTestWnd", connection)
    {
        setWindowTitle(QStringLiteral("Kontrahenci"));
        Query.SetQueryId(CustomersQuery);
        Query.SetOrderByColumn(CustomerName);
        // Called after the query has executed, so a test can tell a list that was queried again
        // from one left as it was.
        Query.OnAfterExecute = [this](Datacore::TSelectQuery&) { ++runs; };
        // The frame takes a row's key from this column. KeyOf and SelectedKeys therefore give
        // customer ids, which the tests compare with the ids in the requests.
        Frame().KeyColumn = CustomerId;
        Frame().ShowKeyColumn = true;
        Frame().ClientSort = true;
        Frame().AlignByType = true;
        // Identifier, name, address, country, tax id, relation, price list, active.
        Frame().ColumnLayout = {0.13, 0.22, 0.19, 0.07, 0.11, 0.1, 0.09, 0.09};
        // Names the type of the objects to delete; the deletion request carries it in its
        // "objecttype" field.
        ObjectTypeId = CustomerType;
        (new QVBoxLayout(this))->addWidget(&Frame());
    }
    int runs = 0;
    // The name of the object GetExternalObject supplies; empty: it supplies none.
    std::string externalName;

protected:
    std::unique_ptr<Datacore::TBasicDataObject> GetExternalObject() override
    {
        // A null object means there is nothing to add, and the editor is then not asked at all.
        if (externalName.empty()) {
            return nullptr;
        }
        auto customer = std::make_unique<Gxdataspace::TCustomer>();
        customer->FindProperty(CustomerName)->SetAsUtf8(externalName);
        return customer;
    }
};

// Answers the edit window's questions as the test says and counts them.
class TFakeEditor : public TObjectEditor
{
public:
    // The returned answer stands for OK or Cancel: after true the window runs its query again,
    // after false it leaves the list alone.
    bool EditObject(QWidget& /*parent*/, std::int64_t id) override
    {
        edited.push_back(id);
        return answer;
    }
    bool AddObject(QWidget& /*parent*/, std::int64_t& id) override
    {
        // The id is handed back even when the answer is false, so a window that ignored the answer
        // would be noticed.
        id = newId;
        return answer;
    }
    // Saves the given object as a new one, as the edit window does on OK.
    bool AddExternalObject(QWidget& /*parent*/, Datacore::TBasicDataObject& object, std::int64_t& id) override
    {
        // Counted before the answer is looked at, so a cancelled add counts as asked too.
        ++externalAsked;
        if (answer) {
            // Only an accepted object is saved, and its id comes from the store. The caller can
            // then find the new row after its query.
            id = ConnectionTest::Seed().Save(object, {.dictionaryParam = 0});
        }
        return answer;
    }
    std::vector<std::int64_t> edited;
    int externalAsked = 0;
    bool answer = true;
    // AddObject saves nothing itself, so a test must store an object first and put its id here.
    std::int64_t newId = 0;
};

// Refuses every deletion and counts how often it was asked. The other two hooks do nothing, as a
// vetoed deletion goes no further.
class TVetoHooks : public TListDeleteHooks
{
public:
    bool CanDeleteObjects(QWidget& /*listWindow*/, bool& handled) override
    {
        ++asked;
        handled = false;
        return false;
    }
    bool DeleteObjects(QWidget&, std::uint32_t, std::span<const std::uint32_t>) override { return false; }
    void AfterObjectsDeleted(QWidget&, std::uint32_t, std::span<const std::uint32_t>) override {}
    int asked = 0;
};

// Each test gets its own server and four customers, so one that deletes or adds rows does not
// disturb the next.
class ObjectListWindowOverKvserver : public testing::Test
{
protected:
    void SetUp() override
    {
        // A failed assertion here ends the set-up and keeps the test body from running without a
        // server.
        ASSERT_TRUE(server.Ready()) << server.Output();
        GuiTest::UseClientLanguages(0);
        // The names are not in alphabetical order, so the order of ids differs from the order of
        // the list. Tests that need a row's id take it from ShownKeys.
        for (const char* name : {"Łukasz Żak", "Anna Nowak", "Zenon Ćwik", "Bogdan Ślusarz"}) {
            Gxdataspace::TCustomer customer;
            customer.FindProperty(CustomerName)->SetAsUtf8(name);
            // Saved into the dictionary, where the customers' list looks.
            ids.push_back(ConnectionTest::Seed().Save(customer, {.dictionaryParam = 0}));
        }
    }

    // The list's ids in its order.
    static std::vector<std::int64_t> ShownKeys(const TSelectResultFrame& frame)
    {
        std::vector<std::int64_t> keys;
        for (int row = 0; row < frame.GetRecordCount(); ++row) {
            keys.push_back(frame.KeyOf(*frame.GetVisibleRecord(row)));
        }
        return keys;
    }

    // Selects by real mouse clicks. The first click has no modifier and so drops the old
    // selection; the others hold Ctrl and add to it. A row given twice would be toggled off again,
    // and an empty list of rows leaves the selection unchanged.
    static void SelectRows(TSelectResultFrame& frame, const std::vector<int>& rows)
    {
        QTableView& list = frame.List();
        bool first = true;
        for (int row : rows) {
            // The click goes to the name column. The row must be in view, since a click outside
            // the viewport's visible part would select nothing.
            const QRect cell = list.visualRect(frame.Model().index(row, 1));
            QTest::mouseClick(list.viewport(), Qt::LeftButton, first ? Qt::NoModifier : Qt::ControlModifier,
                              cell.center());
            first = false;
        }
    }

    TLoggedInKvServer server;
    std::vector<std::uint32_t> ids;
};

TEST_F(ObjectListWindowOverKvserver, RunsInBothViewsOfTheWindowManager)
{
    QMdiArea area;
    area.resize(900, 500);
    TXDI xdi;
    xdi.MdiArea = &area;
    xdi.SetMode(1);
    area.show();
    TListWindow* advanced = nullptr;
    xdi.ShowWindow(
        advanced, [this] { return new TCustomersWindow(server.recorder); }, 0);
    ASSERT_NE(advanced, nullptr);
    // A reference to the managed window, valid only until SetMode(0) below, which destroys the
    // window and clears the pointer.
    auto& window = static_cast<TCustomersWindow&>(*advanced);
    // The test has not run the query here: the window manager did so while showing the window, and
    // just once.
    EXPECT_EQ(window.runs, 1);
    EXPECT_TRUE(window.HeaderFiltersEnabled());
    EXPECT_EQ(area.subWindowList().size(), 1);
    ASSERT_EQ(window.Frame().GetRecordCount(), 4);
    // The server's order by name, Polish letters in their place.
    EXPECT_EQ(window.Frame().Model().index(0, 1).data().toString(), QStringLiteral("Anna Nowak"));
    EXPECT_EQ(window.Frame().Model().index(3, 1).data().toString(), QStringLiteral("Łukasz Żak"));
    area.subWindowList().front()->setGeometry(10, 10, 860, 440);
    // The columns are fitted some time after the resize, so their widths mean nothing until the
    // frame reports them fitted.
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.Frame().ColumnsFitted(); }));
    EXPECT_EQ(Sum(window.Frame().ColumnWidths()), window.Frame().List().viewport()->width());
    ASSERT_TRUE(GuiTest::SaveScreenshots(area, QStringLiteral("CustomersListAdvanced")));

    xdi.SetMode(0);
    // Switching the view resets the caller's own pointer, so the code that opened the window is
    // not left with a dangling one.
    EXPECT_EQ(advanced, nullptr);
    TListWindow* simple = nullptr;
    // Both start with values the checks below refuse, so the test fails if the modal window never
    // appears.
    int shownRows = -1;
    bool headerFilters = true;
    // Must be set before ShowWindow, which in the simple view runs a modal window and does not
    // return until that is closed.
    GuiTest::AnswerModals({[&](QWidget& modal) {
        auto* list = modal.findChild<TCustomersWindow*>();
        ASSERT_NE(list, nullptr);
        shownRows = list->Frame().GetRecordCount();
        headerFilters = list->HeaderFiltersEnabled();
        modal.resize(640, 360);
        ASSERT_TRUE(QTest::qWaitFor([&] { return list->Frame().ColumnsFitted(); }));
        // The captions stay whole, so a narrow window fills its list and scrolls sideways.
        EXPECT_GE(Sum(list->Frame().ColumnWidths()), list->Frame().List().viewport()->width());
        const QHeaderView& header = *list->Frame().List().horizontalHeader();
        // No section may be narrower than its hint, which is why the total can exceed the viewport
        // here, while in the advanced view it matches exactly.
        for (int column = 0; column < header.count(); ++column) {
            EXPECT_GE(header.sectionSize(column), header.sectionSizeHint(column)) << column;
        }
        EXPECT_TRUE(GuiTest::SaveScreenshots(modal, QStringLiteral("CustomersListSimple")));
        // Escape closes the modal window and lets ShowWindow return.
        QTest::keyClick(&modal, Qt::Key_Escape);
    }});
    xdi.ShowWindow(
        simple, [this] { return new TCustomersWindow(server.recorder); }, 0);
    EXPECT_TRUE(GuiTest::AllModalsAnswered());
    EXPECT_EQ(shownRows, 4);
    EXPECT_FALSE(headerFilters);
    xdi.DestroyAllWindows();
}

TEST_F(ObjectListWindowOverKvserver, APickWindowHandsBackTheSelectedIds)
{
    QDialog dialog;
    // The layout of the dialog makes the window its child, so the dialog on the stack frees it.
    auto* window = new TCustomersWindow(server.recorder);
    window->PickMode = true;
    (new QVBoxLayout(&dialog))->addWidget(window);
    window->PrepareQuery();
    window->RunQuery();
    std::vector<std::int64_t> picked;
    // Runs inside dialog.exec(), so it has to be set up before that call.
    GuiTest::AnswerModals({[&](QWidget& /*modal*/) {
        // Nothing is selected, so the pick action is disabled and Enter does nothing. It does not
        // open a row instead.
        QTest::keyClick(&window->Frame().List(), Qt::Key_Return);
        EXPECT_TRUE(dialog.isVisible()) << "Enter without a selection picks nothing";
        SelectRows(window->Frame(), {0, 2});
        QTest::keyClick(&window->Frame().List(), Qt::Key_Return);
        if (dialog.isVisible()) {
            dialog.reject(); // the pick failed: end the test's dialog all the same
        }
    }});
    EXPECT_EQ(dialog.exec(), QDialog::Accepted);
    // The selection is still there after the dialog has ended; this is how the caller of a pick
    // window learns what was chosen.
    picked = window->Frame().SelectedKeys();
    const std::vector<std::int64_t> shown = ShownKeys(window->Frame());
    EXPECT_EQ(picked, (std::vector<std::int64_t>{shown[0], shown[2]}));
}

TEST_F(ObjectListWindowOverKvserver, DeletingThreeRowsSendsOneRequestAndQueriesAgain)
{
    TCustomersWindow window(server.recorder);
    window.resize(640, 360);
    window.show();
    window.PrepareQuery();
    window.RunQuery();
    // The list's queries go through the window's connection as well; the deletion's are counted.
    server.recorder.requests.clear();
    // Taken before the deletion, because afterwards the rows move up and the old row numbers no
    // longer lead to these ids.
    const std::vector<std::int64_t> shown = ShownKeys(window.Frame());
    SelectRows(window.Frame(), {3, 0, 2});
    EXPECT_TRUE(window.Action("ADelete")->isEnabled());
    // Three rows can be deleted together, but only a single one can be opened.
    EXPECT_FALSE(window.Action("AOpen")->isEnabled());

    // The answer to the confirmation is set up before the trigger, which blocks until the question
    // is answered. No must leave both the server and the list untouched.
    GuiTest::AnswerModals({GuiTest::Press(QMessageBox::No)});
    window.Action("ADelete")->trigger();
    EXPECT_TRUE(server.recorder.requests.empty());
    EXPECT_EQ(window.Frame().GetRecordCount(), 4);

    GuiTest::AnswerModals({GuiTest::Press(QMessageBox::Yes)});
    window.Action("ADelete")->trigger();
    EXPECT_TRUE(GuiTest::AllModalsAnswered());
    // The deletion, then the query run again.
    ASSERT_EQ(server.recorder.requests.size(), 2u);
    EXPECT_EQ(TLoggedInKvServer::Field(server.recorder.requests.back(), "action"),
              std::to_string(Protocol::ActionSelectQuery));
    const Datacore::TRequest& request = server.recorder.requests.front();
    EXPECT_EQ(TLoggedInKvServer::Field(request, "action"), "8");
    EXPECT_EQ(TLoggedInKvServer::Field(request, "objecttype"), "16");
    // The ids are joined by semicolons in the order of the list, rows 0, 2 and 3, although the
    // rows were clicked as 3, 0, 2.
    EXPECT_EQ(TLoggedInKvServer::Field(request, "id"),
              std::to_string(shown[0]) + ";" + std::to_string(shown[2]) + ";" + std::to_string(shown[3]));
    // The first query and the one after the deletion; the refused attempt added none.
    EXPECT_EQ(window.runs, 2);
    EXPECT_EQ(ShownKeys(window.Frame()), (std::vector<std::int64_t>{shown[1]}));
    // The server agrees: a fresh query finds only the one left.
    window.PrepareQuery();
    EXPECT_EQ(window.Query.result.GetRecordCount(), 1);
}

TEST_F(ObjectListWindowOverKvserver, ADeleteHookVetoStopsTheDeletion)
{
    TVetoHooks veto;
    // The hooks are set outside the window, so the previous ones are kept and put back before the
    // local veto object goes away.
    TListDeleteHooks* previous = SetListDeleteHooks(&veto);
    TCustomersWindow window(server.recorder);
    window.PrepareQuery();
    window.RunQuery();
    // The list's queries go through the window's connection as well; the deletion's are counted.
    server.recorder.requests.clear();
    window.Frame().SelectAll();
    // No answer is set up for a confirmation, as the veto is expected to end the deletion before
    // the user is asked.
    window.Action("ADelete")->trigger();
    SetListDeleteHooks(previous);
    EXPECT_EQ(veto.asked, 1);
    EXPECT_TRUE(server.recorder.requests.empty());
    EXPECT_EQ(window.runs, 1);
    window.PrepareQuery();
    // Queries the server afresh, so the four rows are what it holds and not just what the list
    // still shows.
    EXPECT_EQ(window.Query.result.GetRecordCount(), 4);
}

TEST_F(ObjectListWindowOverKvserver, EnterOpensTheOneSelectedRowAndAnAddSelectsTheNewObject)
{
    // Declared before the window, which keeps a plain pointer to it, so that it outlives the
    // window.
    TFakeEditor editor;
    TCustomersWindow window(server.recorder);
    window.EditWnd = &editor;
    window.show();
    window.PrepareQuery();
    window.RunQuery();
    const std::vector<std::int64_t> shown = ShownKeys(window.Frame());
    SelectRows(window.Frame(), {0, 1});
    QTest::keyClick(&window.Frame().List(), Qt::Key_Return);
    EXPECT_TRUE(editor.edited.empty()) << "two rows: open is disabled";

    // A plain click replaces the two selected rows by this one, which enables open.
    SelectRows(window.Frame(), {2});
    editor.answer = false;
    QTest::keyClick(&window.Frame().List(), Qt::Key_Return);
    EXPECT_EQ(editor.edited, std::vector<std::int64_t>{shown[2]});
    EXPECT_EQ(window.runs, 1) << "a cancelled edit queries nothing";
    editor.answer = true;
    QTest::keyClick(&window.Frame().List(), Qt::Key_Return);
    EXPECT_EQ(window.runs, 2);
    // The new query rebuilds the rows; the edited object is selected again by its id.
    EXPECT_EQ(window.Frame().SelectedKeys(), std::vector<std::int64_t>{shown[2]});

    Gxdataspace::TCustomer added;
    added.FindProperty(CustomerName)->SetAsUtf8("Celina Dąb");
    // Stored behind the window's back: the list cannot know of the object until the editor hands
    // over its id and the query is run again.
    editor.newId = ConnectionTest::Seed().Save(added, {.dictionaryParam = 0});
    window.Action("AAdd")->trigger();
    // Four customers from the set-up and the added one. The selection moves from the edited row to
    // the new object.
    EXPECT_EQ(window.Frame().GetRecordCount(), 5);
    EXPECT_EQ(window.Frame().SelectedKeys(), std::vector<std::int64_t>{editor.newId});
}

TEST_F(ObjectListWindowOverKvserver, AnObjectMadeOutsideTheListIsAddedAsANewOne)
{
    TFakeEditor editor;
    TCustomersWindow window(server.recorder);
    window.EditWnd = &editor;
    window.PrepareQuery();
    window.RunQuery();
    // The name is still empty, so GetExternalObject returns null and the action ends without a
    // question or a query.
    window.Action("AAddExternal")->trigger();
    EXPECT_EQ(editor.externalAsked, 0) << "no object from outside: nothing to edit";
    EXPECT_EQ(window.runs, 1);

    window.externalName = "Ewa Źrebiec";
    editor.answer = false;
    window.Action("AAddExternal")->trigger();
    EXPECT_EQ(editor.externalAsked, 1);
    EXPECT_EQ(window.runs, 1) << "a cancelled add queries nothing";

    editor.answer = true;
    window.Action("AAddExternal")->trigger();
    EXPECT_EQ(window.runs, 2);
    ASSERT_EQ(window.Frame().GetRecordCount(), 5);
    const std::vector<std::int64_t> selected = window.Frame().SelectedKeys();
    // Stops here if the selection is not a single row, as the lines below read its first element.
    ASSERT_EQ(selected.size(), 1u);
    // ids holds the four seeded customers, so a count of 0 shows that the object was saved as a
    // new one and did not overwrite one of them.
    EXPECT_EQ(std::count(ids.begin(), ids.end(), selected.front()), 0) << "a new id";
    // The query again read from the server: the new row under its new id.
    const int row = window.Frame().IndexOfRecord(window.Frame().SelectedRecords().front());
    EXPECT_EQ(window.Frame().Model().index(row, 1).data().toString(), QStringLiteral("Ewa Źrebiec"));
}

TEST_F(ObjectListWindowOverKvserver, TheListsPopupMenuDeletesTheRowUnderTheMouse)
{
    TCustomersWindow window(server.recorder);
    // The menu holds the window's own actions and no copies, so an entry chosen here takes the
    // same path as the action triggered directly.
    QMenu menu;
    menu.addAction(window.Action("AOpen"));
    menu.addAction(window.Action("ADelete"));
    menu.addSeparator();
    menu.addAction(window.Action("ARefresh"));
    window.Frame().SetListPopupMenu(&menu);
    window.resize(640, 360);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    window.PrepareQuery();
    window.RunQuery();
    // The list's queries go through the window's connection as well; the deletion's are counted.
    server.recorder.requests.clear();
    const std::vector<std::int64_t> shown = ShownKeys(window.Frame());

    QTableView& list = window.Frame().List();
    const QPoint at = list.visualRect(window.Frame().Model().index(2, 1)).center();
    // The right press has to select the row, since the delete action works on the selection and
    // not on the mouse position.
    QTest::mousePress(list.viewport(), Qt::RightButton, {}, at);
    QTest::mouseRelease(list.viewport(), Qt::RightButton, {}, at);
    // The context menu event is sent by hand after the press and release, with the position both
    // in the viewport and on the screen.
    QContextMenuEvent click(QContextMenuEvent::Mouse, at, list.viewport()->mapToGlobal(at));
    QApplication::sendEvent(list.viewport(), &click);
    ASSERT_TRUE(QTest::qWaitFor([&] { return menu.isVisible(); }));
    EXPECT_EQ(window.Frame().SelectedKeys(), std::vector<std::int64_t>{shown[2]});
    EXPECT_TRUE(GuiTest::SaveScreenshots(menu, QStringLiteral("ListPopupMenu")));

    // Down to "Usuń", the second entry, and Enter; the confirmation answered Yes.
    GuiTest::AnswerModals({GuiTest::Press(QMessageBox::Yes)});
    // At most four steps down, more than the menu has entries to choose from. If delete is never
    // reached, the assertion after the loop fails instead of the loop running forever.
    for (int step = 0; step < 4 && menu.activeAction() != window.Action("ADelete"); ++step) {
        QTest::keyClick(&menu, Qt::Key_Down);
    }
    ASSERT_EQ(menu.activeAction(), window.Action("ADelete"));
    QTest::keyClick(&menu, Qt::Key_Return);
    EXPECT_TRUE(GuiTest::AllModalsAnswered());
    // The deletion, then the query run again.
    ASSERT_EQ(server.recorder.requests.size(), 2u);
    EXPECT_EQ(TLoggedInKvServer::Field(server.recorder.requests.back(), "action"),
              std::to_string(Protocol::ActionSelectQuery));
    // A single id is sent without a separator, and it is that of the row under the mouse.
    EXPECT_EQ(TLoggedInKvServer::Field(server.recorder.requests.front(), "id"), std::to_string(shown[2]));
    EXPECT_EQ(window.Frame().GetRecordCount(), 3);
    window.PrepareQuery();
    EXPECT_EQ(window.Query.result.GetRecordCount(), 3);

    // Without a menu a right click pops nothing up.
    window.Frame().SetListPopupMenu(nullptr);
    // The position now lies over another customer or an empty area; either way a list without a
    // menu must show nothing.
    QContextMenuEvent again(QContextMenuEvent::Mouse, at, list.viewport()->mapToGlobal(at));
    QApplication::sendEvent(list.viewport(), &again);
    EXPECT_FALSE(menu.isVisible());
}

struct TPickEndCase
{
    const char* name;
    // The rows to select before the action; when empty, the dialog ends with nothing selected.
    std::vector<int> rows;
    const char* action;
    int result;
};

TEST_F(ObjectListWindowOverKvserver, APickWindowEndsWithCancelOrWithOKOnASelectedRow)
{
    const std::vector<TPickEndCase> cases = {
        {"cancel", {}, "ACancel", QDialog::Rejected},
        {"cancel with a row selected", {1}, "ACancel", QDialog::Rejected},
        {"pick a row", {1}, "APick", QDialog::Accepted},
    };
    // A dialog runs once per case, each with a new window, so no selection or result is carried
    // over.
    for (const TPickEndCase& c : cases) {
        QDialog dialog;
        auto* window = new TCustomersWindow(server.recorder);
        window->PickMode = true;
        (new QVBoxLayout(&dialog))->addWidget(window);
        window->PrepareQuery();
        window->RunQuery();
        // Starts as false, so a handler that never ran would fail the check after exec().
        bool openAfterEmptyPick = false;
        GuiTest::AnswerModals({[&](QWidget& /*modal*/) {
            // Every case first tries to pick with nothing selected. That must leave the dialog
            // open, or the action under test would have nothing to end.
            window->Action("APick")->trigger();
            openAfterEmptyPick = dialog.isVisible();
            SelectRows(window->Frame(), c.rows);
            window->Action(c.action)->trigger();
            if (dialog.isVisible()) {
                // -1 is neither Rejected (0) nor Accepted (1), so the case fails on its result
                // instead of hanging in exec().
                dialog.done(-1); // the action failed to end it: end the test's dialog all the same
            }
        }});
        EXPECT_EQ(dialog.exec(), c.result) << c.name;
        EXPECT_TRUE(openAfterEmptyPick) << c.name << ": picking without a row ends nothing";
    }
}

TEST_F(ObjectListWindowOverKvserver, CloseFreesTheAdvancedViewsWindowAndTheManagerForgetsIt)
{
    QMdiArea area;
    area.resize(900, 500);
    TXDI xdi;
    xdi.MdiArea = &area;
    xdi.SetMode(1);
    area.show();
    TListWindow* reference = nullptr;
    xdi.ShowWindow(
        reference, [this] { return new TCustomersWindow(server.recorder); }, 0);
    ASSERT_NE(reference, nullptr);
    // A QPointer becomes null when the window is destroyed, which shows that the window was freed
    // and not only hidden. The plain pointer beside it shows whether the manager clears the
    // caller's variable.
    QPointer<TListWindow> window = reference;
    ASSERT_EQ(xdi.Windows().size(), 1u);

    static_cast<TCustomersWindow&>(*reference).Action("AClose")->trigger();
    // The window need not be gone when trigger() returns, so events are processed until it is.
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.isNull(); }));
    EXPECT_EQ(reference, nullptr);
    EXPECT_TRUE(xdi.Windows().empty());
    // The frame around the window in the MDI area must go too, or an empty sub-window would stay
    // behind.
    EXPECT_TRUE(area.subWindowList().isEmpty());
    EXPECT_TRUE(area.isVisible()) << "the main window stays open";
}

} // namespace
