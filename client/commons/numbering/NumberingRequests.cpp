/*
 * Builds the requests for a kind's next number and for its numbering information, sends each
 * through ExecuteText and returns the reply as one text. The proposed number is handed on as it
 * comes, while the numbering information has the server's NULL word replaced.
 */
#include "client/commons/numbering/NumberingRequests.h"

#include "client/commons/connection/ExtendedRequest.h"
#include "shared/foundation/values/DbValueUtils.h"
#include "shared/protocol/BusinessFields.h"
#include "shared/protocol/ReplyWords.h"

namespace Clientcommons {

std::string RequestSequentialNumber(TServerConnection& connection, Gxdataspace::TDocumentType kind,
                                    Velmocommons::TDateTime date, const std::string& prefix, const std::string& suffix,
                                    std::int32_t padding)
{
    Datacore::TRequest request = ExtendedRequest(Protocol::TExtendedAction::GetNextDocumentNumber);
    request.AddValue(Protocol::BusinessFields::DocumentType, std::to_string(kind));
    // Just the day goes out, so 23:30 on 5 March 2024 still asks for "2024-03-05".
    request.AddValue(Protocol::BusinessFields::DocumentDate, Velmocommons::DateToSqlText(date));
    request.AddValue(Protocol::BusinessFields::SeqNoPrefix, prefix);
    request.AddValue(Protocol::BusinessFields::SeqNoSuffix, suffix);
    request.AddValue(Protocol::BusinessFields::SeqNoPadding, std::to_string(padding));
    return ExecuteText(connection, request);
}

std::string RequestNumberingInfo(TServerConnection& connection, Gxdataspace::TDocumentType kind)
{
    Datacore::TRequest request = ExtendedRequest(Protocol::TExtendedAction::QueryDocumentNumbers);
    request.AddValue(Protocol::BusinessFields::DocumentType, std::to_string(kind));
    std::string reply = ExecuteText(connection, request);
    // Without this test the word "NULL" would reach the caller as if it were a number; any other
    // reply passes unchanged.
    return reply == Protocol::ReplyWords::Null ? std::string() : reply;
}

} // namespace Clientcommons
