#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Velmocommons {

// Settings values still enciphered under the built-in key (DefaultSettingsKey), which every copy of
// the programs carries: wherever such a value is stored it is enciphered again under the
// installation's key, so that neither the database nor its backups keep what the public key opens.

// The INI text with every value that the built-in key opens enciphered again under the key; nullopt
// when nothing changes (no such value, the key is the built-in one, or the text is no INI text).
std::optional<std::string> ReencipherBuiltInKeyValues(std::string_view text, std::string_view key);

// Whether some value of the INI text has the enciphered form (see IsEncipheredSettingsValue).
bool HoldsEncipheredValues(std::string_view text);

} // namespace Velmocommons
