/*
 * Stores an authorised party's template in numbered INI entries and reads it back. One table of
 * keys and members drives both directions, and loading then corrects the values that have a
 * limited range.
 */
#include "client/settings/lists/AuthorizedPartyTemplate.h"

#include "client/settings/lists/PartyTemplateRules.h"

namespace Clientsettings {

namespace {

using TField = TTemplateField<TAuthorizedPartyTemplate>;

// A key changed here no longer finds values stored under the old one. The array's size has to grow
// with the rows, or an added row does not compile.
const std::array<TField, 12> Fields = {{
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

void TAuthorizedPartyTemplate::WriteToIni(Velmocommons::TDBSafeMemIniFile& ini, std::string_view section, int suffix) const
{
    WriteTemplateFields<TAuthorizedPartyTemplate>(*this, Fields, ini, section, suffix);
}

void TAuthorizedPartyTemplate::LoadFromIni(const Velmocommons::TDBSafeMemIniFile& ini, std::string_view section, int suffix)
{
    LoadTemplateFields<TAuthorizedPartyTemplate>(*this, Fields, ini, section, suffix);
    // Has to follow the load, which may bring in any number. A Role of 2 stays, while 4 becomes 0;
    // a Country of -5 becomes 0 too.
    Role = ClampToRange(Role, 1, 3, 0);
    Country = ClampToRange(Country, 0, MaxCountryId, 0);
    CorrespondenceCountry = ClampToRange(CorrespondenceCountry, 0, MaxCountryId, 0);
}

} // namespace Clientsettings
