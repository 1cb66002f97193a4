#pragma once

#include "shared/protocol/InvoiceListViews.h"

// The views of the vindication windows' lists, in the shape every list declares (ListViews.h).
// Constant data, any thread.
namespace Protocol {

// The overdue invoices pick: the sales documents of the invoices list with their payment columns,
// its technical, net and VAT totals and history columns never shown; it fits its columns itself.
inline constexpr std::uint32_t OverduePickHiddenColumns[] = {2701, 12,   1792, 2707, 1799, 1859, 2703,
                                                             2704, 1868, 1867, 27,   28,   30};
inline constexpr TListView OverdueInvoicesPickView{TPredefinedQuery::SalesDocuments, 0, InvoiceListKeyColumn,
                                                   OverduePickHiddenColumns};

} // namespace Protocol
