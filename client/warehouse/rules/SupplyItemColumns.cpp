/*
 * Declares the supply items grid as data: a column table pairing each caption with cell functions,
 * a row of buttons, and a spec that ties both together. Show functions turn a TSupplyItem into
 * text, and the quantity and price columns also carry a Take function that writes typed text into
 * the row. The value is asked of the row when its cell is shown, so it follows a typed quantity or
 * price with no step here. Both tables are private to this source and reach the frame through
 * SupplyItemsSpec.
 */
#include "client/warehouse/rules/SupplyItemColumns.h"

#include "client/warehouse/rules/ProductRowCells.h"
#include "client/warehouse/rules/PurchasePrices.h"
#include "client/warehouse/rules/StockMarks.h"
#include "shared/datamodel/supplies/SupplyItem.h"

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
using Clientcommons::TRowShading;
using Gxdataspace::TSupplyItem;
using SupplyCells = TRowCells<TSupplyItem>;

std::string SupplyMarks(const TSupplyItem& row)
{
    return StockMarksText(row);
}

// Amount and decimal count are read as a pair: 12,125 stored with 3 decimals shows all three, and
// 7 stored with 0 shows as 7.
std::string SupplyPriceText(const TSupplyItem& row)
{
    return PurchasePriceText(row.Prop<"purchase_price">().GetValue(),
                             row.Prop<"purchase_price_resolution">().GetValue());
}

// The price keeps the decimals written.
bool TakeSupplyPrice(TSupplyItem& row, const std::string& typed)
{
    // Both stored values come from this one reading; updating the amount alone would show it with
    // the previous price's decimals.
    const TTypedPrice price = ReadWrittenPrice(AnsiTrimText(typed));
    row.Prop<"purchase_price">().SetValue(price.amount);
    row.Prop<"purchase_price_resolution">().SetValue(static_cast<std::uint8_t>(price.decimals));
    // No text is refused here: whatever the reading makes of it is stored.
    return true;
}

std::string SupplyValueText(const TSupplyItem& row)
{
    return ValueText(row.GetPurchaseValue());
}

std::string ReceivedText(const TSupplyItem& row)
{
    return ReceivedQuantityText(row.Prop<"accepted_quantity">().GetValue());
}

// The order must match TSupplyItemColumns::TColumn, whose values index this table. The shares add
// up to 0.98 and are used as given, not stretched to 1.
const TItemColumn SupplyColumns[] = {
    {"", {}, TCellEditor::Check, 0.05, TCellAlignment::Centre},
    {"", SupplyCells::Computed<&SupplyMarks>(), TCellEditor::None, 0.05, TCellAlignment::Centre},
    {"NameCol", SupplyCells::Computed<&ProductNameText<TSupplyItem>>(), TCellEditor::None, 0.39},
    {"UnitCol", SupplyCells::Computed<&UnitText<TSupplyItem>>(), TCellEditor::None, 0.09,
     TCellAlignment::Centre},
    {"QtyCol", SupplyCells::Typed<&QuantityText<TSupplyItem>, &TakeQuantity<TSupplyItem>>(),
     TCellEditor::Text, 0.10, TCellAlignment::Centre},
    {"PriceCol", SupplyCells::Typed<&SupplyPriceText, &TakeSupplyPrice>(), TCellEditor::Text, 0.09,
     TCellAlignment::Right},
    {"ValueCol", SupplyCells::Computed<&SupplyValueText>(), TCellEditor::None, 0.11, TCellAlignment::Right},
    {"AcceptedCol", SupplyCells::Computed<&ReceivedText>(), TCellEditor::None, 0.10, TCellAlignment::Centre},
};
// Catches a column added to or dropped from one side; two swapped columns still pass.
static_assert(std::size(SupplyColumns) == TSupplyItemColumns::ReceivedColumn + 1);

const TItemButton SupplyButtons[] = {
    {TItemButtonKind::Pick, "BInventory"},
    {TItemButtonKind::Stretch},
    {TItemButtonKind::Sort, "BSort"},
    {TItemButtonKind::Up, "BUp"},
    {TItemButtonKind::Down, "BDown"},
    {TItemButtonKind::Delete, "BDelete"},
    {TItemButtonKind::Stretch},
    {TItemButtonKind::Own, "BAcceptAndReturn"},
};

} // namespace

const TItemsFrameSpec& SupplyItemsSpec()
{
    // Built on the first call and kept until the program ends, so callers may hold the reference.
    static const TItemsFrameSpec spec{.Name = "SupplyItemsFrame",
                                      .Section = "SUPPLYITEMSFRAME",
                                      .RowType = TSupplyItem::TypeId,
                                      .Columns = SupplyColumns,
                                      .Buttons = SupplyButtons,
                                      .TakeEachCell = true,
                                      .FirstCell = TSupplyItemColumns::QuantityColumn,
                                      .SortColumn = TSupplyItemColumns::NameColumn,
                                      .AskBeforeSort = true,
                                      .ConfirmDelete = true,
                                      .Shading = TRowShading::Striped};
    return spec;
}

} // namespace Clientwarehouse
