/*
 * Registers two windows that work as a pair: the dialog is kept and asks for the choices, the list
 * is a child window that reads them from it. Opening the dialog closes a shown register, and
 * accepting it opens a new one.
 */
#include "client/sales/salesregister/SalesRegisterWindows.h"

#include "client/objectwindows/lists/WindowRegistry.h"
#include "client/framework/windows/ListWindow.h"
#include "client/sales/salesregister/NewSalesRegisterWnd.h"
#include "client/sales/salesregister/SalesRegisterWnd.h"

#include <QMdiSubWindow>

namespace Clientsales {

using Velmocommons::TWindowLifetime;
using TContext = Velmocommons::TWindowRegistry::TContext;

void RegisterSalesRegisterWindows(Velmocommons::TWindowRegistry& windows)
{
    windows.Register("SalesRegisterWnd", TWindowLifetime::Child, [](TContext& c) {
        // The list gets the one kept dialog, so it reads the choices that were just accepted
        // there.
        return new TSalesRegisterWnd(c.Connection, c.Windows.Kept<TNewSalesRegisterWnd>("NewSalesRegisterWnd"));
    });
    windows.Register(
        "NewSalesRegisterWnd", TWindowLifetime::Kept, [](TContext& c) { return new TNewSalesRegisterWnd(&c.Owner); },
        [&windows](QWidget& dialog, int) {
            // A new register replaces the open one.
            if (Velmocommons::TListWindow* open = windows.Shown("SalesRegisterWnd")) {
                // Closes the MDI subwindow around the list, so that no empty frame stays behind.
                if (auto* child = qobject_cast<QMdiSubWindow*>(open->parentWidget())) {
                    child->close();
                }
            }
            if (static_cast<TNewSalesRegisterWnd&>(dialog).exec() == QDialog::Accepted) {
                windows.Open("SalesRegisterWnd");
            }
        });
}

} // namespace Clientsales
