#pragma once

#include "shared/foundation/application/Exceptions.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

// One POP3 session on one libcurl handle: it logs in with the first command and keeps the
// connection for the ones after. Quit ends it with QUIT, which makes the server remove the
// messages marked by Delete; a session destroyed without Quit cuts the connection, so the server
// removes none of them. TLS verifies the server's certificate and name: explicit TLS (STLS) is
// required, never only tried. A call raises EPop3Error in libcurl's words (EPop3TimedOut past the
// endpoint's time limits), or Remotefilestorage::EAbort when the progress asked to stop.
namespace Remotefilestorage {

class EPop3Error : public Velmocommons::Exception
{
public:
    using Velmocommons::Exception::Exception;
};

// A UIDL listing or a TOP header block beyond its limits: it is refused whole, not read on
// without end.
class EPop3ReplyTooLong : public EPop3Error
{
public:
    using EPop3Error::EPop3Error;
};

// A command that did not end within its time limit; the connection is closed, so the next command
// logs in again.
class EPop3TimedOut : public EPop3Error
{
public:
    using EPop3Error::EPop3Error;
};

// A server that keeps a reply going, however slowly, would hold the session for ever: the low-speed
// rule sees bytes move. Every command, the login of the first included, ends within CommandMs; a
// message's retrieval is given one more second for every RetrieveBytesPerSecond bytes received, so
// that a large archive over a slow line still arrives, but only for as many bytes as LIST gave for
// the message: a reply that drips on past them, at whatever rate, ends.
struct TPop3TimeLimits
{
    long CommandMs = 300000;
    long RetrieveBytesPerSecond = 1024;
};

// Listings and header blocks are read whole into memory before they are parsed, so a server that
// sends one without end would grow the process (run as root) without bound; beyond either limit it
// is refused.
struct TPop3ReplyLimits
{
    std::size_t MaxBytes = 0;
    std::size_t MaxLines = 0;
};

struct TPop3Endpoint
{
    std::string Host;
    int Port = 110;
    std::string UserName;
    std::string Password;
    bool UseTls = false;
    bool ImplicitTls = false;
    // 1 TLS 1.0, 2 TLS 1.1, 3 TLS 1.2: the lowest version offered.
    int TlsVersion = 3;
    std::string TrustedCertificatesFile;
    long ConnectTimeoutMs = 30000;
    // A transfer that moves nothing for this long ends.
    long LowSpeedSeconds = 30;
    TPop3TimeLimits TimeLimits;
    TPop3ReplyLimits ListingLimits{16 * 1024 * 1024, 100000};
    TPop3ReplyLimits HeaderLimits{1024 * 1024, 10000};
};

// Bytes received so far; true stops the transfer.
using TPop3Progress = std::function<bool(std::int64_t position)>;

class TPop3Session
{
public:
    explicit TPop3Session(const TPop3Endpoint& endpoint);
    ~TPop3Session();
    TPop3Session(const TPop3Session&) = delete;
    TPop3Session& operator=(const TPop3Session&) = delete;

    // The lines of the UIDL listing ("number unique-id"), in the server's order; EPop3ReplyTooLong
    // beyond the endpoint's listing limits.
    std::vector<std::string> Uidl();
    // The header block of message n (TOP n 0); EPop3ReplyTooLong beyond the header limits.
    std::string Top(int n);
    // The size the server gives for message n (LIST n).
    std::int64_t Size(int n);
    // Message n whole (RETR n, after LIST n for its size) into dest as it arrives; past maxBytes the
    // transfer ends with an error.
    void Retrieve(int n, std::size_t maxBytes, const TPop3Progress& progress, std::ostream& dest);
    void Delete(int n);
    // No call may follow.
    void Quit();

    struct THandle;

private:
    std::unique_ptr<THandle> FHandle;
};

} // namespace Remotefilestorage
