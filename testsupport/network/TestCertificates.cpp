#include "testsupport/network/TestCertificates.h"

#include <gtest/gtest.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include <cstdio>
#include <memory>

namespace TestSupport {

namespace {

template <typename T, void (*Free)(T*)> struct TFree
{
    void operator()(T* p) const { Free(p); }
};
using TKey = std::unique_ptr<EVP_PKEY, TFree<EVP_PKEY, EVP_PKEY_free>>;
using TCertificate = std::unique_ptr<X509, TFree<X509, X509_free>>;

void WritePem(const std::filesystem::path& path, auto write)
{
    FILE* file = std::fopen(path.c_str(), "wb");
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(write(file), 1);
    std::fclose(file);
}

} // namespace

void MakeSelfSignedCertificate(const std::filesystem::path& certificateFile, const std::filesystem::path& keyFile,
                               bool rsa, bool expired)
{
    const TKey key(rsa ? EVP_RSA_gen(2048) : EVP_EC_gen("P-256"));
    ASSERT_TRUE(key);
    const TCertificate certificate(X509_new());
    X509_set_version(certificate.get(), 2);
    ASN1_INTEGER_set(X509_get_serialNumber(certificate.get()), 1);
    const long day = 24 * 3600;
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), expired ? -2 * day : -60);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), expired ? -day : day);
    X509_set_pubkey(certificate.get(), key.get());
    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"),
                               -1, -1, 0);
    X509_set_issuer_name(certificate.get(), name);
    X509V3_CTX context;
    X509V3_set_ctx_nodb(&context);
    X509V3_set_ctx(&context, certificate.get(), certificate.get(), nullptr, nullptr, 0);
    X509_EXTENSION* altName = X509V3_EXT_conf_nid(nullptr, &context, NID_subject_alt_name, "IP:127.0.0.1");
    ASSERT_NE(altName, nullptr);
    X509_add_ext(certificate.get(), altName, -1);
    X509_EXTENSION_free(altName);
    ASSERT_GT(X509_sign(certificate.get(), key.get(), EVP_sha256()), 0);
    WritePem(certificateFile, [&](FILE* file) { return PEM_write_X509(file, certificate.get()); });
    WritePem(keyFile, [&](FILE* file) {
        return PEM_write_PrivateKey(file, key.get(), nullptr, nullptr, 0, nullptr, nullptr);
    });
    std::filesystem::permissions(keyFile, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
}

} // namespace TestSupport
