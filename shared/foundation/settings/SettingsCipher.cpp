/*
 * Enciphers single settings values with AES-256-GCM and gets the keys for it from hexadecimal
 * text, an INI file or an owner-only key file. A sealed value is nonce, ciphertext and tag in one
 * string, written as hexadecimal digits. Deciphering cuts the same layout apart, so the nonce and
 * tag sizes bind both directions and the values already stored. Both directions take the key as
 * raw bytes, not as its 64 digits.
 */
#include "shared/foundation/settings/SettingsCipher.h"

#include "shared/foundation/application/Exceptions.h"
#include "shared/foundation/values/DbValueUtils.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>
#include <memory>

namespace Velmocommons {

namespace {

constexpr std::size_t NonceSize = 12;
constexpr std::size_t TagSize = 16;

using TCipherContext = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

bool IsHexText(std::string_view text)
{
    return text.size() % 2 == 0 && std::ranges::all_of(text, [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
           });
}

const unsigned char* Bytes(std::string_view text)
{
    return reinterpret_cast<const unsigned char*>(text.data());
}

unsigned char* Bytes(std::string& text, std::size_t offset)
{
    return reinterpret_cast<unsigned char*>(text.data() + offset);
}

// OpenSSL counts in int.
int CheckedLength(std::size_t size)
{
    if (size > static_cast<std::size_t>(INT_MAX - 1024)) {
        throw EConvertError("The settings value is too long to be enciphered.");
    }
    return static_cast<int>(size);
}

TCipherContext NewContext(std::string_view key)
{
    if (key.size() != SettingsKeySize) {
        throw EConvertError("The settings key must be " + std::to_string(SettingsKeySize) + " bytes long.");
    }
    TCipherContext context(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    if (!context) {
        throw Exception("The settings cipher cannot be started.");
    }
    return context;
}

EConvertError Undecipherable()
{
    return EConvertError("An enciphered settings value cannot be deciphered: it is damaged or was enciphered "
                         "under another key.");
}

} // namespace

std::string SettingsKeyFromHex(std::string_view hex)
{
    if (hex.size() != 2 * SettingsKeySize || !IsHexText(hex)) {
        throw EConvertError("A settings key must be " + std::to_string(2 * SettingsKeySize) +
                            " hexadecimal digits.");
    }
    return HexTextToStream(hex);
}

std::optional<std::string> ReadSettingsKey(const TDBSafeMemIniFile& ini)
{
    if (!ini.ValueExists(SettingsKeySection, SettingsKeyIdent)) {
        return std::nullopt;
    }
    // A key that is present but malformed is an error, not a missing key, so a caller does not go
    // on under another key unnoticed. The rethrow only adds where the bad key stands.
    try {
        return SettingsKeyFromHex(ini.ReadString(SettingsKeySection, SettingsKeyIdent, ""));
    } catch (const EConvertError& error) {
        throw EConvertError(std::string(error.what()) + " (" + std::string(SettingsKeyIdent) + " in [" +
                            std::string(SettingsKeySection) + "] of \"" + ini.FileName().string() + "\")");
    }
}

std::string LoadOrCreateInstallationKey(const std::filesystem::path& path)
{
    const std::string name = "\"" + path.string() + "\"";
    if (const std::optional<std::string> content = ReadSettingsFile(path)) {
        struct stat status {};
        if (::stat(path.c_str(), &status) != 0) {
            throw EFileError("The settings key file " + name + " cannot be read: " + std::strerror(errno));
        }
        // Any permission bit for group or others refuses the file: mode 0640 leaves 040 under the
        // mask, 0600 leaves 0.
        if ((status.st_mode & (S_IRWXG | S_IRWXO)) != 0) {
            throw EConvertError("The settings key file " + name +
                                " may be read by others: allow only its owner (chmod 600).");
        }
        std::string_view hex = *content;
        // The file made below ends in a line break, which would fail the check for exactly 64
        // digits.
        while (!hex.empty() && (hex.back() == '\n' || hex.back() == '\r')) {
            hex.remove_suffix(1);
        }
        // A file without a valid key is reported, not replaced, since a new key would open nothing
        // that was enciphered under the old one.
        try {
            return SettingsKeyFromHex(hex);
        } catch (const EConvertError& error) {
            throw EConvertError(std::string(error.what()) + " (the settings key file " + name + ")");
        }
    }
    std::string key(SettingsKeySize, '\0');
    if (RAND_bytes(reinterpret_cast<unsigned char*>(key.data()), static_cast<int>(key.size())) != 1) {
        throw Exception("No random settings key can be made.");
    }
    // The key is stored before it is returned: when the write fails, the exception leaves here and
    // no value gets enciphered under a key that was not kept.
    ReplaceSettingsFile(path, StreamToHexText(key) + "\n");
    return key;
}

std::string EncipherSettingsValue(std::string_view plain, std::string_view key)
{
    const TCipherContext context = NewContext(key);
    const int length = CheckedLength(plain.size());
    // GCM does not pad, so the ciphertext is as long as the plain text: 6 bytes give 12 + 6 + 16 =
    // 34 bytes, stored as 68 digits.
    std::string sealed(NonceSize + plain.size() + TagSize, '\0');
    int written = 0;
    int finalWritten = 0;
    // The chain runs in this order and stops at the first failure. The nonce is drawn anew for
    // each value, because GCM loses its protection when one nonce serves twice under one key. The
    // tag can be fetched only after EVP_EncryptFinal_ex.
    const bool ok =
        RAND_bytes(Bytes(sealed, 0), NonceSize) == 1 &&
        EVP_EncryptInit_ex(context.get(), EVP_aes_256_gcm(), nullptr, Bytes(key), Bytes(sealed, 0)) == 1 &&
        EVP_EncryptUpdate(context.get(), Bytes(sealed, NonceSize), &written, Bytes(plain), length) == 1 &&
        EVP_EncryptFinal_ex(context.get(), Bytes(sealed, NonceSize + written), &finalWritten) == 1 &&
        EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_GET_TAG, TagSize,
                            Bytes(sealed, NonceSize + plain.size())) == 1;
    if (!ok) {
        throw Exception("A settings value cannot be enciphered.");
    }
    return StreamToHexText(sealed);
}

bool IsEncipheredSettingsValue(std::string_view text)
{
    // The shortest form, for an empty text, has 2 * (12 + 16) = 56 digits. Only the form is
    // judged: other hexadecimal text of even length from 56 digits up passes too.
    return IsHexText(text) && text.size() >= 2 * (NonceSize + TagSize);
}

std::string DecipherSettingsValue(std::string_view hex, std::string_view key)
{
    const TCipherContext context = NewContext(key);
    if (!IsEncipheredSettingsValue(hex)) {
        throw Undecipherable();
    }
    std::string sealed = HexTextToStream(hex);
    const std::size_t plainSize = sealed.size() - NonceSize - TagSize;
    std::string plain(plainSize, '\0');
    int written = 0;
    int finalWritten = 0;
    // EVP_DecryptUpdate fills the plain text before anything is verified; EVP_DecryptFinal_ex
    // compares the tag, which must be set before it. So the text may be returned only when the
    // whole chain has succeeded.
    const bool ok =
        EVP_DecryptInit_ex(context.get(), EVP_aes_256_gcm(), nullptr, Bytes(key), Bytes(sealed, 0)) == 1 &&
        EVP_DecryptUpdate(context.get(), Bytes(plain, 0), &written, Bytes(sealed, NonceSize),
                          CheckedLength(plainSize)) == 1 &&
        EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_SET_TAG, TagSize,
                            Bytes(sealed, NonceSize + plainSize)) == 1 &&
        EVP_DecryptFinal_ex(context.get(), Bytes(plain, static_cast<std::size_t>(written)), &finalWritten) ==
            1;
    if (!ok) {
        throw Undecipherable();
    }
    return plain;
}

} // namespace Velmocommons
