#pragma once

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
    // URL-encoded form fields: the query of the target, and the body when it is a form.
    std::string QueryText;
    std::string FormBody;
};

// The reply body; the response carries it with status 200 (empty when the request got no reply).
struct THttpResponseInfo
{
    std::string Content;
};

// The server's HTTP(S) listener: a pool of worker threads, each serving one keep-alive connection
// at a time, that hands every GET or POST to the handler on the connection's worker.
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

    // Connections served at the same time; more wait for a free worker.
    static constexpr std::size_t WorkerCount = 64;
    // A larger request body is refused with 413 before the handler sees it.
    static constexpr std::size_t MaxRequestBytes = 32 * 1024 * 1024;

    explicit THttpListener(THandler handler);
    ~THttpListener();
    THttpListener(const THttpListener&) = delete;
    THttpListener& operator=(const THttpListener&) = delete;

    // Binds and starts serving; port 0 takes a free port. With tls the listener speaks TLS 1.2 or
    // newer only. Velmocommons::Exception when the certificate or key cannot be loaded or the
    // address cannot be bound; the listener then stays inactive.
    void Start(const std::string& address, int port, const TTlsFiles* tls);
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
