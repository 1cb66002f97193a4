#pragma once

#include "shared/protocol/ExtendedActions.h"

#include <cstdint>
#include <span>

namespace Gxserver {

class TGxRequest;

// The handlers of the business protocol's extended actions (Protocol::TExtendedAction), the
// sub-actions of action 51 told apart by the request field "exaction". A handler answers the request
// itself (a reply or an error reply); scope is the entry's own argument (0 for the user's own
// designer images, 1 for the shared ones, 0 elsewhere).
// Threads: the table is constant; handlers run on the request's thread.
using TGxExtendedHandler = void (*)(TGxRequest& request, int scope);

struct TGxExtendedAction
{
    Protocol::TExtendedAction Action;
    TGxExtendedHandler Handler;
    int Scope;
};

// Every entry, one per extended action.
std::span<const TGxExtendedAction> ExtendedActionTable();
// The entry of an extended-action number; nullptr for a number without a handler.
const TGxExtendedAction* FindExtendedAction(std::int32_t number);

} // namespace Gxserver
