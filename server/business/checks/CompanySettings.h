#pragma once

#include "shared/companysettings/SettingsSubGroup.h"

#include <cstdint>
#include <string_view>

namespace Clientsettings {
class TMySettings;
}

namespace Gxdataspace {
class TSystemSettings;
}

namespace Gxserver {

class TGxServerThread;

// The company settings record (the tb_settings row with the lowest id) as the business hooks read
// it, and the settings groups of a user's custom settings scope. Request thread only.

// Puts the id of the settings row into the object; false when the query fails or finds no row.
bool ReadSettingsRecord(TGxServerThread& request, Gxdataspace::TSystemSettings& settings);
// The whole record with its document translations, whatever the user's rights; false with 102 when
// the row cannot be found or read, with the value load's code when that fails.
bool LoadSystemSettings(TGxServerThread& request, Gxdataspace::TSystemSettings& settings, int& code);

// Loads an INI text over the settings; false for a text that is no INI text.
bool LoadSettingsText(Clientsettings::TMySettings& settings, std::string_view text);

// The subgroups of the scope bits 0x1..0x1000 (other bits ignored).
Clientsettings::TSettingsSubGroups ScopeSubGroups(std::uint32_t scope);
// What a user with the scope keeps as own values: the scope's subgroups, the user interface and
// the hints.
Clientsettings::TSettingsSubGroups OwnSubGroups(std::uint32_t scope);

} // namespace Gxserver
