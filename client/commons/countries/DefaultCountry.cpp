/*
 * Gives a party without a country the one its tax number names or, failing that, the configured
 * default. ApplyDefaultCountry checks the party, gets an id from DefaultCountryFor and derives the
 * kind of number from that id. The rules take the settings and the code lookup as arguments; the
 * short overloads at the end supply the company's settings and the countries dictionary. An id of
 * 0 means no country, and the party then stays unchanged.
 */
#include "client/commons/countries/DefaultCountry.h"

#include "shared/companysettings/MySettings.h"
#include "shared/companysettings/VatNumberCountry.h"
#include "shared/datamodel/dictionaries/PublicCaches.h"
#include "shared/datamodel/helpers/DictionaryLookups.h"
#include "shared/datamodel/parties/Customer.h"
#include "shared/datamodel/parties/ThirdPartiesList.h"
#include "shared/foundation/taxids/TaxIdentifiers.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace Clientcommons {

namespace {

std::string Upper(std::string text)
{
    // The lambda takes unsigned char because std::toupper is undefined for negative char values.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

// The country the number itself names, 0 for none.
std::uint32_t CountryOfNumber(std::string_view taxNumber, const TCountryIdOfCode& countryIdOf)
{
    const std::string cleaned = Velmocommons::StripNonAlphanumericCopy(taxNumber);
    if (cleaned.size() >= 2) {
        // A prefix that is a code of the dictionary (Northern Ireland's XI among them) counts first.
        if (const std::uint32_t id = countryIdOf(Upper(cleaned.substr(0, 2))); id != 0) {
            return id;
        }
    }
    // Reached when the first two characters are no dictionary code. For "EL123456789" a dictionary
    // that lists Greece as GR gives 0 for EL, and the VAT rules supply the code to look up
    // instead.
    const std::string code = Companysettings::VatNumberCountryCode(cleaned);
    return code.empty() ? 0 : countryIdOf(code);
}

} // namespace

std::uint32_t DefaultCountryFor(std::string_view taxNumber, const TDefaultCountrySettings& settings,
                                const TCountryIdOfCode& countryIdOf)
{
    const std::string cleaned = Velmocommons::StripNonAlphanumericCopy(taxNumber);
    if (settings.autoSearch && !cleaned.empty()) {
        // The non-union scheme's number belongs to no country, so no default suits it either.
        if (cleaned.size() >= 2 && Upper(cleaned.substr(0, 2)) == "EU") {
            // Returning here keeps "EU372000041" from falling through to the company's default
            // below.
            return 0;
        }
        if (const std::uint32_t found = CountryOfNumber(cleaned, countryIdOf); found != 0) {
            return found;
        }
    }
    return settings.defaultCountry;
}

std::uint32_t NipTypeOfCountry(std::uint32_t countryId)
{
    // Poland is a member state too, so it must be tested before the wider EU check: 161 gives 1,
    // Germany gives 2.
    if (countryId == PolandCountryId) {
        return 1;
    }
    return Gxdataspace::IsEuCountryId(countryId) ? 2 : 4;
}

void ApplyDefaultCountry(Gxdataspace::TCustomer* party, const TDefaultCountrySettings& settings,
                         const TCountryIdOfCode& countryIdOf)
{
    // The null test must come first, as the others dereference the party. One country being set is
    // enough to prevent all three writes.
    if (party == nullptr || party->Prop<"country">().GetValue() != 0 ||
        party->Prop<"correspondence_country">().GetValue() != 0) {
        return;
    }
    const std::uint32_t country = DefaultCountryFor(party->Prop<"nip">().GetValue(), settings, countryIdOf);
    // Leaving before the writes also keeps the nip_type the party already had.
    if (country == 0) {
        return;
    }
    party->Prop<"country">().SetValue(country);
    party->Prop<"correspondence_country">().SetValue(country);
    party->Prop<"nip_type">().SetValue(NipTypeOfCountry(country));
}

void ApplyDefaultCountryToThirdParties(Gxdataspace::TThirdPartiesList& thirdParties,
                                       const TDefaultCountrySettings& settings,
                                       const TCountryIdOfCode& countryIdOf)
{
    for (int index = 0; index < thirdParties.GetItemCount(); ++index) {
        Gxdataspace::TThirdParty* thirdParty = thirdParties.GetItem(index);
        // An entry marked as deleted can still be in the list and be counted, so it is skipped by
        // its state.
        if (thirdParty != nullptr && thirdParty->IsNotDeleted()) {
            ApplyDefaultCountry(thirdParty->GetParty(), settings, countryIdOf);
        }
    }
}

namespace {

TDefaultCountrySettings CompanySettings()
{
    const Companysettings::TMySettings& settings = Companysettings::Settings();
    // A negative setting becomes 0, none; a bare cast would turn -1 into 4294967295, which would
    // pass for an id.
    return {.autoSearch = settings.DefaultCountryAutoSearch,
            .defaultCountry = static_cast<std::uint32_t>(std::max(0, settings.DefaultCountry))};
}

std::uint32_t DictionaryCountryId(std::string_view code)
{
    return Gxdataspace::CountriesDictionary()->FindId(code, false, 0);
}

} // namespace

void ApplyDefaultCountry(Gxdataspace::TCustomer* party)
{
    ApplyDefaultCountry(party, CompanySettings(), DictionaryCountryId);
}

void ApplyDefaultCountryToThirdParties(Gxdataspace::TThirdPartiesList& thirdParties)
{
    // The settings are read once for the whole list, so its entries are judged alike.
    ApplyDefaultCountryToThirdParties(thirdParties, CompanySettings(), DictionaryCountryId);
}

} // namespace Clientcommons
