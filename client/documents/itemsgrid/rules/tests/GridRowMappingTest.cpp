// A row's cells from its item and the write-back of typed texts: texts and editability per mode,
// the stock and fiscal markers, the correction placeholder, the price decimals typed, and the
// cells and state that the stock changes.
#include "GridRulesFixture.h"

#include "client/documents/itemsgrid/rules/ItemsGridRules.h"
#include "shared/datamodel/corrections/CrtInvoiceRecordsList.h"
#include "shared/datamodel/corrections/CrtSubrecord.h"
#include "shared/datamodel/orders/Order.h"
#include "shared/datamodel/orders/OrderItem.h"
#include "shared/datamodel/orders/OrderItemsList.h"
#include "shared/datamodel/products/Product.h"
#include "shared/datamodel/receipts/Receipt.h"
#include "shared/datamodel/receipts/ReceiptRecordsList.h"
#include "testsupport/datamodel/CorrectionFixture.h"
#include "testsupport/datamodel/GrossRowsFixture.h"

#include <optional>

namespace GridRowMappingCases {

using namespace Clientdocuments;

// The row's cells in the stock and the quantity scopes beside the whole row's: the cells of the
// scope alike, every other cell its column's default.
void ExpectStockScope(const TItemsGridRules& rules, const Datacore::TBasicDataObject& object)
{
    // The whole row is the reference, so no texts are written out here and the helper serves
    // invoice, receipt and correction rows alike.
    const std::vector<TGridCell> whole = rules.CellsOf(TGridRow(object));
    for (const TCellScope scope : {TCellScope::Stock, TCellScope::Quantity}) {
        SCOPED_TRACE(static_cast<int>(scope));
        const std::vector<TGridCell> part = rules.CellsOf(TGridRow(object), scope);
        // A scope leaves cells unbuilt but does not drop them: a column index stays valid in both
        // vectors. The loop below indexes both, so a difference in size must stop here.
        ASSERT_EQ(part.size(), whole.size());
        // Counts the scope's cells that have a text. Without it, a row of empty cells would pass
        // by comparing empty with empty.
        int built = 0;
        for (int column = 0; column < rules.Columns().Count(); ++column) {
            const TGridColumnPlan& plan = rules.Columns().Columns()[static_cast<std::size_t>(column)];
            SCOPED_TRACE(column);
            const TGridCell& cell = part[static_cast<std::size_t>(column)];
            if (InCellScope(plan.column, scope)) {
                EXPECT_EQ(cell, whole[static_cast<std::size_t>(column)]);
                built += cell.text.empty() ? 0 : 1;
            } else {
                // An unbuilt cell takes its editable flag from the column plan, not from the row,
                // so it must not be read as the state of that row's cell.
                EXPECT_EQ(cell, (TGridCell{"", plan.editable, ""}));
            }
        }
        // The quantity and a value at least.
        EXPECT_GE(built, 2);
    }
    // The quantity scope is the stock scope less the marker and the unit.
    for (const TGridColumn column : {TGridColumn::Marker, TGridColumn::Unit})
        EXPECT_TRUE(InCellScope(column, TCellScope::Stock) && !InCellScope(column, TCellScope::Quantity));
}

} // namespace GridRowMappingCases

namespace {

using namespace Clientdocuments;
using namespace GxdataspaceTest;
using GridRowMappingCases::ExpectStockScope;
using C = TGridColumn;

// The tests add rows to the fixture's document, attach the rules to its list and then read or
// write cells. They set the price mode and the discount type before attaching, because the set of
// columns depends on them. Text and Editable build the cells anew on each call, so they show what
// the object holds now, not what an earlier vector of cells held.
class GridRowMapping : public ClientsalesTest::GridRulesTest
{
protected:
    TGridCell& At(std::vector<TGridCell>& cells, C column) const
    {
        // An index outside the row makes at() throw and the test fail, where [] would read past
        // the end.
        return cells.at(static_cast<std::size_t>(rules.Columns().IndexOf(column)));
    }
    std::string Text(const Datacore::TBasicDataObject& row, C column)
    {
        // At takes a reference to a vector that can be changed, so the cells need a name here. The
        // text is returned by value, because the vector ends with this call.
        std::vector<TGridCell> cells = rules.CellsOf(TGridRow(row));
        return At(cells, column).text;
    }
    bool Editable(const Datacore::TBasicDataObject& row, C column)
    {
        std::vector<TGridCell> cells = rules.CellsOf(TGridRow(row));
        return At(cells, column).editable;
    }

    TItemsGridRules rules;
};

TEST_F(GridRowMapping, AVatRowShowsItsProductPricesAndValues)
{
    // Mode 3 is the mixed method, in which the net and the gross price both have a column.
    document.SetMode(3);
    // The price is in grosze, followed by the rate and the quantity. 1,234.56 net at 23% is
    // 1,518.5088, rounded to 1,518.51, and two of them make 3,037.02.
    auto* row = AddRow(*document.records, {123456, 23, 2});
    ASSERT_TRUE(rules.Attach(document.records));
    EXPECT_EQ(Text(*row, C::Name), "Towar");
    EXPECT_EQ(Text(*row, C::Unit), "szt.");
    EXPECT_EQ(Text(*row, C::Quantity), "2");
    EXPECT_EQ(Text(*row, C::NetPrice), "1,234.56");
    EXPECT_EQ(Text(*row, C::GrossPrice), "1,518.51");
    EXPECT_EQ(Text(*row, C::Rate), "23");
    EXPECT_EQ(Text(*row, C::GrossValue), "3,037.02");
    EXPECT_TRUE(Editable(*row, C::Rate));
    EXPECT_FALSE(Editable(*row, C::GrossValue));
}

TEST_F(GridRowMapping, TheMarkerTellsStockAndFiscalRows)
{
    struct TCase
    {
        std::uint32_t stock;
        bool fiscal;
        const char* marker;
    } const cases[] = {{7, true, "FM"}, {7, false, "M"}, {0, true, "F"}, {0, false, ""}};
    for (const TCase& c : cases) {
        // The rows pile up in the same document from case to case; the checks read just the row
        // added last.
        auto* row = AddRow(*document.records, {1000, 23});
        // Any id but 0 ties the row to stock. That gives the M and locks the unit, while the F and
        // the locked rate come from the product alone.
        row->stockItemId = c.stock;
        row->GetProduct()->Prop<"fiscal">().SetValue(c.fiscal);
        ASSERT_TRUE(rules.Attach(document.records));
        EXPECT_EQ(Text(*row, C::Marker), c.marker);
        // A stock-tied row keeps its unit; a fiscal product keeps its VAT rate.
        EXPECT_EQ(Editable(*row, C::Unit), c.stock == 0);
        EXPECT_EQ(Editable(*row, C::Rate), !c.fiscal);
    }
}

TEST_F(GridRowMapping, TheStockScopeBuildsTheMarkerUnitQuantityAndValuesAlone)
{
    document.SetMode(3);
    document.SetDiscountType(static_cast<unsigned>(Gxdataspace::TDiscountType::Product));
    // The discount of 0.1 puts a value in a column outside the scope, so a scope that built too
    // much would show up.
    auto* row = AddRow(*document.records, {123456, 23, 2, Gxdataspace::CalcByNet, 0.1});
    row->stockItemId = 7;
    ASSERT_TRUE(rules.Attach(document.records));
    // If the column were not there, the discount above would test nothing.
    ASSERT_TRUE(rules.Columns().Has(C::Discount));
    ExpectStockScope(rules, *row);
    Gxdataspace::TReceipt receipt;
    auto& receiptRow = AddGrossRow(*receipt.GetRecords(), {1999, 3});
    // The same rules turn to another list here, with the columns of a receipt in place of those of
    // the invoice.
    ASSERT_TRUE(rules.Attach(receipt.GetRecords()));
    ExpectStockScope(rules, receiptRow);
}

// What the stock data and check change moves the state; what they leave does not. A new stock
// link or unit builds the stock cells again, a new quantity only the quantity and values.
TEST_F(GridRowMapping, TheStockStateMovesWithTheStockLinkUnitAndQuantity)
{
    struct TCase
    {
        const char* name;
        // A lambda without captures converts to this plain pointer; a change that captured
        // something would not fit the table.
        void (*change)(Gxdataspace::TRegInvoiceRecordBase&);
        // What the row builds again; none when the state stays.
        std::optional<TCellScope> scope;
    } const cases[] = {
        {"stock link", [](Gxdataspace::TRegInvoiceRecordBase& row) { row.stockItemId = 9; }, TCellScope::Stock},
        {"unit", [](Gxdataspace::TRegInvoiceRecordBase& row) { row.GetProduct()->Prop<"unit_type">().SetValue("kg"); },
         TCellScope::Stock},
        {"quantity", [](Gxdataspace::TRegInvoiceRecordBase& row) { row.SetQuantity(1.5); }, TCellScope::Quantity},
        {"quantity decimals",
         [](Gxdataspace::TRegInvoiceRecordBase& row) { row.GetQuantityObject()->Prop<"resolution">().SetValue(3); },
         TCellScope::Quantity},
        {"a quantity cut and put back", [](Gxdataspace::TRegInvoiceRecordBase& row) {
             // The row starts with quantity 2, goes to 1 and returns to 2. The state compares
             // values, so a change that is undone before the comparison causes no rebuild.
             row.SetQuantity(1);
             row.SetQuantity(2);
         }, std::nullopt},
        {"shortage", [](Gxdataspace::TRegInvoiceRecordBase& row) { row.shortage = true; }, std::nullopt},
        {"price", [](Gxdataspace::TRegInvoiceRecordBase& row) {
             row.GetProduct()->Prop<"net_price">().SetValue(Grosze(5));
         }, std::nullopt},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        auto* row = AddRow(*document.records, {1000, 23, 2});
        row->stockItemId = 7;
        // The state is a value taken before the change. The row is changed in place, so nothing
        // else would remember how it was.
        const TRowStockState before = TGridRow(*row).StockState();
        c.change(*row);
        const TRowStockState after = TGridRow(*row).StockState();
        EXPECT_EQ(after != before, c.scope.has_value());
        // The scope is asked for just when the states differ; for equal states there is nothing to
        // build.
        if (c.scope) {
            EXPECT_EQ(ScopeOfStockChange(before, after), *c.scope);
        }
    }
}

TEST_F(GridRowMapping, AnExemptInvoiceLocksTheRate)
{
    document.SetTax(0, false, true);
    // The rate -1 is the exempt rate, which shows as the text zw. and not as a number.
    auto* row = AddRow(*document.records, {1000, -1});
    ASSERT_TRUE(rules.Attach(document.records));
    EXPECT_FALSE(Editable(*row, C::Rate));
    EXPECT_EQ(Text(*row, C::Rate), "zw.");
}

TEST_F(GridRowMapping, TypedPriceDecimalsBecomeThePriceResolution)
{
    struct TCase
    {
        const char* typed;
        // The resolution is 2 or 4 in these cases: three typed decimals go up to 4, and one or
        // none go up to 2. The grouping comma does not count, so 1,234.5 has one decimal and gives
        // 2.
        unsigned resolution;
        const char* shown;
    } const cases[] = {{"12.345", 4, "12.3450"}, {"12.3", 2, "12.30"}, {"12", 2, "12.00"}, {"1,234.5", 2, "1,234.50"}};
    document.SetMode(1);
    // The cases share this row and run in order, so 12.3 after 12.345 also checks that the
    // resolution comes back down from 4 to 2.
    auto* row = AddRow(*document.records, {1000, 23});
    ASSERT_TRUE(rules.Attach(document.records));
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.typed);
        std::vector<TGridCell> cells = rules.CellsOf(TGridRow(*row));
        At(cells, C::NetPrice).text = c.typed;
        rules.WriteBack(TGridRow(*row), cells);
        EXPECT_EQ(row->GetProduct()->Prop<"price_resolution">().GetValue(), c.resolution);
        EXPECT_EQ(Text(*row, C::NetPrice), c.shown);
    }
}

TEST_F(GridRowMapping, UnderTheMixedMethodOnlyTheEditedPriceGivesTheDecimals)
{
    document.SetMode(3);
    // The last value is the price resolution, 4. That is why the gross price, 10.00 at 23%, reads
    // 12.3000 below.
    auto* row = AddRow(*document.records, {1000, 23, 1, Gxdataspace::CalcByNet, 0, "Towar", "szt.", 4});
    ASSERT_TRUE(rules.Attach(document.records));
    std::vector<TGridCell> cells = rules.CellsOf(TGridRow(*row));
    EXPECT_EQ(At(cells, C::GrossPrice).text, "12.3000");
    At(cells, C::NetPrice).text = "11.5";
    const int net = rules.Columns().IndexOf(C::NetPrice);
    const TGridRow gridRow(*row);
    // The gross cell still holds 12.3000 while the net cell holds 11.5. Naming the edited column
    // keeps the four decimals of the old gross text from counting, and the resolution drops to 2.
    EXPECT_TRUE(rules.CellChanged(&gridRow, net, cells).processed);
    EXPECT_EQ(row->GetProduct()->Prop<"price_resolution">().GetValue(), 2);
    // Without the edited column (a whole-row write-back) the gross text decides.
    cells = rules.CellsOf(TGridRow(*row));
    // 11.50 at 23% is 14.145, so this text keeps the amount and brings four decimals.
    At(cells, C::GrossPrice).text = "14.1450";
    rules.WriteBack(TGridRow(*row), cells);
    EXPECT_EQ(row->GetProduct()->Prop<"price_resolution">().GetValue(), 4);
}

TEST_F(GridRowMapping, NamesAreTrimmedAndQuantitiesKeepTheirDecimals)
{
    auto* row = AddRow(*document.records, {1000, 23});
    ASSERT_TRUE(rules.Attach(document.records));
    std::vector<TGridCell> cells = rules.CellsOf(TGridRow(*row));
    At(cells, C::Name).text = "  Śruba M8 ";
    // The trailing zeros are part of the result: 2.500 must not come back as 2.5.
    At(cells, C::Quantity).text = "2.500";
    rules.WriteBack(TGridRow(*row), cells);
    EXPECT_EQ(row->GetProduct()->Prop<"name">().GetValue(), "Śruba M8");
    EXPECT_EQ(Text(*row, C::Quantity), "2.500");
    // A text with a colon is read as hours and minutes: 1:30 is stored as 1 + 30/60 = 1.5, and the
    // cell goes on showing 1:30.
    At(cells, C::Quantity).text = "1:30";
    rules.WriteBack(TGridRow(*row), cells);
    EXPECT_DOUBLE_EQ(row->GetQuantity(), 1.5);
    EXPECT_EQ(Text(*row, C::Quantity), "1:30");
}

TEST_F(GridRowMapping, AReceiptShowsItsSinglePriceAndAmount)
{
    Gxdataspace::TReceipt receipt;
    // A receipt row has a single gross price: 19.99 times 3 is 59.97.
    auto& row = AddGrossRow(*receipt.GetRecords(), {1999, 3});
    ASSERT_TRUE(rules.Attach(receipt.GetRecords()));
    EXPECT_EQ(rules.Mode(), TProductsGridMode::Receipt);
    EXPECT_EQ(Text(row, C::GrossPrice), "19.99");
    EXPECT_EQ(Text(row, C::GrossValue), "59.97");
}

TEST_F(GridRowMapping, AnOrderItemShowsItsStatusByName)
{
    Gxdataspace::TOrder order;
    // AddNew returns the base type, so the cast also proves that the list of an order makes order
    // items.
    auto* item = dynamic_cast<Gxdataspace::TOrderItem*>(order.GetItems()->AddNew());
    ASSERT_NE(item, nullptr);
    ASSERT_TRUE(rules.Attach(order.GetItems()));
    EXPECT_EQ(Text(*item, C::Status), "oczekujące");
    struct TCase
    {
        const char* typed;
        // A status can be typed by name (wysłano gives 16) or by number (64). An unknown name or
        // an empty text leaves the stored status, so the last two cases expect the 64 written by
        // the second and depend on this order.
        std::uint32_t stored;
    } const cases[] = {{"wysłano", 16}, {"64", 64}, {"żadna", 64}, {"", 64}};
    for (const TCase& c : cases) {
        std::vector<TGridCell> cells = rules.CellsOf(TGridRow(*item));
        At(cells, C::Status).text = c.typed;
        rules.WriteBack(TGridRow(*item), cells);
        EXPECT_EQ(item->Prop<"status">().GetValue(), c.stored) << c.typed;
    }
}

// Which typed view a row's object resolves to: a VAT row, a gross-priced row, an order item (a VAT
// row too), or none for an object that is no row.
TEST_F(GridRowMapping, ARowResolvesOnceToTheKindOfItsObject)
{
    Gxdataspace::TReceipt receipt;
    Gxdataspace::TOrder order;
    Gxdataspace::TProduct product;
    struct TCase
    {
        const char* name;
        Datacore::TBasicDataObject* object;
        bool vat;
        bool gross;
        bool orderItem;
        bool item;
    } const cases[] = {
        {"invoice row", AddRow(*document.records, {1000, 23}), true, false, false, true},
        {"receipt row", &AddGrossRow(*receipt.GetRecords(), {1999, 3}), false, true, false, true},
        {"order item", order.GetItems()->AddNew(), true, false, true, true},
        {"product", &product, false, false, false, false},
    };
    for (const TCase& c : cases) {
        ASSERT_NE(c.object, nullptr) << c.name;
        const TGridRow row(*c.object);
        EXPECT_EQ(&row.Object(), c.object) << c.name;
        EXPECT_EQ(row.VatRow() != nullptr, c.vat) << c.name;
        EXPECT_EQ(row.GrossRow() != nullptr, c.gross) << c.name;
        // An order item answers VatRow as well, so VatRow alone does not tell it from an invoice
        // row.
        EXPECT_EQ(row.OrderItem() != nullptr, c.orderItem) << c.name;
        EXPECT_EQ(row.Item() != nullptr, c.item) << c.name;
        // Product and Quantity come from the item. A bare product is no item, so its row gives
        // null even though the object is itself a product.
        EXPECT_EQ(row.Product() != nullptr, c.item) << c.name;
        EXPECT_EQ(row.Quantity() != nullptr, c.item) << c.name;
        EXPECT_EQ(row.Side(), nullptr) << c.name;
        EXPECT_EQ(row.Correction(), nullptr) << c.name;
        EXPECT_EQ(row.StockLink(), 0u) << c.name;
    }
}

class CorrectionRows : public CorrectionTestBase
{
protected:
    static void SetUpTestSuite()
    {
        // This static method hides the one of the base class, so the base setup has to be called
        // by name. The Polish shell is loaded too, because the tests compare Polish texts such as
        // przed and po.
        CorrectionTestBase::SetUpTestSuite();
        ClientsalesTest::LoadPolishShell();
    }
    TItemsGridRules rules;
};

TEST_F(CorrectionRows, ACorrectionItemGivesABeforeAndAnAfterRow)
{
    SetMode(2);
    // The numbers of a side are rate, net, tax and gross in grosze: 1000 + 230 = 1230 before the
    // correction and 800 + 184 = 984 after it.
    Gxdataspace::TCrtInvoiceRecord& item = AddItem(correction, {23, 1000, 230, 1230}, {23, 800, 184, 984});
    ASSERT_TRUE(rules.Attach(correction.GetRecords()));
    const std::vector<Datacore::TBasicDataObject*> rows = rules.RowObjects();
    // One item gives two rows, the before side first. The checks below index rows 0 and 1, so a
    // different count must stop the test.
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0], item.GetBefore());
    EXPECT_EQ(rows[1], item.GetAfter());
    const TGridColumnSet& columns = rules.Columns();
    const auto cell = [&](int row, C column) {
        return rules.CellsOf(TGridRow(*rows[row]))[columns.IndexOf(column)];
    };
    EXPECT_EQ(cell(0, C::Name).text, "Towar");
    EXPECT_EQ(cell(0, C::CrtStage).text, "przed");
    EXPECT_EQ(cell(1, C::CrtStage).text, "po");
    // The after row's reason is empty: the placeholder shows.
    EXPECT_EQ(cell(1, C::Name).text, "");
    EXPECT_EQ(cell(1, C::Name).placeholder, "przyczyna korekty (opcjonalnie)");
    EXPECT_EQ(cell(0, C::Name).placeholder, "");
    // Under the gross method the before row's gross price shows. Amounts are typed in the before row
    // only; its unit, quantity, prices, rate and discount feed none of them and take no typing.
    EXPECT_EQ(cell(0, C::GrossValue).text, "12.30");
    const struct
    {
        C column;
        bool before;
        bool after;
    } editable[] = {{C::Name, true, true},        {C::Unit, false, true},       {C::Quantity, false, true},
                    {C::NetPrice, false, true},   {C::GrossPrice, false, true}, {C::Rate, false, true},
                    {C::Discount, false, false},  {C::NetValue, true, false},   {C::TaxValue, true, false},
                    {C::GrossValue, true, false}, {C::CrtStage, false, false}};
    // The loop below skips columns that the method leaves out. This makes sure that the main ones
    // are there and really get checked.
    for (const C shown : {C::Name, C::Unit, C::Quantity, C::GrossPrice, C::Rate, C::GrossValue})
        ASSERT_TRUE(columns.Has(shown)) << static_cast<int>(shown);
    for (const auto& e : editable) {
        if (!columns.Has(e.column))
            continue;
        SCOPED_TRACE(columns.IndexOf(e.column));
        EXPECT_EQ(cell(0, e.column).editable, e.before);
        EXPECT_EQ(cell(1, e.column).editable, e.after);
    }
}

TEST_F(CorrectionRows, EachSideResolvesToItsCorrectionItemAndProduct)
{
    SetMode(2);
    Gxdataspace::TCrtInvoiceRecord& item = AddItem(correction, {23, 1000, 230, 1230}, {23, 800, 184, 984});
    // The link is set on the correction item, not on a side; both sides must report it.
    item.stockItemId = 41;
    for (const bool before : {true, false}) {
        Gxdataspace::TCrtSubrecord& side = before ? *item.GetBefore() : *item.GetAfter();
        const TGridRow row(side);
        EXPECT_EQ(row.Side(), &side) << before;
        EXPECT_EQ(row.Correction(), &item) << before;
        // Item is the whole correction item for either side, while the product and the quantity
        // below are the side's own.
        EXPECT_EQ(row.Item(), &item) << before;
        EXPECT_EQ(row.IsBefore(), before);
        EXPECT_EQ(row.Product(), side.GetProduct()) << before;
        EXPECT_EQ(row.Quantity(), side.GetQuantityObject()) << before;
        EXPECT_EQ(row.StockLink(), 41u) << before;
        // A side is neither a VAT row nor a gross row, so code that asks for those two alone would
        // pass over corrections.
        EXPECT_EQ(row.VatRow(), nullptr) << before;
        EXPECT_EQ(row.GrossRow(), nullptr) << before;
    }
    // The correction item itself is no side.
    const TGridRow whole(item);
    EXPECT_EQ(whole.Side(), nullptr);
    // IsBefore is false for an object that is no side as well, so false does not by itself mean an
    // after row.
    EXPECT_FALSE(whole.IsBefore());
}

TEST_F(CorrectionRows, TheStockScopeOfBothSidesBuildsTheirQuantitiesAndValues)
{
    SetMode(3);
    Gxdataspace::TCrtInvoiceRecord& item = AddItem(correction, {23, 1000, 230, 1230}, {23, 800, 184, 984});
    ASSERT_TRUE(rules.Attach(correction.GetRecords()));
    // The two sides differ in which cells can be edited, so neither check stands in for the other.
    ExpectStockScope(rules, *item.GetBefore());
    ExpectStockScope(rules, *item.GetAfter());
}

TEST_F(CorrectionRows, UnderTheNetMethodTheBeforeRowHasNoGrossPrice)
{
    SetMode(1);
    AddItem(correction, {23, 1000, 230, 1230}, {23, 800, 184, 984});
    ASSERT_TRUE(rules.Attach(correction.GetRecords()));
    // Both sides share one set of columns, so the column is gone for the after row too.
    EXPECT_FALSE(rules.Columns().Has(C::GrossPrice));
}

TEST_F(CorrectionRows, TheEmptyGrossCellOfAMixedBeforeRowLeavesItsPrice)
{
    SetMode(3);
    Gxdataspace::TCrtInvoiceRecord& item = AddItem(correction, {23, 1000, 230, 1230}, {23, 800, 184, 984});
    // The product of the before side does hold a gross price, 12.30, although the mixed method
    // leaves its cell empty.
    item.GetBefore()->GetProduct()->Prop<"gross_price">().SetValue(Grosze(1230));
    ASSERT_TRUE(rules.Attach(correction.GetRecords()));
    std::vector<TGridCell> cells = rules.CellsOf(TGridRow(*item.GetBefore()));
    EXPECT_EQ(cells[rules.Columns().IndexOf(C::GrossPrice)].text, "");
    // The cells go back just as they were built. An empty price cell must be passed over, or
    // writing an untouched row would lose the 12.30.
    rules.WriteBack(TGridRow(*item.GetBefore()), cells);
    EXPECT_EQ(item.GetBefore()->GetProduct()->Prop<"gross_price">().GetValue(), Grosze(1230));
}

} // namespace
