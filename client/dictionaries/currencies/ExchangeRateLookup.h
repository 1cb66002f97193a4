#pragma once

#include "shared/foundation/dates/DateTimeCore.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

class QWidget;

// What the currency editor and a document's currency choice ask of the exchange-rate window of the
// register look-ups: a currency's rate for a date with its NBP table, typed or downloaded. The
// program sets it once at start-up; unset, their NBP buttons stay hidden. GUI thread only.
namespace Clientdictionaries {

struct TExchangeRate
{
    std::uint32_t currencyId = 0;
    Velmocommons::TDateTime date = 0;
    double rate = 0;
    std::string tableNo;
};

// Shows the rate modally over parent, preset with shown; the accepted rate, none when cancelled.
using TExchangeRateLookup = std::function<std::optional<TExchangeRate>(QWidget& parent, const TExchangeRate& shown)>;

TExchangeRateLookup& ExchangeRateLookup();

} // namespace Clientdictionaries
