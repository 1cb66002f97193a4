#pragma once

#include "shared/foundation/settings/AppSettingsBase.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace Velmoserver {

// The settings file as its owner wrote it, completed: every key the settings write that the file does
// not hold yet is added with the settings' value, to the end of its section (a new section goes to the
// end of the file); every other line stays as it is, comments, order, letter case and unknown keys
// included. The HEAD section is left out: it only records when a file was made.
std::string WithMissingSettingsKeys(std::string_view text, const Velmocommons::TDBSafeMemIniFile& complete);

// The settings file with the values of the keys that a writer owns: a key the file holds gets its new
// value on its own line (the first of two equal keys, as reading takes it; the file's spelling of the
// key kept), a missing key is added as WithMissingSettingsKeys adds it; every other line stays as it is.
std::string WithSettingsKeys(std::string_view text, const Velmocommons::TDBSafeMemIniFile& owned);

// Writes the owned keys into the file (WithSettingsKeys; the keys alone when there is no file),
// replacing it at once: an owner-only temporary file, synced, renamed over it. Writes nothing when no
// value changes. EFileError when the file cannot be read or written, EConvertError when it is no INI
// text; the file then stays as it was.
void WriteSettingsKeys(const Velmocommons::TDBSafeMemIniFile& owned, const std::filesystem::path& path);

// Writes the missing keys of the settings to the file (all of them, with the HEAD section, when there
// is no file), replacing the file at once; writes nothing when no key is missing. EFileError when the
// file cannot be read or written, EConvertError when it is no INI text.
void AddMissingSettingsKeys(const Velmocommons::TAppSettingsBase& settings,
                            const std::filesystem::path& path);

} // namespace Velmoserver
