// Extended actions (ActionExtended) that the server's extensions answer.
#include "server/framework/dispatch/VelmoServer.h"
#include "server/framework/dispatch/VelmoServerThread.h"

namespace Velmoserver {

// True means that a reply has gone out, so the caller sends none; false leaves the action to the
// caller.
bool TVelmoServerThread::RunExtensionAction(std::int32_t action)
{
    const TVelmoServerExtensionsList& extensions = Server().Extensions();
    for (int i = 0; i < extensions.GetCount(); ++i) {
        std::string reply;
        std::int32_t errorCode = 0;
        if (extensions.GetExtension(i).ExAction(action, *this, reply, errorCode)) {
            if (reply.empty()) {
                ReplyOk();
            } else {
                ReplyLine(reply);
            }
            return true;
        }
        // An extension can refuse without claiming: the test library's action 702 sets 48 and
        // returns 0, which ends the search.
        if (errorCode != 0) {
            ReplyError(errorCode);
            return true;
        }
    }
    return false;
}

} // namespace Velmoserver
