/*
 * Builds the two numbering requests on one shared base of fields, sends each through the
 * connection and reduces the reply to its first line. The next number needs the date and the
 * template on top of the base; the numbering information needs the base alone.
 */
#include "client/commons/numbering/DocumentNumberRequests.h"

#include "shared/foundation/values/DbValueUtils.h"
#include "shared/protocol/Actions.h"
#include "shared/protocol/BusinessFields.h"
#include "shared/protocol/ExtendedActions.h"
#include "shared/protocol/ReplyWords.h"
#include "shared/protocol/RequestFields.h"

namespace Clientcommons {

namespace {

// Gives a request by value with the general action first, the extended action second and the
// document type third, so a caller can append its own fields behind them.
Datacore::TRequest ExtendedRequest(Protocol::TExtendedAction action, std::uint32_t documentType)
{
    Datacore::TRequest request;
    request.AddValue(Protocol::RequestFields::Action, std::to_string(Protocol::ActionExtended));
    request.AddValue(Protocol::RequestFields::ExtendedAction, std::to_string(Protocol::Number(action)));
    request.AddValue(Protocol::BusinessFields::DocumentType, std::to_string(documentType));
    return request;
}

// The first reply line; the server's NULL word stands for no number.
std::string NumberOf(const std::vector<std::string>& reply)
{
    // The empty test comes first, since front() needs a line. {"FV/7", "x"} gives "FV/7", as later
    // lines are ignored; {"NULL"} and {} both give "".
    if (reply.empty() || reply.front() == Protocol::ReplyWords::Null) {
        return {};
    }
    return reply.front();
}

} // namespace

std::string RequestSequentialNumber(TServerConnection& connection, std::uint32_t documentType,
                                    Velmocommons::TDateTime date, std::string_view prefix,
                                    std::string_view suffix, std::uint32_t padding)
{
    Datacore::TRequest request = ExtendedRequest(Protocol::TExtendedAction::GetNextDocumentNumber, documentType);
    // The time of day is dropped here: 5 March 2024, 23:30 is sent as "2024-03-05".
    request.AddValue(Protocol::BusinessFields::DocumentDate, Velmocommons::DateToSqlText(date));
    request.AddValue(Protocol::BusinessFields::SeqNoPrefix, prefix);
    request.AddValue(Protocol::BusinessFields::SeqNoSuffix, suffix);
    request.AddValue(Protocol::BusinessFields::SeqNoPadding, std::to_string(padding));
    return NumberOf(connection.Execute(request));
}

std::string RequestNumberingInfo(TServerConnection& connection, std::uint32_t documentType)
{
    return NumberOf(
        connection.Execute(ExtendedRequest(Protocol::TExtendedAction::QueryDocumentNumbers, documentType)));
}

} // namespace Clientcommons
