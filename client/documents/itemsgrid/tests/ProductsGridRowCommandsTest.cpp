// The grid's row commands on documents made from the data model: the last item stays, a correction
// pair is deleted as a whole, and moves exchange the items' values, in pairs for a correction.
#include "client/dictionaries/products/ProductWnd.h"
#include "client/dictionaries/products/ProductsPickWnd.h"
#include "client/listcontrols/smartlist/SmartListItem.h"
#include "client/listcontrols/smartlist/SmartListView.h"
#include "client/documents/itemsgrid/ProductsGridFrame.h"
#include "shared/companysettings/MySettings.h"
#include "shared/datamodel/corrections/CrtInvoiceRecordsList.h"
#include "testsupport/client/GuiTestSupport.h"
#include "testsupport/client/RecordingServerConnection.h"
#include "testsupport/datamodel/CorrectionFixture.h"
#include "testsupport/datamodel/TypicalVatInvoice.h"

#include <QLabel>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

using namespace Clientdocuments;
using namespace GxdataspaceTest;

// GoogleTest builds a new fixture for each test, so the rows, flags and selection of one test
// never reach the next. The members are built in the order they are declared: the pick window
// takes the connection and the editor, and the grid takes the connection, the pick window and the
// settings, so each must stand below what it takes.
class ProductsGridRowCommands : public testing::Test
{
protected:
    // Runs once, before the first fixture is constructed, because the fixture's own members are
    // already data model objects.
    static void SetUpTestSuite() { Gxdataspace::RegisterDataModel(); }
    void SetUp() override
    {
        GuiTest::UseClientLanguages(0);
        LoadTwoCurrencies(currencies);
    }
    // Call it after the items are in the list: the rows are built from what the list holds at that
    // moment.
    void Show(Datacore::TBasicObjectList* list)
    {
        grid.SetObjectList(list);
        grid.RefreshItems();
    }
    Listcontrols::TSmartListItems& Items() { return grid.ListView().Items(); }
    // The row counts grid rows, not items. A correction item takes two, so row 3 is the after row
    // of the second item. The column is turned into its present position through the grid's rules.
    void Select(int row, TGridColumn column = TGridColumn::Quantity)
    {
        Items().Select(Items().GetItems(row), grid.Rules().Columns().IndexOf(column));
    }
    // Reads the text the grid shows, not the document, so a check on it also proves that the row
    // was refreshed.
    QString Name(int row) { return Items().GetItems(row).GetValues(grid.Rules().Columns().IndexOf(TGridColumn::Name)).toString(); }
    Gxdataspace::TCrtInvoiceRecord& AddCorrection(const char* name)
    {
        // Each group is a rate, net, tax and gross that agree: 23% of 1000 is 230, together 1230,
        // and 23% of 800 is 184, together 984.
        Gxdataspace::TCrtInvoiceRecord& item = AddItem(correction, {23, 1000, 230, 1230}, {23, 800, 184, 984});
        item.Prop<"name">().SetValue(name);
        // Inserted is the default here. A test that needs a stored item resets the flag through
        // the returned reference, which is the list's own item.
        item.SetInserted(true);
        return item;
    }

    DatacoreTest::TRecordingConnection currencies;
    ClientTest::TRecordingServerConnection connection;
    Clientdictionaries::TProductWnd editor{connection};
    Clientdictionaries::TProductsPickWnd pick{connection, editor};
    Companysettings::TMySettings settings;
    TProductsGridFrame grid{connection, pick, settings};
    TTestVatDocument document;
    Gxdataspace::TCrtInvoice correction;
};

TEST_F(ProductsGridRowCommands, TheLastRowOfAnInvoiceStays)
{
    AddRow(*document.records, {1000, 23})->SetInserted(true);
    Show(document.records);
    Select(0);
    QString shown;
    // The answer is queued before the command, since the command does not return until its message
    // box is closed. The text of the box is kept in shown.
    GuiTest::AnswerModals({GuiTest::PressAndKeep(QMessageBox::Ok, shown)});
    grid.DeleteSelectedRow();
    ASSERT_TRUE(GuiTest::AllModalsAnswered());
    EXPECT_EQ(shown, QStringLiteral("Lista towarów i usług musi zawierać co najmniej jedną pozycję."));
    EXPECT_EQ(grid.GetItemCount(), 1);
    EXPECT_EQ(document.records->GetItemCount(), 1);
}

TEST_F(ProductsGridRowCommands, DeletingAStoredRowMarksItAndSelectsTheLastRow)
{
    TRowSpec first{1000, 23};
    first.name = "pierwszy";
    // An id and no inserted flag make this the stored row; the next one is inserted.
    AddRow(*document.records, first)->SetId(5);
    AddRow(*document.records, {2000, 23})->SetInserted(true);
    Show(document.records);
    Select(0);
    grid.DeleteSelectedRow();
    EXPECT_EQ(grid.GetItemCount(), 1);
    // The grid is down to one row while the list still holds the object at index 0, now with its
    // deleted mark.
    EXPECT_TRUE(document.records->GetItem(0)->IsDeleted());
    EXPECT_EQ(Items().SelectedCell().item, 0);
    // Amounts are in hundredths: 2000 shows as 20,00. Had the deleted row still counted, the net
    // would be 30,00.
    EXPECT_TRUE(GuiTest::Child<QLabel>(grid, "LSummary").text().contains(QStringLiteral("20,00")));
}

TEST_F(ProductsGridRowCommands, EitherRowOfACorrectionPairTakesThePairAlong)
{
    AddCorrection("a");
    Gxdataspace::TCrtInvoiceRecord& stored = AddCorrection("b");
    stored.SetInserted(false);
    stored.SetId(9);
    AddCorrection("c");
    Show(correction.GetRecords());
    // Three items with two rows each.
    ASSERT_EQ(grid.GetItemCount(), 6);
    // The before row of the stored item (by its name: its quantity takes no typing): it stays in the
    // list, marked deleted.
    Select(2, TGridColumn::Name);
    grid.DeleteSelectedRow();
    EXPECT_EQ(grid.GetItemCount(), 4);
    EXPECT_TRUE(stored.IsDeleted());
    // Rows 0 and 1 belong to "a", and "c" has moved up from rows 4 and 5 to rows 2 and 3.
    EXPECT_EQ(Name(0), QStringLiteral("a"));
    EXPECT_EQ(Name(2), QStringLiteral("c"));
    // The after row of the last, inserted item: it leaves the list; the selection goes two rows up.
    Select(3);
    grid.DeleteSelectedRow();
    EXPECT_EQ(grid.GetItemCount(), 2);
    // "c" is gone, but the list still holds "a" and the deleted "b", so its count of 2 is of items
    // while the grid's 2 is of rows.
    EXPECT_EQ(correction.GetRecords()->GetItemCount(), 2);
    EXPECT_EQ(Items().SelectedCell().item, 1);
    // One item (two rows) stays.
    GuiTest::AnswerModals({GuiTest::Press(QMessageBox::Ok)});
    // The refusal counts what is shown: the list has two items, yet only "a" is left in the grid.
    grid.DeleteSelectedRow();
    ASSERT_TRUE(GuiTest::AllModalsAnswered());
    EXPECT_EQ(grid.GetItemCount(), 2);
}

TEST_F(ProductsGridRowCommands, MovesExchangeValuesAndStopAtTheEdges)
{
    for (const char* name : {"a", "b"}) {
        TRowSpec seed{1000, 23};
        seed.name = name;
        AddRow(*document.records, seed);
    }
    Show(document.records);
    // Kept to prove below that a move exchanges values: after it the same object stands at index 0
    // under the other name.
    Datacore::TBasicDataObject* first = document.records->GetItem(0);
    Select(0);
    grid.MoveSelectedRow(-1);
    EXPECT_EQ(Name(0), QStringLiteral("a"));
    grid.MoveSelectedRow(1);
    EXPECT_EQ(Name(0), QStringLiteral("b"));
    EXPECT_EQ(document.records->GetItem(0), first);
    EXPECT_EQ(Items().SelectedCell().item, 1);
    // The selection followed "a" to row 1, the last one, so a further step down changes nothing.
    grid.MoveSelectedRow(1);
    EXPECT_EQ(Name(1), QStringLiteral("a"));
}

TEST_F(ProductsGridRowCommands, SortingAsksFirstAndTheSelectionFollowsItsProduct)
{
    // The names start neither ascending nor descending, so a refused sort and a done one give
    // different orders.
    for (const char* name : {"c", "d", "b"}) {
        TRowSpec seed{1000, 23};
        seed.name = name;
        AddRow(*document.records, seed);
    }
    Show(document.records);
    Select(0);
    const int quantity = grid.Rules().Columns().IndexOf(TGridColumn::Quantity);
    GuiTest::AnswerModals({GuiTest::Press(QMessageBox::No)});
    grid.SortRows();
    ASSERT_TRUE(GuiTest::AllModalsAnswered());
    EXPECT_EQ(Name(0), QStringLiteral("c"));
    // After the refusal the document is checked too, not just the rows.
    EXPECT_EQ(document.records->GetRecord(0)->GetProduct()->Prop<"name">().GetValue(), "c");
    GuiTest::AnswerModals({GuiTest::Press(QMessageBox::Yes)});
    grid.SortRows();
    ASSERT_TRUE(GuiTest::AllModalsAnswered());
    EXPECT_EQ(Name(0), QStringLiteral("b"));
    EXPECT_EQ(Name(1), QStringLiteral("c"));
    EXPECT_EQ(Name(2), QStringLiteral("d"));
    // "c" went from row 0 to row 1, and the selected column stayed the same.
    EXPECT_EQ(Items().SelectedCell(), (Listcontrols::TSmartListCellPos{1, quantity}));
}

TEST_F(ProductsGridRowCommands, CorrectionPairsMoveTogether)
{
    AddCorrection("a");
    AddCorrection("b");
    Show(correction.GetRecords());
    // The after row of the second pair moves up: the items exchange, the selection follows.
    Select(3);
    grid.MoveSelectedRow(-1);
    EXPECT_EQ(Name(0), QStringLiteral("b"));
    EXPECT_EQ(Name(2), QStringLiteral("a"));
    // A step of one item is two rows: from 3 to 1, still the after row.
    EXPECT_EQ(Items().SelectedCell().item, 1);
    // The pair is now at the top with one pair below it, so only the way down is open.
    EXPECT_FALSE(GuiTest::Child<QToolButton>(grid, "BUp").isEnabled());
    EXPECT_TRUE(GuiTest::Child<QToolButton>(grid, "BDown").isEnabled());
}

} // namespace
