/*
 * Asks the predicate once per filter column and turns the answers into visible and enabled flags,
 * starting from states that are all on.
 */
#include "client/invoicelists/list/InvoiceListFilterStates.h"

#include "client/invoicelists/display/InvoiceListColumnIds.h"

namespace Clientinvoicelists {

TInvoiceListFilterStates InvoiceListFilterStates(const std::function<bool(std::uint32_t column)>& hasColumn)
{
    TInvoiceListFilterStates states;
    // Calling an empty std::function would throw, so the defaults return first.
    if (!hasColumn) {
        return states;
    }
    states.period.enabled = hasColumn(InvoiceListColumn::IssueDate);
    states.customer.enabled = hasColumn(InvoiceListColumn::Customer);
    states.products.enabled = hasColumn(InvoiceListColumn::Products);
    const bool vatNumber = hasColumn(InvoiceListColumn::VatNumber);
    const bool pesel = hasColumn(InvoiceListColumn::Pesel);
    // With neither column this gives visible but disabled; with PESEL alone it gives hidden.
    states.vatNumber = {vatNumber || !pesel, vatNumber};
    states.pesel = {pesel, pesel};
    return states;
}

} // namespace Clientinvoicelists
