#pragma once

#include <cstdint>
#include <functional>

namespace Clientcommons {
class TObjectStore;
class TServerConnection;
} // namespace Clientcommons

namespace Gxdataspace {
class TSaleDocument;
class TStockManagingDocument;
} // namespace Gxdataspace

// A new invoice in a stored order's group: the order's invoices load under their edit locks, the
// grouped invoice dialog chooses what the invoice covers, a new sale document of the chosen kind
// fills itself from the order and the group (a refusal shows its own message) and names the order's
// goods dispatched note (OrderDispatchedNote.h), then the locks are
// let go before the caller edits the invoice in the window of its kind. The locks are let go on
// every way out, Cancel and errors included, so another session can lock those invoices again.
// GUI thread only; the server's errors pass on.
namespace Clientsales {

class TInvoiceGroupWnd;
class TNewGrouppedInvoiceWnd;

struct TGroupedInvoiceRun
{
    TNewGrouppedInvoiceWnd& dialog;
    std::uint32_t defaultInvoiceKind = 0;
    // Whether payment information is stored with invoices of the kinds that keep it.
    bool storePaymentInformation = true;
    // Edits the filled invoice in the window of its kind; the id it was saved with, 0 for none.
    std::function<std::uint32_t(Gxdataspace::TSaleDocument& invoice)> edit;
};

// The saved invoice's id; 0 when nothing was saved. The group loads and lets go through the store.
std::uint32_t NewInvoiceInGroup(const TGroupedInvoiceRun& run, Clientcommons::TObjectStore& store,
                                const Gxdataspace::TStockManagingDocument& order);

// The same for a stored order: it is read under a wait cursor; the group window, when given, first
// lists the order's invoices, and only its "create new invoice" goes on to the new invoice.
std::uint32_t NewInvoiceInGroup(const TGroupedInvoiceRun& run, Clientcommons::TServerConnection& connection,
                                std::uint32_t orderId, TInvoiceGroupWnd* groupWnd);

} // namespace Clientsales
