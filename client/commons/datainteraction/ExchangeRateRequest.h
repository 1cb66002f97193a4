#pragma once

#include "shared/datacore/requests/DatabaseClient.h"
#include "shared/foundation/dates/DateTimeCore.h"

#include <string>

// The request with which the exchange-rate window downloads the NBP rate of a currency for a
// day: the extended action the data interaction names, the day, the currency's ISO code and, when
// the currency names one, its NBP table letter (without it the server refuses the request).
// EConvertError for a date outside the years 1-9999.
namespace Clientcommons {

Datacore::TRequest ExchangeRateRequest(Velmocommons::TDateTime date, const std::string& currencyIso,
                                       const std::string& nbpTable);

} // namespace Clientcommons
