#include "client/commons/connection/ServerConnection.h"

#include "client/commons/connection/ExtendedRequest.h"

namespace Clientcommons {

std::string TServerConnection::ExecuteText(const Datacore::TRequest& request)
{
    return ReplyText(Execute(request));
}

} // namespace Clientcommons
