/*
 * Fills a request field by field and returns it without sending it. The fields go in as text, in a
 * fixed order that the test compares as well.
 */
#include "client/commons/datainteraction/ExchangeRateRequest.h"

#include "client/commons/datainteraction/DataInteraction.h"
#include "shared/foundation/values/DbValueUtils.h"
#include "shared/protocol/Actions.h"
#include "shared/protocol/BusinessFields.h"
#include "shared/protocol/RequestFields.h"

namespace Clientcommons {

Datacore::TRequest ExchangeRateRequest(Velmocommons::TDateTime date, const std::string& currencyIso,
                                       const std::string& nbpTable)
{
    Datacore::TRequest request;
    request.AddValue(Protocol::RequestFields::Action, std::to_string(Protocol::ActionExtended));
    request.AddValue(Protocol::RequestFields::ExtendedAction, std::to_string(ExchangeRateExAction()));
    // Only the day is sent; a time of day in the date is dropped.
    request.AddValue(Protocol::BusinessFields::NbpExchangeRateDate, Velmocommons::DateToSqlText(date));
    request.AddValue(Protocol::BusinessFields::NbpCurrencyIso, currencyIso);
    if (!nbpTable.empty()) {
        // A longer table name is cut to its first character, and an empty one leaves the field out
        // altogether.
        request.AddValue(Protocol::BusinessFields::NbpTableType, nbpTable.substr(0, 1));
    }
    return request;
}

} // namespace Clientcommons
