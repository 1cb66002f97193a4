#include "client/invoicelists/list/InvoiceListFilterStates.h"

namespace Clientinvoicelists {

namespace {

constexpr std::uint32_t IssueDateColumn = 1795;
constexpr std::uint32_t CustomerColumn = 422;
constexpr std::uint32_t VatNumberColumn = 2550;
constexpr std::uint32_t PeselColumn = 432;
constexpr std::uint32_t ProductsColumn = 2707;

} // namespace

TInvoiceListFilterStates InvoiceListFilterStates(const std::function<bool(std::uint32_t column)>& hasColumn)
{
    TInvoiceListFilterStates states;
    if (!hasColumn) {
        return states;
    }
    states.period.enabled = hasColumn(IssueDateColumn);
    states.customer.enabled = hasColumn(CustomerColumn);
    states.products.enabled = hasColumn(ProductsColumn);
    const bool vatNumber = hasColumn(VatNumberColumn);
    const bool pesel = hasColumn(PeselColumn);
    states.vatNumber = {vatNumber || !pesel, vatNumber};
    states.pesel = {pesel, pesel};
    return states;
}

} // namespace Clientinvoicelists
