#pragma once

#include <filesystem>
#include <string>
#include <string_view>

// Small secrets of the manager (a refresh token), one owner-only file per target in an owner-only
// folder, named by the SHA-256 of the target and enciphered with the installation's settings key, so
// that no secret lies in the clear in a settings file. Writes replace the file at once. Nothing here
// raises and nothing is logged: every outcome is a Boolean.
//
// The manager runs as root: no link is followed, neither the folder nor a file in it, and a folder
// that is another user's or that its group or others may write into is refused (false), since they
// could plant a link there to a system file.
namespace Remotefilestorage {

class TCredentialStore
{
public:
    // The key is the installation's settings key (Velmocommons::SettingsKeySize bytes).
    TCredentialStore(std::filesystem::path folder, std::string key);

    // Replaces the target's value with the bytes, zero bytes included.
    bool WriteCredential(std::string_view target, std::string_view value) const;
    bool WriteCredentialText(std::string_view target, std::string_view text) const
    {
        return WriteCredential(target, text);
    }
    // False when there was none or it could not be deleted.
    bool DeleteCredential(std::string_view target) const;
    bool CredentialExists(std::string_view target) const;
    // Appends every byte of the value to stream; false, leaving it, when there is none or it cannot
    // be read or deciphered.
    bool ReadCredential(std::string_view target, std::string& stream) const;
    // The value up to its first zero byte; false, leaving text as it was, as above.
    bool ReadCredentialText(std::string_view target, std::string& text) const;

    std::filesystem::path FileOf(std::string_view target) const;

private:
    std::filesystem::path FFolder;
    std::string FKey;
};

} // namespace Remotefilestorage
