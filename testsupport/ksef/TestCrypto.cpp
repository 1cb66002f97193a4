/*
 * Wraps OpenSSL's one-call EVP functions, with raw bytes and text both carried in std::string.
 * Sha256Base64 feeds the digest into the encoder, and Unbase64 reverses Base64 once white space is
 * gone, giving an empty string for input it cannot decode.
 */
#include "testsupport/ksef/TestCrypto.h"

#include <openssl/evp.h>

#include <algorithm>

namespace KsefTest {

std::string Base64(const std::string& bytes)
{
    // The extra byte takes the NUL that EVP_EncodeBlock writes after the text: 4 bytes need 4 * 2
    // + 1 = 9, and the resize leaves 8.
    std::string text(4 * ((bytes.size() + 2) / 3) + 1, '\0');
    const int size = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()),
                                     reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size()));
    text.resize(static_cast<std::size_t>(size));
    return text;
}

std::string Unbase64(std::string text)
{
    std::erase_if(text, [](char c) { return c == '\n' || c == '\r' || c == ' ' || c == '\t'; });
    if (text.size() % 4 != 0) {
        return {};
    }
    std::string bytes(text.size(), '\0');
    const int size = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(bytes.data()),
                                     reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
    if (size < 0) {
        return {};
    }
    // EVP_DecodeBlock counts padding as decoded zero bytes: "QQ==" reports 3, so 2 come off and
    // one byte stays.
    std::size_t padding = 0;
    while (padding < 2 && padding < text.size() && text[text.size() - 1 - padding] == '=') {
        ++padding;
    }
    bytes.resize(static_cast<std::size_t>(size) - padding);
    return bytes;
}

std::string Sha256(const std::string& bytes)
{
    unsigned char digest[32];
    unsigned int size = 0;
    EVP_Digest(bytes.data(), bytes.size(), digest, &size, EVP_sha256(), nullptr);
    return std::string(reinterpret_cast<char*>(digest), size);
}

std::string Sha256Base64(const std::string& bytes)
{
    return Base64(Sha256(bytes));
}

} // namespace KsefTest
