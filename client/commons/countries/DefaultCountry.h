#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

namespace Gxdataspace {
class TCustomer;
class TThirdPartiesList;
} // namespace Gxdataspace

// The country a party without one gets: the one its tax number names, else the company's default
// country, with the matching kind of tax number (1 Polish NIP, 2 EU VAT number, 4 other). A number
// names a country by its two-letter prefix (a code of the countries dictionary, or a VAT prefix such
// as EL for Greece); a number without a prefix names Poland only when it is a valid NIP; the
// non-union scheme's EU numbers name none and leave the party without a country. A party whose
// country or correspondence country is set is left alone. No Qt; GUI thread (the plain overloads
// read the process-wide settings and the cached countries dictionary, whose load errors propagate).
namespace Clientcommons {

inline constexpr std::uint32_t PolandCountryId = 161;

struct TDefaultCountrySettings
{
    bool autoSearch = true;
    // 0: none.
    std::uint32_t defaultCountry = 0;
};

// The id of a two-letter code of the countries dictionary, 0 when it has none.
using TCountryIdOfCode = std::function<std::uint32_t(std::string_view code)>;

// The country a party of that tax number gets, 0 when none.
std::uint32_t DefaultCountryFor(std::string_view taxNumber, const TDefaultCountrySettings& settings,
                                const TCountryIdOfCode& countryIdOf);
// 1 Poland, 2 an EU member state, 4 any other.
std::uint32_t NipTypeOfCountry(std::uint32_t countryId);

void ApplyDefaultCountry(Gxdataspace::TCustomer* party, const TDefaultCountrySettings& settings,
                         const TCountryIdOfCode& countryIdOf);
void ApplyDefaultCountryToThirdParties(Gxdataspace::TThirdPartiesList& thirdParties,
                                       const TDefaultCountrySettings& settings,
                                       const TCountryIdOfCode& countryIdOf);
// Over the company settings and the countries dictionary.
void ApplyDefaultCountry(Gxdataspace::TCustomer* party);
void ApplyDefaultCountryToThirdParties(Gxdataspace::TThirdPartiesList& thirdParties);

} // namespace Clientcommons
