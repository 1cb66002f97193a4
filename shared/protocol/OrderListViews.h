#pragma once

#include "shared/protocol/ListViews.h"

#include <array>
#include <cstdint>

// The view of the saved orders' list (query 99) in the shape every list declares (ListViews.h):
// twelve shown columns, three more with the user's object history. Constant data, any thread.
namespace Protocol::OrderListViews {

// The order's products (searched by the products filter) and its status (read by the red rule).
inline constexpr std::uint32_t OrdersHidden[] = {2198, 2152};
inline constexpr std::uint32_t OrdersKeyColumn = 2191;

// Number, status, date of issue, purchaser, VAT number, leading person, net, VAT, gross, currency,
// completion date, progress; the object history's three.
inline constexpr TListColumnWidth OrdersColumns[] = {
    {1793, 0.10}, {2184, 0.09}, {2201, 0.10}, {422, 0.16}, {2550, 0.10}, {2352, 0.12},
    {2194, 0.09}, {2195, 0.09}, {2196, 0.09}, {326, 0.08}, {2154, 0.10}, {2199, 0.08},
    {27, 0.10, TListColumnGroup::History}, {28, 0.10, TListColumnGroup::History}, {30, 0.10, TListColumnGroup::History},
};

inline constexpr TListView Orders{TPredefinedQuery::Orders, 96, OrdersKeyColumn, OrdersHidden, OrdersColumns};

// What the server checks against its queries.
inline constexpr std::array<TListView, 1> Views{{Orders}};

} // namespace Protocol::OrderListViews
