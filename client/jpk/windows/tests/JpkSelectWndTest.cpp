// The selection window over a recording connection: the query's rows all ticked, hidden columns,
// the sale date's dash, a row unticked by key, a header sort, and the ticked rows handed over in the
// order shown; no tick asks first; Cancel hands over nothing.
#include "client/jpk/windows/JpkSelectWnd.h"

#include "testsupport/client/CutTexts.h"
#include "testsupport/client/GuiTestSupport.h"
#include "testsupport/client/RecordingServerConnection.h"
#include "testsupport/datamodel/SelectReplies.h"

#include <QHeaderView>
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

namespace JpkSelectWndTest {

using namespace Clientjpk;
using GuiTest::Child;

// The column numbers of the reply, 17 in all. Their order is the order of the values in Row, so a
// change in one needs the same change in the other.
const std::vector<unsigned> FaColumns = {13,  12,  1793, 1795, 1922, 1858, 1792, 2712, 1811,
                                         424, 273, 274,  275,  1802, 1804, 1803, 2706};

// Makes one reply row of 17 values. Only what the tests tell apart is a parameter; the rest is the
// same in each row. An empty saleDate stands for a document without one.
std::vector<std::string> Row(const char* id, const char* number, const char* saleDate, const char* customer)
{
    return {id, "28", number, "46100", saleDate, "46100", "VAT", "VAT", customer, "5261040828",
            "10406.50", "2393.50", "12800", "1", "0", "0", "PLN"};
}

class JpkSelectWndTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        connection.replies.push_back(GxdataspaceTest::SelectReply(
            FaColumns, {Row("1", "FV/1/12/2026", "46099", "Zenon Żółtowski Usługi Remontowe"),
                        Row("2", "KOR/2/12/2026", "", "Adam Nowak"),
                        Row("3", "FV/3/12/2026", "46098", "Przedsiębiorstwo Handlowe Łucja Sp. z o.o.")}));
        // The rows' day numbers, 46098 to 46100, lie within this period of 46082 to 46112.
        request.BeginDate = 46082;
        request.EndDate = 46112;
        request.DocumentKinds = 1u << 1;
    }

    ClientTest::TRecordingServerConnection connection;
    TJpkSelectionRequest request;
};

// Goes through one whole selection: the rows as they open, one row unticked, a sort and Next. The
// checks inside the lambda run while Choose is still waiting on the modal window.
TEST_F(JpkSelectWndTest, HandsOverTheTickedRowsInTheOrderShown)
{
    TJpkSelectWnd window(connection, TJpkSelectionKind::Fa);
    GuiTest::AnswerModals({[](QWidget& modal) {
        auto& view = Child<QTableView>(modal, "SelectionView");
        const QAbstractItemModel& rows = *view.model();
        ASSERT_EQ(rows.rowCount(), 3);
        // The reply has 17 columns and the view offers 11, so 6 of them don't appear as columns of
        // the list.
        ASSERT_EQ(rows.columnCount(), 11);
        for (int row = 0; row < 3; ++row)
            EXPECT_EQ(rows.index(row, 0).data(Qt::CheckStateRole).toInt(), Qt::Checked) << row;
        // Row 1 is the one made with an empty sale date, and the dash takes its place.
        EXPECT_EQ(rows.index(1, 2).data().toString(), QStringLiteral("-")) << "no sale date";
        EXPECT_EQ(rows.index(1, 0).data().toString(), QStringLiteral("KOR/2/12/2026"));
        // The shares of the list's width at the window's opening size, no column narrower than
        // its caption or its texts.
        const auto total = [&] {
            int sum = 0;
            for (int column = 0; column < rows.columnCount(); ++column)
                sum += view.columnWidth(column);
            return sum;
        };
        // Column widths may settle only after further events, so the total is computed anew on
        // each try and not compared just once.
        EXPECT_TRUE(QTest::qWaitFor([&] { return total() >= view.viewport()->width(); }))
            << total() << " of " << view.viewport()->width();
        EXPECT_GT(view.columnWidth(5), view.columnWidth(0)) << "the customer takes the largest share";
        EXPECT_TRUE(GuiTest::TextsWhole(modal));
        EXPECT_TRUE(GuiTest::SaveScreenshots(modal, QStringLiteral("JpkFaSelectWnd")));
        // Untick "FV/1/12/2026" by key.
        view.setFocus();
        // The tick box sits in column 0, so the current cell must be there for the space key to
        // reach it.
        view.setCurrentIndex(rows.index(0, 0));
        QTest::keyClick(&view, Qt::Key_Space);
        EXPECT_EQ(rows.index(0, 0).data(Qt::CheckStateRole).toInt(), Qt::Unchecked);
        // Sort by customer: Adam, Przedsiębiorstwo, Zenon.
        view.sortByColumn(5, Qt::AscendingOrder);
        // The order is now ids 2, 3, 1. Id 1 was unticked before the sort, and the tick state has
        // to move with its row.
        EXPECT_EQ(rows.index(0, 5).data().toString(), QStringLiteral("Adam Nowak"));
        QTest::mouseClick(&Child<QPushButton>(modal, "BNext"), Qt::LeftButton);
    }});
    const auto chosen = window.Choose(TJpkSelectionKind::Fa, request);
    ASSERT_TRUE(chosen.has_value());
    EXPECT_FALSE(chosen->ColumnsMissing);
    // Three rows less the unticked id 1 leave ids 2 and 3, in that order.
    ASSERT_EQ(chosen->Rows.size(), 2u);
    EXPECT_EQ(chosen->Rows[0].Id, 2u);
    EXPECT_EQ(chosen->Rows[0].Number, "KOR/2/12/2026");
    EXPECT_EQ(chosen->Rows[1].Id, 3u);
    // 28 is the second value that Row puts in every row.
    EXPECT_EQ(chosen->Rows[1].TypeId, 28u);
    // Ticking and sorting work on the rows already fetched; a second request here would mean that
    // one of them asked the server again.
    ASSERT_EQ(connection.requests.size(), 1u);
}

TEST_F(JpkSelectWndTest, NoTickAsksAndCancelHandsOverNothing)
{
    TJpkSelectWnd window(connection, TJpkSelectionKind::Fa);
    int asked = 0;
    // Stands in for the question to the user: it counts the calls and answers No each time.
    window.ConfirmEmptySelection = [&] {
        ++asked;
        return false;
    };
    GuiTest::AnswerModals({[](QWidget& modal) {
        QTest::mouseClick(&Child<QPushButton>(modal, "BUncheckAll"), Qt::LeftButton);
        QTest::mouseClick(&Child<QPushButton>(modal, "BNext"), Qt::LeftButton);
        EXPECT_TRUE(modal.isVisible()) << "No keeps the window open";
        // Esc leaves the window after the refused Next, so that Choose can return.
        QTest::keyClick(&modal, Qt::Key_Escape);
    }});
    EXPECT_FALSE(window.Choose(TJpkSelectionKind::Fa, request).has_value());
    // Only Next with no row ticked asks. A count of 2 would mean that leaving by Esc asks too.
    EXPECT_EQ(asked, 1);
}

TEST_F(JpkSelectWndTest, AResultWithoutTheIdColumnIsReported)
{
    // The reply from SetUp is dropped, so the reply without ids is the one the window gets.
    connection.replies.clear();
    // Only the columns of the number and the customer are sent; 13, the column that carries the id
    // in the other tests, is left out.
    connection.replies.push_back(GxdataspaceTest::SelectReply({1793, 1811}, {{"FV 1", "Adam"}}));
    TJpkSelectWnd window(connection, TJpkSelectionKind::Fa);
    GuiTest::AnswerModals({[](QWidget& modal) { QTest::keyClick(&modal, Qt::Key_Return); }});
    const auto chosen = window.Choose(TJpkSelectionKind::Fa, request);
    // There is a result here, with the flag set, so the caller can tell this case from Cancel,
    // which gives no result.
    ASSERT_TRUE(chosen.has_value());
    EXPECT_TRUE(chosen->ColumnsMissing);
}

} // namespace JpkSelectWndTest
