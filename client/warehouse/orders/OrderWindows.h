#pragma once

#include "client/warehouse/orders/OrderInvoicing.h"

#include <cstdint>

class QWidget;

namespace Velmocommons {
class TWindowRegistry;
} // namespace Velmocommons

// The order window in the program's window registry, opened with a status (1 draft, 2 estimate,
// 4 offer, 8 order; 0 the one the settings name) for a new order with the company's defaults and
// the user's customer assistant, made by the order factories and saved by the window. GUI thread
// only.
namespace Clientwarehouse {

class TOrderWnd;

// makeInvoicing: the invoices of an order's group, for the order window and the orders list.
void RegisterOrderWindows(Velmocommons::TWindowRegistry& windows, TMakeOrderInvoicing makeInvoicing);

// Opens a new order of the status in the window over caller, by default the window's owner; the id
// it was saved with, 0 when nothing was saved.
std::uint32_t NewOrderOfStatus(TOrderWnd& window, std::uint32_t status, QWidget* caller = nullptr);

} // namespace Clientwarehouse
