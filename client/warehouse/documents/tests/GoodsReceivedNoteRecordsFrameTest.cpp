// The goods received note's records frame without a server: rows named C, A, B sorted to A, B, C
// with each row keeping its own object, the last row never deleted, and a typed price kept with the
// decimals it was typed with.
#include "client/dictionaries/products/ProductWnd.h"
#include "client/dictionaries/products/ProductsPickWnd.h"
#include "client/listcontrols/smartlist/SmartListItem.h"
#include "client/listcontrols/smartlist/SmartListView.h"
#include "client/warehouse/documents/GoodsReceivedNoteRecordsFrame.h"
#include "shared/datamodel/factory/GxDataObjectFactory.h"
#include "shared/datamodel/products/Product.h"
#include "shared/datamodel/warehouse/GoodsReceivedNote.h"
#include "shared/datamodel/warehouse/GoodsReceivedNoteSimpleRecord.h"
#include "testsupport/client/GuiTestSupport.h"
#include "testsupport/client/RecordingServerConnection.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

using Clientwarehouse::TGoodsReceivedNoteRecordsFrame;
using TColumn = TGoodsReceivedNoteRecordsFrame::TColumn;

// Builds a fresh note with three rows for each test, shows the frame over its record list in an
// active window, and drives it by clicks and keys. Because the frame works on the note's own list,
// a test can compare the text in the view with the records behind it. SetUp fills the list before
// the frame gets it, and TearDown takes it away again.
class GoodsReceivedNoteRecordsFrameTest : public testing::Test
{
protected:
    // Runs before the first fixture object exists, so the data model is already registered when
    // the note member is constructed.
    static void SetUpTestSuite() { Gxdataspace::RegisterDataModel(); }
    void SetUp() override
    {
        GuiTest::UseClientLanguages(0);
        note.Header<"document_type">().SetValue(Gxdataspace::TGoodsReceivedNote::Kind);
        for (const char* name : {"C", "A", "B"}) {
            auto* row = static_cast<Gxdataspace::TGoodsReceivedNoteSimpleRecord*>(note.GetNoteRecords()->AddNew());
            row->SetInserted(true);
            row->GetProduct()->Prop<"name">().SetValue(name);
            row->GetProduct()->Prop<"unit_type">().SetValue("szt.");
            // A quantity of one makes the row's value equal its price before rounding, which the
            // price test relies on.
            row->SetQuantity(1);
        }
        (new QVBoxLayout(&host))->addWidget(frame);
        frame->SetObjectList(note.GetNoteRecords());
        // The price test reads the price and value columns, which need this setting.
        frame->SetIncludePurchasePrices(true);
        frame->RefreshItems();
        host.show();
        ASSERT_TRUE(GuiTest::ActivateWindow(host));
    }
    // Detaches the frame while the note and its list are still alive; the members are destroyed
    // after this.
    void TearDown() override { frame->SetObjectList(nullptr); }

    QString Cell(int row, int column) const
    {
        return frame->ListView().Items().GetItems(row).GetValues(column).toString();
    }
    // Follows the row's Data pointer to the record and reads the name there, not the shown text.
    // Together with Cell it tells whether a row's text and its object moved as a pair.
    std::string ObjectName(int row) const
    {
        const auto* record = static_cast<Gxdataspace::TGoodsReceivedNoteSimpleRecord*>(
            frame->ListView().Items().GetItems(row).Data);
        return record->GetProduct()->Prop<"name">().GetValue();
    }

    // The order matters: the two windows below take this connection in their initialisers, and
    // host, declared after note, is destroyed before it.
    ClientTest::TRecordingServerConnection connection;
    Clientdictionaries::TProductWnd productEditor{connection};
    Clientdictionaries::TProductsPickWnd pick{connection, productEditor};
    Gxdataspace::TGoodsReceivedNote note;
    QWidget host;
    // Owned by host as its parent, so the raw pointer needs no delete.
    TGoodsReceivedNoteRecordsFrame* frame = new TGoodsReceivedNoteRecordsFrame(pick, &host);
};

TEST_F(GoodsReceivedNoteRecordsFrameTest, SortingPutsTheNamesInOrderAndRowsKeepTheirObjects)
{
    ASSERT_TRUE(GuiTest::Child<QAbstractButton>(*frame, "BSort").isEnabled());
    QTest::mouseClick(&GuiTest::Child<QAbstractButton>(*frame, "BSort"), Qt::LeftButton);
    for (int row = 0; row < 3; ++row) {
        // Row 0 expects "A", row 1 "B" and row 2 "C".
        const std::string expected(1, static_cast<char>('A' + row));
        EXPECT_EQ(Cell(row, TColumn::NameColumn).toStdString(), expected);
        EXPECT_EQ(ObjectName(row), expected);
    }
}

TEST_F(GoodsReceivedNoteRecordsFrameTest, TheLastRowIsNeverDeleted)
{
    // Here left is the row count before the click: 3 becomes 2, then 2 becomes 1. Row 0 is
    // selected anew each round because the click removed the row selected before.
    for (int left = 3; left > 1; --left) {
        frame->ListView().Items().Select(frame->ListView().Items().GetItems(0), TColumn::NameColumn);
        QTest::mouseClick(&GuiTest::Child<QAbstractButton>(*frame, "BDelete"), Qt::LeftButton);
        EXPECT_EQ(frame->GetItemCount(), left - 1);
    }
    QString refusal;
    // Queued before the click, since the message box is modal and holds up the click until it is
    // answered.
    GuiTest::AnswerModals({GuiTest::PressAndKeep(QMessageBox::Ok, refusal)});
    frame->ListView().Items().Select(frame->ListView().Items().GetItems(0), TColumn::NameColumn);
    QTest::mouseClick(&GuiTest::Child<QAbstractButton>(*frame, "BDelete"), Qt::LeftButton);
    ASSERT_TRUE(GuiTest::AllModalsAnswered());
    EXPECT_EQ(refusal, QStringLiteral("Lista towarów musi zawierać co najmniej jedną pozycję."));
    EXPECT_EQ(frame->GetItemCount(), 1);
    // Counted in the note's list as well as in the frame, so the refusal has to leave both the
    // data and the display with one row.
    EXPECT_EQ(note.GetNoteRecords()->CountNotDeleted(), 1);
    EXPECT_FALSE(GuiTest::Child<QAbstractButton>(*frame, "BSort").isEnabled())
        << "one row has nothing to sort";
}

TEST_F(GoodsReceivedNoteRecordsFrameTest, ATypedPriceKeepsItsThreeDecimals)
{
    auto& list = frame->ListView();
    list.Items().Select(list.Items().GetItems(0), TColumn::PriceColumn);
    list.setFocus();
    // The first key goes to the list and opens the cell editor. The remaining characters go to the
    // widget that has the focus by then, giving 12,345 in all.
    GuiTest::TypeText(&list, QStringLiteral("1"));
    ASSERT_TRUE(list.Editing());
    GuiTest::TypeText(QApplication::focusWidget(), QStringLiteral("2,345"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(Cell(0, TColumn::PriceColumn), QStringLiteral("12,345"));
    // 1 × 12,345 is shown rounded to two decimals as 12,35, while the price beside it keeps three.
    EXPECT_EQ(Cell(0, TColumn::ValueColumn), QStringLiteral("12,35"));
    const auto* row = note.GetNoteRecords()->GetRow(0);
    EXPECT_EQ(row->GetProduct()->Prop<"price_resolution">().GetValue(), 3u);
    frame->RefreshItems();
    EXPECT_EQ(Cell(0, TColumn::PriceColumn), QStringLiteral("12,345")) << "shown again with its decimals";
}

} // namespace
