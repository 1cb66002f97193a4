#include "shared/companysettings/lists/ThirdPartyTemplate.h"

#include <array>

#include "shared/companysettings/lists/PartyTemplateRules.h"

namespace Companysettings {

namespace {

using TField = TTemplateField<TThirdPartyTemplate>;

constexpr std::array<TField, 17> FieldTable = {{
    {"Role", &TThirdPartyTemplate::Role},
    {"RoleDescription", &TThirdPartyTemplate::RoleDescription},
    {"Name", &TThirdPartyTemplate::Name},
    {"Address", &TThirdPartyTemplate::Address, true},
    {"Country", &TThirdPartyTemplate::Country},
    {"Gln", &TThirdPartyTemplate::Gln},
    {"Nip", &TThirdPartyTemplate::Nip},
    {"NipType", &TThirdPartyTemplate::NipType},
    {"Eori", &TThirdPartyTemplate::Eori},
    {"CorrespondenceAddress", &TThirdPartyTemplate::CorrespondenceAddress, true},
    {"CorrespondenceCountry", &TThirdPartyTemplate::CorrespondenceCountry},
    {"Phone", &TThirdPartyTemplate::Phone},
    {"Email", &TThirdPartyTemplate::Email},
    {"CustomerNo", &TThirdPartyTemplate::CustomerNo},
    {"Share", &TThirdPartyTemplate::Share},
    {"Use", &TThirdPartyTemplate::Use},
    {"Print", &TThirdPartyTemplate::Print},
}};

} // namespace

std::span<const TField> TThirdPartyTemplate::Fields()
{
    return FieldTable;
}

void TThirdPartyTemplate::ApplyLoadRules()
{
    Role = ClampToRange(Role, 1, 12, 0);
    Country = ClampToRange(Country, 0, MaxCountryId, 0);
    CorrespondenceCountry = ClampToRange(CorrespondenceCountry, 0, MaxCountryId, 0);
    if (NipType != 1) {
        NipType = 0;
    }
    if (!(Share >= 0.0 && Share <= 1.0)) {
        Share = 1.0;
    }
}

} // namespace Companysettings
