/*
 * Keeps a third party's details as suffixed ini keys, using one table for writing and reading so
 * that the two cannot disagree on a key. Reading is followed by limits on the role, countries, NIP
 * type and share, while WriteToIni applies no limits of its own.
 */
#include "client/settings/lists/ThirdPartyTemplate.h"

#include "client/settings/lists/PartyTemplateRules.h"

namespace Clientsettings {

namespace {

using TField = TTemplateField<TThirdPartyTemplate>;

const std::array<TField, 17> Fields = {{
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

void TThirdPartyTemplate::WriteToIni(Velmocommons::TDBSafeMemIniFile& ini, std::string_view section, int suffix) const
{
    WriteTemplateFields<TThirdPartyTemplate>(*this, Fields, ini, section, suffix);
}

void TThirdPartyTemplate::LoadFromIni(const Velmocommons::TDBSafeMemIniFile& ini, std::string_view section, int suffix)
{
    LoadTemplateFields<TThirdPartyTemplate>(*this, Fields, ini, section, suffix);
    Role = ClampToRange(Role, 1, 12, 0);
    Country = ClampToRange(Country, 0, MaxCountryId, 0);
    CorrespondenceCountry = ClampToRange(CorrespondenceCountry, 0, MaxCountryId, 0);
    // Just 1 is kept as it is; a stored 2 or -1 turns into 0.
    if (NipType != 1) {
        NipType = 0;
    }
    // Written as a negated range test so that NaN, which fails both comparisons, is caught too. A
    // stored 0.25 stays, while 1.5 or -0.1 becomes 1.0, the whole share.
    if (!(Share >= 0.0 && Share <= 1.0)) {
        Share = 1.0;
    }
}

} // namespace Clientsettings
