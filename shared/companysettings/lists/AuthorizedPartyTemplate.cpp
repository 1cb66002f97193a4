#include "shared/companysettings/lists/AuthorizedPartyTemplate.h"

#include <array>

#include "shared/companysettings/lists/PartyTemplateRules.h"

namespace Companysettings {

namespace {

using TField = TTemplateField<TAuthorizedPartyTemplate>;

constexpr std::array<TField, 12> FieldTable = {{
    {"Role", &TAuthorizedPartyTemplate::Role},
    {"Name", &TAuthorizedPartyTemplate::Name},
    {"Address", &TAuthorizedPartyTemplate::Address, true},
    {"Country", &TAuthorizedPartyTemplate::Country},
    {"Gln", &TAuthorizedPartyTemplate::Gln},
    {"Nip", &TAuthorizedPartyTemplate::Nip},
    {"Eori", &TAuthorizedPartyTemplate::Eori},
    {"CorrespondenceAddress", &TAuthorizedPartyTemplate::CorrespondenceAddress, true},
    {"CorrespondenceCountry", &TAuthorizedPartyTemplate::CorrespondenceCountry},
    {"Phone", &TAuthorizedPartyTemplate::Phone},
    {"Email", &TAuthorizedPartyTemplate::Email},
    {"Print", &TAuthorizedPartyTemplate::Print},
}};

} // namespace

std::span<const TField> TAuthorizedPartyTemplate::Fields()
{
    return FieldTable;
}

void TAuthorizedPartyTemplate::ApplyLoadRules()
{
    Role = ClampToRange(Role, 1, 3, 0);
    Country = ClampToRange(Country, 0, MaxCountryId, 0);
    CorrespondenceCountry = ClampToRange(CorrespondenceCountry, 0, MaxCountryId, 0);
}

} // namespace Companysettings
