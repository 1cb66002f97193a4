// The grid after a stock change on a goods dispatched note made from the data model: whatever the
// stock data and check changed (quantities cut, a unit from the stock's reply, a stock link lost, a
// typed quantity the check brought back to the one shown before), the rows and the totals line show
// what the whole grid built again shows.
#include "client/dictionaries/products/ProductWnd.h"
#include "client/dictionaries/products/ProductsPickWnd.h"
#include "client/listcontrols/smartlist/SmartListItem.h"
#include "client/listcontrols/smartlist/SmartListView.h"
#include "client/documents/itemsgrid/ProductsGridFrame.h"
#include "shared/companysettings/MySettings.h"
#include "shared/datamodel/products/Product.h"
#include "shared/datamodel/warehouse/GoodsDispatchedNote.h"
#include "shared/datamodel/warehouse/GoodsDispatchedNoteRecord.h"
#include "testsupport/client/GuiTestSupport.h"
#include "testsupport/client/RecordingServerConnection.h"
#include "testsupport/datamodel/TypicalVatInvoice.h"

#include <QLabel>

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <vector>

namespace ProductsGridStocksCases {

using Gxdataspace::TGoodsDispatchedNoteRecord;

// What the grid shows: every cell's text and editability, and the totals line.
struct TShown
{
    // Editability is kept beside the text, so a cell that looks the same but opened or closed for
    // typing still counts as a difference.
    std::vector<std::vector<std::pair<QString, bool>>> rows;
    QString summary;
    bool operator==(const TShown&) const = default;
};

// Copies everything out of the grid, so a result stays as it was when the grid is refreshed later
// and two of them can be compared.
TShown ShownBy(Clientdocuments::TProductsGridFrame& grid)
{
    TShown shown;
    Listcontrols::TSmartListItems& items = grid.ListView().Items();
    for (int row = 0; row < items.Count(); ++row) {
        Listcontrols::TSmartListItem& item = items.GetItems(row);
        auto& cells = shown.rows.emplace_back();
        for (int column = 0; column < item.CellCount(); ++column)
            cells.emplace_back(item.GetValues(column).toString(), item.GetCell(column).Editable);
    }
    shown.summary = GuiTest::Child<QLabel>(grid, "LSummary").text();
    return shown;
}

// The change works on the data behind the grid. The test itself calls StocksChanged afterwards, so
// a case calls it only when it needs a refresh in between.
struct TStockCase
{
    const char* name;
    // Done to the note's two rows (3 and 4 of one stock item holding 5) once the grid shows them.
    std::function<void(Clientdocuments::TProductsGridFrame&, Gxdataspace::TGoodsDispatchedNoteRecordsList&)> change;
    // The second row's quantity text afterwards.
    const char* secondQuantity;
};

// The cast is unchecked: it holds because the list comes from a goods dispatched note and SetUp
// fills it with such records.
TGoodsDispatchedNoteRecord& Row(Gxdataspace::TGoodsDispatchedNoteRecordsList& rows, int index)
{
    return *static_cast<TGoodsDispatchedNoteRecord*>(rows.GetRecordAt(index));
}

const TStockCase StockCases[] = {
    {"the check cuts the second row",
     [](Clientdocuments::TProductsGridFrame&, Gxdataspace::TGoodsDispatchedNoteRecordsList& rows) {
         // The first row keeps its 3, which leaves 5 - 3 = 2 of the stock for the second, so its 4
         // becomes 2.
         rows.CheckStockQuantities(true, false);
     },
     "2"},
    {"the stock's reply gives the first row its own unit",
     [](Clientdocuments::TProductsGridFrame&, Gxdataspace::TGoodsDispatchedNoteRecordsList& rows) {
         // Only the first row's unit changes and no check runs, so the second row keeps its 4.
         Row(rows, 0).GetProduct()->Prop<"unit_type">().SetValue("kg");
     },
     "4"},
    {"the second row loses its stock link",
     [](Clientdocuments::TProductsGridFrame&, Gxdataspace::TGoodsDispatchedNoteRecordsList& rows) {
         // No check runs here either, so the quantity stays 4 and the difference must show
         // elsewhere in the rows or totals.
         Row(rows, 1).stockItemId = 0;
     },
     "4"},
    {"a quantity typed into the cell is cut back to the one shown before",
     [](Clientdocuments::TProductsGridFrame& grid, Gxdataspace::TGoodsDispatchedNoteRecordsList& rows) {
         // The second quantity goes 4, 2, 5, 2. The refresh after the first check is needed:
         // without it the grid would still show 4, and the last check would not end on the value
         // shown before the typing.
         rows.CheckStockQuantities(true, false);
         grid.StocksChanged();
         const int quantity = grid.Rules().Columns().IndexOf(Clientdocuments::TGridColumn::Quantity);
         grid.ListView().Items().GetItems(1).DoValueChanged(QStringLiteral("5"), quantity);
         rows.CheckStockQuantities(true, false);
     },
     "2"},
};

// GoogleTest finds this by the parameter's namespace, so it must stay in the same one as
// TStockCase. Failures then print the case's name instead of the object's bytes.
void PrintTo(const TStockCase& c, std::ostream* out)
{
    *out << c.name;
}

} // namespace ProductsGridStocksCases

namespace {

using namespace ProductsGridStocksCases;

// Runs one test per stock case, each on a new note and grid. The note is declared before the grid,
// so it is destroyed after it and the list given to the grid outlives the grid.
class ProductsGridStocks : public testing::TestWithParam<TStockCase>
{
protected:
    static void SetUpTestSuite() { Gxdataspace::RegisterDataModel(); }
    void SetUp() override
    {
        GuiTest::UseClientLanguages(0);
        GxdataspaceTest::LoadTwoCurrencies(currencies);
        note.Header<"document_type">().SetValue(Gxdataspace::TGoodsDispatchedNote::Kind);
        // Both rows draw on stock item 1 with 5 available. Each quantity fits on its own, but
        // together they ask for 7, which is what the checks cut.
        for (const double quantity : {3.0, 4.0}) {
            auto& row = *static_cast<TGoodsDispatchedNoteRecord*>(Rows().AddNew());
            Gxdataspace::TProduct& product = *row.GetProduct();
            product.Prop<"name">().SetValue("Śruba M8");
            product.Prop<"unit_type">().SetValue("szt.");
            product.Prop<"tax_rate">().SetValue(23.0);
            product.Prop<"net_price">().SetValue(Velmocommons::Currency::FromScaled(12345));
            // Comes after the tax rate and the net price, since the dependent price is worked out
            // from them.
            product.RecalculateDependentPrice();
            row.SetQuantity(quantity);
            row.stockItemId = 1;
            row.availableQuantity = 5;
        }
        grid.SetObjectList(&Rows());
        grid.RefreshItems();
    }
    Gxdataspace::TGoodsDispatchedNoteRecordsList& Rows() { return *note.GetNoteRecords(); }

    DatacoreTest::TRecordingConnection currencies;
    ClientTest::TRecordingServerConnection connection;
    Clientdictionaries::TProductWnd editor{connection};
    Clientdictionaries::TProductsPickWnd pick{connection, editor};
    Companysettings::TMySettings settings;
    Gxdataspace::TGoodsDispatchedNote note;
    Clientdocuments::TProductsGridFrame grid{connection, pick, settings};
};

// Takes three pictures of the grid: before the change, after StocksChanged, and after a full
// rebuild that serves as the reference. The second must equal the third.
TEST_P(ProductsGridStocks, TheRowsAndTotalsShowWhatTheWholeGridBuiltAgainShows)
{
    const TStockCase& c = GetParam();
    const TShown before = ShownBy(grid);
    c.change(grid, Rows());
    grid.StocksChanged();
    const TShown shown = ShownBy(grid);
    // The rebuild comes after the second picture is taken; done earlier, it would hide a row that
    // StocksChanged left out of date.
    grid.RefreshItems();
    EXPECT_EQ(shown, ShownBy(grid));
    const int quantity = grid.Rules().Columns().IndexOf(Clientdocuments::TGridColumn::Quantity);
    // Row 1 is the second row. The at calls throw if a row or column is missing, so the test fails
    // instead of reading past the end.
    EXPECT_EQ(shown.rows.at(1).at(static_cast<std::size_t>(quantity)).first, QString::fromLatin1(c.secondQuantity));
    // Guards the comparison above: a case that changed nothing visible would pass it without
    // testing anything.
    EXPECT_NE(shown, before);
}

INSTANTIATE_TEST_SUITE_P(Changes, ProductsGridStocks, testing::ValuesIn(StockCases));

} // namespace
