/*
 * Makes a key and a self-signed certificate with OpenSSL and stores both as PEM, and reads a
 * certificate back to fingerprint it. MakeSelfSignedCertificate fills the certificate in memory,
 * signs it, turns both objects into text and only then touches the files, so a failure in OpenSSL
 * leaves existing files as they were. Fail turns such a failure into an exception, whereas
 * CertificateFileFingerprint answers with an empty string.
 */
#include "server/framework/listener/ServerCertificate.h"

#include "shared/foundation/application/Exceptions.h"
#include "shared/foundation/settings/DBSafeIniFiles.h"
#include "shared/foundation/text/Fingerprint.h"

#include <openssl/bn.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <unistd.h>

#include <climits>
#include <cstdio>
#include <memory>

namespace Velmoserver {

namespace {

// Years are counted as 366 days, so the term is never short of ten calendar years: 3660 days, or
// 316224000 seconds.
constexpr long TenYears = 10L * 366 * 24 * 60 * 60;

// Makes a type of an OpenSSL free function, so that unique_ptr calls it on every way out,
// exceptions included.
template <auto Free> struct TFree
{
    template <typename T> void operator()(T* pointer) const { Free(pointer); }
};
using TKey = std::unique_ptr<EVP_PKEY, TFree<EVP_PKEY_free>>;
using TCertificate = std::unique_ptr<X509, TFree<X509_free>>;
using TBio = std::unique_ptr<BIO, TFree<BIO_free>>;
using TExtension = std::unique_ptr<X509_EXTENSION, TFree<X509_EXTENSION_free>>;
using TBigNumber = std::unique_ptr<BIGNUM, TFree<BN_free>>;

[[noreturn]] void Fail(const char* step)
{
    char reason[256] = "";
    // Reports the oldest error in the queue; the rest are dropped so that they do not show up in a
    // later report.
    ERR_error_string_n(ERR_get_error(), reason, sizeof reason);
    ERR_clear_error();
    throw Velmocommons::Exception(std::string("The server's TLS certificate cannot be made (") + step +
                                  "): " + reason);
}

std::string HostName()
{
    char name[HOST_NAME_MAX + 1] = "";
    return ::gethostname(name, sizeof name) == 0 && name[0] != '\0' ? std::string(name) : std::string("localhost");
}

bool AddExtension(X509* certificate, int nid, const std::string& value)
{
    X509V3_CTX context;
    X509V3_set_ctx_nodb(&context);
    // The certificate is passed as issuer and as subject, since it signs itself.
    X509V3_set_ctx(&context, certificate, certificate, nullptr, nullptr, 0);
    const TExtension extension(X509V3_EXT_conf_nid(nullptr, &context, nid, value.c_str()));
    return extension && X509_add_ext(certificate, extension.get(), -1) == 1;
}

std::string PemText(BIO* bio)
{
    char* data = nullptr;
    // data points into the BIO's own memory, so the text is copied before the BIO is freed.
    const long size = BIO_get_mem_data(bio, &data);
    return size > 0 ? std::string(data, static_cast<std::size_t>(size)) : std::string();
}

} // namespace

void MakeSelfSignedCertificate(const std::filesystem::path& certificateFile,
                               const std::filesystem::path& privateKeyFile)
{
    const TKey key(EVP_EC_gen("P-256"));
    const TCertificate certificate(X509_new());
    const TBigNumber serial(BN_new());
    if (!key || !certificate || !serial) {
        Fail("key");
    }
    const std::string host = HostName();
    // This is the certificate's own subject, not a copy: it is not to be freed, and the CN added
    // through it must be in place before it is copied as the issuer.
    X509_NAME* name = X509_get_subject_name(certificate.get());
    // The chain stops at the first step that fails. Version 2 stands for X.509 v3, which
    // extensions need; the start lies an hour back, so a client whose clock is slightly behind
    // still accepts it; the signature comes last because it covers the fields set before it.
    const bool made =
        X509_set_version(certificate.get(), 2) == 1 && BN_rand(serial.get(), 127, BN_RAND_TOP_ANY, BN_RAND_BOTTOM_ANY) == 1 &&
        BN_to_ASN1_INTEGER(serial.get(), X509_get_serialNumber(certificate.get())) != nullptr &&
        X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -60 * 60) != nullptr &&
        X509_gmtime_adj(X509_getm_notAfter(certificate.get()), TenYears) != nullptr &&
        X509_set_pubkey(certificate.get(), key.get()) == 1 &&
        X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_UTF8, reinterpret_cast<const unsigned char*>(host.c_str()),
                                   -1, -1, 0) == 1 &&
        X509_set_issuer_name(certificate.get(), name) == 1 &&
        AddExtension(certificate.get(), NID_basic_constraints, "critical,CA:FALSE") &&
        AddExtension(certificate.get(), NID_key_usage, "critical,digitalSignature") &&
        AddExtension(certificate.get(), NID_ext_key_usage, "serverAuth") &&
        AddExtension(certificate.get(), NID_subject_alt_name,
                     "DNS:" + host + ",DNS:localhost,IP:127.0.0.1,IP:::1") &&
        X509_sign(certificate.get(), key.get(), EVP_sha256()) > 0;
    if (!made) {
        Fail("certificate");
    }
    const TBio keyPem(BIO_new(BIO_s_mem()));
    const TBio certificatePem(BIO_new(BIO_s_mem()));
    if (!keyPem || !certificatePem ||
        PEM_write_bio_PrivateKey(keyPem.get(), key.get(), nullptr, nullptr, 0, nullptr, nullptr) != 1 ||
        PEM_write_bio_X509(certificatePem.get(), certificate.get()) != 1) {
        Fail("PEM");
    }
    // The key first: a certificate on disk always has its key beside it.
    Velmocommons::ReplaceSettingsFile(privateKeyFile, PemText(keyPem.get()));
    Velmocommons::ReplaceSettingsFile(certificateFile, PemText(certificatePem.get()));
}

std::string CertificateFileFingerprint(const std::filesystem::path& certificateFile)
{
    std::FILE* file = std::fopen(certificateFile.c_str(), "rb");
    if (file == nullptr) {
        return {};
    }
    const TCertificate certificate(PEM_read_X509(file, nullptr, nullptr, nullptr));
    std::fclose(file);
    ERR_clear_error();
    // With a null pointer i2d_X509 allocates the buffer itself, which is why OPENSSL_free releases
    // it below.
    unsigned char* der = nullptr;
    const int size = certificate ? i2d_X509(certificate.get(), &der) : -1;
    if (size <= 0) {
        return {};
    }
    const std::string fingerprint =
        Velmocommons::Sha256Fingerprint(std::string_view(reinterpret_cast<const char*>(der), static_cast<std::size_t>(size)));
    OPENSSL_free(der);
    return fingerprint;
}

} // namespace Velmoserver
