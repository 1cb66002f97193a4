/*
 * Connects the order window to the window registry in two ways: by name with a status, which
 * starts a new order, and by the order's type id, which opens an order for editing. Both use the
 * one kept window. New orders go through NewOrderOfStatus, where the factory fills the order and
 * the window serves as its editor.
 */
#include "client/warehouse/orders/OrderWindows.h"

#include "client/commons/documentfactories/OrderFactories.h"
#include "client/commons/seller/PartyCountryRule.h"
#include "client/dictionaries/customers/CustomersPickWnd.h"
#include "client/dictionaries/products/ProductWnd.h"
#include "client/dictionaries/products/ProductsPickWnd.h"
#include "client/objectwindows/editwindows/KeptDocumentWindow.h"
#include "client/objectwindows/editwindows/WindowDocumentEditor.h"
#include "client/objectwindows/lists/WindowRegistry.h"
#include "client/warehouse/orders/OrderWnd.h"
#include "shared/datamodel/dictionaries/PublicCaches.h"
#include "shared/datamodel/orders/Order.h"

namespace Clientwarehouse {

namespace {

using TContext = Velmocommons::TWindowRegistry::TContext;

} // namespace

void RegisterOrderWindows(Velmocommons::TWindowRegistry& windows, TMakeOrderInvoicing makeInvoicing)
{
    windows.Register(
        "OrderWnd", Velmocommons::TWindowLifetime::Kept,
        [makeInvoicing = std::move(makeInvoicing)](TContext& c) {
            // The pick window lives as long as the order window, beside it under the owner.
            auto& pick = *new Clientdictionaries::TProductsPickWnd(
                c.Connection, c.Windows.Kept<Clientdictionaries::TProductWnd>("ProductWnd"), &c.Owner);
            // The customers' pick window comes from the registry's kept windows, whereas the
            // products' one above is made for this order window alone.
            auto* window = new TOrderWnd(c.Connection, c.Settings, pick,
                                         &c.Windows.Kept<Clientdictionaries::TCustomersPickWnd>("CustomersPickWnd"),
                                         &c.Owner);
            // The lambda is not mutable, so this passes a copy and the captured maker stays usable
            // for a later call.
            window->SetInvoicing(makeInvoicing);
            return window;
        },
        [](QWidget& window, int status) {
            // The reference cast throws std::bad_cast if the window is of another type.
            auto& orders = dynamic_cast<TOrderWnd&>(window);
            // Status 0: the kind the settings name for the tool bars' new order.
            NewOrderOfStatus(orders, static_cast<std::uint32_t>(status != 0 ? status : orders.Settings().OrderStatus));
        });
    // Relies on the name registered above; the two strings must stay the same.
    windows.Documents().Register(Gxdataspace::TOrder::TypeId, Velmocommons::EditInKeptWindow(windows, "OrderWnd"));
}

// The editor ties the factory to this window and has to live until NewOrder returns, hence the
// local variable.
std::uint32_t NewOrderOfStatus(TOrderWnd& window, std::uint32_t status, QWidget* caller)
{
    Velmocommons::TWindowDocumentEditor editor(window, caller);
    const std::optional<Clientcommons::TSessionUser> user = window.Connection().User();
    // Without a signed-in user the customer assistant is 0.
    const Clientcommons::TFactoryContext context{window.Settings(),
                                                 editor,
                                                 window.Store(),
                                                 Clientcommons::CompanyCountryRule(),
                                                 &Gxdataspace::Currencies(),
                                                 user ? static_cast<std::uint32_t>(user->CustomerAssistant)
                                                      : 0u};
    return Clientcommons::NewOrder(status, nullptr, nullptr, context);
}

} // namespace Clientwarehouse
