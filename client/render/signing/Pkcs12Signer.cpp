/*
 * Load turns a certificate file into a signer in steps, and the step that fails decides the error:
 * reading, a look for PEM text, DER decoding, the password check, unpacking, and the match of key
 * and certificate. The unpacked OpenSSL objects live in TLoaded, which the signer owns and
 * SignDetached only reads. SignDetached builds an unfinished CMS structure, streams both ranges
 * through its digest, then finishes and encodes it. OpenSSL's error queue is shared by the whole
 * thread, so failed OpenSSL calls are followed by clearing it.
 */
#include "client/render/signing/Pkcs12Signer.h"

#include <openssl/bio.h>
#include <openssl/cms.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pkcs12.h>
#include <openssl/provider.h>
#include <openssl/x509.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <mutex>

namespace Docoutput {

namespace {

struct TBioFree
{
    void operator()(BIO* bio) const { BIO_free(bio); }
};
// The digest chain CMS_dataInit makes, freed whole.
struct TBioChainFree
{
    void operator()(BIO* bio) const { BIO_free_all(bio); }
};
struct TPkcs12Free
{
    void operator()(PKCS12* p12) const { PKCS12_free(p12); }
};
struct TCmsFree
{
    void operator()(CMS_ContentInfo* cms) const { CMS_ContentInfo_free(cms); }
};

// Files bigger than this are no certificate of a person or a company.
constexpr std::streamoff MaxCertificateFileSize = 1 << 20;

// Loading runs once per process however many certificates are opened. The results are not looked
// at: without the legacy provider current files still open, and a file that needs it fails later
// in Load.
void LoadLegacyProvider()
{
    static std::once_flag once;
    std::call_once(once, [] {
        // Kept loaded for the process; the default provider stays beside it.
        OSSL_PROVIDER_try_load(nullptr, "legacy", 1);
        OSSL_PROVIDER_try_load(nullptr, "default", 1);
    });
}

// None means the file could not be opened, which Load reports as NotFound.
std::optional<std::string> ReadSmallFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    in.seekg(0, std::ios::end);
    const std::streamoff size = in.tellg();
    // A file that is too big or has no size gives an empty text. That cannot be decoded, so Load
    // reports it as Invalid, not as NotFound.
    if (size < 0 || size > MaxCertificateFileSize) {
        return std::string();
    }
    in.seekg(0);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

} // namespace

// Owns the three objects that PKCS12_parse fills in. The free functions accept null, so a partly
// filled object can be destroyed after a failed parse.
struct TPkcs12Signer::TLoaded
{
    EVP_PKEY* Key = nullptr;
    X509* Certificate = nullptr;
    STACK_OF(X509)* Chain = nullptr;

    ~TLoaded()
    {
        EVP_PKEY_free(Key);
        X509_free(Certificate);
        // Frees the certificates in the stack as well as the stack itself.
        sk_X509_pop_free(Chain, X509_free);
    }
};

TPkcs12Signer::TPkcs12Signer(std::unique_ptr<TLoaded> loaded)
    : FLoaded(std::move(loaded))
{
}

// Defined here, where TLoaded is complete; the header only declares it, and unique_ptr needs the
// full type to delete it.
TPkcs12Signer::~TPkcs12Signer() = default;

std::unique_ptr<TPkcs12Signer> TPkcs12Signer::Load(const std::string& path, const std::string& password,
                                                   TPkcs12Error& error)
{
    const std::optional<std::string> bytes = ReadSmallFile(path);
    if (!bytes) {
        error = TPkcs12Error::NotFound;
        return nullptr;
    }
    // rfind with position 0 tests only the start of the text. PEM text gets its own error here,
    // since DER decoding would report it merely as Invalid.
    if (bytes->rfind("-----BEGIN", 0) == 0) {
        error = TPkcs12Error::UnknownFormat;
        return nullptr;
    }
    LoadLegacyProvider();
    std::unique_ptr<BIO, TBioFree> in(BIO_new_mem_buf(bytes->data(), static_cast<int>(bytes->size())));
    std::unique_ptr<PKCS12, TPkcs12Free> p12(in ? d2i_PKCS12_bio(in.get(), nullptr) : nullptr);
    if (!p12) {
        ERR_clear_error();
        error = TPkcs12Error::Invalid;
        return nullptr;
    }
    // Checking the MAC apart from parsing tells a wrong password from a damaged file. A file
    // without a MAC goes straight to the parse.
    if (PKCS12_mac_present(p12.get()) &&
        PKCS12_verify_mac(p12.get(), password.c_str(), static_cast<int>(password.size())) != 1) {
        ERR_clear_error();
        error = TPkcs12Error::WrongPassword;
        return nullptr;
    }
    auto loaded = std::make_unique<TLoaded>();
    if (PKCS12_parse(p12.get(), password.c_str(), &loaded->Key, &loaded->Certificate, &loaded->Chain) != 1) {
        ERR_clear_error();
        // With a MAC the password has already been proved right, so the content is at fault.
        // Without one, the failed parse is put down to the password.
        error = PKCS12_mac_present(p12.get()) ? TPkcs12Error::Invalid : TPkcs12Error::WrongPassword;
        return nullptr;
    }
    if (loaded->Key == nullptr) {
        error = TPkcs12Error::NoPrivateKey;
        return nullptr;
    }
    // SignDetached relies on this check: the certificate placed in the signature must belong to
    // the key that signs.
    if (loaded->Certificate == nullptr || X509_check_private_key(loaded->Certificate, loaded->Key) != 1) {
        ERR_clear_error();
        error = TPkcs12Error::Invalid;
        return nullptr;
    }
    error = TPkcs12Error::None;
    // The constructor is private, so make_unique cannot be used here.
    return std::unique_ptr<TPkcs12Signer>(new TPkcs12Signer(std::move(loaded)));
}

std::optional<std::string> TPkcs12Signer::SignDetached(std::string_view first, std::string_view second) const
{
    // CMS_BINARY keeps line ends untouched, so the digest covers the exact bytes of the file.
    // CMS_PARTIAL leaves the structure open, because the content arrives only through the BIO
    // below.
    const unsigned flags = CMS_DETACHED | CMS_BINARY | CMS_CADES | CMS_NOSMIMECAP | CMS_PARTIAL;
    std::unique_ptr<CMS_ContentInfo, TCmsFree> cms(
        CMS_sign(FLoaded->Certificate, FLoaded->Key, FLoaded->Chain, nullptr, flags));
    // The two signed ranges go through the digest one after the other, never copied together.
    std::unique_ptr<BIO, TBioChainFree> content(cms ? CMS_dataInit(cms.get(), nullptr) : nullptr);
    bool written = content != nullptr;
    for (const std::string_view range : {first, second}) {
        // BIO_write takes an int length, so a range goes in pieces of at most 1 MiB: 2,621,440
        // bytes are written as 1,048,576, 1,048,576 and 524,288. A short write ends this loop and
        // keeps the second range from starting.
        for (std::size_t at = 0; written && at < range.size();) {
            const int chunk = static_cast<int>(std::min<std::size_t>(range.size() - at, 1 << 20));
            written = BIO_write(content.get(), range.data() + at, chunk) == chunk;
            at += static_cast<std::size_t>(chunk);
        }
    }
    // The signature is computed here, so all the content must have been written before.
    if (!written || CMS_dataFinal(cms.get(), content.get()) != 1) {
        ERR_clear_error();
        return std::nullopt;
    }
    // A null pointer makes OpenSSL allocate the buffer, which is why it is copied and then
    // released with OPENSSL_free.
    unsigned char* der = nullptr;
    const int length = i2d_CMS_ContentInfo(cms.get(), &der);
    if (length <= 0) {
        ERR_clear_error();
        return std::nullopt;
    }
    std::string signature(reinterpret_cast<const char*>(der), static_cast<std::size_t>(length));
    OPENSSL_free(der);
    return signature;
}

} // namespace Docoutput
