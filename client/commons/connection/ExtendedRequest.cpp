/*
 * Builds the common head of an extended action's request and turns its reply into one text.
 */
#include "client/commons/connection/ExtendedRequest.h"

#include "shared/protocol/Actions.h"
#include "shared/protocol/RequestFields.h"

namespace Clientcommons {

Datacore::TRequest ExtendedRequest(Protocol::TExtendedAction action)
{
    Datacore::TRequest request;
    request.AddValue(Protocol::RequestFields::Action, std::to_string(Protocol::ActionExtended));
    request.AddValue(Protocol::RequestFields::ExtendedAction, std::to_string(Protocol::Number(action)));
    return request;
}

std::string ReplyText(const std::vector<std::string>& lines)
{
    std::string text;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // The break goes before each line but the first: {"a", "b"} gives "a\r\nb", and an empty
        // vector gives an empty text.
        if (i != 0) {
            text += "\r\n";
        }
        text += lines[i];
    }
    return text;
}

std::string ExecuteText(TServerConnection& connection, const Datacore::TRequest& request)
{
    // The virtual call leaves it to the connection whether the text is joined from lines.
    return connection.ExecuteText(request);
}

} // namespace Clientcommons
