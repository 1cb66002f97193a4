#pragma once

#include "shared/protocol/ListViews.h"

#include <array>
#include <cstdint>

// The views of the stock's lists in the shape every list declares (ListViews.h): the stock items
// pick, the stocktakings list and a stock item's events. The server checks each against its
// query. Constant data, any thread.
namespace Protocol::StockListViews {

// The pick's name and EAN search column, never shown.
inline constexpr std::uint32_t StockItemsPickHidden[] = {500};
// Name, EAN, symbol, unit, on stock, fiscal.
inline constexpr TListColumnWidth StockItemsPickColumns[] = {
    {462, 0.45}, {473, 0.15}, {463, 0.12}, {464, 0.08}, {490, 0.12}, {471, 0.08},
};
inline constexpr TListView StockItemsPick{TPredefinedQuery::StockItems, 74, 1511, StockItemsPickHidden,
                                          StockItemsPickColumns};

// Number, date of making out, description, finalised, finalised at; the object history's three.
inline constexpr TListColumnWidth StocktakingsColumns[] = {
    {1793, 0.10}, {2403, 0.10}, {2363, 0.25}, {2364, 0.08}, {2365, 0.15},
    {27, 0.08, TListColumnGroup::History}, {28, 0.08, TListColumnGroup::History}, {30, 0.15, TListColumnGroup::History},
};
inline constexpr TListView Stocktakings{TPredefinedQuery::Stocktakings, 108, 2401, {}, StocktakingsColumns};

// Time, description, customer, change, stock after it; in the order of recording (the key).
inline constexpr TListColumnWidth StockItemEventsColumns[] = {
    {1553, 0.20}, {1554, 0.20}, {1572, 0.30}, {1557, 0.15}, {1558, 0.15},
};
inline constexpr TListView StockItemEvents{TPredefinedQuery::StockItemEvents, 76, 1551, {}, StockItemEventsColumns};

inline constexpr std::array<TListView, 1> SystemViews{{StockItemsPick}};
inline constexpr std::array<TListView, 2> WarehouseViews{{Stocktakings, StockItemEvents}};

} // namespace Protocol::StockListViews
