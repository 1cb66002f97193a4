#pragma once

#include "client/invoicelists/list/InvoiceListViewPlan.h"

#include <cstdint>
#include <set>
#include <string>

// The query of the invoices pick window: the all-kinds view of the invoices list without payment
// and history columns (so its widths follow the server's columns), restricted to the chosen
// document kinds and the period of issue by four parameters. Pure rules, any thread.
namespace Clientinvoicelists {

// Kinds: the document kinds to list, all kinds when empty; kinds outside 1-25 are left out. From
// and to: the period filter's values.
TInvoiceListViewPlan InvoicePickView(const std::set<std::uint32_t>& kinds, const std::string& from,
                                     const std::string& to);

} // namespace Clientinvoicelists
