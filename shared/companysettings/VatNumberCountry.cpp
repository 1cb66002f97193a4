/*
 * Translates between VAT prefixes and ISO country codes. The two directions are not exact
 * inverses: XI leads to GB, but GB leads back to GB.
 */
#include "shared/companysettings/VatNumberCountry.h"

#include "shared/foundation/taxids/TaxIdentifiers.h"

#include <array>
#include <utility>

namespace Companysettings {

namespace {

bool IsAsciiLetter(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

char AsciiUpper(char c)
{
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

// VAT prefixes that differ from the country's ISO code; an empty code: no country of its own.
constexpr std::array<std::pair<std::string_view, std::string_view>, 3> PrefixCountries = {{
    {"EL", "GR"},
    {"XI", "GB"},
    {"EU", ""},
}};

} // namespace

std::string VatNumberCountryCode(std::string_view taxNumber)
{
    const std::string cleaned = Velmocommons::StripNonAlphanumericCopy(taxNumber);
    // Two leading letters decide alone; the rest of the number is not checked, nor is the prefix
    // looked up in a country list. So "el-123" becomes "el123", then EL, then GR, while an
    // unlisted pair is returned in upper case.
    if (cleaned.size() >= 2 && IsAsciiLetter(cleaned[0]) && IsAsciiLetter(cleaned[1])) {
        const std::string prefix{AsciiUpper(cleaned[0]), AsciiUpper(cleaned[1])};
        for (const auto& [vatPrefix, country] : PrefixCountries) {
            if (prefix == vatPrefix) {
                return std::string(country);
            }
        }
        return prefix;
    }
    return Velmocommons::IsValidNip(cleaned) ? "PL" : std::string();
}

std::string VatPrefixOfCountry(std::string_view isoCode)
{
    // The code is not cleaned first, so a surrounding space already gives an empty result.
    if (isoCode.size() != 2 || !IsAsciiLetter(isoCode[0]) || !IsAsciiLetter(isoCode[1])) {
        return {};
    }
    const std::string code{AsciiUpper(isoCode[0]), AsciiUpper(isoCode[1])};
    return code == "GR" ? "EL" : code;
}

} // namespace Companysettings
