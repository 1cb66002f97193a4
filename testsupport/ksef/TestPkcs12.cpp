/*
 * Builds a password-protected PKCS#12 structure from an issued certificate, its key if wanted and
 * the shared test CA's root, then serialises it to a string. A failure to build or to encode it
 * throws std::runtime_error.
 */
#include "testsupport/ksef/TestPkcs12.h"

#include <openssl/pkcs12.h>
#include <openssl/provider.h>
#include <openssl/x509.h>

#include <stdexcept>

namespace KsefTest {

std::string MakePkcs12(const TIssued& issued, const std::string& password, TPkcs12Protection protection,
                       bool withKey)
{
    const bool legacy = protection == TPkcs12Protection::Legacy;
    if (legacy) {
        // RC2 lives in the legacy provider; the default one stays beside it.
        OSSL_PROVIDER_try_load(nullptr, "legacy", 1);
        OSSL_PROVIDER_try_load(nullptr, "default", 1);
    }
    STACK_OF(X509)* chain = sk_X509_new_null();
    // The stack takes over one reference, which sk_X509_pop_free drops again; without this count
    // that call would take away the CA's own.
    X509_up_ref(SharedTestCa().Root().Certificate.get());
    sk_X509_push(chain, SharedTestCa().Root().Certificate.get());
    PKCS12* p12 = PKCS12_create(password.c_str(), "Podpis testowy", withKey ? issued.Key.get() : nullptr,
                                issued.Certificate.get(), chain,
                                legacy ? NID_pbe_WithSHA1And3_Key_TripleDES_CBC : NID_aes_256_cbc,
                                legacy ? NID_pbe_WithSHA1And40BitRC2_CBC : NID_aes_256_cbc, 2048, 2048, 0);
    sk_X509_pop_free(chain, X509_free);
    if (p12 == nullptr) {
        throw std::runtime_error("test PKCS#12: not made");
    }
    unsigned char* der = nullptr;
    // With der null OpenSSL allocates the buffer itself, so it goes back through OPENSSL_free
    // after the copy.
    const int length = i2d_PKCS12(p12, &der);
    PKCS12_free(p12);
    if (length <= 0) {
        throw std::runtime_error("test PKCS#12: not written");
    }
    std::string bytes(reinterpret_cast<const char*>(der), static_cast<std::size_t>(length));
    OPENSSL_free(der);
    return bytes;
}

} // namespace KsefTest
