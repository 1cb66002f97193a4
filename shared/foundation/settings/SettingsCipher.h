#pragma once

#include "shared/foundation/settings/DBSafeIniFiles.h"

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Velmocommons {

// The cipher of secret settings values: AES-256-GCM. Every program of one installation must use the
// same key, because they read one another's enciphered values. The server makes the installation's key
// at its first start (InstallationKeyFileName in its data folder) and hands it to the clients that log
// in; an INI file may set its own as 64 hexadecimal digits under SettingsKeyIdent in section
// SettingsKeySection, which then holds over it.

inline constexpr std::size_t SettingsKeySize = 32;
inline constexpr std::string_view SettingsKeySection = "SECURITY";
inline constexpr std::string_view SettingsKeyIdent = "SettingsKey";
inline constexpr std::string_view InstallationKeyFileName = "settings.key";
// Values written before an installation had a key of its own were enciphered under this one: it is
// only read, never written under, once a key of the installation's own is known.
inline constexpr std::string_view DefaultSettingsKey =
    "1EAAE811EED3BF3066D167017ABC9C025BCCED0A0ACA61FBCAEAD494293CF77B";

// The key bytes of 64 hexadecimal digits (either letter case); EConvertError for any other text.
std::string SettingsKeyFromHex(std::string_view hex);
// The key the INI file sets, nullopt when it sets none. EConvertError naming the file for a malformed key.
std::optional<std::string> ReadSettingsKey(const TDBSafeMemIniFile& ini);
// The installation's key from its key file, made (random, owner-only, replaced at once) when there is
// none. EConvertError naming the file when it holds no key or others may read it; EFileError when it
// cannot be read or written.
std::string LoadOrCreateInstallationKey(const std::filesystem::path& path);

// Upper-case hexadecimal text of a fresh random 96-bit nonce, the ciphertext and the 128-bit tag.
// The key must be SettingsKeySize bytes.
std::string EncipherSettingsValue(std::string_view plain, std::string_view key);
// EConvertError when the text is no such form, or was enciphered under another key or damaged.
// Hexadecimal digits are read in either letter case.
std::string DecipherSettingsValue(std::string_view hex, std::string_view key);
// Whether the text has the form EncipherSettingsValue writes (say of a value no key at hand opens).
bool IsEncipheredSettingsValue(std::string_view text);

} // namespace Velmocommons
