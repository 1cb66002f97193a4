#include "manager/remotestorage/core/CredentialStore.h"

#include "shared/foundation/files/FileDescriptor.h"
#include "shared/foundation/settings/SettingsCipher.h"

#include <openssl/evp.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <optional>
#include <random>

namespace Remotefilestorage {

namespace {

using Velmocommons::TFileDescriptor;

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

// The folder opened without following a link (made owner-only first when missing and asked to);
// none when it is no folder of this user's or when its group or others may write into it, since
// they could plant a link or a file of their own under a credential's name.
TFileDescriptor OpenOwnFolder(const std::filesystem::path& folder, bool create)
{
    if (create) {
        std::error_code ignored;
        std::filesystem::create_directories(folder.parent_path(), ignored);
        ::mkdir(folder.c_str(), 0700);
    }
    TFileDescriptor descriptor(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    struct stat status
    {
    };
    if (descriptor.Get() < 0 || ::fstat(descriptor.Get(), &status) != 0 || status.st_uid != ::geteuid() ||
        (status.st_mode & (S_IWGRP | S_IWOTH)) != 0) {
        return TFileDescriptor(-1);
    }
    return descriptor;
}

// The bytes of a regular file of the folder, opened without following a link; none otherwise.
std::optional<std::string> ReadOwnFile(int folder, const std::string& name)
{
    TFileDescriptor file(::openat(folder, name.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC));
    struct stat status
    {
    };
    if (file.Get() < 0 || ::fstat(file.Get(), &status) != 0 || !S_ISREG(status.st_mode)) {
        return std::nullopt;
    }
    std::string bytes;
    std::array<char, 4096> buffer{};
    for (;;) {
        const ssize_t count = ::read(file.Get(), buffer.data(), buffer.size());
        if (count == 0) {
            return bytes;
        }
        if (count < 0 && errno != EINTR) {
            return std::nullopt;
        }
        bytes.append(buffer.data(), count < 0 ? 0 : static_cast<std::size_t>(count));
    }
}

std::string UniqueSuffix()
{
    thread_local std::mt19937_64 random{std::random_device{}()};
    return std::to_string(random());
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
        const TFileDescriptor folder = OpenOwnFolder(FFolder, true);
        if (folder.Get() < 0 || ::fchmod(folder.Get(), 0700) != 0) {
            return false;
        }
        const std::string name = HexSha256(target);
        const std::string temporary = "." + name + "." + UniqueSuffix();
        TFileDescriptor file(
            ::openat(folder.Get(), temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
        if (file.Get() < 0) {
            return false;
        }
        // The rename replaces whatever stands under the name, a planted link itself and not its target.
        const bool written = Velmocommons::WriteAll(file.Get(), Velmocommons::EncipherSettingsValue(value, FKey)) &&
                             ::fsync(file.Get()) == 0 && file.Close() == 0 &&
                             ::renameat(folder.Get(), temporary.c_str(), folder.Get(), name.c_str()) == 0;
        if (!written) {
            ::unlinkat(folder.Get(), temporary.c_str(), 0);
        }
        return written;
    } catch (const std::exception&) {
        return false;
    }
}

bool TCredentialStore::DeleteCredential(std::string_view target) const
{
    const TFileDescriptor folder = OpenOwnFolder(FFolder, false);
    return folder.Get() >= 0 && ::unlinkat(folder.Get(), HexSha256(target).c_str(), 0) == 0;
}

bool TCredentialStore::CredentialExists(std::string_view target) const
{
    std::string scratch;
    return ReadCredential(target, scratch);
}

bool TCredentialStore::ReadCredential(std::string_view target, std::string& stream) const
{
    try {
        const TFileDescriptor folder = OpenOwnFolder(FFolder, false);
        if (folder.Get() < 0) {
            return false;
        }
        const std::optional<std::string> enciphered = ReadOwnFile(folder.Get(), HexSha256(target));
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
