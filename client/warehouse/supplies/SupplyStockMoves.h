#pragma once

#include "client/commons/connection/ServerConnection.h"
#include "client/warehouse/rules/MoveRules.h"

#include <string_view>

namespace Companysettings {
class TMySettings;
} // namespace Companysettings

namespace Gxdataspace {
class TSupply;
} // namespace Gxdataspace

// A receipt (mode 2) or return (4) of a stored supply's items, once the dispatch and return window
// set their move quantities: each row takes its move, cut to what it still awaits or to what it
// received, then, as the operation says, nothing more, the stocks move, or the stocks move with a
// numbered goods received (PZ) or dispatched (WZ) note, stored by the server together with the
// supply once the server accepts the note's date (its refusal is shown). A refused date or a failed
// server request gives the rows back their received quantities; the failure passes on. GUI thread
// only.
namespace Clientwarehouse {

// The key (section SUPPLYWND) of the notice of what reached the server; empty when nothing did.
std::string_view MoveSupplyItems(Clientcommons::TServerConnection& connection, Companysettings::TMySettings& settings,
                                 Gxdataspace::TSupply& supply, TMoveMode mode, TStockOperation operation);

} // namespace Clientwarehouse
