/*
 * Turns certificate and key bytes of several formats into owned OpenSSL objects.
 * LoadPrivateKeyAskingPassword first tries an empty password where one might be needed, asks only
 * if that fails, and leaves the final attempt to LoadPrivateKey. Both try the formats through
 * KeyOfAnyFormat, whose failed attempts leave texts in OpenSSL's error queue. The callers
 * therefore empty that queue, either into an exception or to keep old texts out of a later
 * message.
 */
#include "client/ksef/api/SigningCredentials.h"

#include "client/ksef/api/PayloadCrypto.h"

#include <openssl/bio.h>
#include <openssl/decoder.h>
#include <openssl/pem.h>
#include <openssl/pkcs12.h>
#include <openssl/provider.h>
#include <openssl/x509.h>

#include <fstream>
#include <iterator>

namespace Ksef2client {

void TPkeyFree::operator()(EVP_PKEY* key) const
{
    EVP_PKEY_free(key);
}

void TX509Free::operator()(X509* certificate) const
{
    X509_free(certificate);
}

namespace {

struct TBioFree
{
    void operator()(BIO* bio) const { BIO_free(bio); }
};
using TBio = std::unique_ptr<BIO, TBioFree>;

// BIO_new_mem_buf reads the caller's memory without copying it, so the bytes must outlive the BIO.
TBio MemoryBio(std::string_view bytes)
{
    return TBio(BIO_new_mem_buf(bytes.data(), static_cast<int>(bytes.size())));
}

// The marker may stand anywhere, so text ahead of the first PEM block does no harm.
bool LooksLikePem(std::string_view bytes)
{
    return bytes.find("-----BEGIN") != std::string_view::npos;
}

TPrivateKey DecodeKey(std::string_view bytes, const std::string& password)
{
    // Stays null unless the decoder finds a private key, so the result is read from here and not
    // from the decoder's return value. The null type and structure arguments leave the key's
    // format and algorithm open.
    EVP_PKEY* key = nullptr;
    OSSL_DECODER_CTX* decoder = OSSL_DECODER_CTX_new_for_pkey(&key, nullptr, nullptr, nullptr,
                                                              OSSL_KEYMGMT_SELECT_PRIVATE_KEY, nullptr, nullptr);
    if (decoder == nullptr) {
        return {};
    }
    OSSL_DECODER_CTX_set_passphrase(decoder, reinterpret_cast<const unsigned char*>(password.data()), password.size());
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    std::size_t size = bytes.size();
    OSSL_DECODER_from_data(decoder, &data, &size);
    OSSL_DECODER_CTX_free(decoder);
    return TPrivateKey(key);
}

TPrivateKey Pkcs12Key(std::string_view bytes, const std::string& password)
{
    TBio bio = MemoryBio(bytes);
    PKCS12* archive = d2i_PKCS12_bio(bio.get(), nullptr);
    if (archive == nullptr) {
        return {};
    }
    EVP_PKEY* key = nullptr;
    X509* certificate = nullptr;
    PKCS12_parse(archive, password.c_str(), &key, &certificate, nullptr);
    // PKCS12_parse hands over a certificate along with the key; only the key is wanted here, and
    // freeing null is allowed.
    X509_free(certificate);
    PKCS12_free(archive);
    return TPrivateKey(key);
}

} // namespace

TLegacyAlgorithms::TLegacyAlgorithms()
{
    // Loading a provider by hand ends the default one's automatic loading, so it is loaded too.
    static OSSL_PROVIDER* const defaults = OSSL_PROVIDER_load(nullptr, "default");
    (void)defaults;
    // OpenSSL counts the loads of a provider, so each object's unload takes back only its own
    // load. A null result is not reported here; RC4 then stays unavailable.
    FLegacy = OSSL_PROVIDER_load(nullptr, "legacy");
}

TLegacyAlgorithms::~TLegacyAlgorithms()
{
    if (FLegacy != nullptr) {
        OSSL_PROVIDER_unload(FLegacy);
    }
}

namespace {

// OpenSSL's password callback: it copies at most size bytes without a terminating zero and returns
// how many, so a password of 6 characters gives 6. The user pointer is the string PvkKey passes.
int PvkPassword(char* buffer, int size, int, void* user)
{
    const auto* password = static_cast<const std::string*>(user);
    const int length = std::min(size, static_cast<int>(password->size()));
    std::copy_n(password->data(), length, buffer);
    return length;
}

TPrivateKey PvkKey(std::string_view bytes, std::string& password)
{
    TBio bio = MemoryBio(bytes);
    // Must live until the decoding in the return statement is done, as that is where RC4 is
    // needed.
    const TLegacyAlgorithms rc4;
    return TPrivateKey(b2i_PVK_bio(bio.get(), PvkPassword, &password));
}

} // namespace

TCertificate LoadCertificate(std::string_view bytes)
{
    TBio bio = MemoryBio(bytes);
    TCertificate certificate(LooksLikePem(bytes) ? PEM_read_bio_X509(bio.get(), nullptr, nullptr, nullptr)
                                                 : d2i_X509_bio(bio.get(), nullptr));
    if (!certificate) {
        const std::string errors = TakeOpenSslErrors();
        throw ECryptoStepFailed(errors.empty() ? "No certificate in the data." : errors);
    }
    return certificate;
}

namespace {

// Tries the general decoder, then PKCS#12, then PVK, and stops at the first key. Earlier failures
// stay in the error queue even when a later format succeeds.
TPrivateKey KeyOfAnyFormat(std::string_view bytes, std::string& password)
{
    TPrivateKey key = DecodeKey(bytes, password);
    if (!key) {
        key = Pkcs12Key(bytes, password);
    }
    if (!key) {
        key = PvkKey(bytes, password);
    }
    return key;
}

// A PEM key says whether it is encrypted (PKCS#8 "ENCRYPTED PRIVATE KEY" or the traditional
// "Proc-Type: 4,ENCRYPTED"); DER, PKCS#12 and PVK cannot be told without their password.
bool KeyMayNeedPassword(std::string_view bytes)
{
    return !LooksLikePem(bytes) || bytes.find("ENCRYPTED") != std::string_view::npos;
}

} // namespace

TPrivateKey LoadPrivateKey(std::string& bytes, std::string& password)
{
    TPrivateKey key = KeyOfAnyFormat(bytes, password);
    // Wiped before the result is looked at, so the secrets are overwritten on the throwing path
    // too.
    Wipe(bytes);
    Wipe(password);
    if (!key) {
        const std::string errors = TakeOpenSslErrors();
        throw ECryptoStepFailed(errors.empty() ? "No private key in the data, or a wrong password." : errors);
    }
    TakeOpenSslErrors();
    return key;
}

// An unencrypted PEM key skips the trial and goes straight to LoadPrivateKey with the empty
// password. The password is asked for once; a wrong one raises there instead of asking again.
TPrivateKey LoadPrivateKeyAskingPassword(std::string& bytes, const TKeyPasswordRequest& askPassword)
{
    std::string password;
    if (KeyMayNeedPassword(bytes)) {
        // A key encrypted with an empty password, or a binary one not encrypted at all.
        TPrivateKey key = KeyOfAnyFormat(bytes, password);
        TakeOpenSslErrors();
        if (key) {
            Wipe(bytes);
            return key;
        }
        if (!askPassword(password)) {
            Wipe(bytes);
            Wipe(password);
            return {};
        }
    }
    return LoadPrivateKey(bytes, password);
}

bool KeyMatchesCertificate(X509* certificate, EVP_PKEY* key)
{
    const bool matches = X509_check_private_key(certificate, key) == 1;
    // A mismatch queues an OpenSSL error; it is dropped so that it cannot turn up in the message
    // of a later failure.
    TakeOpenSslErrors();
    return matches;
}

std::string ReadCredentialFile(const std::string& path)
{
    // Binary mode keeps DER bytes free of line-end translation.
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        throw ECryptoStepFailed("The file " + path + " cannot be opened.");
    }
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

} // namespace Ksef2client
