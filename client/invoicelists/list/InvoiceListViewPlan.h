#pragma once

#include "shared/protocol/ListViews.h"

#include <cstdint>
#include <set>
#include <string>
#include <vector>

// What the invoices list asks of its query and result frame for one view: the server query, the
// type of the listed objects, the columns to hide, the width of each shown column as a fraction of
// the whole (summing to 1) and the nine text parameters of the query. The shown columns and their
// raw widths come from the view table the server's queries are checked against
// (shared/protocol/InvoiceListViews.h). Any thread.
namespace Clientinvoicelists {

// The switches that add column groups, read when the view is applied.
struct TInvoiceListSwitches
{
    bool paymentTerms = false;
    bool orderTerms = false;
    bool accountingInformation = false;
    // The user's object history columns (the login's "provideobjectshistory").
    bool objectsHistory = false;
};

struct TInvoiceListViewPlan
{
    std::int32_t queryId = 0;
    std::uint32_t objectType = 0;
    std::set<std::uint32_t> hiddenColumns;
    std::vector<std::uint32_t> shownColumns;
    std::vector<double> widths;
    std::vector<std::string> parameters;
};

inline constexpr std::uint32_t InvoiceListViewCount = 11;

// A declared view with the columns that the switches show, their widths summing to 1; no parameters.
TInvoiceListViewPlan PlanListViewColumns(const Protocol::TListView& view, const TInvoiceListSwitches& switches);

// The view code is 0 (all kinds) or a document kind 1-10; throws std::out_of_range otherwise. The
// period's days are passed as the period filter gives them.
TInvoiceListViewPlan PlanInvoiceListView(std::uint32_t viewCode, const TInvoiceListSwitches& switches,
                                         const std::string& firstDay, const std::string& lastDay);

} // namespace Clientinvoicelists
