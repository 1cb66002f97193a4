#pragma once

#include "shared/foundation/settings/DBSafeIniFiles.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace Velmocommons {

// The cipher of secret settings values: AES-256-GCM. Every program of one installation must use the
// same key, because they read one another's enciphered values; the installation sets it as 64
// hexadecimal digits under SettingsKeyIdent in section SettingsKeySection of each program's INI file.

inline constexpr std::size_t SettingsKeySize = 32;
inline constexpr std::string_view SettingsKeySection = "SECURITY";
inline constexpr std::string_view SettingsKeyIdent = "SettingsKey";
// Keeps a fresh installation working until the administrator sets a key of its own.
inline constexpr std::string_view DefaultSettingsKey =
    "1EAAE811EED3BF3066D167017ABC9C025BCCED0A0ACA61FBCAEAD494293CF77B";

// The key bytes of 64 hexadecimal digits (either letter case); EConvertError for any other text.
std::string SettingsKeyFromHex(std::string_view hex);
// The key the INI file sets, else the default one. EConvertError naming the file for a malformed key.
std::string ReadSettingsKey(const TDBSafeMemIniFile& ini);

// Upper-case hexadecimal text of a fresh random 96-bit nonce, the ciphertext and the 128-bit tag.
// The key must be SettingsKeySize bytes.
std::string EncipherSettingsValue(std::string_view plain, std::string_view key);
// EConvertError when the text is no such form, or was enciphered under another key or damaged.
// Hexadecimal digits are read in either letter case.
std::string DecipherSettingsValue(std::string_view hex, std::string_view key);

} // namespace Velmocommons
