#pragma once

#include "shared/protocol/ListViews.h"

#include <array>
#include <cstdint>

// The views of the inventory documents list, one per kind filter (all kinds, then the dispatched
// note, its correction, the received note, its correction), in the shape every list declares
// (ListViews.h). Constant data, any thread.
namespace Protocol {

// Returned by every view's query but never shown: object type, document id, goods, document kind
// and order id.
inline constexpr std::uint32_t InventoryListHiddenColumns[] = {12, 1591, 1595, 1792, 1585};
inline constexpr std::uint32_t InventoryListKeyColumn = 1591;

namespace InventoryListColumns {
using enum TListColumnGroup;
// Number, date, order, party, VAT number, then the dispatched notes' totals and currency, accepted.
inline constexpr TListColumnWidth Dispatched[] = {
    {1793, 0.12}, {1795, 0.12}, {1587, 0.12}, {422, 0.18}, {2550, 0.12}, {1665, 0.10}, {1666, 0.10},
    {1667, 0.10}, {326, 0.08}, {1583, 0.08}, {27, 0.10, History}, {28, 0.10, History}, {30, 0.16, History},
};
inline constexpr TListColumnWidth Received[] = {
    {1793, 0.16}, {1795, 0.16}, {1587, 0.16}, {422, 0.28}, {2550, 0.16}, {1583, 0.08},
    {27, 0.15, History}, {28, 0.15, History}, {30, 0.24, History},
};
// The pick window's: number, date, party, VAT number, accepted.
inline constexpr TListColumnWidth Pick[] = {
    {1793, 0.175}, {1795, 0.175}, {422, 0.3}, {2550, 0.25}, {1583, 0.1},
};
} // namespace InventoryListColumns

inline constexpr std::array<TListView, 5> InventoryListViews{{
    {TPredefinedQuery::InventoryDocuments, 0, InventoryListKeyColumn, InventoryListHiddenColumns,
     InventoryListColumns::Received},
    {TPredefinedQuery::GoodsDispatchedNotes, 81, InventoryListKeyColumn, InventoryListHiddenColumns,
     InventoryListColumns::Dispatched},
    {TPredefinedQuery::GoodsDispatchedCorrections, 81, InventoryListKeyColumn, InventoryListHiddenColumns,
     InventoryListColumns::Dispatched},
    {TPredefinedQuery::GoodsReceivedNotes, 84, InventoryListKeyColumn, InventoryListHiddenColumns,
     InventoryListColumns::Received},
    {TPredefinedQuery::GoodsReceivedCorrections, 84, InventoryListKeyColumn, InventoryListHiddenColumns,
     InventoryListColumns::Received},
}};

// The pick window's views of one kind each (the dispatched note, its correction, the received note,
// its correction), showing only the pick's columns.
inline constexpr std::array<TListView, 4> InventoryPickViews{{
    {TPredefinedQuery::GoodsDispatchedNotes, 81, InventoryListKeyColumn, {}, InventoryListColumns::Pick, true},
    {TPredefinedQuery::GoodsDispatchedCorrections, 81, InventoryListKeyColumn, {}, InventoryListColumns::Pick, true},
    {TPredefinedQuery::GoodsReceivedNotes, 84, InventoryListKeyColumn, {}, InventoryListColumns::Pick, true},
    {TPredefinedQuery::GoodsReceivedCorrections, 84, InventoryListKeyColumn, {}, InventoryListColumns::Pick, true},
}};

} // namespace Protocol
