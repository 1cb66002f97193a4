#pragma once

#include "shared/foundation/dates/DateTimeCore.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The currency dictionary's rules without Qt: how an editable rate is written and read, which rates
// are acceptable, when a document needs a rate, and the request that asks kvserver to update the
// rates from NBP. Rates are PLN for `denominator` units, kept to 4 decimals.
namespace Clientdictionaries {

inline constexpr unsigned HomeCurrencyId = 1;
inline constexpr unsigned RateDecimals = 4;

// 4 decimals, the given decimal separator, no grouping, so that reading it back gives the same rate.
std::string RateToEditText(double rate, std::string_view decimalSeparator);

// Either "." or "," is the decimal separator; blanks are ignored; an empty text is 0. Rounded to 4
// decimals, halves away from zero. Nothing for a text that is no number.
std::optional<double> RateFromEditText(std::string_view text);

// A rate that is needed must be above 0 and its denominator at least 1: documents divide by them.
bool IsUsableRate(double rate, long long denominator);

// A rate is needed when exactly one of the two currencies is PLN; 0 means no second currency.
bool IsRateNeeded(unsigned documentCurrency, unsigned secondCurrency);

using TRequestFields = std::vector<std::pair<std::string, std::string>>;

// The extended action that updates every currency's rate from NBP for the date; without table
// numbers only nbp_table, rate_date and current_rate are written.
TRequestFields UpdateRatesRequest(Velmocommons::TDateTime date, bool includeTableNumbers);
// The extended action that restores the delivered currency dictionary.
TRequestFields RestoreCurrenciesRequest();

// What the rates update answered: "OK", or an NBP action reply (root nbpactionreply with code,
// message and content) that carries the server's message or none.
struct TRatesUpdateOutcome
{
    bool updated = false;
    // Empty when the reply said nothing usable.
    std::string message;
};
// Datacore::EInvalidResponse for a reply that is neither.
TRatesUpdateOutcome ReadRatesUpdateReply(std::string_view reply);

} // namespace Clientdictionaries
