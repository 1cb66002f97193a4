#pragma once

namespace Velmocommons {
class TWindowRegistry;
}

// The VAT sales register's windows: the kept new register dialog, whose opening (the main
// window's command) closes an open register, asks for the period and kinds and on OK opens the
// register list through the window manager.
namespace Clientsales {

void RegisterSalesRegisterWindows(Velmocommons::TWindowRegistry& windows);

} // namespace Clientsales
