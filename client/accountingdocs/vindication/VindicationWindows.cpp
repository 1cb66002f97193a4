/*
 * Registers the overdue invoices pick under its name with the kept lifetime, together with a
 * factory that builds it from the context's connection and owner when the registry calls it.
 */
#include "client/accountingdocs/vindication/VindicationWindows.h"

#include "client/accountingdocs/vindication/OverdueInvoicesPickWnd.h"
#include "client/objectwindows/lists/WindowRegistry.h"

namespace Clientaccountingdocs {

void RegisterVindicationWindows(Velmocommons::TWindowRegistry& windows)
{
    windows.Register("OverdueInvoicesPickWnd", Velmocommons::TWindowLifetime::Kept,
                     [](Velmocommons::TWindowRegistry::TContext& c) {
                         return new TOverdueInvoicesPickWnd(c.Connection, &c.Owner);
                     });
}

} // namespace Clientaccountingdocs
