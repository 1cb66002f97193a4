/*
 * Computes a SHA-256 digest with an OpenSSL context that the object owns from constructor to
 * destructor. Update may be called many times before the one call of Final, and a failing OpenSSL
 * step raises an exception.
 */
#include "server/framework/backup/ArchiveDigest.h"

#include "shared/foundation/application/Exceptions.h"

#include <openssl/evp.h>

namespace Velmoserver {

namespace {

[[noreturn]] void RaiseDigestError()
{
    throw Velmocommons::Exception("The digest of the archive could not be computed.");
}

} // namespace

TArchiveDigest::TArchiveDigest() : FContext(EVP_MD_CTX_new())
{
    if (FContext == nullptr || EVP_DigestInit_ex(FContext, EVP_sha256(), nullptr) != 1) {
        // The destructor does not run when the constructor throws, so the context is freed here;
        // freeing null does nothing.
        EVP_MD_CTX_free(FContext);
        RaiseDigestError();
    }
}

TArchiveDigest::~TArchiveDigest()
{
    EVP_MD_CTX_free(FContext);
}

void TArchiveDigest::Update(std::string_view bytes)
{
    if (!bytes.empty() && EVP_DigestUpdate(FContext, bytes.data(), bytes.size()) != 1) {
        RaiseDigestError();
    }
}

std::string TArchiveDigest::Final()
{
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    if (EVP_DigestFinal_ex(FContext, digest, &size) != 1 || size != Size) {
        RaiseDigestError();
    }
    return std::string(reinterpret_cast<const char*>(digest), size);
}

} // namespace Velmoserver
