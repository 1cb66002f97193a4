/*
 * Loads the certificate and key into an OpenSSL context shared by the sessions, and tells whether
 * a certificate has expired. The constructor either leaves a complete context or throws;
 * NewSession then draws one session per connection from it, and the destructor gives the context
 * up.
 */
#include "server/framework/listener/ServerTlsContext.h"

#include "shared/foundation/application/Exceptions.h"

#include <openssl/err.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>
#include <sys/stat.h>

#include <cstdio>

namespace Velmoserver {

namespace {

// TLS 1.2 suites with forward secrecy and authenticated encryption; CBC and static-RSA suites are left out.
constexpr const char* Tls12Suites = "ECDHE-ECDSA-AES128-GCM-SHA256:ECDHE-RSA-AES128-GCM-SHA256:"
                                    "ECDHE-ECDSA-AES256-GCM-SHA384:ECDHE-RSA-AES256-GCM-SHA384:"
                                    "ECDHE-ECDSA-CHACHA20-POLY1305:ECDHE-RSA-CHACHA20-POLY1305";

// Empties this thread's error queue, oldest first, so that one message holds the whole chain of
// causes.
std::string OpenSslErrors()
{
    std::string text;
    while (const unsigned long code = ERR_get_error()) {
        char buffer[256];
        ERR_error_string_n(code, buffer, sizeof buffer);
        if (!text.empty()) {
            text += "; ";
        }
        text += buffer;
    }
    return text.empty() ? "unknown TLS error" : text;
}

} // namespace

TServerTlsContext::TServerTlsContext(const std::filesystem::path& certificateFile,
                                     const std::filesystem::path& privateKeyFile)
    : FContext(nullptr)
{
    // A key that every user of the machine may read is no secret any more.
    struct stat key
    {
    };
    // Mode 0644 is refused here, 0640 passes. A file that stat cannot find is left to the loading
    // below, which fails with both names.
    if (::stat(privateKeyFile.c_str(), &key) == 0 && (key.st_mode & S_IROTH) != 0) {
        throw Velmocommons::Exception("The TLS key " + privateKeyFile.string() +
                                      " may be read by every user: allow only its owner and group to read "
                                      "it (chmod 600 or 640).");
    }
    FContext = SSL_CTX_new(TLS_server_method());
    // Old errors of this thread would otherwise appear in the message built by OpenSslErrors.
    ERR_clear_error();
    const bool loaded =
        FContext && SSL_CTX_set_min_proto_version(FContext, TLS1_2_VERSION) == 1 &&
        SSL_CTX_set_cipher_list(FContext, Tls12Suites) == 1 &&
        SSL_CTX_use_certificate_chain_file(FContext, certificateFile.c_str()) == 1 &&
        SSL_CTX_use_PrivateKey_file(FContext, privateKeyFile.c_str(), SSL_FILETYPE_PEM) == 1 &&
        SSL_CTX_check_private_key(FContext) == 1;
    if (!loaded) {
        const std::string failure = OpenSslErrors();
        // The destructor does not run when a constructor throws, so the context is freed here;
        // null is accepted.
        SSL_CTX_free(FContext);
        throw Velmocommons::Exception("Unable to load the TLS certificate " + certificateFile.string() +
                                      " and key " + privateKeyFile.string() + ": " + failure);
    }
    SSL_CTX_set_options(FContext,
                        SSL_OP_NO_COMPRESSION | SSL_OP_NO_RENEGOTIATION | SSL_OP_CIPHER_SERVER_PREFERENCE);
}

TServerTlsContext::~TServerTlsContext()
{
    SSL_CTX_free(FContext);
}

// The caller owns the session. It holds its own reference to the context, so it may outlive this
// object.
SSL* TServerTlsContext::NewSession() const
{
    SSL* session = SSL_new(FContext);
    ERR_clear_error();
    return session;
}

bool CertificateHasExpired(const std::filesystem::path& certificateFile)
{
    std::FILE* file = std::fopen(certificateFile.c_str(), "rb");
    if (file == nullptr) {
        return false;
    }
    X509* certificate = PEM_read_X509(file, nullptr, nullptr, nullptr);
    std::fclose(file);
    // X509_cmp_current_time gives 0 for a time it cannot read, which thus does not count as
    // expired.
    const bool expired = certificate != nullptr && X509_cmp_current_time(X509_get0_notAfter(certificate)) < 0;
    X509_free(certificate);
    ERR_clear_error();
    return expired;
}

} // namespace Velmoserver
