/*
 * Builds a small certificate authority with OpenSSL and issues server and client certificates from
 * it. Each certificate goes through the same steps: make a key, fill in the certificate, add its
 * extensions, and sign with the root's key. Signing has to come last, because the signature covers
 * everything set before it. Failed checks throw std::runtime_error through Require(). The root is
 * self-signed, and tests share one instance through SharedTestCa().
 */
#include "testsupport/ksef/TestCa.h"

#include <openssl/bio.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include <fstream>
#include <stdexcept>

namespace KsefTest {

void TPkeyFree::operator()(EVP_PKEY* key) const
{
    EVP_PKEY_free(key);
}

void TX509Free::operator()(X509* certificate) const
{
    X509_free(certificate);
}

namespace {

void Require(bool condition, const char* what)
{
    if (!condition) {
        throw std::runtime_error(std::string("test CA: ") + what);
    }
}

// Takes over the BIO and frees it. The text is copied first because the data pointer refers to
// memory inside the BIO.
std::string BioText(BIO* bio)
{
    char* data = nullptr;
    const long size = BIO_get_mem_data(bio, &data);
    std::string text(data, static_cast<std::size_t>(size));
    BIO_free(bio);
    return text;
}

// For the root, issuer and certificate are the same object. The certificate needs its public key
// by then, since the "hash" value of the key identifier is computed from it.
void AddExtension(X509* certificate, X509* issuer, int nid, const char* value)
{
    X509V3_CTX context;
    X509V3_set_ctx_nodb(&context);
    X509V3_set_ctx(&context, issuer, certificate, nullptr, nullptr, 0);
    X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, nid, value);
    Require(extension != nullptr, "extension");
    // Position -1 appends. OpenSSL stores a copy, so the extension made here is still ours to
    // free.
    X509_add_ext(certificate, extension, -1);
    X509_EXTENSION_free(extension);
}

// Returns a certificate without a signature; the caller adds extensions and signs. A null issuer
// means the certificate names itself as issuer.
TX509 MakeCertificate(EVP_PKEY* key, const std::string& commonName, long serial, X509* issuer)
{
    TX509 certificate(X509_new());
    // The field counts from zero, so 2 means X.509 version 3, the one that allows extensions.
    X509_set_version(certificate.get(), 2);
    ASN1_INTEGER_set(X509_get_serialNumber(certificate.get()), serial);
    // Valid from an hour ago until 48 hours from now, so a slightly slow clock on the checking
    // side does no harm.
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -3600);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 2 * 24 * 3600);
    X509_set_pubkey(certificate.get(), key);
    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "C", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("PL"), -1, -1, 0);
    X509_NAME_add_entry_by_txt(name, "O", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("Test, Sp. z o.o."), -1,
                               -1, 0);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_UTF8, reinterpret_cast<const unsigned char*>(commonName.c_str()),
                               -1, -1, 0);
    X509* signer = issuer != nullptr ? issuer : certificate.get();
    // Must follow the subject entries: a self-issued certificate copies its own subject, which
    // would be empty earlier.
    X509_set_issuer_name(certificate.get(), X509_get_subject_name(signer));
    return certificate;
}

} // namespace

TPkey MakeKey(TKeyKind kind)
{
    TPkey key(kind == TKeyKind::Rsa2048 ? EVP_RSA_gen(2048) : EVP_EC_gen("P-256"));
    Require(key != nullptr, "key generation");
    return key;
}

std::string TIssued::CertificatePem() const
{
    BIO* bio = BIO_new(BIO_s_mem());
    PEM_write_bio_X509(bio, Certificate.get());
    return BioText(bio);
}

std::string TIssued::CertificateDer() const
{
    unsigned char* data = nullptr;
    // With a null pointer passed in, OpenSSL allocates the buffer itself, which is why it is
    // released with OPENSSL_free after the copy.
    const int size = i2d_X509(Certificate.get(), &data);
    Require(size > 0, "DER");
    std::string der(reinterpret_cast<char*>(data), static_cast<std::size_t>(size));
    OPENSSL_free(data);
    return der;
}

std::string TIssued::KeyPem(const std::string& password) const
{
    BIO* bio = BIO_new(BIO_s_mem());
    if (password.empty()) {
        PEM_write_bio_PKCS8PrivateKey(bio, Key.get(), nullptr, nullptr, 0, nullptr, nullptr);
    } else {
        // The password goes with its length, so no callback asks for one.
        PEM_write_bio_PKCS8PrivateKey(bio, Key.get(), EVP_aes_256_cbc(), password.data(),
                                      static_cast<int>(password.size()), nullptr, nullptr);
    }
    return BioText(bio);
}

std::string TIssued::KeyDer() const
{
    BIO* bio = BIO_new(BIO_s_mem());
    i2d_PKCS8PrivateKey_bio(bio, Key.get(), nullptr, nullptr, 0, nullptr, nullptr);
    return BioText(bio);
}

TTestCa::TTestCa()
{
    // The members are filled in order: the certificate needs the key, and the final signature is
    // made with that same key.
    FRoot.Key = MakeKey(TKeyKind::EcP256);
    FRoot.Certificate = MakeCertificate(FRoot.Key.get(), "Test CA", 1, nullptr);
    AddExtension(FRoot.Certificate.get(), FRoot.Certificate.get(), NID_basic_constraints, "critical,CA:TRUE");
    AddExtension(FRoot.Certificate.get(), FRoot.Certificate.get(), NID_key_usage, "critical,keyCertSign,cRLSign");
    AddExtension(FRoot.Certificate.get(), FRoot.Certificate.get(), NID_subject_key_identifier, "hash");
    // X509_sign returns the signature's size, and 0 on failure.
    Require(X509_sign(FRoot.Certificate.get(), FRoot.Key.get(), EVP_sha256()) > 0, "CA signature");
}

TIssued TTestCa::IssueServer() const
{
    TIssued issued;
    issued.Key = MakeKey(TKeyKind::EcP256);
    issued.Certificate = MakeCertificate(issued.Key.get(), "127.0.0.1", 2, FRoot.Certificate.get());
    // Clients that connect by address compare it with an IP entry here, so the common name alone
    // would not do.
    AddExtension(issued.Certificate.get(), FRoot.Certificate.get(), NID_subject_alt_name, "IP:127.0.0.1");
    AddExtension(issued.Certificate.get(), FRoot.Certificate.get(), NID_ext_key_usage, "serverAuth");
    Require(X509_sign(issued.Certificate.get(), FRoot.Key.get(), EVP_sha256()) > 0, "server signature");
    return issued;
}

// Serial 1 is the root's and 2 the server certificates', so a caller who needs distinct serials
// should pass others.
TIssued TTestCa::IssueClient(TKeyKind kind, const std::string& commonName, long serial) const
{
    TIssued issued;
    issued.Key = MakeKey(kind);
    issued.Certificate = MakeCertificate(issued.Key.get(), commonName, serial, FRoot.Certificate.get());
    AddExtension(issued.Certificate.get(), FRoot.Certificate.get(), NID_key_usage,
                 "critical,digitalSignature,nonRepudiation");
    Require(X509_sign(issued.Certificate.get(), FRoot.Key.get(), EVP_sha256()) > 0, "client signature");
    return issued;
}

void TTestCa::WriteRootPem(const std::filesystem::path& file) const
{
    // Binary mode keeps the PEM line ends as OpenSSL wrote them on every platform.
    std::ofstream out(file, std::ios::binary);
    out << FRoot.CertificatePem();
    Require(static_cast<bool>(out), "writing the CA certificate");
}

const TTestCa& SharedTestCa()
{
    // Initialised once even when several threads arrive together; if the constructor throws, the
    // next call tries again.
    static const TTestCa ca;
    return ca;
}

} // namespace KsefTest
