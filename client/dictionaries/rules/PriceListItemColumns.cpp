/*
 * Turns price list entries into the rows of an items frame and takes typed special prices back
 * into them. The frame's specification points to a column table, and its cells call small text
 * functions that read the entry or its product. The two editable price cells go through
 * EnterItemPrice, which may change both prices of the entry, so the row has to be shown again
 * after an edit. The entry's product must be present, since the cell functions dereference it
 * unchecked.
 */
#include "client/dictionaries/rules/PriceListItemColumns.h"

#include "client/dictionaries/rules/PriceListRules.h"
#include "shared/datamodel/products/PriceListItem.h"
#include "shared/datamodel/products/Product.h"
#include "shared/foundation/numbers/VatRateTexts.h"
#include "shared/foundation/translation/GuiTransl.h"

namespace Clientdictionaries {

namespace {

using namespace Velmocommons;
using Clientcommons::TCellAlignment;
using Clientcommons::TCellEditor;
using Clientcommons::TItemButton;
using Clientcommons::TItemButtonKind;
using Clientcommons::TItemColumn;
using Clientcommons::TItemsFrameSpec;
using Clientcommons::TRowCells;
using Gxdataspace::TPriceListItem;
using EntryCells = TRowCells<TPriceListItem>;

// The product's stock and fiscal marks.
std::string PriceListMarks(const TPriceListItem& entry)
{
    // A stock item id of 0 means that the product is not stock-managed.
    const bool stock = entry.stockItemId != 0;
    const bool fiscal = entry.GetProduct()->Prop<"fiscal">().GetValue();
    // The combined case is tested first; otherwise a product with both marks would show the stock
    // mark alone.
    const char* key = stock && fiscal ? "InventoryFiscalAbbr"
                      : stock         ? "InventoryAbbr"
                      : fiscal        ? "FiscalAbbr"
                                      : nullptr;
    return key != nullptr ? GTL_LngStr("PRODUCTSGRIDFRAME", key) : std::string();
}

// The column name is a template argument, so each instance is a separate plain function that the
// column table can name at compile time.
template <Gxdataspace::TColumnName Name> std::string ProductText(const TPriceListItem& entry)
{
    return entry.GetProduct()->Prop<Name>().GetValue();
}

// A dictionary price with the product's decimals.
template <Gxdataspace::TColumnName Name> std::string DictionaryPriceText(const TPriceListItem& entry)
{
    // The decimals come from the product here, while SpecialPriceText takes them from the entry,
    // so both kinds of price in one row may differ in precision.
    const Gxdataspace::TProduct& product = *entry.GetProduct();
    return PriceEditText(product.Prop<Name>().GetValue(), product.Prop<"price_resolution">().GetValue());
}

std::string RateText(const TPriceListItem& entry)
{
    return VatRateToText(entry.GetProduct()->Prop<"tax_rate">().GetValue(), true, false);
}

// A special price with the entry's decimals.
template <Gxdataspace::TColumnName Name> std::string SpecialPriceText(const TPriceListItem& entry)
{
    return PriceEditText(entry.Prop<Name>().GetValue(), entry.Prop<"price_resolution">().GetValue());
}

// False means that the text was refused and the entry kept its prices.
template <TPriceField Field> bool TakeSpecialPrice(TPriceListItem& entry, const std::string& typed)
{
    return EnterItemPrice(entry, Field, typed);
}

// The order must match TPriceListItemColumns, whose values are used as positions in this table.
// The width shares add up to 1, so widening one column means narrowing another.
const TItemColumn EntryColumns[] = {
    {"", {}, TCellEditor::Check, 0.05, TCellAlignment::Centre},
    {"", EntryCells::Computed<&PriceListMarks>(), TCellEditor::None, 0.06, TCellAlignment::Centre},
    {"NameCol", EntryCells::Computed<&ProductText<"name">>(), TCellEditor::None, 0.31},
    {"UnitCol", EntryCells::Computed<&ProductText<"unit_type">>(), TCellEditor::None, 0.07,
     TCellAlignment::Centre},
    {"BaseNetPriceCol", EntryCells::Computed<&DictionaryPriceText<"net_price">>(), TCellEditor::None, 0.11,
     TCellAlignment::Right},
    {"TaxRateCol", EntryCells::Computed<&RateText>(), TCellEditor::None, 0.07, TCellAlignment::Centre},
    {"BaseGrossPriceCol", EntryCells::Computed<&DictionaryPriceText<"gross_price">>(), TCellEditor::None,
     0.11, TCellAlignment::Right},
    {"CustomNetPriceCol",
     EntryCells::Typed<&SpecialPriceText<"net_price">, &TakeSpecialPrice<TPriceField::Net>>(),
     TCellEditor::Text, 0.11, TCellAlignment::Right, "ErrorPriceNotNumber"},
    {"CustomGrossPriceCol",
     EntryCells::Typed<&SpecialPriceText<"gross_price">, &TakeSpecialPrice<TPriceField::Gross>>(),
     TCellEditor::Text, 0.11, TCellAlignment::Right, "ErrorPriceNotNumber"},
};
// Catches a missing or extra column (GrossColumn is 8, so nine rows), but not two rows that were
// swapped.
static_assert(std::size(EntryColumns) == TPriceListItemColumns::GrossColumn + 1);

const TItemButton EntryButtons[] = {
    {TItemButtonKind::Pick},          {TItemButtonKind::Sort, "BSort"},     {TItemButtonKind::Up, "BUp"},
    {TItemButtonKind::Down, "BDown"}, {TItemButtonKind::Delete, "BDelete"}, {TItemButtonKind::Stretch},
};

} // namespace

const TItemsFrameSpec& PriceListItemsSpec()
{
    // Built once, on the first call, and kept until the program ends, so callers may hold on to
    // the reference.
    static const TItemsFrameSpec spec{.Name = "PriceListItemsFrame",
                                      .Section = "PRICELISTITEMSFRAME",
                                      .RowType = TPriceListItem::TypeId,
                                      .Columns = EntryColumns,
                                      .Buttons = EntryButtons,
                                      .ShowRowAfterEdit = true,
                                      .TakeChangedCellsOnly = true,
                                      .SortColumn = TPriceListItemColumns::NameColumn,
                                      .AskBeforeSort = true,
                                      .ConfirmDelete = true};
    return spec;
}

} // namespace Clientdictionaries
