#pragma once

#include "client/commons/connection/ServerConnection.h"
#include "client/warehouse/rules/MoveRules.h"

#include <string_view>

namespace Companysettings {
class TMySettings;
} // namespace Companysettings

namespace Gxdataspace {
class TOrder;
} // namespace Gxdataspace

// A dispatch (mode 1) or return (3) of a stored order's items, once the dispatch and return window
// set their move quantities: the items take the moves and their statuses (the settings' dispatched
// or returned status), then, as the operation says, nothing more, the stocks move, or the stocks
// move with a numbered goods dispatched (WZ) or received (PZ) note, stored by the server together
// with the order once the server accepts the note's date (its refusal is shown). A refused date or
// a failed server request gives the items back their quantities and statuses; the failure passes
// on. GUI thread only.
namespace Clientwarehouse {

// The key (section ORDERWND) of the notice of what reached the server; empty when nothing did.
std::string_view MoveOrderItems(Clientcommons::TServerConnection& connection, Companysettings::TMySettings& settings,
                                Gxdataspace::TOrder& order, TMoveMode mode, TStockOperation operation);

} // namespace Clientwarehouse
