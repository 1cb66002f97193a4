#pragma once

#include <filesystem>

using SSL = struct ssl_st;
using SSL_CTX = struct ssl_ctx_st;

namespace Velmoserver {

// The listener's TLS settings: TLS 1.2 or newer, key exchange with forward secrecy (ECDHE) and
// authenticated encryption only (TLS 1.3's own suites, and for TLS 1.2 AES-GCM and ChaCha20-Poly1305
// over ECDHE), no compression, no renegotiation.
//
// Threads: NewSession may be called from any thread once constructed.
class TServerTlsContext
{
public:
    // Velmocommons::Exception naming both files when the certificate chain (PEM) or the private key
    // cannot be loaded or do not match, or naming the key when users other than its owner and group
    // may read it.
    TServerTlsContext(const std::filesystem::path& certificateFile,
                      const std::filesystem::path& privateKeyFile);
    ~TServerTlsContext();
    TServerTlsContext(const TServerTlsContext&) = delete;
    TServerTlsContext& operator=(const TServerTlsContext&) = delete;

    // A server session for one connection; null when OpenSSL cannot make one.
    SSL* NewSession() const;

private:
    SSL_CTX* FContext;
};

// Whether the first certificate of the PEM file is past its end of validity; false when it cannot be
// read (loading the context tells why).
bool CertificateHasExpired(const std::filesystem::path& certificateFile);

} // namespace Velmoserver
