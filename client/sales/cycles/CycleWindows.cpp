/*
 * Registers a factory under each window name, which builds the window from the connection,
 * settings and owner in the context it is handed. The factories lean on each other through the
 * registry: the list's asks for the kept editor and kind choice, the editor's for the product and
 * customer windows that its pick windows need. The editor also gets a callback through which a
 * generation reaches the lists on display.
 */
#include "client/sales/cycles/CycleWindows.h"

#include "client/dictionaries/customers/CustomersListViewWnd.h"
#include "client/dictionaries/customers/CustomersPickWnd.h"
#include "client/dictionaries/products/ProductWnd.h"
#include "client/dictionaries/products/ProductsPickWnd.h"
#include "client/objectwindows/lists/ObjectListWindow.h"
#include "client/objectwindows/lists/WindowRegistry.h"
#include "client/sales/cycles/InvoiceCycleCreateWnd.h"
#include "client/sales/cycles/InvoiceCycleWnd.h"
#include "client/sales/cycles/InvoiceCyclesListWnd.h"

namespace Clientsales {

namespace {

using Velmocommons::TWindowLifetime;
using TContext = Velmocommons::TWindowRegistry::TContext;

} // namespace

void RegisterCycleWindows(Velmocommons::TWindowRegistry& windows)
{
    windows.Register("InvoiceCycleWnd", TWindowLifetime::Kept, [](TContext& c) {
        // The pick windows live as long as the cycle window, beside it under the owner.
        auto& products = *new Clientdictionaries::TProductsPickWnd(
            c.Connection, c.Windows.Kept<Clientdictionaries::TProductWnd>("ProductWnd"), &c.Owner);
        auto& customers = *new Clientdictionaries::TCustomersPickWnd(
            c.Connection, c.Windows.Kept<Velmocommons::TObjectEditor>("CustomerWnd"),
            c.Windows.Kept<Clientdictionaries::TCustomersListViewWnd>("CustomersListViewWnd"), &c.Owner);
        auto* window = new TInvoiceCycleWnd(c.Connection, c.Settings, products, customers, &c.Owner);
        // The callback holds the registry by reference, so the registry must outlive the window.
        // It looks the lists up at each call, so one opened or closed since the window was made is
        // handled; a lookup that yields no list window gives null from the cast and is skipped.
        window->RefreshLists = [&registry = c.Windows] {
            for (const char* name : {"InvoicesListWnd", "SlipsListWnd"})
                if (auto* list = dynamic_cast<Velmocommons::TObjectListWindow*>(registry.Shown(name)))
                    list->RefreshList();
        };
        return window;
    });
    windows.Register("InvoiceCycleCreateWnd", TWindowLifetime::Kept,
                     [](TContext& c) { return new TInvoiceCycleCreateWnd(&c.Owner); });
    windows.Register("InvoiceCyclesListWnd", TWindowLifetime::Child, [](TContext& c) {
        return new TInvoiceCyclesListWnd(c.Connection, c.Settings, c.Windows.Kept<TInvoiceCycleWnd>("InvoiceCycleWnd"),
                                         c.Windows.Kept<TInvoiceCycleCreateWnd>("InvoiceCycleCreateWnd"));
    });
}

} // namespace Clientsales
