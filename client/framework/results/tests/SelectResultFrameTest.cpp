// The result frame over canned results of every column type: loading, client and server order
// with the selection kept on its records, refresh by key, large ids, marks, the sums strip and the
// rescale after resizes, with screenshots.
#include "client/framework/results/SelectResultFrame.h"
#include "client/framework/results/CellPlan.h"
#include "client/framework/results/ResultDelegate.h"
#include "client/framework/results/ResultModel.h"
#include "client/framework/results/SumsStrip.h"
#include "shared/foundation/values/DbValueUtils.h"
#include "testsupport/client/GuiTestSupport.h"

#include "CannedResults.h"

#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

#include <numeric>

namespace {

using namespace Velmocommons;
using ResultsTest::SelectReply;

// The first number is the column's id, one more than its index in this list. SortColumn, KeyColumn
// and the calls on Sums take ids, while Cell, Column and ClickHeader take zero-based indexes:
// Kwota is 4 for the former and 3 for the latter.
const std::vector<ResultsTest::TColumnSpec> InvoiceColumns = {
    {1, "Id", ctInteger},        {2, "Numer", ctVarchar}, {3, "Data", ctDate},   {4, "Kwota", ctCurrency},
    {5, "Zapłacona", ctBoolean}, {6, "Uwagi", ctText},    {7, "Kurs", ctDouble}, {8, "Godzina", ctTime},
};

// Built anew on each call, so a test may erase or swap rows in its own copy. The rows follow the
// order of none of the columns the tests sort by, so a sort always shows, and they hold a key
// beyond 32 bits, a zero date and time, a line break and a negative amount.
std::vector<std::vector<std::string>> InvoiceRows()
{
    return {
        {"3000000000", "FV/3/2024", "2024-05-15", "10.50", "1", "pierwsza\r\ndruga", "4.2512", "08:30:00"},
        {"2", "FV/1/2024", "0", "2.25", "0", "", "1", "0"},
        {"7", "Łódź/2/2024", "2024-02-29", "100.00", "1", "", "0.5", "23:59:59"},
        {"4", "FV/4/2024", "2023-12-31", "-5.00", "0", "zwrot", "3", "12:00:00"},
    };
}

int Sum(const std::vector<int>& widths)
{
    return std::accumulate(widths.begin(), widths.end(), 0);
}

class SelectResultFrameFixture : public testing::Test
{
protected:
    void SetUp() override
    {
        GuiTest::UseClientLanguages(0);
        // The first run of the query gets this reply. Tests that run it again without queueing
        // another expect the same rows once more.
        server.replies = {SelectReply(InvoiceColumns, InvoiceRows())};
        // Counted from 1, so this is Numer: the frame reports it as id 2 at index 1.
        query.SetOrderByIndex(2);
        frame.Query = &query;
        frame.KeyColumn = InvoiceColumns.front().symbol;
        frame.ShowKeyColumn = true;
        frame.AlignByType = true;
        frame.resize(640, 240);
    }

    // Runs the query first and shows the frame after. Waiting for the window matters because
    // clicks and cell rectangles need a finished layout. The ASSERT in here ends this helper
    // alone; the calling test goes on after it.
    void Load()
    {
        frame.RefreshResults(false);
        frame.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&frame));
    }

    // Gives the stored values of a result column from the top row down, not the shown texts. The
    // index counts result columns, while that of Cell counts model columns, which differ once row
    // numbers are on.
    std::vector<std::string> Column(int resultIndex) const
    {
        std::vector<std::string> values;
        for (int row = 0; row < frame.GetRecordCount(); ++row) {
            values.push_back(frame.GetVisibleRecord(row)->GetField(resultIndex)->GetText());
        }
        return values;
    }

    QString Cell(int row, int column) const { return frame.Model().index(row, column).data().toString(); }

    void ClickHeader(int section)
    {
        QHeaderView* header = frame.List().horizontalHeader();
        // The middle of the section, since a press near its edge would start a resize instead of a
        // sort. The viewport position allows for scrolling and moved sections.
        const QPoint at(header->sectionViewportPosition(section) + header->sectionSize(section) / 2,
                        header->height() / 2);
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, at);
    }

    // Declared before the frame, which is built on the server and points to the query: members are
    // destroyed in reverse order, so the frame goes first.
    ResultsTest::TCannedConnection server;
    Datacore::TSelectQuery query;
    TSelectResultFrame frame{server};
};

TEST_F(SelectResultFrameFixture, LoadsEveryTypeWithItsTextAndAlignmentAndTheServerOrder)
{
    Load();
    EXPECT_EQ(server.runs, 1);
    ASSERT_EQ(frame.Model().columnCount(), 8);
    ASSERT_EQ(frame.GetRecordCount(), 4);
    EXPECT_EQ(frame.Model().headerData(5, Qt::Horizontal, Qt::DisplayRole).toString(),
              QStringLiteral("Uwagi"));
    EXPECT_EQ(Cell(0, 0), QStringLiteral("3000000000"));
    EXPECT_EQ(Cell(0, 2), QStringLiteral("15.05.2024"));
    EXPECT_EQ(Cell(1, 2), QString());
    EXPECT_EQ(Cell(1, 7), QString());
    EXPECT_EQ(Cell(0, 4), QStringLiteral("Tak"));
    EXPECT_EQ(Cell(0, 5), QStringLiteral("pierwsza druga"));
    EXPECT_EQ(Cell(0, 3), QStringLiteral("10.50"));
    // The shown text never replaces the value.
    EXPECT_EQ(frame.GetVisibleRecord(1)->GetField(2)->GetText(), "0");
    EXPECT_EQ(frame.ColumnAlignments,
              (std::vector<TColumnAlignment>{TColumnAlignment::Centre, TColumnAlignment::Left,
                                             TColumnAlignment::Centre, TColumnAlignment::Right,
                                             TColumnAlignment::Centre, TColumnAlignment::Left,
                                             TColumnAlignment::Centre, TColumnAlignment::Centre}));
    EXPECT_EQ(frame.Model().index(0, 3).data(Qt::TextAlignmentRole).value<Qt::Alignment>(),
              Qt::AlignRight | Qt::AlignVCenter);
    EXPECT_EQ(frame.SortColumn, 2u);
    EXPECT_EQ(frame.SortColumnIndex, 1);
    EXPECT_EQ(frame.List().horizontalHeader()->sortIndicatorSection(), 1);
}

TEST_F(SelectResultFrameFixture, DecimalsApplyOnlyWhenEveryShownColumnHasAnEntry)
{
    // One entry for each of the eight shown columns; those of the text and date columns have to be
    // there too, though they change nothing in the cells checked.
    frame.ColumnDecimals = {0, 0, 0, 2, 0, 0, 4, 0};
    Load();
    EXPECT_EQ(Cell(2, 3), QStringLiteral("100,00"));
    EXPECT_EQ(Cell(0, 6), QStringLiteral("4,2512"));
    // One entry for eight columns does not match, so it is ignored and 100.00 comes back as it was
    // sent.
    frame.ColumnDecimals = {2};
    frame.LoadResults();
    EXPECT_EQ(Cell(2, 3), QStringLiteral("100.00"));
}

TEST_F(SelectResultFrameFixture, ClientSortInvertsOnTheSecondClickAndKeepsTheSelectedRecords)
{
    frame.ClientSort = true;
    Load();
    frame.SelectByKey(7);
    // Adds key 4 to the selection of key 7. The row is looked up from the record, so the step does
    // not depend on the order shown.
    frame.List().selectionModel()->select(
        frame.Model().index(frame.IndexOfRecord(query.result.GetRecord(3)), 0),
        QItemSelectionModel::Select | QItemSelectionModel::Rows);
    ASSERT_EQ(frame.SelectedKeys(), (std::vector<std::int64_t>{7, 4}));

    ClickHeader(3);
    // Ordered as numbers: as texts, 10.50 and 100.00 would come before 2.25. SelectedKeys follows
    // the rows from the top, so the same two records now read 4, 7 instead of 7, 4.
    EXPECT_EQ(Column(3), (std::vector<std::string>{"-5.00", "2.25", "10.50", "100.00"}));
    EXPECT_EQ(frame.SelectedKeys(), (std::vector<std::int64_t>{4, 7}));
    EXPECT_TRUE(frame.Ascending);
    ClickHeader(3);
    EXPECT_EQ(Column(3), (std::vector<std::string>{"100.00", "10.50", "2.25", "-5.00"}));
    EXPECT_EQ(frame.SelectedKeys(), (std::vector<std::int64_t>{7, 4}));
    EXPECT_FALSE(frame.Ascending);
    EXPECT_EQ(frame.List().horizontalHeader()->sortIndicatorOrder(), Qt::DescendingOrder);

    ClickHeader(1);
    // A click on another column starts ascending again, whatever direction the last one had.
    EXPECT_TRUE(frame.Ascending);
    EXPECT_EQ(Column(1), (std::vector<std::string>{"FV/1/2024", "FV/3/2024", "FV/4/2024", "Łódź/2/2024"}));
    ClickHeader(0);
    // As texts, 3000000000 would stand before 4.
    EXPECT_EQ(Column(0), (std::vector<std::string>{"2", "4", "7", "3000000000"}));
    EXPECT_EQ(server.runs, 1);
}

TEST_F(SelectResultFrameFixture, TheOwnersComparisonOrdersAClientSortAndKeepsTheSelection)
{
    frame.ClientSort = true;
    // By the document's number between the slashes, whatever comes before it.
    const auto numberOf = [](const Datacore::TSelectRecord& r) {
        const std::string& text = r.GetField(1)->GetText();
        const std::size_t from = text.find('/') + 1;
        return std::stoi(text.substr(from, text.find('/', from) - from));
    };
    frame.OnCompare = [&](const Datacore::TSelectRecord& a, const Datacore::TSelectRecord& b) {
        // Gives 1, 0 or -1 from two comparisons, so no subtraction can overflow.
        return (numberOf(a) > numberOf(b)) - (numberOf(a) < numberOf(b));
    };
    Load();
    frame.SelectByKey(7);
    // The server ordered by this column already: the first click inverts.
    ClickHeader(1);
    EXPECT_EQ(Column(1), (std::vector<std::string>{"FV/4/2024", "FV/3/2024", "Łódź/2/2024", "FV/1/2024"}));
    EXPECT_EQ(frame.SelectedKeys(), (std::vector<std::int64_t>{7}));
    // Key 7 is Łódź/2/2024, third from the top in descending order and second in ascending order:
    // the selection moves with the record, not with the row.
    EXPECT_TRUE(frame.IsIndexSelected(2));
    ClickHeader(1);
    EXPECT_EQ(Column(1), (std::vector<std::string>{"FV/1/2024", "Łódź/2/2024", "FV/3/2024", "FV/4/2024"}));
    EXPECT_TRUE(frame.IsIndexSelected(1));
    EXPECT_EQ(server.runs, 1);
}

QIcon SolidIcon(const QColor& colour)
{
    QPixmap pixmap(16, 16);
    pixmap.fill(colour);
    return QIcon(pixmap);
}

TEST_F(SelectResultFrameFixture, OwnerDrawnCellsAndRowImagesLandWhereThePlanPutsThem)
{
    const QColor green(0, 170, 0);
    const QColor red(220, 0, 0);
    const QColor blue(0, 0, 220);
    frame.MarksEnabled = true;
    QString drawnText;
    // Returning true means that the cell is painted; with false the frame draws it itself. The
    // text passed in is the one the cell would show.
    frame.SetOnDrawCell([&](QPainter& painter, const QStyleOptionViewItem& cell,
                            const Datacore::TSelectRecord& r, std::uint32_t columnId, const QString& text) {
        if (columnId != 2 || frame.KeyOf(r) != 7) {
            return false;
        }
        painter.fillRect(cell.rect, green);
        drawnText = text;
        return true;
    });
    frame.SetStateImages({{16, 16}, {SolidIcon(red)}});
    frame.SetSmallImages({{16, 16}, {SolidIcon(blue)}});
    // Each pair names the state image and the small image by index, and -1 stands for no image:
    // key 7 gets both, key 2 the small one alone, the others none.
    frame.SetOnItemImages([&](const Datacore::TSelectRecord& r) {
        switch (frame.KeyOf(r)) {
        case 7:
            return TItemImages{0, 0};
        case 2:
            return TItemImages{-1, 0};
        default:
            return TItemImages{};
        }
    });
    Load();
    ASSERT_TRUE(GuiTest::SaveScreenshots(frame, QStringLiteral("SelectResultFrameOwnerDrawn")));

    QTableView& list = frame.List();
    const QImage shot = list.viewport()->grab().toImage();
    const qreal scale = shot.devicePixelRatio();
    // The screenshot has device pixels while the plan has logical ones, so points are scaled
    // before the pixel is read.
    const auto colourAt = [&](const QPoint& at) {
        return QColor(shot.pixel((QPointF(at) * scale).toPoint()));
    };
    const auto rowOf = [&](int record) { return frame.IndexOfRecord(query.result.GetRecord(record)); };
    // One plan serves all rows, although key 2 has no state image: the strip for it is still kept
    // free, so small images stand below one another. Without that, the blue of key 2 would lie
    // further left and the check would miss it.
    const TCellPieces pieces{.marks = true, .stateImage = {16, 16}, .smallImage = {16, 16}};
    struct TRowCase
    {
        int record;
        bool numberDrawn, state, small;
    };
    // Records 2, 1 and 0 hold the keys 7, 2 and 3,000,000,000.
    for (const TRowCase& c :
         {TRowCase{2, true, true, true}, TRowCase{1, false, false, true}, TRowCase{0, false, false, false}}) {
        const int row = rowOf(c.record);
        const TCellPlan plan = PlanCell(list.visualRect(frame.Model().index(row, 0)), true, pieces);
        // Comparing two truth values checks both ways: the colour must be there when expected and
        // missing when not.
        EXPECT_EQ(colourAt(plan.stateImage.center()) == red, c.state) << row;
        EXPECT_EQ(colourAt(plan.smallImage.center()) == blue, c.small) << row;
        EXPECT_EQ(colourAt(list.visualRect(frame.Model().index(row, 1)).center()) == green, c.numberDrawn)
            << row;
    }
    EXPECT_EQ(drawnText, QStringLiteral("Łódź/2/2024"));
}

TEST_F(SelectResultFrameFixture, ServerSortRunsTheQueryAgainOrderedByTheColumn)
{
    Load();
    ClickHeader(3);
    EXPECT_EQ(server.runs, 2);
    // The fixture ordered the query by index; the click changes that to an order by column, and 4
    // is the id of Kwota, not its index.
    EXPECT_EQ(query.GetOrderMode(), Datacore::TSelectQuery::TOrderMode::ByColumn);
    EXPECT_EQ(query.GetOrder(), 4u);
    EXPECT_EQ(frame.SortColumn, 4u);
    // Rows stay in the server's order: the frame does not sort them itself.
    EXPECT_EQ(Column(0), (std::vector<std::string>{"3000000000", "2", "7", "4"}));
}

TEST_F(SelectResultFrameFixture, RefreshKeepsTheSelectedKeyOrDropsTheSelectionWhenItIsGone)
{
    // Replies are used in the order queued: Load gets the fixture's rows, the first refresh those
    // with the first and last swapped, and the second those without key 7, which stands at index
    // 2.
    auto without = InvoiceRows();
    without.erase(without.begin() + 2);
    auto moved = InvoiceRows();
    std::swap(moved[0], moved[3]);
    server.replies.push_back(SelectReply(InvoiceColumns, moved));
    server.replies.push_back(SelectReply(InvoiceColumns, without));
    Load();
    frame.SelectByKey(7);
    frame.RefreshResults();
    EXPECT_EQ(server.runs, 2);
    EXPECT_EQ(frame.SelectedKeys(), (std::vector<std::int64_t>{7}));
    frame.RefreshResults();
    EXPECT_EQ(frame.GetRecordCount(), 3);
    // The selection is found again by key; with the key gone it is emptied, not passed to the row
    // now in its place.
    EXPECT_TRUE(frame.SelectedKeys().empty());
}

TEST_F(SelectResultFrameFixture, AnIdBeyond32BitsSelectsMarksAndSelectsAgain)
{
    frame.MarksEnabled = true;
    Load();
    // Cut to a signed 32-bit integer this key would become -1294967296 and match no row, so each
    // step below needs the full 64 bits.
    frame.SelectByKey(3'000'000'000);
    EXPECT_EQ(frame.SelectedKeys(), (std::vector<std::int64_t>{3'000'000'000}));

    QTableView& list = frame.List();
    // Row 0 holds the large key, because the frame shows the rows in the order the server sent.
    const QRect cell = list.visualRect(frame.Model().index(0, 0));
    const QRect box = TResultDelegate::MarkBox(cell);
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, box.topLeft());
    EXPECT_TRUE(frame.MarkedKeys().empty()) << "a click on the box's border leaves the mark";
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, box.center());
    EXPECT_EQ(frame.MarkedKeys(), (std::vector<std::int64_t>{3'000'000'000}));

    frame.RefreshResults();
    EXPECT_EQ(frame.SelectedKeys(), (std::vector<std::int64_t>{3'000'000'000}));
    frame.SetAllMarks(true);
    EXPECT_EQ(frame.MarkedKeys().size(), 4u);
}

TEST_F(SelectResultFrameFixture, RowNumbersCountTheShownOrder)
{
    frame.RowNumbers = true;
    frame.ClientSort = true;
    Load();
    ClickHeader(3);
    // The row numbers take model column 0 and count positions, so after the sort they still run
    // from 1 at the top to 4 at the bottom.
    EXPECT_EQ(Cell(0, 0), QStringLiteral("1"));
    EXPECT_EQ(Cell(3, 0), QStringLiteral("4"));
    EXPECT_EQ(frame.SelectedKeys(), std::vector<std::int64_t>{});
}

TEST_F(SelectResultFrameFixture, SumsAddTheSelectedRowsAndHideForAnEmptyResult)
{
    frame.Sums().ShowSums = true;
    // Two types give two cells, Kwota with id 4 and Kurs with id 7; ctInteger is not listed, so
    // the ids are not added.
    frame.Sums().SumTypes = {ctCurrency, ctDouble};
    Load();
    EXPECT_TRUE(frame.Sums().isVisible());
    EXPECT_EQ(frame.Sums().CellCount(), 2);
    EXPECT_EQ(frame.Sums().CellText(4), QStringLiteral("0,00"));
    frame.SelectByKey(3'000'000'000);
    frame.List().selectionModel()->select(frame.Model().index(1, 0),
                                          QItemSelectionModel::Select | QItemSelectionModel::Rows);
    // 10.50 + 2.25 = 12.75 and 4.2512 + 1 = 5.2512, shown with two decimals.
    EXPECT_EQ(frame.Sums().CellText(4), QStringLiteral("12,75"));
    EXPECT_EQ(frame.Sums().CellText(7), QStringLiteral("5,25"));
    ASSERT_TRUE(GuiTest::SaveScreenshots(frame, QStringLiteral("SelectResultFrame")));

    // Bars one column by id: it shows a dash while Kwota still adds all rows, 10.50 + 2.25 +
    // 100.00 - 5.00 = 107.75. OnCanSum below bars the whole strip. The texts are checked after a
    // change of selection.
    frame.Sums().OnCanSumColumn = [](std::uint32_t id) { return id != 7; };
    frame.SelectAll();
    EXPECT_EQ(frame.Sums().CellText(4), QStringLiteral("107,75"));
    EXPECT_EQ(frame.Sums().CellText(7), QStringLiteral("-"));
    frame.Sums().OnCanSum = [] { return false; };
    frame.SelectNone();
    EXPECT_EQ(frame.Sums().CellText(4), QStringLiteral("-"));

    // The reply keeps its columns but has no rows: the header stays at 8 columns while the strip
    // hides.
    ResultsTest::LoadReply(query, SelectReply(InvoiceColumns, {}));
    frame.LoadResults();
    EXPECT_EQ(frame.GetRecordCount(), 0);
    EXPECT_EQ(frame.Model().columnCount(), 8);
    EXPECT_FALSE(frame.Sums().isVisible());
}

TEST_F(SelectResultFrameFixture, TheSumCellFollowsItsSectionResizedMovedAndScrolled)
{
    frame.Sums().ShowSums = true;
    Load();
    const QList<QLabel*> cells = frame.Sums().findChildren<QLabel*>();
    ASSERT_EQ(cells.size(), 1); // Kwota, the one Currency column
    const QLabel& cell = *cells.front();
    QHeaderView& header = *frame.List().horizontalHeader();
    // Where the section starts and how wide it is, in the frame's coordinates.
    const auto section = [&] {
        // Top 0 and height 1 on both sides, so comparing the rectangles compares the left edge and
        // the width alone.
        return QRect(header.mapTo(&frame, QPoint(header.sectionViewportPosition(3), 0)).x(), 0,
                     header.sectionSize(3), 1);
    };
    const auto placed = [&] { return QRect(cell.mapTo(&frame, QPoint(0, 0)).x(), 0, cell.width(), 1); };
    EXPECT_EQ(placed(), section()) << "loaded";
    header.resizeSection(3, 150);
    EXPECT_EQ(placed(), section()) << "resized";
    EXPECT_EQ(cell.width(), 150);
    // moveSection takes places on screen, so the column's own index 3 has to be turned into its
    // present place first.
    header.moveSection(header.visualIndex(3), 0);
    EXPECT_EQ(placed(), section()) << "moved first";
    EXPECT_EQ(cell.mapTo(&frame, QPoint(0, 0)).x(), header.mapTo(&frame, QPoint(0, 0)).x());
    // Makes the columns wider than the list, so that there is something to scroll; the ASSERT
    // below keeps the last check from passing without any scrolling.
    header.resizeSection(0, 400);
    header.moveSection(header.visualIndex(3), 7);
    ASSERT_GT(frame.List().horizontalScrollBar()->maximum(), 0);
    frame.List().horizontalScrollBar()->setValue(frame.List().horizontalScrollBar()->maximum());
    EXPECT_EQ(placed(), section()) << "moved last and scrolled";
}

TEST_F(SelectResultFrameFixture, SeveralResizesWithinTheDelayGiveOneRescale)
{
    Load();
    // The stored fractions alone: narrow shares may cut the captions.
    frame.ColumnsReadable = false;
    frame.ColumnLayout = {0.5, 0.1, 0.1, 0.1, 0.05, 0.05, 0.05, 0.05};
    frame.RestoreColumnWidths();
    // Attached after the widths are restored, so it counts only the rescales that come from the
    // resizes.
    QSignalSpy rescaled(&frame, &TSelectResultFrame::ColumnsRescaled);
    frame.resize(700, 240);
    frame.resize(900, 240);
    frame.resize(1280, 260);
    // Delivers the resize events but does not wait out the delay: the timer runs, the columns keep
    // their old widths and no signal has come.
    QCoreApplication::processEvents();
    EXPECT_TRUE(frame.ResizeTimer().isActive());
    EXPECT_FALSE(frame.ColumnsFitted());
    EXPECT_EQ(rescaled.count(), 0);
    ASSERT_TRUE(rescaled.wait(5000));
    // Gives a second rescale the chance to arrive, so that the count of 1 means something.
    QCoreApplication::processEvents();
    EXPECT_EQ(rescaled.count(), 1);
    EXPECT_TRUE(frame.ColumnsFitted());
    EXPECT_EQ(frame.ColumnWidths(), WidthsFromLayout(frame.ColumnLayout, 8, frame.UsableWidth()));
    EXPECT_EQ(Sum(frame.ColumnWidths()), frame.List().viewport()->width());
}

TEST_F(SelectResultFrameFixture, TheFirstShowFillsTheViewportWithTheStoredFractions)
{
    frame.ColumnsReadable = false;
    frame.ColumnLayout = {0.2, 0.1, 0.2, 0.1, 0.1, 0.1, 0.1, 0.1};
    frame.RefreshResults(false);
    frame.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&frame));
    ASSERT_TRUE(QTest::qWaitFor([this] { return frame.ColumnsFitted(); }));
    EXPECT_EQ(Sum(frame.ColumnWidths()), frame.List().viewport()->width());
    EXPECT_EQ(frame.ColumnWidths(), WidthsFromLayout(frame.ColumnLayout, 8, frame.UsableWidth()));
    EXPECT_EQ(frame.List().horizontalScrollBar()->maximum(), 0);

    // A dragged section keeps its share through the next resize.
    const int first = frame.List().columnWidth(0);
    const int second = frame.List().columnWidth(1);
    // Half of the second column goes to the first. Taking the same integer half from one and
    // adding it to the other keeps the total, for odd widths too: 63 gives 31 and leaves 32.
    frame.List().setColumnWidth(0, first + second / 2);
    frame.List().setColumnWidth(1, second - second / 2);
    const double oldWidth = frame.UsableWidth();
    frame.StoreColumnLayout();
    EXPECT_DOUBLE_EQ(frame.ColumnLayout[0], (first + second / 2) / oldWidth);
    frame.resize(1000, 300);
    ASSERT_TRUE(QTest::qWaitFor([this] { return frame.ColumnsFitted(); }));
    EXPECT_EQ(frame.ColumnWidths(), WidthsFromLayout(frame.ColumnLayout, 8, frame.UsableWidth()));
    // Shows that the list did grow, so the widths above were worked out anew for another width.
    EXPECT_GT(frame.UsableWidth(), oldWidth);
    EXPECT_EQ(Sum(frame.ColumnWidths()), frame.List().viewport()->width());
}

// Readable columns: at 640 px a layout that gives the numbers a sliver still shows them whole and
// fills the list; at 200 px the columns are wider than the list and it scrolls.
TEST_F(SelectResultFrameFixture, ReadableColumnsHoldTheirTextsAndScrollOnlyWhenTheyDoNotFit)
{
    frame.ColumnsReadable = true;
    // The second column's share of 0.01 is about 6 pixels of 640, far less than its numbers need,
    // so its minimum has to hold it.
    frame.ColumnLayout = {0.3, 0.01, 0.2, 0.2, 0.09, 0.1, 0.05, 0.05};
    Load();
    frame.RestoreColumnWidths();
    // sizeHintForColumn is public in QAbstractItemView but protected in QTableView, so it is
    // called through the base class.
    const QAbstractItemView& rows = frame.List();
    // The least readable width is the larger of the caption's and the widest cell's. At 640 pixels
    // the column gets exactly this, and the others share the rest.
    const int numbers =
        std::max(frame.List().horizontalHeader()->sectionSizeHint(1), rows.sizeHintForColumn(1));
    EXPECT_GT(numbers, frame.List().fontMetrics().horizontalAdvance(QString::fromUtf8("Łódź/2/2024")));
    EXPECT_EQ(frame.List().columnWidth(1), numbers);
    EXPECT_EQ(Sum(frame.ColumnWidths()), frame.List().viewport()->width());

    frame.resize(200, 240);
    ASSERT_TRUE(QTest::qWaitFor([this] { return frame.ColumnsFitted(); }));
    // Lets the list lay itself out after the fit, so that the scroll bar's range is up to date.
    QCoreApplication::processEvents();
    EXPECT_GE(frame.List().columnWidth(1), numbers);
    EXPECT_GT(Sum(frame.ColumnWidths()), frame.List().viewport()->width());
    EXPECT_GT(frame.List().horizontalScrollBar()->maximum(), 0);
}

} // namespace

namespace SelectResultFrameFitTest {

// A readable fit measures the rows a screen shows, not the whole list: a long number in the first
// row widens its column, the same number far below the view does not.
TEST(SelectResultFrameFit, ReadableColumnsMeasureTheRowsInView)
{
    // This test does not use the fixture, so it sets the language and builds server, query and
    // frame itself, anew for each run.
    GuiTest::UseClientLanguages(0);
    const std::string longNumber = "FV/" + std::string(60, '7') + "/2024";
    // The long number stands once in the first row and once in the last of 500, far below what 240
    // pixels can show.
    for (const int longRow : {0, 499}) {
        std::vector<std::vector<std::string>> rows;
        for (int row = 0; row < 500; ++row) {
            rows.push_back({std::to_string(row + 1), row == longRow ? longNumber : "FV/" + std::to_string(row + 1),
                            "2024-05-15", "10.50", "1", "", "1", "08:30:00"});
        }
        ResultsTest::TCannedConnection server;
        server.replies = {SelectReply(InvoiceColumns, rows)};
        Datacore::TSelectQuery query;
        TSelectResultFrame frame{server};
        frame.Query = &query;
        frame.ColumnsReadable = true;
        frame.resize(640, 240);
        frame.RefreshResults(false);
        frame.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&frame));
        ASSERT_TRUE(QTest::qWaitFor([&frame] { return frame.ColumnsFitted(); }));
        const int needed = frame.List().fontMetrics().horizontalAdvance(QString::fromStdString(longNumber));
        // The bare text width is the limit: a column fitted to the number is wider, as the cell
        // adds margins, and one that never measured it stays below. Both sides are truth values,
        // so each run checks its own outcome.
        EXPECT_EQ(frame.List().columnWidth(1) > needed, longRow == 0) << longRow;
    }
}

} // namespace SelectResultFrameFitTest
