#pragma once

#include "shared/protocol/RequestLimits.h"

#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace Velmoserver {

// What the request object needs of one HTTP request, as received.
struct THttpRequestInfo
{
    std::string RemoteAddress;
    // The URL-encoded form fields: the body of the POST when it is a form (fields in the URL are not
    // taken, so that no password ends up in a URL).
    std::string FormBody;
};

// A reply the handler leaves for later: its connection waits for it without a worker.
//
// Thread-safe: Answer from any thread.
class THttpParkedReply
{
public:
    virtual ~THttpParkedReply() = default;
    // The reply body, sent with status 200; dropped once the client has gone. Once only.
    virtual void Answer(std::string content) = 0;
    // gone runs once, on a listener thread, when the client goes away (or the listener stops) before
    // the answer; never after it. Set before the handler returns.
    virtual void OnGone(std::function<void()> gone) = 0;
};

// The reply body; the response carries it with status 200 (empty when the request got no reply).
struct THttpResponseInfo
{
    std::string Content;
    // Parks the request: its reply is the parked one's answer, and Content is not sent. Empty where
    // the caller cannot park (a handler called directly); called at most once, by the handler.
    std::function<std::shared_ptr<THttpParkedReply>()> Park;
};

// The server's HTTP(S) listener: reads each request whole without tying up a thread (see
// TEventListener), then hands every complete POST to the handler on one of WorkerCount worker
// threads. Other methods, malformed or oversized heads and conflicting lengths get an HTTP error
// without reaching the handler.
class THttpListener
{
public:
    using THandler = std::function<void(const THttpRequestInfo&, THttpResponseInfo&)>;

    // PEM files of the certificate chain and of its private key.
    struct TTlsFiles
    {
        std::filesystem::path CertificateFile;
        std::filesystem::path PrivateKeyFile;
    };

    // Connections open at once, in all and from one client address. A full server closes the oldest
    // idle connection of the address that holds the most to let a new one in; an address at its cap,
    // its own oldest idle one (none idle: the new one is closed).
    struct TConnectionLimits
    {
        std::size_t MaxConnections = 10000;
        std::size_t MaxConnectionsPerAddress = 300;
    };

    // Requests handled at the same time; more complete requests wait for a free worker.
    static constexpr std::size_t WorkerCount = 64;
    // A larger request body is refused with 413 before the handler sees it.
    static constexpr std::size_t MaxRequestBytes = Protocol::MaxRequestBytes;

    explicit THttpListener(THandler handler);
    ~THttpListener();
    THttpListener(const THttpListener&) = delete;
    THttpListener& operator=(const THttpListener&) = delete;

    // Binds and starts serving; port 0 takes a free port. With tls the listener speaks TLS 1.2 or
    // newer with forward-secret, authenticated suites only (TServerTlsContext). Velmocommons::Exception
    // when the certificate or key cannot be loaded or the address cannot be bound; the listener then
    // stays inactive. For the whole process: raises the open-file limit to the hard limit (thousands
    // of connections) and has large memory blocks mapped on their own, so that they go back to the
    // system when freed; SIGPIPE is ignored.
    void Start(const std::string& address, int port, const TTlsFiles* tls, const TConnectionLimits& limits);
    // Closes the socket and waits for the requests under way.
    void Stop();
    bool IsActive() const;
    // The bound port while active.
    int Port() const;

private:
    struct TImpl;
    THandler FHandler;
    std::unique_ptr<TImpl> FImpl;
};

} // namespace Velmoserver
