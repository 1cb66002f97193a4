/*
 * Asks the server about a date of issue with one CheckDocumentDate request carrying the kind and
 * the day, then turns the reply's lines into a verdict. Reading is kept apart from sending, so the
 * verdict can be checked on plain lines without a connection.
 */
#include "client/commons/numbering/DocumentDateCheck.h"

#include "client/commons/connection/ExtendedRequest.h"
#include "shared/foundation/values/DbValueUtils.h"
#include "shared/protocol/BusinessFields.h"
#include "shared/protocol/ReplyWords.h"

namespace Clientcommons {

std::optional<std::string> DateRefusalOf(const std::vector<std::string>& reply)
{
    // The size is tested first, so front() has a line to read and reply[1] below exists. A lone
    // "NO" accepts too, as it brings no message.
    if (reply.size() < 2 || reply.front() == Protocol::ReplyWords::Yes)
        return std::nullopt;
    return reply[1];
}

std::optional<std::string> DocumentDateRefusal(TServerConnection& connection, Gxdataspace::TDocumentType kind,
                                               Velmocommons::TDateTime date)
{
    Datacore::TRequest request = ExtendedRequest(Protocol::TExtendedAction::CheckDocumentDate);
    request.AddValue(Protocol::BusinessFields::DocumentType, std::to_string(kind));
    request.AddValue(Protocol::BusinessFields::DocumentDate, Velmocommons::DateToSqlText(date));
    return DateRefusalOf(connection.Execute(request));
}

} // namespace Clientcommons
