#pragma once

// The codes that the generators read from the client's dictionaries: the ISO code of a currency
// (its caption in the currencies' smart list), its names for an amount in words, and the
// two-letter code of a country. The client implements it over its caches; tests give fixed
// tables. Read on the caller's thread.

#include "shared/foundation/numbers/FloatToLiteral.h"

#include <cstdint>
#include <optional>
#include <string>

namespace KsefGenerator {

class TKsefCodeSource
{
public:
    virtual ~TKsefCodeSource() = default;
    // Empty for an unknown id.
    virtual std::string CurrencyCode(std::uint32_t currencyId) const = 0;
    virtual std::string CountryCode(std::uint32_t countryId) const = 0;
    // None for an unknown id.
    virtual std::optional<Velmocommons::TCurrencyData> CurrencyWords(std::uint32_t currencyId) const = 0;
};

} // namespace KsefGenerator
