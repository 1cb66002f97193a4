#pragma once

#include "shared/companysettings/packet/SettingsPacket.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace Companysettings {

class TMySettings;

// The client's side of the settings packet: company or user settings read from the server's packet
// and written into the packets the server stores. GUI thread only (the document languages).

// Loads the packet's settings text over settings, then its document languages 31 to 33, and
// activates the loaded interface language again. A text that is no packet, or whose settings text
// is no INI text, is an error: false with the reason in error, and the settings and the languages
// stay exactly as they were.
bool ReadSettingsPacket(std::string_view text, TMySettings& settings, std::string& error);

// The user's own part: the groups of his scope with the user interface and the hints, and the
// document languages only when the scope makes them his (OwnTranslationsScope).
TSettingsPacket CustomSettingsPacket(const TMySettings& settings, std::uint32_t scope);
// The whole settings with the document languages: the company's template.
TSettingsPacket GlobalSettingsPacket(const TMySettings& settings);

// The packet as one text, a CR LF after each line.
std::string PacketText(const TSettingsPacket& packet);

} // namespace Companysettings
