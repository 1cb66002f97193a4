/*
 * Builds the ordinary all-kinds plan with every switch off, then replaces its nine parameters with
 * the four of the pick query. Columns and widths stay as planned.
 */
#include "client/invoicelists/list/InvoicePickQuery.h"
#include "shared/protocol/Codes.h"
#include "shared/protocol/DocumentKinds.h"

namespace Clientinvoicelists {

namespace {

constexpr std::uint32_t AllKindsView = 0;
constexpr std::uint32_t FirstKind = Protocol::Code(Protocol::TDocumentKind::Vat);
constexpr std::uint32_t LastKind = Protocol::Code(Protocol::TDocumentKind::Stocktaking);
// No payment information columns.
constexpr const char* WithoutPayments = "0";

} // namespace

TInvoiceListViewPlan InvoicePickView(const std::set<std::uint32_t>& kinds, const std::string& from,
                                     const std::string& to)
{
    TInvoiceListViewPlan plan = PlanInvoiceListView(AllKindsView, {}, from, to);
    std::string joined;
    // The set iterates in ascending order without duplicates, and both range ends are included:
    // {0, 5, 25, 26} gives "5;25".
    for (const std::uint32_t kind : kinds) {
        if (kind >= FirstKind && kind <= LastKind) {
            joined += (joined.empty() ? "" : ";") + std::to_string(kind);
        }
    }
    plan.parameters = {joined, from, to, WithoutPayments};
    return plan;
}

} // namespace Clientinvoicelists
