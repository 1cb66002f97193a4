#pragma once

#include "client/commons/commands/ItemsFrameSpec.h"

// The goods received note's records frame as a declaration, free of Qt: the stock marker, the
// product's name, unit and quantity and, with purchase prices included, the purchase price (kept
// with the decimals it was typed with) and the value; a stock item names its unit. A finished
// edit writes the row and shows it again; the selected row moves and goes (never the last), the
// rows sort by name; the widths are ratios of the shown columns. Section
// GOODSRECEIVEDNOTERECORDSFRAME.
namespace Clientwarehouse {

struct TGoodsReceivedNoteColumns
{
    enum TColumn : int { MarkerColumn, NameColumn, UnitColumn, QuantityColumn, PriceColumn, ValueColumn };
};

const Clientcommons::TItemsFrameSpec& GoodsReceivedNoteRecordsSpec();
// The first four columns, or all six with purchase prices.
int GoodsReceivedNoteColumnCount(bool purchasePrices);

} // namespace Clientwarehouse
