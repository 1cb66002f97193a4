// The smart list driven with keys, offscreen: where Tab, arrows and Page Down lead in grid mode,
// typing and Escape, the check column with its header box, controls mode's editors and Tab.
#include "client/listcontrols/smartlist/SmartListView.h"
#include "client/listcontrols/smartlist/SmartListCellValues.h"
#include "client/listcontrols/smartlist/SmartListEditors.h"
#include "testsupport/client/GuiTestSupport.h"

#include <QApplication>
#include <QCheckBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

using namespace Listcontrols;

enum TColumn { Name, Day, Quantity, Price, Check, Actions };

// A list of rows with a text, a date, a quantity, a price, the check column and the actions.
struct TListFixture
{
    explicit TListFixture(TNavigationMode mode, int rows = 25, int shown = 10)
    {
        view.SetNavigationMode(mode);
        const std::vector<std::tuple<TDataType, QString, int, Qt::Alignment>> columns = {
            {dtStr, QStringLiteral("Nazwa towaru"), 160, Qt::AlignLeft},
            {dtDate, QStringLiteral("Data"), 110, Qt::AlignLeft},
            {dtFloat, QStringLiteral("Ilość"), 70, Qt::AlignRight},
            {dtCurr, QStringLiteral("Cena"), 80, Qt::AlignRight},
            {dtCheck, QString(), 30, Qt::AlignCenter},
            {dtActions, QString(), 80, Qt::AlignCenter},
        };
        for (const auto& [type, caption, width, alignment] : columns) {
            TSmartListColumn& column = view.Columns().Add();
            column.SetDataType(type);
            column.SetCaption(caption);
            column.SetWidth(width);
            column.SetAlignment(alignment);
        }
        for (int i = 0; i < rows; ++i) {
            TSmartListItem& item = view.Items().Add();
            item.SetValues(Name, QStringLiteral("Pozycja %1 żółć").arg(i));
            item.SetValues(Day, 45356.0 + i);
            item.SetValues(Quantity, 1.5 * i);
            item.SetValues(Price, QVariant::fromValue(Velmocommons::Currency::FromScaled(12500 * i)));
        }
        view.OnValueChanged = [this](TSmartListView&, TSmartListItem& item, int column) {
            changes.emplace_back(item.Index(), column);
        };
        const int frame = 2 * view.frameWidth();
        view.resize(view.Columns().TotalWidth() + frame + 20,
                    view.Header()->height() + shown * view.RowHeight() + frame);
        view.show();
        GuiTest::ActivateWindow(view);
    }

    void Key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QWidget* focus = QApplication::focusWidget();
        QTest::keyClick(focus ? focus : &view, static_cast<Qt::Key>(key), modifiers);
    }

    // Each letter goes to the widget that has the focus when it is typed.
    void Type(const QString& text)
    {
        for (const QChar letter : text)
            GuiTest::TypeText(QApplication::focusWidget(), QString(letter));
    }

    QVariant Value(int item, int column) { return view.Items().GetItems(item).GetValues(column); }

    TSmartListView view;
    std::vector<std::pair<int, int>> changes;
};

TEST(SmartListViewTest, GridKeysMoveTheSelection)
{
    struct TCase
    {
        const char* name;
        TSmartListCellPos from;
        std::vector<int> keys;
        TSmartListCellPos expected;
    };
    const std::vector<TCase> cases = {
        {"right steps over the date", {3, Name}, {Qt::Key_Right}, {3, Quantity}},
        {"left steps over the date", {3, Quantity}, {Qt::Key_Left}, {3, Name}},
        {"page down from 20 lands on 24", {20, Quantity}, {Qt::Key_PageDown}, {24, Quantity}},
        {"page down from 2", {2, Name}, {Qt::Key_PageDown}, {12, Name}},
        {"page up from 3", {3, Price}, {Qt::Key_PageUp}, {0, Price}},
        {"down then tab twice", {5, Price}, {Qt::Key_Down, Qt::Key_Tab, Qt::Key_Tab}, {7, Name}},
        {"end then right at the edge", {5, Name}, {Qt::Key_End, Qt::Key_Right}, {5, Check}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        TListFixture list(nmGrid);
        ASSERT_EQ(list.view.ItemsPerPage(), 10);
        list.view.Items().Select(list.view.Items().GetItems(c.from.item), c.from.column);
        list.view.setFocus();
        for (const int key : c.keys)
            list.Key(key);
        EXPECT_EQ(list.view.Items().SelectedCell(), c.expected);
        EXPECT_TRUE(list.view.Items().GetItems(c.expected.item).IsInView());
    }
}

TEST(SmartListViewTest, AKeyThatMovesTakesTheFirstCellOfAGridFocusedWithoutOne)
{
    for (const int key : {Qt::Key_Down, Qt::Key_Right, Qt::Key_PageDown}) {
        SCOPED_TRACE(key);
        TListFixture list(nmGrid);
        list.view.setFocus(Qt::OtherFocusReason);
        ASSERT_EQ(list.view.Items().SelectedCell().item, -1);
        list.Key(key);
        EXPECT_EQ(list.view.Items().SelectedCell(), (TSmartListCellPos{0, Name}));
    }
}

// A grid of three rows between a field and a button, in one window.
struct TGridBetweenControls
{
    TGridBetweenControls()
    {
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(before);
        layout->addWidget(&list.view);
        layout->addWidget(after);
        QWidget::setTabOrder(before, &list.view);
        QWidget::setTabOrder(&list.view, after);
        window.show();
        GuiTest::ActivateWindow(window);
    }
    ~TGridBetweenControls() { list.view.setParent(nullptr); }

    TListFixture list{nmGrid, 3};
    QWidget window;
    QLineEdit* before = new QLineEdit(&window);
    QPushButton* after = new QPushButton(QStringLiteral("Dalej"), &window);
};

TEST(SmartListViewTest, TabAndShiftTabEnterTheGridAtItsEndsWalkItBothWaysAndLeaveIt)
{
    struct TCase
    {
        const char* name;
        bool fromBehind;
        std::vector<int> keys;
        TSmartListCellPos expected;
    };
    const std::vector<TCase> cases = {
        {"tab comes in at the first cell", false, {}, {0, Name}},
        {"tab walks on over the date", false, {Qt::Key_Tab}, {0, Quantity}},
        {"shift+tab comes in at the last cell", true, {}, {2, Check}},
        {"shift+tab walks back over the row's start", true,
         {Qt::Key_Backtab, Qt::Key_Backtab, Qt::Key_Backtab, Qt::Key_Backtab}, {1, Check}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        TGridBetweenControls grid;
        (c.fromBehind ? static_cast<QWidget*>(grid.after) : grid.before)->setFocus();
        grid.list.Key(c.fromBehind ? Qt::Key_Backtab : Qt::Key_Tab,
                      c.fromBehind ? Qt::ShiftModifier : Qt::NoModifier);
        for (const int key : c.keys)
            grid.list.Key(key, key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
        EXPECT_EQ(QApplication::focusWidget(), &grid.list.view);
        EXPECT_EQ(grid.list.view.Items().SelectedCell(), c.expected);
    }
    // Shift+Tab on the first cell goes back to the field before the grid.
    TGridBetweenControls grid;
    grid.before->setFocus();
    grid.list.Key(Qt::Key_Tab);
    ASSERT_EQ(grid.list.view.Items().SelectedCell(), (TSmartListCellPos{0, Name}));
    grid.list.Key(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), grid.before);
}

// Tab on the last cell asks the grid's exit handler; one with nowhere to go still lets Tab leave.
TEST(SmartListViewTest, TabOnTheLastCellGoesWhereTheExitHandlerSaysOrOnToTheNextControl)
{
    for (const bool handlerMoves : {true, false}) {
        SCOPED_TRACE(handlerMoves ? "the handler takes the focus" : "the handler has nowhere to go");
        TGridBetweenControls grid;
        int asked = 0;
        grid.list.view.OnWantToExit = [&](QObject&) {
            ++asked;
            if (handlerMoves)
                grid.before->setFocus();
        };
        grid.list.view.Items().Select(grid.list.view.Items().GetItems(2), Check);
        grid.list.view.setFocus();
        grid.list.Key(Qt::Key_Tab);
        EXPECT_EQ(asked, 1);
        EXPECT_EQ(QApplication::focusWidget(), handlerMoves ? static_cast<QWidget*>(grid.before) : grid.after);
    }
}

TEST(SmartListViewTest, TabOnTheLastCellAsksForANewItem)
{
    for (const TNavigationMode mode : {nmGrid, nmControls}) {
        SCOPED_TRACE(mode);
        TListFixture list(mode, 3);
        int asked = 0;
        list.view.OnWantNewItem = [&](QObject&) {
            ++asked;
            list.view.Items().Add();
        };
        if (mode == nmGrid)
            list.view.Items().Select(list.view.Items().GetItems(2), Quantity);
        list.view.SetFocus();
        if (mode == nmControls)
            list.view.Items().GetItems(2).SetFocus(Quantity);
        list.Key(Qt::Key_Tab);
        list.Key(Qt::Key_Tab);
        EXPECT_EQ(asked, 0);
        list.Key(Qt::Key_Tab);
        EXPECT_EQ(asked, 1);
        EXPECT_EQ(list.view.Count(), 4);
    }
}

TEST(SmartListViewTest, TypingStartsAnEditAndEscapeRestoresTheValue)
{
    TListFixture list(nmGrid);
    list.view.Items().Select(list.view.Items().GetItems(4), Name);
    list.view.setFocus();
    GuiTest::TypeText(&list.view, QStringLiteral("ł"));
    ASSERT_TRUE(list.view.Editing());
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->text(), QStringLiteral("ł"));
    GuiTest::TypeText(editor, QStringLiteral("ódź"));
    EXPECT_EQ(list.Value(4, Name), QVariant(QStringLiteral("łódź")));
    EXPECT_TRUE(GuiTest::SaveScreenshots(list.view, QStringLiteral("smartlist_grid_editing")));
    list.Key(Qt::Key_Escape);
    EXPECT_FALSE(list.view.Editing());
    EXPECT_EQ(list.Value(4, Name), QVariant(QStringLiteral("Pozycja 4 żółć")));

    // A number typed then confirmed with Enter stays; a number too large is refused.
    list.Key(Qt::Key_Right);
    list.Type(QStringLiteral("1 234,50"));
    list.Key(Qt::Key_Return);
    EXPECT_EQ(list.Value(4, Quantity), QVariant(1234.5));
    list.Key(Qt::Key_F2);
    editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(editor, nullptr);
    editor->clear();
    GuiTest::TypeText(editor, QStringLiteral("12.50"));
    list.Key(Qt::Key_Return);
    EXPECT_EQ(list.Value(4, Quantity), QVariant(12.5));
}

TEST(SmartListViewTest, ChecksFollowTheRuleAndTheHeaderBox)
{
    struct TCase
    {
        bool multi;
        std::vector<int> checked;
        std::vector<bool> expected;
        Qt::CheckState header;
    };
    const std::vector<TCase> cases = {
        {true, {}, {false, false, false}, Qt::Unchecked},
        {true, {0, 2}, {true, false, true}, Qt::PartiallyChecked},
        {true, {0, 1, 2}, {true, true, true}, Qt::Checked},
        {false, {0, 2}, {false, false, true}, Qt::Unchecked},
    };
    for (const TCase& c : cases) {
        TListFixture list(nmControls, 3);
        list.view.SetAllowMultiCheck(c.multi);
        for (const int row : c.checked) {
            auto* box = qobject_cast<QCheckBox*>(list.view.EditorOf({row, Check}));
            ASSERT_NE(box, nullptr);
            QTest::mouseClick(box, Qt::LeftButton, {}, box->rect().center());
        }
        for (int row = 0; row < 3; ++row)
            EXPECT_EQ(list.Value(row, Check).toBool(), c.expected[row]) << row;
        if (c.multi) {
            ASSERT_NE(list.view.HeaderCheckBox(), nullptr);
            EXPECT_EQ(list.view.HeaderCheckBox()->checkState(), c.header);
        } else {
            EXPECT_EQ(list.view.HeaderCheckBox(), nullptr);
            // Only the rows the user checked raised a change; the cleared one did not.
            EXPECT_EQ(list.changes.size(), 2u);
        }
    }
    // The header's box checks every row, and adding an unchecked row makes it partial.
    TListFixture list(nmControls, 3);
    list.view.HeaderCheckBox()->click();
    EXPECT_EQ(list.view.Items().CheckedCount(), 3);
    list.view.Items().Add();
    EXPECT_EQ(list.view.HeaderCheckBox()->checkState(), Qt::PartiallyChecked);
}

// Inside a bulk change the header's box waits, and at its end it shows the rows as they are then:
// rows added, checked and unchecked, swapped.
TEST(SmartListViewTest, TheHeaderBoxShowsTheRowsAfterABulkChange)
{
    struct TCase
    {
        const char* name;
        std::vector<int> checked;
        int added;
        std::vector<int> unchecked;
        Qt::CheckState header;
    };
    const std::vector<TCase> cases = {
        {"every row checked", {0, 1, 2}, 0, {}, Qt::Checked},
        {"a row added after", {0, 1, 2}, 1, {}, Qt::PartiallyChecked},
        {"every check taken back", {0, 2}, 0, {0, 2}, Qt::Unchecked},
        {"one of two kept", {1, 2}, 2, {2}, Qt::PartiallyChecked},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        TListFixture list(nmGrid, 3);
        ASSERT_NE(list.view.HeaderCheckBox(), nullptr);
        list.view.BeginUpdate();
        for (const int row : c.checked)
            list.view.Items().GetItems(row).SetChecked(true);
        for (int i = 0; i < c.added; ++i)
            list.view.Items().Add();
        for (const int row : c.unchecked)
            list.view.Items().GetItems(row).SetChecked(false);
        list.view.Items().Swap(0, list.view.Items().Count() - 1);
        EXPECT_EQ(list.view.HeaderCheckBox()->checkState(), Qt::Unchecked) << "not before the end";
        list.view.EndUpdate();
        EXPECT_EQ(list.view.HeaderCheckBox()->checkState(), c.header);
    }
}

TEST(SmartListViewTest, ControlsModeMakesEditorsForTheRowsInViewOnly)
{
    TListFixture list(nmControls, 25, 5);
    EXPECT_NE(list.view.EditorOf({0, Name}), nullptr);
    EXPECT_EQ(list.view.EditorOf({20, Name}), nullptr);
    list.view.Items().GetItems(20).ScrollIntoView();
    EXPECT_NE(list.view.EditorOf({20, Name}), nullptr);
    auto* editor = qobject_cast<QLineEdit*>(list.view.EditorOf({20, Price}));
    ASSERT_NE(editor, nullptr);
    editor->setFocus();
    editor->selectAll();
    GuiTest::TypeText(editor, QStringLiteral("99999999999999999999"));
    // Every keystroke stores; the one that makes the amount too large is refused.
    EXPECT_EQ(list.Value(20, Price).value<Velmocommons::Currency>().Scaled(), 999999999999990000LL);
    editor->selectAll();
    GuiTest::TypeText(editor, QStringLiteral("1,5"));
    EXPECT_EQ(list.Value(20, Price).value<Velmocommons::Currency>().Scaled(), 15000);
    TListFixture shown(nmControls, 6, 6);
    EXPECT_TRUE(GuiTest::SaveScreenshots(shown.view, QStringLiteral("smartlist_controls")));
    TListFixture grid(nmGrid, 6, 6);
    grid.view.Items().Select(grid.view.Items().GetItems(1), Quantity);
    grid.view.Items().GetItems(2).SetChecked(true);
    EXPECT_TRUE(GuiTest::SaveScreenshots(grid.view, QStringLiteral("smartlist_grid")));
}

TEST(SmartListViewTest, TheHeaderFollowsTheHorizontalScroll)
{
    TListFixture list(nmGrid, 25, 10);
    list.view.resize(300, list.view.height());
    const int offsets[] = {0, 100, list.view.horizontalScrollBar()->maximum()};
    for (const int offset : offsets) {
        SCOPED_TRACE(offset);
        list.view.horizontalScrollBar()->setValue(offset);
        EXPECT_EQ(list.view.Header()->offset(), offset);
        EXPECT_EQ(list.view.RowOf(list.view.Items().GetItems(0))->x(), -offset);
    }
    EXPECT_GT(list.view.Columns().HeaderHeight(), 0);
    list.view.SetShowColumnHeaders(false);
    EXPECT_EQ(list.view.Columns().HeaderHeight(), 0);
    EXPECT_EQ(list.view.HeaderCheckBox(), nullptr);
}

} // namespace
