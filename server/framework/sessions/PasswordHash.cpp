/*
 * Turns passwords into salted, self-describing text and checks a typed password against such text
 * or an older MD5 digest. Hashing draws a salt, derives a key and joins both with the count;
 * matching splits the text, derives again with the stored salt and count, and compares the keys.
 * Calls share no state except one unmatchable hash, built at first use.
 */
#include "server/framework/sessions/PasswordHash.h"

#include "shared/foundation/application/Exceptions.h"
#include "shared/foundation/text/StrConv.h"
#include "shared/foundation/text/StrUtils.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>

namespace Velmoserver {

namespace {

constexpr std::string_view Scheme = "pbkdf2-sha256";
constexpr std::size_t SaltSize = 16;
// Also the one decoded key length that MatchPassword accepts: after a change here, stored hashes
// of the old length match nothing.
constexpr std::size_t KeySize = 32;
// Bounds of a stored count, so that a damaged row cannot stall a login.
constexpr int MaxIterations = 100000000;

std::string DeriveKey(std::string_view password, std::string_view salt, int iterations)
{
    std::string key(KeySize, '\0');
    // OpenSSL fills the buffer in place and returns 1 on success; the buffer's size sets how many
    // bytes are derived.
    if (PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()),
                          reinterpret_cast<const unsigned char*>(salt.data()), static_cast<int>(salt.size()),
                          iterations, EVP_sha256(), static_cast<int>(key.size()),
                          reinterpret_cast<unsigned char*>(key.data())) != 1) {
        throw Velmocommons::Exception("The password hash could not be computed.");
    }
    return key;
}

std::string RandomBytes(std::size_t count)
{
    std::string bytes(count, '\0');
    if (RAND_bytes(reinterpret_cast<unsigned char*>(bytes.data()), static_cast<int>(bytes.size())) != 1) {
        throw Velmocommons::Exception("The random number generator failed.");
    }
    return bytes;
}

std::string StoredForm(int iterations, std::string_view salt, std::string_view key)
{
    return std::string(Scheme) + "$" + std::to_string(iterations) + "$" +
           Velmocommons::StrConv_Base64Encode(salt) + "$" + Velmocommons::StrConv_Base64Encode(key);
}

bool SameBytes(std::string_view a, std::string_view b)
{
    // CRYPTO_memcmp takes the same time wherever the bytes differ; only unequal lengths end early.
    return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

bool IsLegacyDigest(std::string_view stored)
{
    // A current stored form cannot pass for a digest, since its "$" is no hexadecimal digit.
    return stored.size() == 32 &&
           std::all_of(stored.begin(), stored.end(), [](unsigned char c) { return std::isxdigit(c) != 0; });
}

std::string LowerHex(std::string_view text)
{
    std::string lower(text);
    // The unsigned char parameter keeps bytes above 127 from reaching tolower as negative numbers,
    // which is undefined.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

// The parts between "$" of the stored form; false unless there are exactly four.
bool SplitStored(std::string_view stored, std::array<std::string_view, 4>& parts)
{
    std::size_t count = 0;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = stored.find('$', start);
        // A fifth part is refused before it is stored, so the array is not overrun: "a$b$c$d$e"
        // fails here, "a$b$c" fails below with a count of 3.
        if (count == parts.size()) {
            return false;
        }
        parts[count++] = stored.substr(start, end == std::string_view::npos ? end : end - start);
        if (end == std::string_view::npos) {
            return count == parts.size();
        }
        start = end + 1;
    }
}

} // namespace

std::string HashPassword(std::string_view password, int iterations)
{
    // The same bounds as in MatchPassword, so that no form is made which could not be matched
    // later.
    if (iterations < 1 || iterations > MaxIterations) {
        throw Velmocommons::EConvertError("Invalid password hash iteration count " +
                                          std::to_string(iterations) + ".");
    }
    const std::string salt = RandomBytes(SaltSize);
    return StoredForm(iterations, salt, DeriveKey(password, salt, iterations));
}

// The first call builds the text, once even when threads race for it; if the random source throws,
// the next call tries again.
const std::string& UnmatchablePasswordHash()
{
    // A random key: no password is known to derive it.
    static const std::string hash =
        StoredForm(PasswordHashIterations, RandomBytes(SaltSize), RandomBytes(KeySize));
    return hash;
}

TPasswordMatch MatchPassword(std::string_view password, std::string_view stored)
{
    if (IsLegacyDigest(stored)) {
        return SameBytes(Velmocommons::Md5HexOfAnsi(password), LowerHex(stored)) ? TPasswordMatch::Legacy
                                                                                 : TPasswordMatch::None;
    }
    std::array<std::string_view, 4> parts;
    int iterations = 0;
    if (!SplitStored(stored, parts) || parts[0] != Scheme) {
        return TPasswordMatch::None;
    }
    // from_chars stops at the first character that is no digit, so end must reach the end of the
    // part: "600000x" is refused below, as are an empty count and one too large for int.
    const auto [end, error] = std::from_chars(parts[1].data(), parts[1].data() + parts[1].size(), iterations);
    const std::string salt = Velmocommons::StrConv_Base64Decode(parts[2]);
    const std::string key = Velmocommons::StrConv_Base64Decode(parts[3]);
    if (error != std::errc() || end != parts[1].data() + parts[1].size() || iterations < 1 ||
        iterations > MaxIterations || salt.empty() || key.size() != KeySize) {
        return TPasswordMatch::None;
    }
    return SameBytes(DeriveKey(password, salt, iterations), key) ? TPasswordMatch::Current
                                                                 : TPasswordMatch::None;
}

} // namespace Velmoserver
