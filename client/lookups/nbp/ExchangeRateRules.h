#pragma once

#include "shared/datacore/requests/DatabaseClient.h"
#include "shared/foundation/dates/DateTimeCore.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The exchange-rate window's rules without Qt: what a caller may preset, the NBP download through
// kvserver (extended action 66) and its answer, and the rate the user confirms. A rate is PLN for
// `denominator` units of the currency, kept to 4 decimals.
namespace Clientlookups {

// Dates before 2000-01-01 are not preset.
bool IsPresetRateDate(Velmocommons::TDateTime date);

// The table type goes only when the currency has one (its first letter).
Datacore::TRequest NbpRateRequest(Velmocommons::TDateTime date, std::string_view currencyIso,
                                  std::string_view tableType);

struct TDownloadedRate
{
    // Per denominator.
    double rate = 0;
    std::string tableNo;
};
// The five lines of a successful answer (CR LF or LF): ISO code, table type, date, the rate of one
// unit written with a point, the table number. Nothing for fewer lines or a rate that is no number.
std::optional<TDownloadedRate> ReadNbpRateContent(std::string_view content, unsigned denominator);

// What OK takes: the rate as typed (either separator, no grouping) must be a number above 0, and
// the denominator at least 1, since documents divide by them.
enum class TRateCheck { Usable, NotANumber, NotUsable };
struct TConfirmedRate
{
    TRateCheck check = TRateCheck::NotANumber;
    double rate = 0;
};
TConfirmedRate CheckConfirmedRate(std::string_view text, long long denominator);

// The key, in the exchange-rate window's section, of why NBP gave no rate, by the code of the
// server's answer: 1 the server could not reach NBP, 2 NBP answered with an HTTP error, 3 its
// answer was not readable, 4 (and any other) no table of that day or before.
const char* NbpFailureKey(std::int32_t code);

} // namespace Clientlookups
