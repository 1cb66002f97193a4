/*
 * Turns a declared view and the user's switches into a plan: the column groups are filtered first,
 * then the widths that remain are scaled, and last the query parameters are filled in.
 * PlanListViewColumns does the first two steps for any declared view, and PlanInvoiceListView
 * looks the view up by code and adds the parameters.
 */
#include "client/invoicelists/list/InvoiceListViewPlan.h"

#include "shared/protocol/Codes.h"
#include "shared/protocol/InvoiceListViews.h"

#include <numeric>
#include <stdexcept>

namespace Clientinvoicelists {

namespace {

// Groups without a switch of their own fall through to true.
bool GroupShown(Protocol::TListColumnGroup group, const TInvoiceListSwitches& switches)
{
    switch (group) {
    case Protocol::TListColumnGroup::Payment:
        return switches.paymentTerms;
    case Protocol::TListColumnGroup::History:
        return switches.objectsHistory;
    case Protocol::TListColumnGroup::Order:
        return switches.orderTerms;
    case Protocol::TListColumnGroup::Accounting:
        return switches.accountingInformation;
    case Protocol::TListColumnGroup::Always:
        break;
    }
    return true;
}

std::string Flag(bool on)
{
    return on ? "1" : "0";
}

} // namespace

TInvoiceListViewPlan PlanListViewColumns(const Protocol::TListView& view, const TInvoiceListSwitches& switches)
{
    TInvoiceListViewPlan plan;
    plan.queryId = Protocol::Code(view.Query);
    plan.objectType = view.ObjectType;
    plan.hiddenColumns.insert(view.Hidden.begin(), view.Hidden.end());
    for (const Protocol::TListColumnWidth& column : view.Columns) {
        // A column of a switched-off group is just left out here; it is not added to
        // hiddenColumns. Column and width are pushed together, so the two vectors share their
        // indexes.
        if (GroupShown(column.Group, switches)) {
            plan.shownColumns.push_back(column.Column);
            plan.widths.push_back(column.Width);
        }
    }
    // Dividing by the sum of the shown widths alone lets them fill the whole: 30 and 50 become
    // 0.375 and 0.625.
    const double total = std::accumulate(plan.widths.begin(), plan.widths.end(), 0.0);
    for (double& width : plan.widths) {
        width /= total;
    }
    return plan;
}

TInvoiceListViewPlan PlanInvoiceListView(std::uint32_t viewCode, const TInvoiceListSwitches& switches,
                                         const std::string& firstDay, const std::string& lastDay)
{
    // The code indexes the view table directly, so it has to be checked first.
    if (viewCode >= Protocol::InvoiceListViews.size()) {
        throw std::out_of_range("invoices list view " + std::to_string(viewCode) + " does not exist");
    }
    TInvoiceListViewPlan plan = PlanListViewColumns(Protocol::InvoiceListViews[viewCode], switches);
    // Parameters 4, 5 and 7 are the unpaid, paid-late and other filters that only the all-kinds
    // query reads; this list leaves them off.
    plan.parameters = {"",  firstDay, lastDay, Flag(switches.paymentTerms), "0", "0", Flag(switches.orderTerms), "0",
                       Flag(switches.accountingInformation)};
    return plan;
}

} // namespace Clientinvoicelists
