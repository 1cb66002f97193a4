/*
 * Declares the insertions frame and the two checks around adding its rows to the inventory. The
 * price check exists once, in InsertionPriceAccepted, and the frame reaches it through a small
 * adapter, so the frame and direct callers agree on which price is refused.
 */
#include "client/warehouse/rules/InsertionRules.h"

#include "client/warehouse/rules/ProductRowCells.h"
#include "shared/datamodel/products/Product.h"
#include "shared/datamodel/warehouse/InventoryInsertion.h"

namespace Clientwarehouse {

namespace {

using Gxdataspace::TInventoryInsertion;
using InsertedCells = Clientcommons::TRowCells<TInventoryInsertion>;
using Clientcommons::TCellAlignment;
using Clientcommons::TCellEditor;

std::string EanText(const TInventoryInsertion& insertion)
{
    return insertion.GetProduct()->Prop<"ean">().GetValue();
}

// Gives the check the signature the spec expects. The cast is not verified at run time; it relies
// on the spec's RowType, which names TInventoryInsertion.
bool PriceAccepted(const Datacore::TBasicDataObject& row)
{
    return InsertionPriceAccepted(static_cast<const TInventoryInsertion&>(row));
}

// Kept in TInsertionColumns order; the widths add up to 1.00, so a new column has to take its
// share from the others. The last column has no cell functions, only actions.
const Clientcommons::TItemColumn InsertedColumns[] = {
    {"NameCol", InsertedCells::Computed<&ProductNameText<TInventoryInsertion>>(), TCellEditor::None, 0.35},
    {"EanCol", InsertedCells::Computed<&EanText>(), TCellEditor::None, 0.18},
    {"QtyCol", InsertedCells::Typed<&QuantityText<TInventoryInsertion>, &TakeQuantity<TInventoryInsertion>>(),
     TCellEditor::Text, 0.12, TCellAlignment::Centre},
    {"PriceCol",
     InsertedCells::Typed<&ProductPriceText<TInventoryInsertion>, &TakeProductPrice<TInventoryInsertion>>(),
     TCellEditor::Text, 0.12, TCellAlignment::Right},
    {"ValueCol", InsertedCells::Computed<&NetValueText<TInventoryInsertion>>(), TCellEditor::None, 0.15,
     TCellAlignment::Right},
    {"", {}, TCellEditor::Actions, 0.08, TCellAlignment::Centre},
};
// Compares the count only (5 + 1 = 6), not the order.
static_assert(std::size(InsertedColumns) == TInsertionColumns::ActionsColumn + 1);

} // namespace

const Clientcommons::TItemsFrameSpec& InventoryInsertionsSpec()
{
    static const Clientcommons::TItemsFrameSpec spec{.Name = "InventoryInsertionsFrame",
                                                     .Section = "INVENTORYINSERTIONSFRAME",
                                                     .RowType = TInventoryInsertion::TypeId,
                                                     .Columns = InsertedColumns,
                                                     .Rows = Clientcommons::TRowChoice::Selected,
                                                     .ShowRowAfterEdit = true,
                                                     .RowAccepted = &PriceAccepted,
                                                     .RowRefusedKey = "ErrorNegativePrices"};
    return spec;
}

bool InsertionPriceAccepted(const Gxdataspace::TInventoryInsertion& insertion)
{
    // Compares with a default amount, which is zero: 0.00 is accepted, -0.01 is not.
    return insertion.GetProduct()->Prop<"net_price">().GetValue() >= Velmocommons::Currency();
}

bool AddToInventoryEnabled(const Gxdataspace::TInventoryInsertionsList& insertions)
{
    // Rows marked as deleted do not count, so a list holding only such rows gives false.
    return insertions.CountNotDeleted() > 0;
}

} // namespace Clientwarehouse
