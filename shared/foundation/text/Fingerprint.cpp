#include "shared/foundation/text/Fingerprint.h"

#include "shared/foundation/application/Exceptions.h"

#include <openssl/evp.h>

namespace Velmocommons {

std::string Sha256Fingerprint(std::string_view bytes)
{
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    if (EVP_Digest(bytes.data(), bytes.size(), digest, &size, EVP_sha256(), nullptr) != 1) {
        throw Exception("No SHA-256 digest can be made.");
    }
    constexpr char Digits[] = "0123456789ABCDEF";
    std::string text;
    for (unsigned int i = 0; i < size; ++i) {
        if (i > 0) {
            text += ':';
        }
        text += Digits[digest[i] >> 4];
        text += Digits[digest[i] & 0x0F];
    }
    return text;
}

} // namespace Velmocommons
