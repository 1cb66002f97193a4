#pragma once

#include "shared/companysettings/SettingsSubGroup.h"

#include <cstdint>

// A user's custom settings scope: the bits of the settings groups he keeps as his own values, which
// the server stores with him and the client sends back after each change. Any thread.
namespace Companysettings {

// With this bit (documents) the user's document languages 31 to 33 and his templates' pictures
// are his own too.
inline constexpr std::uint32_t OwnTranslationsScope = 0x40;
// With this bit (PDF) the user's PDF signing certificate is his own too.
inline constexpr std::uint32_t OwnPdfScope = 0x200;

// The subgroups of the scope bits 0x1..0x1000 (other bits ignored).
TSettingsSubGroups ScopeSubGroups(std::uint32_t scope);
// What a user with the scope keeps as own values: the scope's subgroups, the user interface and
// the hints.
TSettingsSubGroups OwnSubGroups(std::uint32_t scope);

} // namespace Companysettings
