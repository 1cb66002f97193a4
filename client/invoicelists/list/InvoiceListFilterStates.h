#pragma once

#include <cstdint>
#include <functional>

// Which filters of the invoices list can work on the columns a result holds: the period, customer
// and products filters are enabled only when their column is there; the VAT number and PESEL
// filters show only with their columns, and when neither shows, the VAT number filter stays in
// sight, disabled, so the row keeps its place. Before any result everything is enabled. Pure
// rules, any thread.
namespace Clientinvoicelists {

struct TFilterState
{
    bool visible = true;
    bool enabled = true;

    bool operator==(const TFilterState&) const = default;
};

struct TInvoiceListFilterStates
{
    TFilterState period;
    TFilterState customer;
    TFilterState vatNumber;
    TFilterState pesel;
    TFilterState products;

    bool operator==(const TInvoiceListFilterStates&) const = default;
};

// hasColumn: whether the result holds the column; null before any result.
TInvoiceListFilterStates InvoiceListFilterStates(const std::function<bool(std::uint32_t column)>& hasColumn);

} // namespace Clientinvoicelists
