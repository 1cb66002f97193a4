#include "manager/remotestorage/core/CredentialStore.h"

#include "shared/foundation/settings/DBSafeIniFiles.h"
#include "shared/foundation/settings/SettingsCipher.h"

#include <openssl/evp.h>

#include <array>
#include <sys/stat.h>

namespace Remotefilestorage {

namespace {

std::string HexSha256(std::string_view text)
{
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned size = 0;
    if (EVP_Digest(text.data(), text.size(), digest.data(), &size, EVP_sha256(), nullptr) != 1) {
        return {};
    }
    static constexpr char Hex[] = "0123456789abcdef";
    std::string hex;
    for (unsigned i = 0; i < size; ++i) {
        hex += Hex[digest[i] >> 4];
        hex += Hex[digest[i] & 0x0f];
    }
    return hex;
}

bool MakeOwnerOnlyFolder(const std::filesystem::path& folder)
{
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    return !error && ::chmod(folder.c_str(), 0700) == 0;
}

} // namespace

TCredentialStore::TCredentialStore(std::filesystem::path folder, std::string key)
    : FFolder(std::move(folder)), FKey(std::move(key))
{
}

std::filesystem::path TCredentialStore::FileOf(std::string_view target) const
{
    return FFolder / HexSha256(target);
}

bool TCredentialStore::WriteCredential(std::string_view target, std::string_view value) const
{
    try {
        if (!MakeOwnerOnlyFolder(FFolder)) {
            return false;
        }
        Velmocommons::ReplaceSettingsFile(FileOf(target), Velmocommons::EncipherSettingsValue(value, FKey));
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

bool TCredentialStore::DeleteCredential(std::string_view target) const
{
    std::error_code error;
    return std::filesystem::remove(FileOf(target), error) && !error;
}

bool TCredentialStore::CredentialExists(std::string_view target) const
{
    std::string scratch;
    return ReadCredential(target, scratch);
}

bool TCredentialStore::ReadCredential(std::string_view target, std::string& stream) const
{
    try {
        const auto enciphered = Velmocommons::ReadSettingsFile(FileOf(target));
        if (!enciphered) {
            return false;
        }
        stream += Velmocommons::DecipherSettingsValue(*enciphered, FKey);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

bool TCredentialStore::ReadCredentialText(std::string_view target, std::string& text) const
{
    std::string value;
    if (!ReadCredential(target, value)) {
        return false;
    }
    text = value.substr(0, value.find('\0'));
    return true;
}

} // namespace Remotefilestorage
