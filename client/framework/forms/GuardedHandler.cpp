/*
 * Calls a handler and turns a std::exception it throws into an error box.
 */
#include "client/framework/forms/GuardedHandler.h"

namespace Velmocommons {

void RunGuarded(const std::function<void()>& handler)
{
    try {
        handler();
    } catch (const std::exception& e) {
        ErrorMsg(e.what());
    }
}

} // namespace Velmocommons
