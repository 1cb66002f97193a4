#pragma once

#include "shared/protocol/ListViews.h"

#include <cstdint>

// The views of the dictionaries' and the administrator's lists, in the shape every list declares
// (ListViews.h); the server checks each against its query. Constant data, any thread.
namespace Protocol::ListViews {

using Q = TPredefinedQuery;

// Price resolution, discount, stock item, suppliers and the stock item's purchase resolution and
// minimums: read by the cells, never shown.
inline constexpr std::uint32_t ProductsHidden[] = {465, 470, 489, 495, 1516, 1520, 1521, 1522};
// Name, EAN, symbol, GTU, unit, net, purchase, VAT, gross, five quantities, fiscal, active, in
// proportion to their captions, so that each caption fits at the default size.
inline constexpr TListColumnWidth ProductsColumns[] = {
    {462, 160}, {473, 95},  {463, 96},  {479, 50},  {464, 87}, {466, 85}, {1515, 97}, {468, 47},
    {467, 91},  {490, 101}, {496, 100}, {497, 55},  {498, 88}, {499, 75}, {471, 66},  {478, 69},
};
inline constexpr TListView Products{Q::ProductDirectory, 17, 461, ProductsHidden, ProductsColumns};

// Every query of the pick window (all products, or those of a receipt) shows only the columns its
// rules choose for the document kind.
inline constexpr TListView ProductsPick{Q::ProductPicker, 17, 461, {}, {}, true};

inline constexpr TListColumnWidth UsersColumns[] = {
    {4, 0.17}, {2, 0.11}, {6, 0.11}, {5, 0.11}, {1962, 0.17}, {1961, 0.17}, {2352, 0.17}, {1965, 0.08}, {7, 0.08},
};
inline constexpr TListView Users{Q::Users, 1, 1, {}, UsersColumns};

inline constexpr TListColumnWidth AssistantsColumns[] = {{2352, 0.6}, {2353, 0.2}};
inline constexpr TListView Assistants{Q::CustomerAssistants, 105, 2351, {}, AssistantsColumns};

// The user, login, last access and whether the session holds objects open; never the session's id,
// which would let a reader act as that user (the query does not return it).
inline constexpr TListColumnWidth SessionsColumns[] = {{4, 0.32}, {2, 0.22}, {154, 0.26}, {156, 0.20}};
inline constexpr TListView Sessions{Q::Sessions, 0, 151, {}, SessionsColumns};

inline constexpr TListColumnWidth CurrenciesColumns[] = {{322, 0.245}, {325, 0.245}, {326, 0.09},
                                                         {330, 0.13},  {331, 0.12},  {332, 0.17}};
inline constexpr TListView Currencies{Q::CurrentRates, 31, 321, {}, CurrenciesColumns};

// The customers' columns follow the user's view setting (the customers query's rules).
inline constexpr TListView Customers{Q::CustomerDirectory, 16, 421};
inline constexpr TListView CustomersPick{Q::CustomerPicker, 16, 421};

// The customers whose NIP is about to be searched in REGON: name, address, country and VAT number;
// the price list says nothing about the NIP.
inline constexpr std::uint32_t RegonCustomersHidden[] = {432, 2545, 2541, 440};
inline constexpr TListColumnWidth RegonCustomersColumns[] = {{422, 0.34}, {423, 0.36}, {446, 0.14}, {2550, 0.16}};
inline constexpr TListView RegonCustomers{Q::CustomerPicker, 16, 421, RegonCustomersHidden, RegonCustomersColumns};

// The cyclic invoices: description, kind of the documents, currency, number of purchasers.
inline constexpr TListColumnWidth InvoiceCyclesColumns[] = {{1422, 0.5}, {1429, 0.2}, {1427, 0.15}, {1428, 0.15}};
inline constexpr TListView InvoiceCycles{Q::InvoiceCycles, 69, 1421, {}, InvoiceCyclesColumns};

// The price lists: name, type and the number of entries.
inline constexpr TListColumnWidth PriceListsColumns[] = {{2292, 0.6}, {2294, 0.2}, {2295, 0.2}};
inline constexpr TListView PriceLists{Q::PriceLists, 101, 2291, {}, PriceListsColumns};
inline constexpr TListView PriceListsPick{Q::PriceListPicker, 101, 2291, {}, PriceListsColumns};

inline constexpr TListView Dictionaries[] = {Products,   ProductsPick, Users,         Assistants,    Sessions,
                                              Currencies, Customers,    CustomersPick, RegonCustomers,
                                              PriceLists, PriceListsPick};

} // namespace Protocol::ListViews
