#pragma once

#include "client/commons/commands/ItemsFrameSpec.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Gxdataspace {
class TStockTaking;
class TStockTakingItem;
class TStockTakingItemsList;
} // namespace Gxdataspace

// What the stocktaking window and its items frame decide, without Qt: the items frame's
// declaration with the cells of a counted row (the difference: hours and minutes for a counted
// duration, otherwise with the larger of the two quantities' decimals, grouped, or the shortest
// form when neither has a count of decimals), the pick's duplicate guard, the order a sort by name
// reaches through row exchanges, the blind rows taken out on opening, and the enabling that
// follows the finalised state. Quantities are
// shown in the user's regional number format (Velmocommons::UserFormatSettings). GUI thread like
// the data objects.
namespace Clientwarehouse {

// The stocktaking items frame as a declaration: the check, the product's name, EAN and unit, the
// book quantity (the one frozen at finalising once the stocktaking is finalised, else the stock
// item's current quantity), the counted quantity the user types and the difference, which follows
// each typed count at once; checked rows move and go after a question; Sort asks first and orders
// the rows by name. Section STOCKTAKINGITEMSFRAME.
struct TStockTakingColumns
{
    enum TColumn : int {
        CheckColumn,
        NameColumn,
        EanColumn,
        UnitColumn,
        StockColumn,
        ActualColumn,
        DifferenceColumn
    };
};
const Clientcommons::TItemsFrameSpec& StockTakingItemsSpec();

// A number in the user's regional format: that many decimals with grouping, or the shortest form
// for decimals < 0.
std::string RegionalNumberText(double value, int decimals);

bool IsFinalised(const Gxdataspace::TStockTaking& stockTaking);

// Whether a picked stock item is already counted: only the first countAtPickStart rows are
// compared (those present when the pick started), and rows marked deleted count for nothing.
bool StockItemAlreadyListed(const Gxdataspace::TStockTakingItemsList& items, int countAtPickStart,
                            std::uint32_t stockItemId);

// The order a sort by name reaches, as every items frame sorts.
using Clientcommons::SortingExchanges;
using Clientcommons::TNameCompare;

// The rows whose stock item has gone are taken out of an unfinalised stocktaking (marked deleted,
// or removed when never saved); a finalised one keeps every row, so a later save deletes nothing of
// a closed count. The number taken out.
int RemoveBlindItems(Gxdataspace::TStockTaking& stockTaking);

// What the window enables for its stocktaking.
struct TStockTakingControls
{
    bool acceptEnabled = false;
    bool actualEditable = false;
    // Picking and deleting rows: a finalised count keeps its rows.
    bool rowsChangeable = false;
    // The number, the dates, the texts and Save: a finalised count is read only.
    bool headerEditable = false;
};
TStockTakingControls StockTakingControlsOf(const Gxdataspace::TStockTaking& stockTaking);

// The finalised state's label: the time of finalising as long date and time text, or "no" (the
// shell's word, in capitals) before.
std::string AcceptanceText(const Gxdataspace::TStockTaking& stockTaking, const std::string& noWord);

} // namespace Clientwarehouse
