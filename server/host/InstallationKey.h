#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace Velmoserver {

// The installation's settings key at a start: InstallationKeyFileName in the data folder, and beside
// it InstallationKeyFingerprintFileName, the key's fingerprint (never the key), which tells a later
// start that the folder had a key. A key file that is missing is made again only where no key
// existed: with the fingerprint file left, the start is refused (EConvertError saying which key to
// put back); without it, a new key is made and, when the database holds enciphered values (which it
// can then no longer open), warn is told so, naming the file. Other errors as
// LoadOrCreateInstallationKey's.
inline constexpr std::string_view InstallationKeyFingerprintFileName = "settings.key.sha256";

std::string StartInstallationKey(const std::filesystem::path& dataFolder, bool databaseHoldsSecrets,
                                 const std::function<void(const std::string&)>& warn);

} // namespace Velmoserver
