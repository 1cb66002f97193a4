#pragma once

#include "shared/protocol/ListViews.h"

#include <array>
#include <cstdint>

// The view of the saved fiscal receipts' list in the shape every list declares (ListViews.h); the
// server checks it against its query. Constant data, any thread.
namespace Protocol::FiscalReceiptListViews {

// The issue date (the period filter's column) and the products (the products filter's).
inline constexpr std::uint32_t FiscalReceiptsHidden[] = {1765, 1795};
// Number, date and time, gross total, VAT total, payment mode, printed, invoice, order; the object
// history's three.
inline constexpr TListColumnWidth FiscalReceiptsColumns[] = {
    {1757, 0.09}, {1766, 0.18}, {1763, 0.12}, {1764, 0.12}, {1755, 0.12}, {1752, 0.09}, {1767, 0.12}, {1917, 0.12},
    {27, 0.10, TListColumnGroup::History}, {28, 0.10, TListColumnGroup::History}, {30, 0.18, TListColumnGroup::History},
};
inline constexpr TListView FiscalReceipts{TPredefinedQuery::FiscalReceipts, 86, 1761, FiscalReceiptsHidden,
                                          FiscalReceiptsColumns};

inline constexpr std::array<TListView, 1> Views{{FiscalReceipts}};

} // namespace Protocol::FiscalReceiptListViews
