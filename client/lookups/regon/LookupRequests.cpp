/*
 * Builds the request for an extended action and turns a reply's lines back into one text; neither
 * function keeps state or talks to the server.
 */
#include "client/lookups/regon/LookupRequests.h"

#include "shared/protocol/Actions.h"
#include "shared/protocol/RequestFields.h"

namespace Clientlookups {

Datacore::TRequest ExtendedRequest(Protocol::TExtendedAction exaction,
                                   const std::vector<std::pair<std::string, std::string>>& fields)
{
    Datacore::TRequest request;
    request.AddValue(Protocol::RequestFields::Action, std::to_string(Protocol::ActionExtended));
    request.AddValue(Protocol::RequestFields::ExtendedAction, std::to_string(Protocol::Number(exaction)));
    for (const auto& [name, value] : fields) {
        request.AddValue(name, value);
    }
    return request;
}

std::string JoinedReply(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines) {
        // The last line gets a "\n" too, so {"YES"} becomes "YES\n" and a caller that compares the
        // text has to trim it; no lines give an empty text.
        text += line + "\n";
    }
    return text;
}

} // namespace Clientlookups
