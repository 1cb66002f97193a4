#pragma once

// The codes that the generator reads from the client's dictionaries: the ISO code of a currency
// (its caption in the currencies' smart list) and the two-letter code of a country. The client
// implements it over its caches; tests give fixed tables. Read on the caller's thread.

#include <cstdint>
#include <string>

namespace KsefGenerator {

class TKsefCodeSource
{
public:
    virtual ~TKsefCodeSource() = default;
    // Empty for an unknown id.
    virtual std::string CurrencyCode(std::uint32_t currencyId) const = 0;
    virtual std::string CountryCode(std::uint32_t countryId) const = 0;
};

} // namespace KsefGenerator
