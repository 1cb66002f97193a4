#pragma once

// The regular invoices' totals, payments, settlements, recipient and currency as joins of a query branch over
// tb_regularinvoices, in place of the catalog fields' sub-selects: the catalog's texts look up the
// items, the payments and the settlements again for every column of every row (the sales list
// ran about a hundred sub-selects a row), the joins read each of them once, grouped by document.
// The values are the catalog fields' own: the same expressions over the same rows, summed in the
// same order. Constant texts, used from any thread.
#include "server/business/queries/QueryBuild.h"

#include <cstddef>
#include <string_view>

namespace Gxserver {

// Gives the branch the joins and the texts of the fields 273 to 278, 280 to 282, 300 and 307. range
// is the template of the branch's issue-date condition (e.g. "{R1}"): the items are read for the
// invoices it lets through only.
void JoinRegularInvoiceTotals(TQueryBuild& build, std::size_t branch, std::string_view range);

} // namespace Gxserver
