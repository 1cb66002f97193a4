/*
 * Fills the window registry with named factories for the dictionaries' windows. A factory runs
 * with a context that supplies the connection, the owner, the settings and the registry itself,
 * through which it fetches the other windows it needs by name. Those look-ups happen when a
 * factory runs, not during registration, so the entries may stand in any order, but each name used
 * must be registered by then. Each Kept window here is given the owner, while the Child ones are
 * built without it.
 */
#include "client/dictionaries/registry/DictionaryWindows.h"

#include "client/dictionaries/assistants/CustomerAssistantWnd.h"
#include "client/dictionaries/csv/CsvWndEx.h"
#include "client/dictionaries/assistants/CustomerAssistantsListWnd.h"
#include "client/dictionaries/currencies/CurrenciesListWnd.h"
#include "client/dictionaries/currencies/CurrencyWnd.h"
#include "client/dictionaries/currencies/UpdateCurrencyRatesWnd.h"
#include "client/dictionaries/customers/CustomersListViewWnd.h"
#include "client/dictionaries/customers/CustomersPickWnd.h"
#include "client/dictionaries/pricelists/PriceListWnd.h"
#include "client/dictionaries/pricelists/PriceListsListWnd.h"
#include "client/dictionaries/products/ProductToSupplierAssignmentsWnd.h"
#include "client/dictionaries/products/ProductWnd.h"
#include "client/dictionaries/products/ProductsListWnd.h"
#include "client/dictionaries/sessions/CurrentSessionsListWnd.h"
#include "client/dictionaries/users/UserWnd.h"
#include "client/dictionaries/users/UsersListWnd.h"
#include "client/objectwindows/editwindows/KeptDocumentWindow.h"
#include "client/objectwindows/lists/WindowRegistry.h"
#include "shared/datacore/csv/CsvColumnCatalogue.h"
#include "shared/datamodel/products/PriceList.h"

namespace Clientdictionaries {

using Velmocommons::TWindowLifetime;
using TContext = Velmocommons::TWindowRegistry::TContext;

void RegisterDictionaryWindows(Velmocommons::TWindowRegistry& windows)
{
    windows.Register("ProductWnd", TWindowLifetime::Kept, [](TContext& c) {
        auto* product = new TProductWnd(c.Connection, &c.Owner);
        // The editor gets a callback instead of the window, so the suppliers' pick is looked up
        // only when the callback runs. The callback captures the registry, not the context, and
        // the registry must therefore outlive the editor.
        product->SetSuppliersPick([&windows = c.Windows]() -> TCustomersPickWnd& {
            return windows.Kept<TCustomersPickWnd>("SuppliersPickWnd");
        });
        return product;
    });
    // The suppliers' pick of the product window and of the supplier dialog; the customer editor
    // comes with the customers' windows.
    windows.Register("SuppliersPickWnd", TWindowLifetime::Kept, [](TContext& c) {
        // The customer editor is asked for by its base type, so this code needs no knowledge of
        // the concrete class. "CustomerWnd" is not among the names registered in this function and
        // must be there before a pick is first made.
        return new TCustomersPickWnd(c.Connection, c.Windows.Kept<Velmocommons::TObjectEditor>("CustomerWnd"),
                                     c.Windows.Kept<TCustomersListViewWnd>("CustomersListViewWnd"), &c.Owner);
    });
    // The parties' pick of the goods notes, orders and supplies: each opening names its range.
    windows.Register("CustomersPickWnd", TWindowLifetime::Kept, [](TContext& c) {
        // Same class as the suppliers' pick but under its own name, so each keeps a separate
        // window; the two share the customer editor and the view dialog.
        return new TCustomersPickWnd(c.Connection, c.Windows.Kept<Velmocommons::TObjectEditor>("CustomerWnd"),
                                     c.Windows.Kept<TCustomersListViewWnd>("CustomersListViewWnd"), &c.Owner);
    });
    windows.Register("ProductToSupplierAssignmentsWnd", TWindowLifetime::Kept, [](TContext& c) {
        // Takes the pick itself, not a callback, so making this window also makes the suppliers'
        // pick if it doesn't exist yet.
        return new TProductToSupplierAssignmentsWnd(c.Connection, c.Windows.Kept<TCustomersPickWnd>("SuppliersPickWnd"),
                                                    &c.Owner);
    });
    // The argument is the stock scope: 1 all products, 2 stock-managed ones.
    windows.Register(
        "ProductsListWnd", TWindowLifetime::Child,
        [](TContext& c) {
            // Uses the same kept product editor as the price list window. The factory must go on
            // making this very type, because the function that applies the scope argument casts
            // the widget to it unchecked.
            auto* list = new TProductsListWnd(c.Connection, c.Windows.Kept<TProductWnd>("ProductWnd"));
            list->Documents = &c.Windows.Documents();
            // Looked up on use, like the editor's suppliers' pick, so opening the products list
            // does not by itself build the assignments window.
            list->SupplierAssignments = [&windows = c.Windows]() -> TProductToSupplierAssignmentsWnd& {
                return windows.Kept<TProductToSupplierAssignmentsWnd>("ProductToSupplierAssignmentsWnd");
            };
            return list;
        },
        [](QWidget& list, int scope) { static_cast<TProductsListWnd&>(list).SetScope(scope); });
    windows.Register("CustomerAssistantWnd", TWindowLifetime::Kept,
                     [](TContext& c) { return new TCustomerAssistantWnd(c.Connection, &c.Owner); });
    windows.Register("CustomerAssistantsListWnd", TWindowLifetime::Child, [](TContext& c) {
        return new TCustomerAssistantsListWnd(c.Connection, c.Windows.Kept<TCustomerAssistantWnd>("CustomerAssistantWnd"));
    });
    windows.Register("CurrencyWnd", TWindowLifetime::Kept, [](TContext& c) { return new TCurrencyWnd(c.Connection, &c.Owner); });
    windows.Register("UpdateCurrencyRatesWnd", TWindowLifetime::Kept,
                     [](TContext& c) { return new TUpdateCurrencyRatesWnd(&c.Owner); });
    windows.Register("CurrenciesListWnd", TWindowLifetime::Child, [](TContext& c) {
        // Both dialogs are fetched while the list is being built, so their names must already be
        // registered when the list is first opened.
        return new TCurrenciesListWnd(c.Connection, c.Windows.Kept<TCurrencyWnd>("CurrencyWnd"),
                                      c.Windows.Kept<TUpdateCurrencyRatesWnd>("UpdateCurrencyRatesWnd"));
    });
    windows.Register("UserWnd", TWindowLifetime::Kept, [](TContext& c) { return new TUserWnd(c.Connection, &c.Owner); });
    windows.Register("UsersListWnd", TWindowLifetime::Child,
                     [](TContext& c) { return new TUsersListWnd(c.Connection, c.Windows.Kept<TUserWnd>("UserWnd")); });
    windows.Register("CurrentSessionsListWnd", TWindowLifetime::Child,
                     [](TContext& c) { return new TCurrentSessionsListWnd(c.Connection); });
    windows.Register("PriceListWnd", TWindowLifetime::Kept, [](TContext& c) {
        // A product opened from a price list goes to the same editor window as one opened from the
        // products list.
        return new TPriceListWnd(c.Connection, c.Windows.Kept<TProductWnd>("ProductWnd"), &c.Owner);
    });
    // The price list window edits the price lists the factories make (clones).
    windows.Documents().Register(Gxdataspace::TPriceList::TypeId, Velmocommons::EditInKeptWindow(windows, "PriceListWnd"));
    windows.Register("PriceListsListWnd", TWindowLifetime::Child, [](TContext& c) {
        return new TPriceListsListWnd(c.Connection, c.Settings, c.Windows.Kept<TPriceListWnd>("PriceListWnd"));
    });
    // Over the process-wide CSV catalogue, which keeps the conventions and columns for the run.
    windows.Register("CsvWndEx", TWindowLifetime::Kept, [](TContext& c) {
        // The catalogue is dereferenced when the window is made, not at registration, so it has to
        // exist by the first opening.
        return new TCsvWndEx(c.Connection, *Datacore::CsvExchangeUtility(), c.Manager, &c.Owner);
    });
    windows.Register("CustomersListViewWnd", TWindowLifetime::Kept, [](TContext& c) {
        auto* view = new TCustomersListViewWnd(&c.Owner);
        // Holds a reference to the context's save function, which must outlive the view. The
        // function is tested at each call: when it is empty, saving counts as successful and error
        // stays untouched.
        view->SaveCustomSettings = [&save = c.SaveCustomSettings](std::string& error) { return !save || save(error); };
        return view;
    });
}

} // namespace Clientdictionaries
