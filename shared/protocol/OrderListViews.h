#pragma once

#include "shared/protocol/ListViews.h"

#include <array>
#include <cstdint>

// The views of the saved orders' list (query 99: twelve shown columns) and of the saved supplies'
// list (query 103: eight) in the shape every list declares (ListViews.h), each with three more
// columns of the user's object history. Constant data, any thread.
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

// The supply's goods (searched by the products filter) and its status.
inline constexpr std::uint32_t SuppliesHidden[] = {2253, 2223};
inline constexpr std::uint32_t SuppliesKeyColumn = 2251;

// Number, creation date, supplier, VAT number, agreement, planned delivery, progress, status; the
// object history's three.
inline constexpr TListColumnWidth SuppliesColumns[] = {
    {1793, 0.09}, {2256, 0.09}, {422, 0.21}, {2550, 0.09}, {1797, 0.09}, {2222, 0.09}, {2254, 0.09}, {2224, 0.09},
    {27, 0.08, TListColumnGroup::History}, {28, 0.08, TListColumnGroup::History}, {30, 0.10, TListColumnGroup::History},
};

inline constexpr TListView Supplies{TPredefinedQuery::Supplies, 99, SuppliesKeyColumn, SuppliesHidden,
                                    SuppliesColumns};

// What the server checks against its queries.
inline constexpr std::array<TListView, 2> Views{{Orders, Supplies}};

} // namespace Protocol::OrderListViews
