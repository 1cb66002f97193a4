/*
 * Holds the one exchange-rate lookup the program shares, empty until assigned through the returned
 * reference.
 */
#include "client/dictionaries/currencies/ExchangeRateLookup.h"

namespace Clientdictionaries {

TExchangeRateLookup& ExchangeRateLookup()
{
    static TExchangeRateLookup lookup;
    return lookup;
}

} // namespace Clientdictionaries
