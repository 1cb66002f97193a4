// The keys of a declared list window over the customers of a real kvserver on 127.0.0.1: Enter
// opens the row (the current one when none is selected), Insert and Ctrl+N add, Delete deletes
// after the question, Enter on a button presses that button and never the menu button, Enter in a
// filter applies it and opens nothing, Esc closes; the list shows the row the keys act on, its
// menus open at their first item, a blank filter hides nothing and a filter that hides rows is
// named in the caption.
#include "client/objectwindows/lists/DeclaredListWindow.h"
#include "client/objectwindows/lists/ListCommands.h"
#include "client/objectwindows/lists/ObjectEditor.h"
#include "client/framework/results/SelectResultFrame.h"
#include "client/listcontrols/filters/windows/ListAutoSearchFilterWnd.h"
#include "shared/datamodel/parties/Customer.h"
#include "shared/fieldnames/FieldIds.h"
#include "shared/protocol/DictionaryListViews.h"
#include "testsupport/client/GuiTestSupport.h"
#include "testsupport/client/LoggedInKvServer.h"
#include "testsupport/connection/SeedStore.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QDialog>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using namespace Velmocommons;
using namespace Velmocommons::ListCommands;

// The fixture writes the customers' names through this id and the name filter works on the same
// column, so the typed texts meet the seeded names.
constexpr std::uint32_t KeysListName = Fieldnames::ColumnId<Gxdataspace::TCustomer, "name">();

constexpr TListFilter KeysListFilters[] = {
    {TListFilterKind::Text, "NameFilter", KeysListName, 2},
};
// AOpen has to stay first in PopupMenu, since two tests expect it as the first entry. The tests
// find NameFilter, BAdd and BMenu by these names through Part or TextFilter.
constexpr TCommand KeysListCommands[] = {
    Menu("PopupMenu"),
    Put("AOpen", "PopupMenu"),
    Put("AAdd", "PopupMenu"),
    Put("ADelete", "PopupMenu"),
    Panel("FiltersPanel", "Top"),
    Put("NameFilter", "FiltersPanel"),
    Panel("Panel2", "Bottom"),
    Button("BAdd", "Panel2", "AAdd"),
    MenuButton("BMenu", "Panel2", "PopupMenu"),
    Button("BRefresh", "Panel2", "ARefresh"),
};
// CountedCaption matters to the caption test, which expects the stored and the visible number of
// rows in the title.
constexpr TListWindowSpec KeysListSpec{
    .Name = "CustomersListWnd",
    .Section = "CUSTOMERSLISTWND",
    .View = Protocol::ListViews::Customers,
    .Filters = KeysListFilters,
    .Commands = KeysListCommands,
    .CountedCaption = true,
};

// Build runs in the constructor, so a window has its filter, buttons and menu as soon as it
// exists, even when it is not shown or loaded.
class TKeysListWindow : public TDeclaredListWindow
{
public:
    TKeysListWindow(Clientcommons::TServerConnection& connection, TObjectEditor& editor)
        : TDeclaredListWindow(KeysListSpec, connection, &editor)
    {
        Build();
    }
};

// Stands in for the real editors: it notes the call and returns false, so opening or adding shows
// no dialog and changes no customer. The recorded ids tell which row was opened, not just that one
// was.
class TCountingEditor : public TObjectEditor
{
public:
    bool EditObject(QWidget&, std::int64_t id) override
    {
        edited.push_back(id);
        return false;
    }
    bool AddObject(QWidget&, std::int64_t&) override
    {
        ++added;
        return false;
    }
    bool AddExternalObject(QWidget&, Datacore::TBasicDataObject&, std::int64_t&) override { return false; }
    std::vector<std::int64_t> edited;
    int added = 0;
};

// Each test has a fixture of its own, and so its own server object and freshly seeded customers; a
// deletion in one test is not carried into the next.
class DeclaredListWindowKeys : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(server.Ready()) << server.Output();
        GuiTest::UseClientLanguages(0);
        // The tests count on these three: Żak and nowak each match exactly one of them, and the
        // caption test expects a total of 3.
        for (const char* name : {"Anna Nowak", "Bogdan Ślusarz", "Łukasz Żak"}) {
            Gxdataspace::TCustomer customer;
            customer.FindProperty(KeysListName)->SetAsUtf8(name);
            ConnectionTest::Seed().Save(customer, {.dictionaryParam = 0});
        }
    }
    ClientTest::TLoggedInKvServer server;
};

// One key press and its full expected effect. The fields are filled by position in the table
// below, so their order must not change on its own.
struct TKeyCase
{
    const char* name;
    // The widget the key goes to.
    std::function<QWidget*(TKeysListWindow&)> target;
    // A key with its modifiers packed into one number, as Ctrl+N needs; the test unpacks it before
    // the press.
    int key;
    // -1: no row selected first.
    int selectedRow;
    // Runs just before the key is pressed, because the press does not return while a question it
    // raised is still open.
    std::function<void()> answers;
    // What the key did: rows opened, adds, rows deleted, the menu shown, the window still open.
    int opened;
    int adds;
    int deleted;
    bool menuShown;
    bool open;
};

TEST_F(DeclaredListWindowKeys, EachKeyRunsItsCommand)
{
    // The targets are functions, not widgets, because each case makes a new window and its widgets
    // do not exist when the table is written.
    const auto list = [](TKeysListWindow& window) -> QWidget* { return &window.Frame().List(); };
    const auto button = [](const char* name) {
        return [name](TKeysListWindow& window) -> QWidget* { return window.Part(name); };
    };
    const auto filter = [](TKeysListWindow& window) -> QWidget* {
        // The part is the filter's frame; the key has to go to the line edit inside it.
        return window.Part("NameFilter")->findChild<QLineEdit*>();
    };
    const auto none = [] {};
    const auto answer = [](QMessageBox::StandardButton pressed) {
        return [pressed] { GuiTest::AnswerModals({GuiTest::Press(pressed)}); };
    };
    // The order matters, as the cases share one server. The case that selects row 2 needs all
    // three customers and must come before the Yes case, which leaves two for those after it.
    // Key_Return is the main key and Key_Enter the one on the keypad, so both are covered.
    const TKeyCase cases[] = {
        {"Enter with no row selected", list, Qt::Key_Return, -1, none, 1, 0, 0, false, true},
        {"Enter on the selected row", list, Qt::Key_Enter, 2, none, 1, 0, 0, false, true},
        {"Insert", list, Qt::Key_Insert, -1, none, 0, 1, 0, false, true},
        {"Ctrl+N", list, (Qt::CTRL | Qt::Key_N).toCombined(), -1, none, 0, 1, 0, false, true},
        {"Delete, then No", list, Qt::Key_Delete, 1, answer(QMessageBox::No), 0, 0, 0, false, true},
        {"Delete, then Yes", list, Qt::Key_Delete, 1, answer(QMessageBox::Yes), 0, 0, 1, false, true},
        {"Enter on Dodaj...", button("BAdd"), Qt::Key_Return, -1, none, 0, 1, 0, false, true},
        {"Enter on Menu...", button("BMenu"), Qt::Key_Return, -1, none, 0, 0, 0, true, true},
        {"Enter in a filter", filter, Qt::Key_Return, -1, none, 0, 0, 0, false, true},
        {"Esc", list, Qt::Key_Escape, -1, none, 0, 0, 0, false, false},
    };
    for (const TKeyCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A new editor starts the counts at zero and a new window starts with no selection or
        // filter, so only the stored customers carry over from case to case.
        TCountingEditor editor;
        TKeysListWindow window{server.recorder, editor};
        window.resize(700, 400);
        window.show();
        ASSERT_TRUE(GuiTest::ActivateWindow(window));
        window.RefreshList();
        TSelectResultFrame& frame = window.Frame();
        ASSERT_GE(frame.GetRecordCount(), 2) << "three stored, one deleted by a case";
        // Taken afresh for each case, since an earlier case may have deleted a row; the check at
        // the end compares against this number.
        const int rowsBefore = frame.GetRecordCount();
        if (c.selectedRow >= 0) {
            frame.SelectIndexOnly(c.selectedRow);
        }
        // The key is read before the press, while the row is sure to be there. With nothing
        // selected the expected row is 0, the current one after loading.
        const std::int64_t expectedOpened =
            frame.KeyOf(*frame.GetVisibleRecord(c.selectedRow >= 0 ? c.selectedRow : 0));
        QWidget* target = c.target(window);
        ASSERT_NE(target, nullptr);
        target->setFocus();
        c.answers();
        const QKeyCombination combination = QKeyCombination::fromCombined(c.key);
        QTest::keyClick(target, combination.key(), combination.keyboardModifiers());
        EXPECT_TRUE(GuiTest::AllModalsAnswered());
        // The popup is closed before the other checks, as an open one would keep taking the input
        // and outlast the case.
        QWidget* popup = QApplication::activePopupWidget();
        EXPECT_EQ(popup != nullptr, c.menuShown);
        if (popup != nullptr) {
            popup->close();
        }
        // An assertion rather than an expectation, because front below needs at least one entry.
        ASSERT_EQ(static_cast<int>(editor.edited.size()), c.opened);
        if (c.opened > 0) {
            EXPECT_EQ(editor.edited.front(), expectedOpened);
        }
        EXPECT_EQ(editor.added, c.adds);
        EXPECT_EQ(frame.GetRecordCount(), rowsBefore - c.deleted);
        EXPECT_EQ(window.isVisible(), c.open);
    }
}

// Puts the list inside a dialog that has a Ctrl+N action of its own, so a test can tell whether
// the list or its surroundings took a key. The layout makes the window a child of host, which
// destroys it; window is a plain pointer for access. The editor must outlive this object, so the
// tests declare it first.
class TWindowInHost
{
public:
    TWindowInHost(ClientTest::TLoggedInKvServer& server, TCountingEditor& editor)
        : window(new TKeysListWindow(server.recorder, editor))
    {
        // As the main window's menu binds Ctrl+N to a window of its own.
        mainShortcut.setShortcut(QKeySequence::New);
        host.addAction(&mainShortcut);
        // Counts the runs of the outer action; zero after Ctrl+N shows that the list kept the key
        // to itself.
        QObject::connect(&mainShortcut, &QAction::triggered, [this] { ++mainShortcutRuns; });
        auto* layout = new QVBoxLayout(&host);
        layout->addWidget(window);
        host.resize(700, 400);
        host.show();
        window->RefreshList();
    }
    QDialog host;
    TKeysListWindow* window;
    QAction mainShortcut;
    int mainShortcutRuns = 0;
};

// Follows a user from the filter to the list in one window. The steps build on each other: the
// filter leaves one row, Tab moves the focus, and the later keys act on that row.
TEST_F(DeclaredListWindowKeys, TheListShowsAndSelectsTheRowTheKeysActOn)
{
    TCountingEditor editor;
    TWindowInHost shown{server, editor};
    ASSERT_TRUE(GuiTest::ActivateWindow(shown.host));
    TSelectResultFrame& frame = shown.window->Frame();
    QLineEdit* filter = shown.window->TextFilter("NameFilter")->ValueEdit();
    filter->setFocus();
    GuiTest::TypeText(filter, QStringLiteral("Żak"));
    QTest::keyClick(filter, Qt::Key_Return);
    EXPECT_EQ(frame.GetRecordCount(), 1) << "Enter keeps the typed filter";
    EXPECT_EQ(filter->text(), QStringLiteral("Żak"));
    EXPECT_TRUE(shown.host.isVisible()) << "Enter pressed no button of the dialog";
    EXPECT_TRUE(editor.edited.empty());
    // While the focus is still in the filter no row is marked; the selection is expected with the
    // move of the focus that follows.
    EXPECT_EQ(frame.GetSelectedCount(), 0);

    QTest::keyClick(filter, Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), &frame.List()) << "no stop between the filter and the list";
    EXPECT_EQ(frame.GetSelectedCount(), 1) << "the row the keys act on shows once the list has the focus";
    // Clearing the selection makes the next check meaningful: with one row there is no other row
    // to move to, so Down itself has to select it.
    frame.SelectNone();
    QTest::keyClick(&frame.List(), Qt::Key_Down);
    EXPECT_EQ(frame.GetSelectedCount(), 1) << "Down on a one-row list selects it";
    QTest::keyClick(&frame.List(), Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(editor.added, 1);
    EXPECT_EQ(shown.mainShortcutRuns, 0) << "Ctrl+N in a list is the list's own";
    // The list is still filtered, so visible row 0 is the single match and the opened id must be
    // its key.
    QTest::keyClick(&frame.List(), Qt::Key_Return);
    ASSERT_EQ(editor.edited.size(), 1u);
    EXPECT_EQ(editor.edited.front(), frame.KeyOf(*frame.GetVisibleRecord(0)));
}

TEST_F(DeclaredListWindowKeys, MenusOpenAtTheirFirstItem)
{
    TCountingEditor editor;
    TWindowInHost shown{server, editor};
    ASSERT_TRUE(GuiTest::ActivateWindow(shown.host));
    TSelectResultFrame& frame = shown.window->Frame();
    frame.SelectIndexOnly(0);
    // Shared by both ways of opening the menu. A failed assertion leaves this lambda only, and the
    // test goes on with its next step.
    const auto expectFirstItemCurrent = [&shown](const char* how) {
        SCOPED_TRACE(how);
        // The menu may appear on a later pass of the event loop, so the check waits for it instead
        // of looking once.
        ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::activePopupWidget() != nullptr; }));
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(menu->activeAction(), shown.window->ActionOpen);
        // Closed so that the second way starts with no popup, and cannot pass on the menu left by
        // the first.
        menu->close();
    };
    QPushButton* menuButton = qobject_cast<QPushButton*>(shown.window->Part("BMenu"));
    menuButton->setFocus();
    QTest::keyClick(menuButton, Qt::Key_Return);
    expectFirstItemCurrent("Menu...");
    frame.List().setFocus();
    const QPoint at = frame.List().visualRect(frame.List().currentIndex()).center();
    // Sent directly with the Keyboard reason, as Qt reports the menu key. The event carries the
    // middle of the current row twice, in the viewport's coordinates and on the screen.
    QContextMenuEvent key(QContextMenuEvent::Keyboard, at, frame.List().viewport()->mapToGlobal(at));
    QApplication::sendEvent(frame.List().viewport(), &key);
    expectFirstItemCurrent("the context-menu key");
}

TEST_F(DeclaredListWindowKeys, ABlankFilterHidesNothingAndAHidingOneIsNamed)
{
    TCountingEditor editor;
    TWindowInHost shown{server, editor};
    ASSERT_TRUE(GuiTest::ActivateWindow(shown.host));
    TSelectResultFrame& frame = shown.window->Frame();
    QLineEdit* filter = shown.window->TextFilter("NameFilter")->ValueEdit();
    filter->setFocus();
    // The space is a real key press in the edit, so it takes the same path as a user's typing.
    QTest::keyClick(filter, Qt::Key_Space);
    EXPECT_EQ(frame.GetRecordCount(), 3) << "a stray space filters nothing";
    // The fragment is part of the caption's Polish wording for an active filter, so its absence
    // means that no filter is named.
    EXPECT_FALSE(shown.window->windowTitle().contains(QStringLiteral("filtr")));
    // The test presses no Enter, so typing alone must narrow the list. The lower-case text has to
    // find Anna Nowak, so case must not matter.
    GuiTest::TypeText(filter, QStringLiteral("nowak"));
    EXPECT_EQ(frame.GetRecordCount(), 1);
    // Three customers are stored and one is left visible. The whole title is compared, so a change
    // to its wording, its dashes or the column's label has to be repeated here.
    EXPECT_EQ(shown.window->windowTitle(),
              QStringLiteral("Zapisani kontrahenci (łącznie: 3 / widocznych: 1) – filtr: Imię/nazwisko/nazwa"));
}

// Every declared list offers the report actions in a submenu of its pop-up menu, after its own.
TEST_F(DeclaredListWindowKeys, ThePopupMenuEndsWithTheReportActions)
{
    TCountingEditor editor;
    TKeysListWindow window{server.recorder, editor};
    // The window is neither shown nor refreshed: the menu has to be complete after construction.
    QMenu* popup = window.PopupMenu();
    ASSERT_NE(popup, nullptr);
    const QList<QAction*> entries = popup->actions();
    ASSERT_FALSE(entries.isEmpty());
    // An entry that opens no submenu gives null here, so the next check also fails when a plain
    // action comes last.
    QMenu* reports = entries.back()->menu();
    ASSERT_NE(reports, nullptr);
    EXPECT_EQ(reports->objectName(), QStringLiteral("popReports"));
    EXPECT_EQ(reports->title(), QStringLiteral("Zestawienie"));
    EXPECT_EQ(entries.front(), window.ActionOpen);
    QStringList names;
    for (const QAction* action : reports->actions()) {
        names << action->objectName();
        EXPECT_FALSE(action->text().isEmpty()) << action->objectName().toStdString();
    }
    // The object names are compared as an ordered list, so adding, renaming or moving a report
    // action means changing this line as well.
    EXPECT_EQ(names, (QStringList{"ACsv", "AXls", "APdf", "AHtml", "APrint", "APreview", "APrinter", "APrintFormat"}));
}


} // namespace
