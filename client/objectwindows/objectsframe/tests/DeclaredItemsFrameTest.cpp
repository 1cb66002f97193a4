// The declared items frame over an accounting note's rows, offscreen: the columns its table
// builds, a typed value written into its row with the computed cell following, a refused value
// kept in its cell and named by a strict take, the row buttons following the checked rows, the
// sort by the sort column with the list following, and a list of other rows refused.
#include "client/objectwindows/objectsframe/DeclaredItemsFrame.h"

#include "client/commons/numbers/TypedNumbers.h"
#include "client/listcontrols/smartlist/SmartListColumn.h"
#include "client/listcontrols/smartlist/SmartListView.h"
#include "shared/datamodel/accounting/AccountingNote.h"
#include "shared/datamodel/factory/GxDataObjectFactory.h"
#include "shared/datamodel/vindication/Reminder.h"
#include "shared/datamodel/vindication/ReminderRecordsList.h"
#include "shared/foundation/numbers/NumberTexts.h"
#include "testsupport/client/GuiTestSupport.h"
#include "testsupport/client/SmartListKeys.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using namespace Clientcommons;
using namespace Velmocommons;
using Gxdataspace::TAccountingNoteRecord;
using Cells = TRowCells<TAccountingNoteRecord>;
using K = TItemButtonKind;

// Positions in the Columns table below; the check box is column 0. A column inserted there shifts
// these numbers.
constexpr int TitleColumn = 1;
constexpr int DebitColumn = 2;
constexpr int BalanceColumn = 3;

// Whole units in the shell's separators; only digits are read.
std::string UnitsText(Currency amount)
{
    return CurrencyToLocalText(amount, 0, false);
}

// No value means the text is refused: "35" is read, while "dwa", a sign, a space or a separator is
// not. The empty text needs its own test because all_of is true for an empty range.
std::optional<Currency> ReadUnits(std::string_view text)
{
    const bool digits =
        !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
    return digits ? Clientcommons::TTypedNumbers::StrToCurrEx(text) : std::nullopt;
}

std::string BalanceText(const TAccountingNoteRecord& record)
{
    return UnitsText(record.GetBalance());
}

// The order here gives the column numbers above, and the shares add up to 1: 0.05 + 0.55 + 0.2 +
// 0.2. The debit cell has a reader beside its writer and can be typed into; the last one is
// computed from the record and only shown.
const TItemColumn Columns[] = {
    {"", {}, TCellEditor::Check, 0.05, TCellAlignment::Centre},
    {"TITLE_COL", Cells::Text<"title">(), TCellEditor::Text, 0.55},
    {"DEBIT_COL", Cells::Property<"debit", &UnitsText, &ReadUnits>(), TCellEditor::Text, 0.2,
     TCellAlignment::Right, "ErrorAmount"},
    {"CREDIT_COL", Cells::Computed<&BalanceText>(), TCellEditor::None, 0.2, TCellAlignment::Right},
};
// An entry without a name gets one from its kind: the tests find the Add button as "BAdd".
const TItemButton Buttons[] = {{K::Add},           {K::Stretch},           {K::Up, "BUp"},
                               {K::Down, "BDown"}, {K::Delete, "BDelete"}, {K::Sort, "BSort"}};
// The texts of the accounting note's rows, which name a refused amount's row.
const TItemsFrameSpec Spec{.Name = "TestItemsFrame",
                           .Section = "ACCOUNTINGNOTERECORDSFRAME",
                           .RowType = TAccountingNoteRecord::TypeId,
                           .Columns = Columns,
                           .Buttons = Buttons,
                           .TakeEachCell = true,
                           .FirstCell = TitleColumn,
                           .SortColumn = TitleColumn,
                           .Shading = TRowShading::StripedChecked};

// Puts three rows into a note and shows them in the frame: Czynsz 100, Abonament 20, Media 7. The
// titles are out of alphabetical order on purpose of the sort test, and the rows are numbered from
// 0 in the checks.
class DeclaredItemsFrameTest : public testing::Test
{
protected:
    // Runs before the first fixture object exists, so the data model is registered by the time the
    // note member is built.
    static void SetUpTestSuite() { Gxdataspace::RegisterDataModel(); }
    void SetUp() override
    {
        GuiTest::UseClientLanguages(0);
        // A fault in the table ends the set-up here, so it is not mistaken for a fault in the
        // frame's behaviour.
        ASSERT_TRUE(ItemsFrameFaults(Spec).empty());
        for (const auto& [title, debit] :
             {std::pair{"Czynsz", 100}, std::pair{"Abonament", 20}, std::pair{"Media", 7}}) {
            TAccountingNoteRecord* row = note.GetRecords()->AddNew();
            row->Prop<"title">().SetValue(title);
            // FromScaled takes the amount already multiplied by Scale: 20 becomes 200000, the form
            // the tests compare with.
            row->Prop<"debit">().SetValue(Currency::FromScaled(debit * Currency::Scale));
        }
        frame.resize(700, 300);
        frame.show();
        frame.ApplyTexts();
        // The list is set before RefreshItems, which makes the rows from it.
        frame.SetObjectList(note.GetRecords());
        frame.RefreshItems();
        ASSERT_TRUE(GuiTest::ActivateWindow(frame));
    }

    Listcontrols::TSmartListView& Grid() { return frame.ListView(); }
    QString Cell(int row, int column) { return Grid().Items().GetItems(row).GetValues(column).toString(); }
    // Reads the note itself, not the grid, so a test can tell a changed cell from a changed
    // record.
    TAccountingNoteRecord& Record(int row) { return *note.GetRecords()->GetItem(row); }
    QAbstractButton& Button(const char* name) { return GuiTest::Child<QAbstractButton>(frame, name); }

    // Declared before the frame and so destroyed after it, because the frame keeps a pointer to
    // the note's records.
    Gxdataspace::TAccountingNote note;
    TDeclaredItemsFrame frame{Spec};
};

TEST_F(DeclaredItemsFrameTest, TheTableBuildsTheColumnsAndShowsEveryRow)
{
    EXPECT_EQ(frame.objectName(), QStringLiteral("TestItemsFrame"));
    Listcontrols::TSmartListColumns& columns = Grid().Columns();
    ASSERT_EQ(columns.Count(), 4);
    EXPECT_EQ(columns.GetColumns(0).DataType(), Listcontrols::dtCheck);
    EXPECT_EQ(columns.GetColumns(TitleColumn).Caption(), QStringLiteral("Tytuł"));
    EXPECT_EQ(columns.GetColumns(DebitColumn).Caption(), QStringLiteral("Obciążenie"));
    EXPECT_TRUE(columns.GetColumns(DebitColumn).Editable);
    EXPECT_FALSE(columns.GetColumns(BalanceColumn).Editable) << "a computed cell is shown only";
    EXPECT_EQ(columns.GetColumns(DebitColumn).Alignment(), Qt::AlignRight | Qt::AlignVCenter);
    EXPECT_EQ(Cell(1, TitleColumn), QStringLiteral("Abonament"));
    EXPECT_EQ(Cell(1, DebitColumn), QStringLiteral("20"));
    // Only a debit was set, so the computed balance equals it.
    EXPECT_EQ(Cell(2, BalanceColumn), QStringLiteral("7"));
    // The selection starts in column 1, as FirstCell says, and not on the check box in column 0.
    EXPECT_EQ(Grid().Items().SelectedCell(), (Listcontrols::TSmartListCellPos{0, TitleColumn}))
        << "the first cell";
    // Striping shades the second row: darker(105) divides the brightness of white by 1.05.
    EXPECT_EQ(Grid().Items().GetItems(1).GetCell(TitleColumn).Color, QColor(Qt::white).darker(105));
}

TEST_F(DeclaredItemsFrameTest, ATypedValueGoesIntoItsRowAndTheComputedCellFollows)
{
    // A fatal failure inside the helper returns only from the helper; this macro ends the test as
    // well.
    ASSERT_NO_FATAL_FAILURE(GuiTest::TypeIntoCell(Grid(), 1, DebitColumn, QStringLiteral("35")));
    EXPECT_EQ(Record(1).Prop<"debit">().GetValue(), Currency::FromScaled(350000));
    // No refresh is called here: the take of the debit has to renew the computed cell by itself.
    EXPECT_EQ(Cell(1, BalanceColumn), QStringLiteral("35"));
    ASSERT_NO_FATAL_FAILURE(GuiTest::TypeIntoCell(Grid(), 2, TitleColumn, QStringLiteral("Woda – ciepła")));
    EXPECT_EQ(Record(2).Prop<"title">().GetValue(), "Woda – ciepła");
    EXPECT_TRUE(frame.ValidateItems(true));
}

// The cell and its record part ways here: the cell keeps the refused "dwa" while the record keeps
// 20. ValidateItems(false) lets that pass, and ValidateItems(true) reports it and returns false.
TEST_F(DeclaredItemsFrameTest, ARefusedValueStaysInItsCellAndAStrictTakeNamesItsRow)
{
    ASSERT_NO_FATAL_FAILURE(GuiTest::TypeIntoCell(Grid(), 1, DebitColumn, QStringLiteral("dwa")));
    EXPECT_EQ(Cell(1, DebitColumn), QStringLiteral("dwa"));
    EXPECT_EQ(Record(1).Prop<"debit">().GetValue(), Currency::FromScaled(200000))
        << "the row keeps its amount";
    EXPECT_TRUE(frame.ValidateItems(false)) << "a quiet take refuses nothing";
    QString error;
    GuiTest::AnswerModals({GuiTest::PressAndKeep(QMessageBox::Ok, error)});
    EXPECT_FALSE(frame.ValidateItems(true));
    EXPECT_TRUE(GuiTest::AllModalsAnswered());
    // The message counts rows from 1, so row 1 is "Pozycja 2".
    EXPECT_TRUE(error.contains(QStringLiteral("Pozycja 2"))) << error.toStdString();
    EXPECT_TRUE(error.contains(QStringLiteral("dwa"))) << error.toStdString();
    EXPECT_EQ(Grid().Items().SelectedCell(), (Listcontrols::TSmartListCellPos{1, DebitColumn}));
}

TEST_F(DeclaredItemsFrameTest, TheButtonsFollowTheCheckedRowsWhichMoveAndGo)
{
    EXPECT_TRUE(Button("BAdd").isEnabled());
    EXPECT_FALSE(Button("BUp").isEnabled());
    EXPECT_FALSE(Button("BDelete").isEnabled());
    EXPECT_TRUE(Button("BSort").isEnabled());
    Grid().Items().GetItems(1).SetChecked(true);
    // The check was set from code, so the test asks for the buttons' new state itself.
    frame.UpdateButtons();
    EXPECT_TRUE(Button("BUp").isEnabled());
    EXPECT_TRUE(Button("BDown").isEnabled());
    EXPECT_EQ(Grid().Items().GetItems(1).GetCell(TitleColumn).Color, QColor(251, 224, 117))
        << "a checked row";
    QTest::mouseClick(&Button("BUp"), Qt::LeftButton);
    EXPECT_EQ(Record(0).Prop<"title">().GetValue(), "Abonament") << "the list follows";
    EXPECT_FALSE(Button("BUp").isEnabled()) << "the first row";
    // The move took the check along to row 0, so rows 0 and 2 are now checked.
    Grid().Items().GetItems(2).SetChecked(true);
    frame.UpdateButtons();
    EXPECT_FALSE(Button("BDown").isEnabled()) << "two checked rows move no more";
    // Of Abonament, Czynsz, Media the first and the last go. Czynsz is left, and a single row
    // cannot be sorted.
    QTest::mouseClick(&Button("BDelete"), Qt::LeftButton);
    EXPECT_EQ(frame.GetItemCount(), 1);
    EXPECT_EQ(Cell(0, TitleColumn), QStringLiteral("Czynsz"));
    EXPECT_FALSE(Button("BSort").isEnabled());
}

TEST_F(DeclaredItemsFrameTest, SortOrdersTheRowsByTheSortColumnAndTheListFollows)
{
    QTest::mouseClick(&Button("BSort"), Qt::LeftButton);
    EXPECT_EQ(Cell(0, TitleColumn), QStringLiteral("Abonament"));
    EXPECT_EQ(Cell(1, TitleColumn), QStringLiteral("Czynsz"));
    EXPECT_EQ(Cell(2, TitleColumn), QStringLiteral("Media"));
    EXPECT_EQ(Record(2).Prop<"title">().GetValue(), "Media");
    // Abonament came from row 1 with its 20, so the sort moved whole rows and not just the titles.
    EXPECT_EQ(Record(0).Prop<"debit">().GetValue(), Currency::FromScaled(200000))
        << "a row's values move together";
}

TEST_F(DeclaredItemsFrameTest, AListOfOtherRowsLeavesTheFrameWithoutOne)
{
    Gxdataspace::TReminder reminder;
    // These rows have another type than the table's RowType, so the frame ends up with no list and
    // does not keep the earlier one.
    frame.SetObjectList(reminder.GetRecords());
    EXPECT_EQ(frame.Objects(), nullptr);
    frame.RefreshItems();
    EXPECT_EQ(frame.GetItemCount(), 0);
    EXPECT_FALSE(Button("BAdd").isEnabled());
    // The refusal does not last: a list of the right rows is taken again.
    frame.SetObjectList(note.GetRecords());
    EXPECT_EQ(frame.Objects(), note.GetRecords());
}

} // namespace
