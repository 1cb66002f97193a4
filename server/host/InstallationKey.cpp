/*
 * Settles which settings key the server runs with before any secret is opened with it. Two files
 * of the data folder, the key and its fingerprint, decide between a refusal, a warning and a plain
 * start; the fingerprint is then brought in line with the key in use. Both questions are asked
 * before LoadOrCreateInstallationKey, because after that call a key just made looks like one that
 * was there.
 */
#include "server/host/InstallationKey.h"

#include "shared/foundation/application/Exceptions.h"
#include "shared/foundation/settings/DBSafeIniFiles.h"
#include "shared/foundation/settings/SettingsCipher.h"
#include "shared/foundation/numbers/VatRateTexts.h"
#include "shared/foundation/text/Fingerprint.h"

namespace Velmoserver {

using namespace Velmocommons;

std::string StartInstallationKey(const std::filesystem::path& dataFolder, bool databaseHoldsSecrets,
                                 const std::function<void(const std::string&)>& warn)
{
    const std::filesystem::path keyFile = dataFolder / InstallationKeyFileName;
    const std::filesystem::path fingerprintFile = dataFolder / InstallationKeyFingerprintFileName;
    const std::optional<std::string> fingerprint = ReadSettingsFile(fingerprintFile);
    std::error_code error;
    // The link itself is examined, not its target, so a dangling link counts as a key file that is
    // present. A status that cannot be determined counts as absent.
    const bool keyFileFound = std::filesystem::exists(std::filesystem::symlink_status(keyFile, error));
    if (!keyFileFound && fingerprint) {
        throw EConvertError("The settings key file \"" + keyFile.string() +
                            "\" is missing, but this data folder had a key (SHA-256 fingerprint " +
                            AnsiTrimText(*fingerprint) +
                            "): put back the settings.key kept apart from the backups, or, to start "
                            "with a new key and enter the secret settings again, remove \"" +
                            fingerprintFile.string() + "\".");
    }
    if (!keyFileFound && databaseHoldsSecrets) {
        warn("The settings key file \"" + keyFile.string() +
             "\" is missing: a new key is made, and the secret settings values stored under the old "
             "one cannot be opened until that file is put back or they are entered again.");
    }
    const std::string key = LoadOrCreateInstallationKey(keyFile);
    const std::string current = Sha256Fingerprint(key) + "\n";
    // A missing fingerprint compares unequal too, so a first start writes one. An unchanged key
    // leaves the file untouched.
    if (fingerprint != current) {
        ReplaceSettingsFile(fingerprintFile, current);
    }
    return key;
}

} // namespace Velmoserver
