/*
 * Checks that hashing a password and matching it against a stored form agree, and which of three
 * answers a match gives: current, legacy or none. Stored forms come from HashPassword, from known
 * PBKDF2 keys assembled by hand, from bare MD5 digests and from damaged text. Matching takes the
 * salt and iteration count from the stored form itself, so low counts keep most cases cheap.
 */
#include "server/framework/sessions/PasswordHash.h"
#include "shared/foundation/application/Exceptions.h"
#include "shared/foundation/text/StrConv.h"
#include "shared/foundation/text/StrUtils.h"

#include <gtest/gtest.h>

#include <regex>

using namespace Velmoserver;

namespace {

// Turns each pair of hex digits into one byte: "120f" gives 0x12, 0x0f. An odd last digit is
// dropped, and a pair that does not start with a hex digit makes std::stoi throw.
std::string FromHex(std::string_view hex)
{
    std::string bytes;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2) {
        bytes += static_cast<char>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16));
    }
    return bytes;
}

std::string Upper(std::string text)
{
    for (char& c : text) {
        // Through unsigned char, since std::toupper is undefined for negative values other than
        // EOF.
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    return text;
}

} // namespace

TEST(PasswordHash, StoresASaltedSelfDescribingFormThatMatchesOnlyItsPassword)
{
    const std::string stored = HashPassword("O'Brien", 1000);
    // 22 base64 characters and "==" hold a 16-byte salt; 43 and "=" hold a 32-byte key.
    EXPECT_TRUE(std::regex_match(
        stored, std::regex(R"(pbkdf2-sha256\$1000\$[A-Za-z0-9+/]{22}==\$[A-Za-z0-9+/]{43}=)")))
        << stored;
    EXPECT_EQ(MatchPassword("O'Brien", stored), TPasswordMatch::Current);
    EXPECT_EQ(MatchPassword("O''Brien", stored), TPasswordMatch::None);
    EXPECT_EQ(MatchPassword("o'brien", stored), TPasswordMatch::None);
    EXPECT_EQ(MatchPassword("", stored), TPasswordMatch::None);
    EXPECT_NE(HashPassword("O'Brien", 1000), stored) << "a fresh salt every time";

    const std::string current = HashPassword("Zażółć1");
    EXPECT_TRUE(current.starts_with("pbkdf2-sha256$600000$"));
    // The form takes 13 + 1 + 6 + 1 + 24 + 1 + 44 = 90 characters.
    EXPECT_LE(current.size(), 128u) << "fits tb_users.password";
    EXPECT_EQ(MatchPassword("Zażółć1", current), TPasswordMatch::Current);
    EXPECT_THROW(HashPassword("x", 0), Velmocommons::EConvertError);
}

TEST(PasswordHash, DerivesThePublishedPbkdf2Sha256Vectors)
{
    // RFC 7914, section 11, and the widely published one-iteration vector.
    struct Case
    {
        const char* password;
        const char* salt;
        int iterations;
        const char* keyHex;
    };
    const Case cases[] = {
        {"password", "salt", 1, "1205e6fc161dddfb14f8287977a37bcd63783cab6d92f937beb974ae29ac28af"},
        {"passwd", "salt", 1, "55a1fa4ae808556f7f2768adb58865222bdc39ffaea92a38ec66276b6d81d7a5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.password);
        // Assembled by hand rather than by HashPassword: a derivation that is wrong but consistent
        // would pass a round trip, but not a comparison with a fixed key.
        const std::string stored = "pbkdf2-sha256$" + std::to_string(c.iterations) + "$" +
                                   Velmocommons::StrConv_Base64Encode(c.salt) + "$" +
                                   Velmocommons::StrConv_Base64Encode(FromHex(c.keyHex));
        EXPECT_EQ(MatchPassword(c.password, stored), TPasswordMatch::Current);
        EXPECT_EQ(MatchPassword("other", stored), TPasswordMatch::None);
    }
}

TEST(PasswordHash, LegacyDigestsMatchTheSameBytesInEitherCase)
{
    const std::string digest = Velmocommons::Md5HexOfAnsi("O'Brien");
    EXPECT_EQ(MatchPassword("O'Brien", digest), TPasswordMatch::Legacy);
    EXPECT_EQ(MatchPassword("O'Brien", Upper(digest)), TPasswordMatch::Legacy);
    EXPECT_EQ(MatchPassword("O''Brien", digest), TPasswordMatch::None);
    // A digest once taken over the SQL-quoted text does not stand for the password.
    EXPECT_EQ(MatchPassword("O'Brien", Velmocommons::Md5HexOfAnsi("O''Brien")), TPasswordMatch::None);
}

TEST(PasswordHash, UnreadableStoredFormsMatchNothing)
{
    const std::string salt = Velmocommons::StrConv_Base64Encode("salt");
    // The right key for "password" with this salt and one iteration, so the PBKDF2 forms below
    // that carry it are refused for their damage and not for a wrong key.
    const std::string key = Velmocommons::StrConv_Base64Encode(
        FromHex("1205e6fc161dddfb14f8287977a37bcd63783cab6d92f937beb974ae29ac28af"));
    // Among them are a digest one digit short of 32, a missing and a surplus field, another hash
    // name, counts that are zero, negative, followed by a letter or too large for a 32-bit int,
    // and a key field that decodes to 4 bytes instead of 32.
    const std::string stored[] = {
        "",
        "password",
        Velmocommons::Md5HexOfAnsi("password").substr(1),
        "pbkdf2-sha256$1$" + salt,
        "pbkdf2-sha256$1$" + salt + "$" + key + "$",
        "pbkdf2-sha1$1$" + salt + "$" + key,
        "pbkdf2-sha256$0$" + salt + "$" + key,
        "pbkdf2-sha256$-1$" + salt + "$" + key,
        "pbkdf2-sha256$1x$" + salt + "$" + key,
        "pbkdf2-sha256$999999999999$" + salt + "$" + key,
        "pbkdf2-sha256$1$$" + key,
        "pbkdf2-sha256$1$" + salt + "$" + salt,
        "pbkdf2-sha256$1$" + salt + "$not base64!",
    };
    for (const std::string& form : stored) {
        SCOPED_TRACE(form);
        EXPECT_EQ(MatchPassword("password", form), TPasswordMatch::None);
    }
}

TEST(PasswordHash, TheStandInForAMissingLoginCostsAFullCheckAndMatchesNothing)
{
    const std::string& standIn = UnmatchablePasswordHash();
    // The same form and iteration count as a current hash, so its check takes as long.
    EXPECT_TRUE(std::regex_match(
        standIn, std::regex(R"(pbkdf2-sha256\$600000\$[A-Za-z0-9+/]{22}==\$[A-Za-z0-9+/]{43}=)")))
        << standIn;
    // The same address means the same object, so a later call does not pay for another
    // 600000-iteration hash.
    EXPECT_EQ(&UnmatchablePasswordHash(), &standIn) << "made once";
    for (const char* password : {"", "password", "adminPass1", "Zażółć1"}) {
        SCOPED_TRACE(password);
        EXPECT_EQ(MatchPassword(password, standIn), TPasswordMatch::None);
    }
}
