#pragma once

#include "client/warehouse/orders/OrderInvoicing.h"

#include <cstdint>
#include <functional>

class QWidget;

namespace Clientcommons {
class TServerConnection;
} // namespace Clientcommons

namespace Companysettings {
class TMySettings;
} // namespace Companysettings

namespace Gxdataspace {
class TSaleDocument;
} // namespace Gxdataspace

// The orders' windows' invoicing by the sales domain's invoice groups: the group frame on the order
// window's tab, the dialog of a new invoice in the group and the group window of a stored order,
// made over the window that asks; the new invoice takes the settings' default kind and is edited
// by edit. GUI thread only.
namespace Clientapp {

// Edits the new invoice in the window of its kind over caller; the id it was saved with, 0 for none.
using TEditNewInvoice = std::function<std::uint32_t(Gxdataspace::TSaleDocument& invoice, QWidget& caller)>;

// The connection and the settings are the application's and outlive the windows.
Clientwarehouse::TMakeOrderInvoicing SalesOrderInvoicing(Clientcommons::TServerConnection& connection,
                                                        Companysettings::TMySettings& settings, TEditNewInvoice edit);

} // namespace Clientapp
