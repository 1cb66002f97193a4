/*
 * Builds compile-time tables that tell a list which query to run, what type its rows have, which
 * returned columns stay hidden, and which are shown at what width. Macros spell out the column
 * runs that many layouts share, and the layouts are plain arrays. The view tables at the end join
 * a query to a layout through spans, so the arrays are referred to and not copied, and must keep
 * static storage. A changed layout thus reaches its view without touching the table. Columns
 * tagged with a group belong to optional parts of a query; untagged ones are always present.
 */
#pragma once

#include "shared/protocol/ListViews.h"

#include <array>
#include <cstdint>

// The views of the invoices list, indexed by view code (0 all kinds, else the document kind 1-10),
// in the shape every list declares (ListViews.h). Constant data, any thread.
namespace Protocol {

// Returned by every view's query but never shown: document id, object type, document kind,
// products, duplicate mark, payment information flag, scope and order id; the VAT RR view shows the
// farmer as its own column and hides the customer name too.
inline constexpr std::uint32_t InvoiceListHiddenColumns[] = {2701, 12, 1792, 2707, 1799, 1859, 1868, 1867};
// Repeats the common list and adds 422, so IsHiddenListColumn answers true for 422 in this view
// and false in the VAT view. A column added to the common list has to be added here by hand.
inline constexpr std::uint32_t InvoiceListVatRrHiddenColumns[] = {2701, 12, 1792, 2707, 1799, 1859, 1868, 1867, 422};
// Also stands in both hidden lists, because IsHiddenListColumn does not look at a view's KeyColumn
// itself.
inline constexpr std::uint32_t InvoiceListKeyColumn = 2701;

namespace InvoiceListColumns {
using enum TListColumnGroup;
// The group names resolve through the using enum above, so these macros expand only where those
// names are visible. Macros ignore namespaces, hence the #undef lines after the last layout.
#define KV_LIST_HISTORY(created, modified, changed) {27, created, History}, {28, modified, History}, {30, changed, History}
#define KV_LIST_ORDER(number, scope) {1917, number, Order}, {1918, scope, Order}
// The second argument is the width of three columns: (0.14, 0.12) gives 0.14 to 1855 and 0.12 to
// 1858, 1881 and 1879.
#define KV_LIST_ACCOUNTING(transaction, others)                                                                      \
    {1855, transaction, Accounting}, {1858, others, Accounting}, {1881, others, Accounting}, {1879, others, Accounting}

// Widths are raw shares and need not add up to 1: the ungrouped ones here make 1.66 before any
// optional group joins. The payment column is 2796 here, where the single-kind layouts that have a
// counterpart use 2795.
inline constexpr TListColumnWidth All[] = {
    {1793, 0.12}, {1795, 0.14}, {422, 0.22}, {2550, 0.14}, KV_LIST_ORDER(0.14, 0.14), KV_LIST_ACCOUNTING(0.14, 0.12),
    {2796, 0.14, Payment}, {2794, 0.14, Payment},
    {2703, 0.12}, {2704, 0.12}, {2705, 0.12}, {2714, 0.12}, {1194, 0.14, Payment}, {2709, 0.12, Payment},
    {2710, 0.12}, {326, 0.1}, {1684, 0.12}, {2711, 0.1}, {1893, 0.12}, KV_LIST_HISTORY(0.12, 0.12, 0.18),
};
// One column sequence for two layouts that differ just in the width of 1194. The nested macros
// expand where this one is used, so they must still be defined there.
#define KV_LIST_VAT(lastPaidWidth)                                                                                   \
    {1793, 0.12}, {1795, 0.12}, {422, 0.22}, {2550, 0.12}, KV_LIST_ORDER(0.14, 0.14),                             \
        KV_LIST_ACCOUNTING(0.14, 0.12), {2795, 0.14, Payment}, {2794, 0.12, Payment}, {273, 0.12}, {274, 0.12}, {275, 0.12}, {2714, 0.12}, {1194, lastPaidWidth, Payment},                       \
        {2709, 0.12, Payment}, {2710, 0.12}, {326, 0.1}, {306, 0.12}, {2711, 0.1}, {1893, 0.12},          \
        KV_LIST_HISTORY(0.12, 0.12, 0.18)
inline constexpr TListColumnWidth Vat[] = {KV_LIST_VAT(0.12)};
inline constexpr TListColumnWidth VatMp[] = {KV_LIST_VAT(0.14)};
#undef KV_LIST_VAT
// Shows 745 and 432 where the other layouts have 422 and 2550, and takes no order or accounting
// columns.
inline constexpr TListColumnWidth VatRr[] = {
    {1793, 0.1}, {1795, 0.09}, {745, 0.18}, {432, 0.09}, {2795, 0.12, Payment}, {2794, 0.12, Payment},
    {735, 0.09}, {736, 0.09}, {737, 0.09}, {743, 0.09}, {744, 0.09}, {1194, 0.09, Payment},
    {2709, 0.09, Payment}, {2710, 0.09}, {772, 0.09}, KV_LIST_HISTORY(0.09, 0.09, 0.14),
};
// Lists 1917 directly because KV_LIST_ORDER would bring 1918 as well, which this layout lacks.
inline constexpr TListColumnWidth CrtNote[] = {
    {1793, 0.2}, {1795, 0.2}, {642, 0.2}, {422, 0.4}, {2550, 0.2}, {1917, 0.2, Order}, KV_LIST_HISTORY(0.18, 0.18, 0.26),
};
inline constexpr TListColumnWidth CrtInvoice[] = {
    {1793, 0.11}, {1795, 0.11}, {642, 0.11}, {422, 0.26}, {2550, 0.11}, KV_LIST_ORDER(0.11, 0.11),
    KV_LIST_ACCOUNTING(0.13, 0.11), {1163, 0.11}, {1164, 0.11},
    {1165, 0.11}, {2714, 0.11}, {1194, 0.11, Payment}, {2709, 0.11, Payment}, {2710, 0.11},
    {326, 0.08}, {1893, 0.12}, KV_LIST_HISTORY(0.09, 0.09, 0.15),
};
inline constexpr TListColumnWidth Proforma[] = {
    {1793, 0.12}, {1795, 0.14}, {422, 0.22}, {2550, 0.12}, KV_LIST_ORDER(0.14, 0.14), KV_LIST_ACCOUNTING(0.14, 0.12),
    {2795, 0.14, Payment}, {2794, 0.14, Payment},
    {273, 0.12}, {274, 0.12}, {275, 0.12}, {2714, 0.12}, {1194, 0.14, Payment}, {2709, 0.12, Payment},
    {2710, 0.12}, {326, 0.1}, {306, 0.12}, {2711, 0.1}, KV_LIST_HISTORY(0.12, 0.12, 0.18),
};
inline constexpr TListColumnWidth Receipt[] = {
    {1793, 0.17}, {1795, 0.17}, {422, 0.4}, {2550, 0.17}, {2795, 0.17, Payment}, {2794, 0.17, Payment},
    {503, 0.17}, {1194, 0.17, Payment}, {2709, 0.17, Payment}, {2710, 0.17}, {326, 0.09},
    {524, 0.17}, KV_LIST_HISTORY(0.14, 0.14, 0.22),
};
// Has the accounting columns but not the order ones.
inline constexpr TListColumnWidth Internal[] = {
    {1793, 0.12}, {1795, 0.14}, {422, 0.22}, {2550, 0.12}, KV_LIST_ACCOUNTING(0.14, 0.12),
    {2795, 0.14, Payment}, {2794, 0.14, Payment},
    {273, 0.14}, {274, 0.14}, {275, 0.14}, {2714, 0.14}, {1194, 0.14, Payment}, {2709, 0.14, Payment},
    {2710, 0.14}, {326, 0.1}, {306, 0.12}, KV_LIST_HISTORY(0.12, 0.12, 0.18),
};
inline constexpr TListColumnWidth Margin[] = {
    {1793, 0.17}, {1795, 0.17}, {422, 0.4}, {2550, 0.17}, KV_LIST_ORDER(0.17, 0.17), KV_LIST_ACCOUNTING(0.19, 0.17),
    {2795, 0.17, Payment}, {2794, 0.17, Payment},
    {543, 0.17}, {2714, 0.17}, {1194, 0.17, Payment}, {2709, 0.17, Payment}, {2710, 0.17},
    {326, 0.09}, {566, 0.17}, {1893, 0.17}, KV_LIST_HISTORY(0.14, 0.14, 0.22),
};
// The ungrouped shares make 1.00 (five of 0.17 and one of 0.15); the history group raises that to
// 1.50.
inline constexpr TListColumnWidth DailyReport[] = {
    {1793, 0.17}, {1795, 0.17}, KV_LIST_ACCOUNTING(0.17, 0.17), {603, 0.17}, {604, 0.17}, {605, 0.17}, {326, 0.15},
    KV_LIST_HISTORY(0.14, 0.14, 0.22),
};
#undef KV_LIST_HISTORY
#undef KV_LIST_ORDER
#undef KV_LIST_ACCOUNTING
} // namespace InvoiceListColumns

// Indexed by view code.
using Q = TPredefinedQuery;
// Position is the only link between a kind and its view, so a new row belongs at the end and a
// swap would give a kind another's query. Too few rows would still compile, leaving zeroed views
// at the end. Type 28 occurs four times, so the object type alone does not identify a view.
inline constexpr std::array<TListView, 11> InvoiceListViews{{
    {Q::SalesDocuments, 0, InvoiceListKeyColumn, InvoiceListHiddenColumns, InvoiceListColumns::All},
    {Q::VatInvoices, 28, InvoiceListKeyColumn, InvoiceListHiddenColumns, InvoiceListColumns::Vat},
    {Q::VatMpInvoices, 28, InvoiceListKeyColumn, InvoiceListHiddenColumns, InvoiceListColumns::VatMp},
    {Q::VatRrInvoices, 45, InvoiceListKeyColumn, InvoiceListVatRrHiddenColumns, InvoiceListColumns::VatRr},
    {Q::CorrectingNotes, 44, InvoiceListKeyColumn, InvoiceListHiddenColumns, InvoiceListColumns::CrtNote},
    {Q::CorrectingInvoices, 58, InvoiceListKeyColumn, InvoiceListHiddenColumns, InvoiceListColumns::CrtInvoice},
    {Q::ProformaInvoices, 28, InvoiceListKeyColumn, InvoiceListHiddenColumns, InvoiceListColumns::Proforma},
    {Q::Receipts, 32, InvoiceListKeyColumn, InvoiceListHiddenColumns, InvoiceListColumns::Receipt},
    {Q::InternalInvoices, 28, InvoiceListKeyColumn, InvoiceListHiddenColumns, InvoiceListColumns::Internal},
    {Q::MarginInvoices, 35, InvoiceListKeyColumn, InvoiceListHiddenColumns, InvoiceListColumns::Margin},
    {Q::DailyReports, 38, InvoiceListKeyColumn, InvoiceListHiddenColumns, InvoiceListColumns::DailyReport},
}};

// The saved invoices a final invoice's chain picks from: the all-kinds query, a few of its columns.
namespace InvoiceListColumns {
inline constexpr TListColumnWidth ChainPick[] = {
    {1793, 0.12}, {1795, 0.12}, {422, 0.23}, {2550, 0.13}, {2703, 0.1}, {2704, 0.1}, {2705, 0.1}, {326, 0.1},
};
} // namespace InvoiceListColumns
// The final true hides whatever ChainPick leaves out: 1684, shown in the all-kinds list, is hidden
// here, while 422 stays visible. Without it, columns in neither list would not count as hidden.
inline constexpr std::array<TListView, 1> InvoicePickViews{{
    {Q::SalesDocuments, 0, InvoiceListKeyColumn, InvoiceListHiddenColumns, InvoiceListColumns::ChainPick, true},
}};

} // namespace Protocol
