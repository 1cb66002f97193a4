#pragma once

#include <atomic>
#include <chrono>
#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace Network {

// How the transport reaches a server.
struct TTransportOptions
{
    // A PEM file whose certificates are trusted beside the system's, for a server with a
    // self-signed certificate; empty: the system's trusted authorities only.
    std::filesystem::path TrustedCertificateFile;
    // The SHA-256 fingerprint (Sha256Fingerprint) of the server's certificate that the user trusted
    // at the first connection: a certificate with it is taken whoever vouches for it and whatever
    // name it bears; one with another fingerprint is refused. Empty: none kept.
    std::string PinnedFingerprint;
    // Connecting (the TLS handshake included) and every wait for reply bytes fail after this long.
    std::chrono::milliseconds Timeout{30000};
    // The whole post fails after this long, however its bytes trickle in.
    std::chrono::milliseconds TotalTimeout{10 * 60 * 1000};
    // A longer reply fails as it grows past this, before it is held whole: twice the server's
    // default cap of a load's reply.
    std::size_t MaxReplyBytes = 256 * 1024 * 1024;
};

// HTTP(S) form posts over libcurl. Connections are kept alive and reused between posts to the same
// server. HTTPS speaks TLS 1.2 or newer and verifies the server's certificate and name, or its
// pinned fingerprint. No proxy,
// no cookies, no redirects, only http and https. One post at a time: a transport may move between
// threads, never be used by two at once.
class THttpTransport
{
public:
    THttpTransport();
    ~THttpTransport();
    THttpTransport(const THttpTransport&) = delete;
    THttpTransport& operator=(const THttpTransport&) = delete;

    // Posts the body (application/x-www-form-urlencoded) to the URL and answers the reply body.
    // EConnectError, with a text in the interface's language, when the server cannot be reached,
    // its certificate is not trusted (EUntrustedCertificate, with its fingerprint, when no
    // trusted-certificate file is set and none pinned; with both fingerprints when it is not the
    // pinned one), the trusted-certificate file holds no readable certificate, a
    // time-out passes, the reply outgrows MaxReplyBytes, the status is not a success (2xx), or
    // cancel (read from the transfer's own thread while it runs) becomes true.
    std::string PostForm(const std::string& url, std::string_view body, const TTransportOptions& options,
                         const std::atomic<bool>* cancel = nullptr);

private:
    struct TCurl;
    std::unique_ptr<TCurl> m_curl;
};

} // namespace Network
