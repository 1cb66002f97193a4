// The search panel over a list's shown rows, the header view that carries filter buttons over its
// sections, and the header filters of a list with their saved state.
#include "client/listcontrols/filters/header/FilterHeaderView.h"
#include "client/listcontrols/filters/header/HeaderFilters.h"
#include "client/listcontrols/filters/rules/ColumnFilters.h"
#include "client/listcontrols/filters/windows/ListSearchFrame.h"
#include "client/listcontrols/filters/windows/MultifilterWnd.h"

#include "client/listcontrols/filters/rules/tests/FakeFilter.h"

#include "client/listcontrols/filters/rules/CellTexts.h"
#include "testsupport/client/GuiTestSupport.h"

#include <QComboBox>
#include <QLineEdit>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

using namespace Listcontrols;

// Stands in for a list whose shown rows are the records of one result in their own order, so a
// shown position equals a record index. The result is borrowed and has to be set before a search,
// because the row count is read through it.
class TShownRows : public TSearchTarget
{
public:
    const Datacore::TSelectResult* result = nullptr;
    // SelectVisibleRow writes this and FirstSelectedPosition returns it, so each search sees where
    // the previous one stopped; -1 means no row is selected.
    int selected = -1;
    const Datacore::TSelectResult* SearchedResult() const override { return result; }
    int VisibleRowCount() const override { return result->GetRecordCount(); }
    const Datacore::TSelectRecord* VisibleRow(int position) const override { return result->GetRecord(position); }
    int FirstSelectedPosition() const override { return selected; }
    void SelectVisibleRow(int position) override { selected = position; }
    const TCellTexts& SearchedCellTexts() const override { return TStoredCellTexts::Instance(); }
};

TEST(ListSearchFrameTest, FindsWithEnterAndReportsTheEnd)
{
    auto result = std::make_unique<Datacore::TSelectResult>();
    // The values run row by row, three per record. Only rows 0 and 2 hold the city name in column
    // 2; row 1, Sklep in Kraków, is the one a search has to skip.
    result->LoadFromLists({"1", "2", "3"}, {"Id", "Nazwa", "Miasto"}, {"2", "6", "10"},
                          {"1", "Zakład Łódź", "Łódź", "2", "Sklep", "Kraków", "3", "ŁÓDŹ hurt", "Łódź"});
    TShownRows rows;
    rows.result = result.get();
    TListSearch engine;
    // Engine and panel are linked both ways by address, and the links have to stand before the
    // panel is used.
    engine.ResultFrame = &rows;
    TListSearchFrame panel;
    engine.SearchPanel = &panel;
    panel.Search = &engine;
    panel.LoadColumns(*result, {});
    // Three columns are loaded but two are offered: Id is left out, so the choice starts on column
    // 2.
    ASSERT_EQ(panel.ColumnCombo()->count(), 2);
    EXPECT_EQ(panel.GetColumn(), 2u);
    panel.resize(438, 42);
    panel.show();
    // Next stays disabled until a search has found a row.
    EXPECT_FALSE(panel.NextButton()->isEnabled());

    // The phrase mixes upper and lower case and is only part of the cell text, so matching Zakład
    // Łódź and ŁÓDŹ hurt shows that case is ignored for Polish letters too.
    GuiTest::TypeText(panel.PhraseEdit(), QStringLiteral("łÓdŹ"));
    QTest::keyClick(panel.PhraseEdit(), Qt::Key_Return);
    EXPECT_EQ(rows.selected, 0);
    EXPECT_TRUE(panel.NextButton()->isEnabled());
    QTest::mouseClick(panel.NextButton(), Qt::LeftButton);
    EXPECT_EQ(rows.selected, 2);
    EXPECT_TRUE(GuiTest::SaveScreenshots(panel, QStringLiteral("ListSearchFrame")));

    QString warning;
    // The answer is arranged before the click, because the message box is modal and the click does
    // not return until it is closed.
    GuiTest::AnswerModals({GuiTest::PressAndKeep(QMessageBox::Ok, warning)});
    QTest::mouseClick(panel.NextButton(), Qt::LeftButton);
    EXPECT_TRUE(GuiTest::AllModalsAnswered());
    EXPECT_EQ(warning, QStringLiteral("Nie znaleziono więcej pasujących rekordów."));
    // Running out of matches disables Next again but leaves the last found row selected.
    EXPECT_FALSE(panel.NextButton()->isEnabled());
    EXPECT_EQ(rows.selected, 2);

    // The chosen column stays chosen over a reload that still offers it.
    panel.ColumnCombo()->setCurrentIndex(1);
    panel.LoadColumns(*result, {});
    EXPECT_EQ(panel.GetColumn(), 3u);
    // Column 3 is now in the list of columns to leave out, so the choice made above cannot be kept
    // and falls back to column 2.
    panel.LoadColumns(*result, {3});
    EXPECT_EQ(panel.GetColumn(), 2u);

    // An empty phrase matches nothing. A first search that fails has a different message from a
    // repeated one that finds no further row.
    panel.PhraseEdit()->clear();
    GuiTest::AnswerModals({GuiTest::PressAndKeep(QMessageBox::Ok, warning)});
    QTest::mouseClick(panel.FindButton(), Qt::LeftButton);
    EXPECT_EQ(warning, QStringLiteral("Nie znaleziono pasującego rekordu."));
}

// A table of three columns whose header carries a 13 x 13 widget over the second section.
struct THeaderTable
{
    QStandardItemModel model{3, 3};
    QTableView view;
    // The view becomes the parent of the header in setHorizontalHeader and deletes it, so this
    // pointer is never deleted here.
    TFilterHeaderView* header = new TFilterHeaderView;
    // Declared last and therefore destroyed first, while the header still lives; the header has to
    // forget a widget that dies before it.
    std::unique_ptr<QWidget> button = std::make_unique<QWidget>();

    THeaderTable()
    {
        model.setHorizontalHeaderLabels({QStringLiteral("Nazwa"), QStringLiteral("Miasto"), QStringLiteral("Saldo")});
        view.setHorizontalHeader(header);
        view.setModel(&model);
        button->setFixedSize(13, 13);
        header->SetSectionWidget(1, button.get());
        view.resize(300, 150);
        view.show();
        // Lets the pending show and layout events run, so that section positions are settled
        // before a test reads them.
        QCoreApplication::processEvents();
    }

    // The expected x of the button: one pixel inside the left edge of section 1. The section
    // number is logical, so the result follows the section when it is moved or scrolled.
    int Left() const { return header->sectionViewportPosition(1) + 1; }
};

TEST(FilterHeaderViewTest, ButtonFollowsResizeMoveAndScroll)
{
    THeaderTable table;
    // As a child of the viewport the button uses viewport coordinates, which can be compared
    // directly with section positions.
    EXPECT_EQ(table.button->parentWidget(), table.header->viewport());
    EXPECT_EQ(table.button->x(), table.Left());
    EXPECT_EQ(table.button->y(), (table.header->viewport()->height() - 13) / 2);

    // Section 0 now ends at 140, so section 1 starts there and the button sits one pixel further,
    // at 141.
    table.header->resizeSection(0, 140);
    EXPECT_EQ(table.button->x(), 141);
    // moveSection takes visual positions: section 1 goes to the front here, and the next move
    // sends it from the front to the end.
    table.header->moveSection(1, 0);
    EXPECT_EQ(table.button->x(), 1);
    table.header->moveSection(0, 2);
    EXPECT_EQ(table.button->x(), table.Left());

    // After the moves section 2 lies before section 1, and at 400 pixels it makes the columns
    // wider than the view, which gives the scroll bar a range.
    table.header->resizeSection(2, 400);
    // The range has to be updated before setValue, because a scroll bar limits the value to its
    // current range.
    QCoreApplication::processEvents();
    const int before = table.button->x();
    table.view.horizontalScrollBar()->setValue(60);
    QCoreApplication::processEvents();
    EXPECT_EQ(table.button->x(), table.Left());
    // Shows that scrolling really happened; the comparison with Left would also hold if nothing
    // had moved.
    EXPECT_LT(table.button->x(), before);
}

TEST(FilterHeaderViewTest, HandsItsWidgetsBackWhenItGoes)
{
    auto header = std::make_unique<TFilterHeaderView>();
    auto widget = std::make_unique<QWidget>();
    header->SetSectionWidget(0, widget.get());
    // Qt deletes child widgets together with their parent, so the header has to release this one
    // first; otherwise the unique_ptr would delete it a second time.
    header.reset();
    EXPECT_EQ(widget->parentWidget(), nullptr);

    TFilterHeaderView other;
    {
        // Lives on the stack of the inner block, so it dies before the header, which must drop its
        // entry.
        QWidget gone;
        other.SetSectionWidget(2, &gone);
        EXPECT_EQ(other.SectionWidgetCount(), 1);
    }
    EXPECT_EQ(other.SectionWidgetCount(), 0);
    // The left edge is 10 + 1 = 11 and the top is (21 - 13) / 2 = 4.
    EXPECT_EQ(TFilterHeaderView::WidgetRect(QRect(10, 0, 100, 21), QSize(13, 13)), QRect(11, 4, 13, 13));
}

// Three text columns 1, 2 and 3 of ten rows each, values a0..a9 in column 1.
std::unique_ptr<Datacore::TSelectResult> TenRows()
{
    std::vector<std::string> values;
    for (int i = 0; i < 10; ++i) {
        // Ten distinct values in column 1, two in column 2 and a single one in column 3; the tests
        // below rely on these counts.
        values.push_back("Łódź " + std::to_string(i));
        values.push_back(std::to_string(i % 2));
        values.push_back("x");
    }
    auto result = std::make_unique<Datacore::TSelectResult>();
    result->LoadFromLists({"1", "2", "3"}, {"Miasto", "Parzyste", "Klucz"}, {"10", "10", "10"}, values);
    return result;
}

TEST(HeaderFiltersTest, OneFilterPerFilterableColumnAndTheirStateRoundTrips)
{
    const auto result = TenRows();
    TColumnFilters filters;
    int changes = 0;
    filters.OnFiltersChanged = [&changes] { ++changes; };
    THeaderFilters headers(filters);
    // Set before Sync, which asks it for each column whether a header filter is wanted.
    headers.IsColumnFilterable = [](std::uint32_t column) { return column != 3; };
    headers.Sync(*result);
    filters.Bind(*result);
    ASSERT_EQ(headers.Count(), 2);
    EXPECT_TRUE(headers.Has(1) && headers.Has(2) && !headers.Has(3));

    auto* city = THeaderFilters::HeaderWindow(headers.At(0));
    ASSERT_NE(city, nullptr);
    // 3 of 10 accepted: the positive form.
    city->RestoreState({QStringLiteral("Łódź 1"), QStringLiteral("Łódź 2"), QStringLiteral("Łódź 3")}, 10, true);
    const std::string state = headers.WriteState();
    // The rows attribute counts distinct values, not records: 10 for column 1, but 2 for column 2,
    // whose ten records hold only 0 and 1.
    EXPECT_NE(state.find("<filter column=\"1\" rows=\"10\" positive=\"1\" >\r\n<value>Łódź 1</value>"),
              std::string::npos);
    // Nothing excluded: the empty excluded list is the shorter one.
    EXPECT_NE(state.find("<filter column=\"2\" rows=\"2\" positive=\"0\" >\r\n</filter>"), std::string::npos);

    // A new list of the same columns restores the state and re-filters once.
    TColumnFilters restoredFilters;
    int restoredChanges = 0;
    restoredFilters.OnFiltersChanged = [&restoredChanges] { ++restoredChanges; };
    THeaderFilters restored(restoredFilters);
    restored.Sync(*result);
    restoredFilters.Bind(*result);
    // The state is read after Sync and Bind, when the filters it refers to exist and have their
    // records. It holds two filters, yet the change is reported once.
    restored.ReadState(state);
    EXPECT_EQ(restoredChanges, 1);
    std::vector<Datacore::TSelectRecord*> visible;
    restoredFilters.FilterRecords(*result, visible);
    // Each city value occurs in one record, so three accepted values leave three visible records.
    EXPECT_EQ(visible.size(), 3u);

    // 7 of 10 accepted: the negative form lists the 3 excluded.
    auto* again = THeaderFilters::HeaderWindow(restored.At(0));
    // With false as the last argument the three values are the excluded ones, which leaves 10 - 3
    // = 7 accepted.
    again->RestoreState({QStringLiteral("Łódź 1"), QStringLiteral("Łódź 2"), QStringLiteral("Łódź 3")}, 10, false);
    EXPECT_NE(restored.WriteState().find("<filter column=\"1\" rows=\"10\" positive=\"0\" >"), std::string::npos);

    // A column no longer filterable loses its header filter at the next sync.
    headers.IsColumnFilterable = [](std::uint32_t column) { return column == 2; };
    headers.Sync(*result);
    EXPECT_EQ(headers.Count(), 1);
    EXPECT_TRUE(headers.Has(2));
}

TEST(HeaderFiltersTest, PlacedOverTheirColumnsSections)
{
    const auto result = TenRows();
    TColumnFilters filters;
    THeaderFilters headers(filters);
    // No IsColumnFilterable is set here, so all three columns get a header filter.
    headers.Sync(*result);
    // Declared after the filters, so the header is destroyed first and hands their windows back
    // while their owner still exists.
    THeaderTable table;
    // Sections count from 0 and columns from 1, hence the + 1. Section 1 already carries the
    // table's own button, which is replaced, so the count below is 3 and not 4.
    headers.Place(*table.header, 3, [](int section) { return static_cast<std::uint32_t>(section + 1); });
    EXPECT_EQ(table.header->SectionWidgetCount(), 3);
    EXPECT_EQ(table.header->SectionWidget(2), THeaderFilters::HeaderWindow(headers.At(2)));
    table.view.resize(600, 200);
    EXPECT_TRUE(GuiTest::SaveScreenshots(table.view, QStringLiteral("FilterHeaderView")));
}

} // namespace
