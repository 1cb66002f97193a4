/*
 * Describes the records frame as constant tables: each column pairs a function that gives the
 * cell's text with, where the cell can be typed, one that takes the input. The spec ties the
 * column and button tables to the row type and the frame's behaviour. GoodsReceivedNoteColumnCount
 * then says how many leading columns apply, so the price columns have to stay at the end.
 */
#include "client/warehouse/rules/GoodsReceivedNoteColumns.h"

#include "client/warehouse/rules/ProductRowCells.h"
#include "shared/datamodel/warehouse/GoodsReceivedNoteSimpleRecord.h"
#include "shared/foundation/translation/GuiTransl.h"

namespace Clientwarehouse {

namespace {

using namespace Velmocommons;
using Clientcommons::TCellAlignment;
using Clientcommons::TCellEditor;
using Clientcommons::TItemButton;
using Clientcommons::TItemButtonKind;
using Clientcommons::TItemColumn;
using Clientcommons::TItemsFrameSpec;
using Clientcommons::TRowCells;
using Clientcommons::TRowChoice;
using Gxdataspace::TGoodsReceivedNoteSimpleRecord;
using ReceivedCells = TRowCells<TGoodsReceivedNoteSimpleRecord>;

constexpr std::string_view ReceivedSection = "GOODSRECEIVEDNOTERECORDSFRAME";

std::string StockMarker(const TGoodsReceivedNoteSimpleRecord& row)
{
    return row.GetStockItemId() != 0 ? GTL_LngStr(ReceivedSection, "InventoryAbbr") : std::string();
}

// A stock item names its unit.
bool UnitTypable(const TGoodsReceivedNoteSimpleRecord& row)
{
    // The opposite of StockMarker's test, so the rows that carry the marker are those whose unit
    // cannot be typed.
    return row.GetStockItemId() == 0;
}

const TItemColumn ReceivedColumns[] = {
    {"", ReceivedCells::Computed<&StockMarker>(), TCellEditor::None, 0.05, TCellAlignment::Centre},
    {"PRODUCT_COL",
     ReceivedCells::Typed<&ProductNameText<TGoodsReceivedNoteSimpleRecord>,
                          &TakeProductName<TGoodsReceivedNoteSimpleRecord>>(),
     TCellEditor::Text, 0.65},
    {"UNIT_COL",
     ReceivedCells::Typed<&UnitText<TGoodsReceivedNoteSimpleRecord>,
                          &TakeUnit<TGoodsReceivedNoteSimpleRecord>, &UnitTypable>(),
     TCellEditor::Text, 0.15, TCellAlignment::Centre},
    {"QUANTITY_COL",
     ReceivedCells::Typed<&QuantityText<TGoodsReceivedNoteSimpleRecord>,
                          &TakeQuantity<TGoodsReceivedNoteSimpleRecord>>(),
     TCellEditor::Text, 0.15, TCellAlignment::Centre},
    {"PRICE_COL",
     ReceivedCells::Typed<&ProductPriceText<TGoodsReceivedNoteSimpleRecord>,
                          &TakeProductPrice<TGoodsReceivedNoteSimpleRecord>>(),
     TCellEditor::Text, 0.15, TCellAlignment::Right},
    {"VALUE_COL", ReceivedCells::Computed<&NetValueText<TGoodsReceivedNoteSimpleRecord>>(), TCellEditor::None,
     0.15, TCellAlignment::Right},
};
// Catches a column added or dropped on one side only (5 + 1 = 6 entries). It does not notice two
// entries that changed places.
static_assert(std::size(ReceivedColumns) == TGoodsReceivedNoteColumns::ValueColumn + 1);

const TItemButton ReceivedButtons[] = {
    {TItemButtonKind::Pick, "BInventory"},
    {TItemButtonKind::Add},
    {TItemButtonKind::Stretch},
    {TItemButtonKind::Sort, "BSort"},
    {TItemButtonKind::Up, "BUp"},
    {TItemButtonKind::Down, "BDown"},
    {TItemButtonKind::Delete, "BDelete"},
    {TItemButtonKind::Remarks, "BRemarks"},
    {TItemButtonKind::Stretch},
};

} // namespace

// Built on the first call and kept for the life of the program, so callers may hold the reference.
// The tables it refers to are static too.
const TItemsFrameSpec& GoodsReceivedNoteRecordsSpec()
{
    static const TItemsFrameSpec spec{.Name = "RecordsFrame",
                                      .Section = ReceivedSection,
                                      .RowType = TGoodsReceivedNoteSimpleRecord::TypeId,
                                      .Columns = ReceivedColumns,
                                      .Buttons = ReceivedButtons,
                                      .Rows = TRowChoice::Selected,
                                      .ShowRowAfterEdit = true,
                                      .RelativeWidths = true,
                                      .FirstCell = TGoodsReceivedNoteColumns::NameColumn,
                                      .SortColumn = TGoodsReceivedNoteColumns::NameColumn,
                                      .KeepOneRow = true};
    return spec;
}

// PriceColumn is 4, which as a count means columns 0 to 3; with prices it is 5 + 1 = 6.
int GoodsReceivedNoteColumnCount(bool purchasePrices)
{
    return purchasePrices ? TGoodsReceivedNoteColumns::ValueColumn + 1
                          : TGoodsReceivedNoteColumns::PriceColumn;
}

} // namespace Clientwarehouse
