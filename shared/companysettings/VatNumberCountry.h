#pragma once

#include <string>
#include <string_view>

namespace Companysettings {

// The ISO 3166 code of the country a tax number belongs to, for the settings' country search by
// identifier (DefaultCountryAutoSearch); empty when the number does not tell. Separators are
// ignored. A two-letter prefix names the country: the VAT prefixes that are no ISO codes map to
// theirs (EL Greece to GR, XI Northern Ireland to GB), and the non-union scheme's EU names none. A
// number without a prefix is Polish only when it is a valid NIP. Never throws.
std::string VatNumberCountryCode(std::string_view taxNumber);

// The VAT prefix of a country by its ISO 3166 code: the code itself, but EL for Greece; empty for
// anything that is no two-letter code. Never throws.
std::string VatPrefixOfCountry(std::string_view isoCode);

} // namespace Companysettings
