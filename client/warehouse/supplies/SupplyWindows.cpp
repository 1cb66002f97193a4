/*
 * Registers the factory of the supply window under a name and ties the supply's document type to
 * that name, so a supply opens for editing in the one kept window.
 */
#include "client/warehouse/supplies/SupplyWindows.h"

#include "client/dictionaries/customers/CustomersPickWnd.h"
#include "client/dictionaries/products/ProductWnd.h"
#include "client/dictionaries/products/ProductsPickWnd.h"
#include "client/objectwindows/editwindows/KeptDocumentWindow.h"
#include "client/objectwindows/lists/WindowRegistry.h"
#include "client/warehouse/supplies/SupplyWnd.h"
#include "shared/datamodel/supplies/Supply.h"

namespace Clientwarehouse {

void RegisterSupplyWindows(Velmocommons::TWindowRegistry& windows)
{
    using TContext = Velmocommons::TWindowRegistry::TContext;
    // The product and customers windows come from the registry by name, so those names must be
    // known to it when this factory runs.
    windows.Register("SupplyWnd", Velmocommons::TWindowLifetime::Kept, [](TContext& c) {
        // The pick window lives as long as the supply window, beside it under the owner.
        auto& pick = *new Clientdictionaries::TProductsPickWnd(
            c.Connection, c.Windows.Kept<Clientdictionaries::TProductWnd>("ProductWnd"), &c.Owner);
        return new TSupplyWnd(c.Connection, c.Settings, pick,
                              &c.Windows.Kept<Clientdictionaries::TCustomersPickWnd>("CustomersPickWnd"), &c.Owner);
    });
    // The name has to match the one registered above, as it is the only link between the two.
    windows.Documents().Register(Gxdataspace::TSupply::TypeId, Velmocommons::EditInKeptWindow(windows, "SupplyWnd"));
}

} // namespace Clientwarehouse
