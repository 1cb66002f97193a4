// The rows of an accounting note in its grid: typed amounts written into their rows and shown
// rounded, a text that is no number kept in its cell and refused by the check naming its row, the
// sums under the grid, the sort by title in the user's locale, and the last row that cannot go.
#include "client/accountingdocs/accountingnotes/AccountingNoteRecordsFrame.h"

#include "client/listcontrols/smartlist/SmartListItem.h"
#include "client/listcontrols/smartlist/SmartListView.h"
#include "shared/datamodel/accounting/AccountingNote.h"
#include "shared/datamodel/factory/GxDataObjectFactory.h"
#include "testsupport/client/GuiTestSupport.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

using Clientaccountingdocs::TAccountingNoteRecordsFrame;
using Velmocommons::Currency;

// Each test starts with a fresh note of three inserted rows, shown in a visible, active frame,
// because the tests type with real key events that need keyboard focus.
class AccountingNoteRecordsFrameTest : public testing::Test
{
protected:
    static void SetUpTestSuite() { Gxdataspace::RegisterDataModel(); }
    void SetUp() override
    {
        // The expected Polish messages and the decimal commas below depend on this language
        // choice.
        GuiTest::UseClientLanguages(0);
        for (const char* title : titles) {
            Gxdataspace::TAccountingNoteRecord* row = note.GetRecords()->AddNew();
            row->SetInserted(true);
            row->Prop<"title">().SetValue(title);
        }
        frame.resize(700, 300);
        frame.show();
        frame.ApplyTexts();
        frame.SetObjectList(note.GetRecords());
        frame.RefreshItems();
        ASSERT_TRUE(GuiTest::ActivateWindow(frame));
    }

    Listcontrols::TSmartListView& Grid() { return frame.ListView(); }
    // Grouping shown as plain spaces.
    QString Cell(int row, int column)
    {
        // No-break and narrow no-break spaces look like a space but compare as different
        // characters, so both are replaced before a cell is compared with a literal.
        return Grid().Items().GetItems(row).GetValues(column).toString().replace(QChar(0xA0), u' ').replace(QChar(0x202F), u' ');
    }
    Gxdataspace::TAccountingNoteRecord& Record(int row)
    {
        // The cast is unchecked: it relies on the grid's items carrying the note's own records,
        // and on a row that exists.
        return *static_cast<Gxdataspace::TAccountingNoteRecord*>(Grid().Items().GetItems(row).Data);
    }
    // Types the text into the cell and confirms it with Enter.
    void TypeCell(int row, int column, const QString& text)
    {
        Grid().Items().Select(Grid().Items().GetItems(row), column);
        Grid().setFocus();
        // The first character goes to the grid and opens the cell's editor, the rest goes to the
        // editor that took the focus: for "1234,5" that is "1", then "234,5".
        GuiTest::TypeText(&Grid(), text.left(1));
        auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        // A failed ASSERT leaves just this helper; the calling test runs on.
        ASSERT_NE(editor, nullptr);
        GuiTest::TypeText(editor, text.mid(1));
        QTest::keyClick(editor, Qt::Key_Return);
    }

    // Neither sorted nor in plain character order, so the sort test can tell a locale sort from
    // both.
    const char* titles[3] = {"żółw", "Zebra", "ambona"};
    // Declared before the frame, so that it is destroyed after the frame that shows its records.
    Gxdataspace::TAccountingNote note;
    TAccountingNoteRecordsFrame frame;
};

// A comma and a dot are both taken as the decimal sign. Halves round up: 0.005 becomes 0,01 and
// 2.675 becomes 2,68, although a binary double holds 2.675 as slightly less and would give 2,67.
TEST_F(AccountingNoteRecordsFrameTest, TypedAmountsAreRoundedIntoTheirRowsAndSummedUnderTheGrid)
{
    TypeCell(0, TAccountingNoteRecordsFrame::DebitColumn, QStringLiteral("1234,5"));
    TypeCell(1, TAccountingNoteRecordsFrame::CreditColumn, QStringLiteral("0.005"));
    TypeCell(2, TAccountingNoteRecordsFrame::DebitColumn, QStringLiteral("2.675"));
    // Scaled values count ten-thousandths, so 1234,50 is 12345000.
    EXPECT_EQ(Record(0).Prop<"debit">().GetValue(), Currency::FromScaled(12345000));
    EXPECT_EQ(Record(1).Prop<"credit">().GetValue(), Currency::FromScaled(100));
    EXPECT_EQ(Record(2).Prop<"debit">().GetValue(), Currency::FromScaled(26800));
    EXPECT_EQ(Cell(0, TAccountingNoteRecordsFrame::DebitColumn), QStringLiteral("1 234,50"));
    EXPECT_EQ(Cell(1, TAccountingNoteRecordsFrame::CreditColumn), QStringLiteral("0,01"));
    // 12345000 + 26800 = 12371800, the 1 237,18 looked for under the grid; the credit of row 1 is
    // not part of it.
    EXPECT_EQ(note.GetRecords()->GetDebitTotal(), Currency::FromScaled(12371800));
    const QString sums = frame.LAmounts->text().replace(QChar(0xA0), u' ').replace(QChar(0x202F), u' ');
    EXPECT_TRUE(sums.contains(QStringLiteral("1 237,18"))) << sums.toStdString();
    EXPECT_TRUE(sums.contains(QStringLiteral("0,01"))) << sums.toStdString();
    EXPECT_TRUE(GuiTest::SaveScreenshots(frame, QStringLiteral("AccountingNoteRecordsFrame")));
}

TEST_F(AccountingNoteRecordsFrameTest, ATextThatIsNoNumberStaysInItsCellAndIsRefusedNamingItsRow)
{
    // A valid amount goes in first, so that the refused text has a value to leave untouched: 12 is
    // 120000 scaled.
    TypeCell(1, TAccountingNoteRecordsFrame::DebitColumn, QStringLiteral("12"));
    TypeCell(1, TAccountingNoteRecordsFrame::DebitColumn, QStringLiteral("abc"));
    EXPECT_EQ(Cell(1, TAccountingNoteRecordsFrame::DebitColumn), QStringLiteral("abc"));
    EXPECT_EQ(Record(1).Prop<"debit">().GetValue(), Currency::FromScaled(120000)) << "not stored as 0";
    EXPECT_TRUE(frame.ValidateItems(false)) << "without the check nothing is refused";
    QString error;
    // The answer is queued before the call, because the message box blocks until it is closed.
    GuiTest::AnswerModals({GuiTest::PressAndKeep(QMessageBox::Ok, error)});
    EXPECT_FALSE(frame.ValidateItems(true));
    EXPECT_TRUE(GuiTest::AllModalsAnswered());
    // The message counts rows from 1, so grid row 1 is position 2.
    EXPECT_TRUE(error.contains(QStringLiteral("Pozycja 2"))) << error.toStdString();
    EXPECT_TRUE(error.contains(QStringLiteral("abc"))) << error.toStdString();
    EXPECT_EQ(Cell(1, TAccountingNoteRecordsFrame::DebitColumn), QStringLiteral("abc"));
    // An emptied cell is 0.
    ASSERT_TRUE(GuiTest::ActivateWindow(frame));
    Grid().Items().Select(Grid().Items().GetItems(1), TAccountingNoteRecordsFrame::DebitColumn);
    Grid().setFocus();
    // F2 opens the editor without typing a character, which lets the test empty the cell instead
    // of replacing its text.
    QTest::keyClick(&Grid(), Qt::Key_F2);
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(editor, nullptr);
    editor->selectAll();
    QTest::keyClick(editor, Qt::Key_Delete);
    QTest::keyClick(editor, Qt::Key_Return);
    EXPECT_TRUE(frame.ValidateItems(true));
    EXPECT_EQ(Record(1).Prop<"debit">().GetValue(), Currency());
}

// By character code "Zebra" would come before "ambona", as capitals precede small letters; the
// expected order therefore proves a language-aware sort.
TEST_F(AccountingNoteRecordsFrameTest, TitlesSortInTheUsersLocaleWithLetterCaseCounted)
{
    QTest::mouseClick(&GuiTest::Child<QAbstractButton>(frame, "BSort"), Qt::LeftButton);
    EXPECT_EQ(Cell(0, TAccountingNoteRecordsFrame::TitleColumn), QStringLiteral("ambona"));
    EXPECT_EQ(Cell(1, TAccountingNoteRecordsFrame::TitleColumn), QStringLiteral("Zebra"));
    EXPECT_EQ(Cell(2, TAccountingNoteRecordsFrame::TitleColumn), QStringLiteral("żółw"));
    // The sort moves the note's records too, not just the grid's lines.
    EXPECT_EQ(note.GetRecords()->GetItem(2)->Prop<"title">().GetValue(), "żółw") << "the list follows";
}

TEST_F(AccountingNoteRecordsFrameTest, RowsGoUntilTheLastOneWhichStays)
{
    Grid().Items().Select(Grid().Items().GetItems(0), TAccountingNoteRecordsFrame::TitleColumn);
    // Refreshes the buttons for the row just selected from code: the first row can go down but not
    // up.
    frame.UpdateSummary();
    EXPECT_FALSE(GuiTest::Child<QAbstractButton>(frame, "BUp").isEnabled());
    EXPECT_TRUE(GuiTest::Child<QAbstractButton>(frame, "BDown").isEnabled());
    // Two clicks take three rows down to one; the third click further below meets the refusal and
    // its message.
    QTest::mouseClick(&GuiTest::Child<QAbstractButton>(frame, "BDelete"), Qt::LeftButton);
    QTest::mouseClick(&GuiTest::Child<QAbstractButton>(frame, "BDelete"), Qt::LeftButton);
    EXPECT_EQ(frame.GetItemCount(), 1);
    QString error;
    GuiTest::AnswerModals({GuiTest::PressAndKeep(QMessageBox::Ok, error)});
    QTest::mouseClick(&GuiTest::Child<QAbstractButton>(frame, "BDelete"), Qt::LeftButton);
    EXPECT_TRUE(GuiTest::AllModalsAnswered());
    EXPECT_EQ(frame.GetItemCount(), 1);
    EXPECT_TRUE(error.contains(QStringLiteral("co najmniej jedną"))) << error.toStdString();
    // With a single row there is nothing to sort.
    EXPECT_FALSE(GuiTest::Child<QAbstractButton>(frame, "BSort").isEnabled());
}

} // namespace
