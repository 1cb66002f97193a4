#pragma once

#include <cstdint>
#include <functional>
#include <memory>

class QWidget;

namespace Clientcommons {
class TObjectStore;
} // namespace Clientcommons

namespace Gxdataspace {
class TStockManagingDocument;
} // namespace Gxdataspace

// What the orders' windows ask of the invoices of an order's group, which the sales domain keeps
// (the group's list, the group window, the dialog of a new invoice in the group): the application
// wires it in (client/app), so the warehouse includes nothing of sales. One is made over each window
// that asks, and its frame and dialogs are that window's children. GUI thread only; the server's
// errors pass on.
namespace Clientwarehouse {

class TOrderInvoicing
{
public:
    virtual ~TOrderInvoicing() = default;

    // The list of an order's invoices, made once over parent (the order window's tab); its
    // "create new invoice" runs addInvoice.
    virtual QWidget& InvoiceList(QWidget& parent, std::function<void()> addInvoice) = 0;
    // Lists the order's invoices in that list; 0 lists none. The list's texts in the shell's language.
    virtual void ListInvoices(std::uint32_t orderId) = 0;
    virtual void ApplyTexts() = 0;
    // A new invoice in the group of the order being edited, read and locked through the window's
    // store: the dialog asks what it covers and the invoice is edited in the window of its kind;
    // the id it was saved with, 0 for none.
    virtual std::uint32_t NewInvoice(Clientcommons::TObjectStore& store,
                                     const Gxdataspace::TStockManagingDocument& order) = 0;
    // The same for a stored order, whose invoices the group window lists first: only its "create
    // new invoice" goes on to the new invoice.
    virtual std::uint32_t NewInvoiceOfStored(std::uint32_t orderId) = 0;
};

// Makes the invoicing of the window.
using TMakeOrderInvoicing = std::function<std::unique_ptr<TOrderInvoicing>(QWidget& window)>;

} // namespace Clientwarehouse
