/*
 * Fallbacks for a connection that implements only Execute: a text is joined from the reply lines
 * and a batch becomes a loop.
 */
#include "client/commons/connection/ServerConnection.h"

#include "client/commons/connection/ExtendedRequest.h"

namespace Clientcommons {

std::string TServerConnection::ExecuteText(const Datacore::TRequest& request)
{
    return ReplyText(Execute(request));
}

std::vector<std::string> TServerConnection::ExecuteBatch(std::span<const Datacore::TRequest> requests)
{
    std::vector<std::string> lines;
    // Each reply replaces the one before; an exception leaves the loop, so later requests are not
    // sent. An empty span gives no lines.
    for (const Datacore::TRequest& request : requests)
        lines = Execute(request);
    return lines;
}

} // namespace Clientcommons
