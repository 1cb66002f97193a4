#pragma once

#include <cstdint>

namespace Gxserver {

class TGxServerThread;

// The business protocol's sub-actions of action 51, told apart by the request field "exaction".
// A handler answers the request itself (a reply or an error reply); scope is the entry's own
// argument (0 for the user's own designer images, 1 for the shared ones, 0 elsewhere).
// Threads: the table is constant; handlers run on the request's thread.
using TGxExtendedHandler = void (*)(TGxServerThread& request, int scope);

struct TGxExtendedAction
{
    std::int32_t Number;
    TGxExtendedHandler Handler;
    int Scope;
};

// The entry of an extended-action number; nullptr for a number without a handler.
const TGxExtendedAction* FindExtendedAction(std::int32_t number);

} // namespace Gxserver
