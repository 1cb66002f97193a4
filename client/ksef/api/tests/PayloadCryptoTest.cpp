/*
 * Checks hashing, AES-256-CBC, Base64 and the random key material of a session. Published vectors
 * pin the exact output, while round trips over several lengths pin the padding. Bad keys, damaged
 * input and a failing random generator must all end in ECryptoStepFailed. Hex and Unhex translate
 * between raw bytes and the readable vectors.
 */
#include "client/ksef/api/InteractiveSessions.h"
#include "client/ksef/api/PayloadCrypto.h"
#include "FailingRandom.h"

#include <gtest/gtest.h>

using namespace Ksef2client;

namespace {

// The loop variable is unsigned because a signed char above 0x7f would give a negative index. The
// high half comes first: 0xba gives digits[11] and digits[10], so "ba".
std::string Hex(const std::string& bytes)
{
    static const char* digits = "0123456789abcdef";
    std::string text;
    for (const unsigned char c : bytes) {
        text += digits[c >> 4];
        text += digits[c & 15];
    }
    return text;
}

// Reads two digits at a time; a single digit left at the end is dropped, and empty text gives
// empty bytes. std::stoi raises if a pair does not start with a hex digit.
std::string Unhex(const std::string& text)
{
    std::string bytes;
    for (std::size_t i = 0; i + 1 < text.size(); i += 2) {
        bytes += static_cast<char>(std::stoi(text.substr(i, 2), nullptr, 16));
    }
    return bytes;
}

struct TVector
{
    // Becomes part of the test's name, so it must be unique and hold only letters, digits and
    // underscores.
    const char* Name;
    // Empty key: SHA-256 of the input; else AES-256-CBC of it, whose first blocks are compared.
    std::string Key;
    std::string Iv;
    // Hex digits in the AES case, but the plain text itself in the SHA-256 case; Expected is hex
    // in both.
    std::string Input;
    std::string Expected;
};

class KnownVectorsTest : public ::testing::TestWithParam<TVector>
{
};

TEST_P(KnownVectorsTest, GiveThePublishedResult)
{
    const TVector& vector = GetParam();
    if (vector.Key.empty()) {
        EXPECT_EQ(Hex(Sha256(vector.Input)), vector.Expected);
        return;
    }
    const std::string cipher = Aes256CbcEncrypt(Unhex(vector.Input), Unhex(vector.Key), Unhex(vector.Iv));
    // PKCS#7 adds a whole block after the four of the vector.
    ASSERT_EQ(cipher.size(), Unhex(vector.Input).size() + 16);
    // Expected has two digits per byte, so its 128 digits cover the first 64 of the 80 cipher
    // bytes; the last 16 are padding, which the vector does not list.
    EXPECT_EQ(Hex(cipher.substr(0, vector.Expected.size() / 2)), vector.Expected);
    EXPECT_EQ(Aes256CbcDecrypt(cipher, Unhex(vector.Key), Unhex(vector.Iv)), Unhex(vector.Input));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, KnownVectorsTest,
    ::testing::Values(
        // NIST SP 800-38A, F.2.5 CBC-AES256.Encrypt.
        TVector{"Sp80038aF25", "603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4",
                "000102030405060708090a0b0c0d0e0f",
                "6bc1bee22e409f96e93d7e117393172aae2d8a571e03ac9c9eb76fac45af8e51"
                "30c81c46a35ce411e5fbc1191a0a52eff69f2445df4f9b17ad2b417be66c3710",
                "f58c4c04d6e5f1ba779eabfb5f7bfbd69cfc4e967edb808d679f777bc6702c7d"
                "39f23369a9d9bacfa530e26304231461b2eb05e2c39be9fcda6c19078c6a9d1b"},
        TVector{"Sha256Abc", "", "", "abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
        TVector{"Sha256Empty", "", "", "", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"}),
    [](const auto& testInfo) { return testInfo.param.Name; });

TEST(PayloadCrypto, CipherTextIsTheNextWholeBlockAboveThePlainText)
{
    const std::string key(32, 'k');
    const std::string iv(16, 'i');
    for (const std::size_t size : {0u, 1u, 15u, 16u, 17u, 1000u}) {
        const std::string plain(size, 'x');
        const std::string cipher = Aes256CbcEncrypt(plain, key, iv);
        // The integer division makes a full block of padding appear at exact multiples: 15 gives
        // 16, 16 gives 32 and 1000 gives 1008.
        EXPECT_EQ(cipher.size(), 16 * (size / 16 + 1)) << size;
        EXPECT_EQ(Aes256CbcDecrypt(cipher, key, iv), plain) << size;
    }
}

TEST(PayloadCrypto, WrongKeyMaterialAndDamagedCipherTextRaise)
{
    // Sixteen bytes would be a valid AES-128 key, so this shows that the length is checked for
    // AES-256.
    EXPECT_THROW(Aes256CbcEncrypt("x", std::string(16, 'k'), std::string(16, 'i')), ECryptoStepFailed);
    const std::string cipher = Aes256CbcEncrypt("invoice", std::string(32, 'k'), std::string(16, 'i'));
    // CBC carries no checksum, so a wrong key shows only as broken padding, which could by chance
    // look right. Fixed keys and text keep the outcome the same on each run.
    EXPECT_THROW(Aes256CbcDecrypt(cipher, std::string(32, 'K'), std::string(16, 'i')), ECryptoStepFailed);
    EXPECT_THROW(RsaOaepEncrypt("key", "not a certificate"), ECryptoStepFailed);
}

TEST(PayloadCrypto, Base64IsOneLineWithPadding)
{
    EXPECT_EQ(Base64Encode(""), "");
    EXPECT_EQ(Base64Encode("a"), "YQ==");
    // 100 bytes encode to 136 characters, long enough for an encoder that wraps lines at 64 or 76
    // to show itself.
    EXPECT_EQ(Base64Encode(std::string(100, '\xff')).find('\n'), std::string::npos);
    // The Base64 is taken of the 32 raw digest bytes, not of their hex form; it is the same digest
    // as in the Sha256Abc vector.
    EXPECT_EQ(Sha256Base64("abc"), "ungWv48Bz+pBQUDeXa4iI7ADYaOWF3qctBD/YfIAFa0=");
}

TEST(KeyMaterial, IsFreshFor32KeyBytesAnd16IvBytes)
{
    TInteractiveSession first;
    TInteractiveSession second;
    first.GenerateKeyMaterial();
    second.GenerateKeyMaterial();
    EXPECT_EQ(first.Key().size(), 32u);
    EXPECT_EQ(first.Iv().size(), 16u);
    EXPECT_NE(first.Key(), second.Key());
    EXPECT_NE(first.Iv(), second.Iv());
}

TEST(KeyMaterial, AFailingGeneratorRaisesInsteadOfHandingOutAKey)
{
    TInteractiveSession session;
    {
        // Random generation fails only while this object lives; the last check, after the block,
        // needs the generator to work again.
        const TFailingRandom failing;
        EXPECT_THROW(session.GenerateKeyMaterial(), ECryptoStepFailed);
        EXPECT_THROW(RandomBytes(32), ECryptoStepFailed);
    }
    // A failed call must leave the session without a key, not with a partly filled one.
    EXPECT_TRUE(session.Key().empty());
    EXPECT_EQ(RandomBytes(32).size(), 32u);
}

} // namespace
