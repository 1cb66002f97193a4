#pragma once

#include <cstdint>

// Which document commands of the invoices list are available for a selection. The selection's
// kind is the view's kind, or in the all-kinds view the kind of the first selected row. Pure rules,
// any thread.
namespace Clientinvoicelists {

struct TInvoiceListSelection
{
    int count = 0;
    std::uint32_t viewKind = 0;
    // The first selected row's kind; used in the all-kinds view (view kind 0).
    std::uint32_t firstRowKind = 0;
    bool showPaymentTerms = false;
};

struct TInvoiceListActionStates
{
    bool open = false;
    bool clone = false;
    bool cloneWithSlips = false;
    bool duplicate = false;
    bool correct = false;
    bool deleteWithSlips = false;
    bool makeFullyPaid = false;
};

TInvoiceListActionStates InvoiceListActionStates(const TInvoiceListSelection& selection);

} // namespace Clientinvoicelists
