#pragma once

#include <openssl/types.h>

#include <functional>
#include <memory>
#include <string>
#include <string_view>

// The authentication certificate and its private key, as the local server hands them out (Base64
// of the files) or as files: a certificate in PEM or DER; a key in PEM or DER (PKCS#8 plain or
// encrypted, RSA or EC), PKCS#12 or MS PVK. Failures raise ECryptoStepFailed with OpenSSL's text.
namespace Ksef2client {

struct TPkeyFree
{
    void operator()(EVP_PKEY* key) const;
};
struct TX509Free
{
    void operator()(X509* certificate) const;
};
using TPrivateKey = std::unique_ptr<EVP_PKEY, TPkeyFree>;
using TCertificate = std::unique_ptr<X509, TX509Free>;

// The file's bytes, PEM or DER told apart by their first line.
TCertificate LoadCertificate(std::string_view bytes);
// The key in whatever format it comes; the bytes and the password are overwritten afterwards.
TPrivateKey LoadPrivateKey(std::string& bytes, std::string& password);
// Gives the key's password; false when the user cancelled.
using TKeyPasswordRequest = std::function<bool(std::string& password)>;
// The key tried without a password first; the password is asked only when the key is encrypted.
// Empty when the user cancelled; the bytes are overwritten afterwards.
TPrivateKey LoadPrivateKeyAskingPassword(std::string& bytes, const TKeyPasswordRequest& askPassword);
// Whether the key is the certificate's.
bool KeyMatchesCertificate(X509* certificate, EVP_PKEY* key);

// MS PVK files are encrypted with RC4, which OpenSSL keeps in its legacy provider (and looks for
// in the default library context only); the provider is there while one of these lives.
class TLegacyAlgorithms
{
public:
    TLegacyAlgorithms();
    ~TLegacyAlgorithms();
    TLegacyAlgorithms(const TLegacyAlgorithms&) = delete;
    TLegacyAlgorithms& operator=(const TLegacyAlgorithms&) = delete;

private:
    OSSL_PROVIDER* FLegacy = nullptr;
};

// The whole file; ECryptoStepFailed when it cannot be read.
std::string ReadCredentialFile(const std::string& path);

} // namespace Ksef2client
