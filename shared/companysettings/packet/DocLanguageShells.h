#pragma once

#include "shared/companysettings/packet/SettingsPacket.h"

#include <string>

// The user-defined document languages (codes 31 to 33) as settings packets carry them, so that every
// client of a company prints with the same translations. GUI thread only (the language registries
// are not guarded).
namespace Companysettings {

// Adds the shell of each registered document language 31 to 33, in registration order; a language
// whose shell cannot be saved stays out.
void AddDocLanguageShells(TSettingsPacket& packet);
// Replaces the shells of the languages 31 to 33 by the packet's (a code it lacks by an empty text,
// which gives the reference's texts), then activates the interface language guiLanguage (the shell
// active before when there is no such language), also when a step raised.
void ApplyTranslationShells(TSettingsPacket& packet, int guiLanguage);
// Loads one shell text into the document language of the code, registering it when it is new; a text
// that cannot be read gives the reference's texts, a text short of keys is completed from them.
void ApplyDocLanguageShell(int code, const std::string& contents);

} // namespace Companysettings
