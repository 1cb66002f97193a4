/*
 * Decides from two numbers whose e-mail settings a user edits; the scope is asked first, so an
 * administrator whose scope holds the e-mail section gets his own settings, not the company's.
 */
#include "client/commons/email/EmailSettingsPlace.h"

#include "shared/companysettings/packet/SettingsScope.h"

namespace Clientcommons {

namespace {

constexpr std::int32_t AdministratorPrivileges = 1;

} // namespace

TEmailSettingsPlace EmailSettingsPlaceOf(std::int32_t privileges, std::int32_t settingsScope)
{
    if (Companysettings::ScopeSubGroups(static_cast<std::uint32_t>(settingsScope))
            .Contains(Companysettings::TSettingsSubGroup::ssgEmail)) {
        return TEmailSettingsPlace::Personal;
    }
    return privileges == AdministratorPrivileges ? TEmailSettingsPlace::Company : TEmailSettingsPlace::Refused;
}

} // namespace Clientcommons
