#define CPPHTTPLIB_OPENSSL_SUPPORT 1
#include "server/framework/http/HttpListener.h"

#include "foundation/application/Exceptions.h"

#include <httplib.h>
#include <openssl/err.h>
#include <openssl/ssl.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <thread>

namespace Velmoserver {

using Velmocommons::Exception;

namespace {

constexpr std::size_t KeepAliveMaxRequests = 1000;
constexpr time_t KeepAliveIdleSeconds = 5;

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

bool ConfigureTls(SSL_CTX& ctx, const THttpListener::TTlsFiles& files, std::string& failure)
{
    ERR_clear_error();
    const bool loaded =
        SSL_CTX_set_min_proto_version(&ctx, TLS1_2_VERSION) == 1 &&
        SSL_CTX_use_certificate_chain_file(&ctx, files.CertificateFile.c_str()) == 1 &&
        SSL_CTX_use_PrivateKey_file(&ctx, files.PrivateKeyFile.c_str(), SSL_FILETYPE_PEM) == 1 &&
        SSL_CTX_check_private_key(&ctx) == 1;
    if (!loaded) {
        failure = OpenSslErrors();
        return false;
    }
    SSL_CTX_set_options(&ctx, SSL_OP_NO_COMPRESSION | SSL_OP_NO_RENEGOTIATION);
    return true;
}

bool IsFormBody(const httplib::Request& request)
{
    const std::string type = request.get_header_value("Content-Type");
    return type.empty() || type.starts_with("application/x-www-form-urlencoded");
}

std::string QueryOf(const std::string& target)
{
    const std::size_t mark = target.find('?');
    return mark == std::string::npos ? std::string() : target.substr(mark + 1);
}

// The library listens with a backlog of 5: more clients connecting at once lose their SYN and wait
// a second or more for its retry. listen() again on the bound socket widens the queue.
struct TBacklog : httplib::Server
{
    static void Widen(httplib::Server& server) { ::listen(server.*(&TBacklog::svr_sock_), SOMAXCONN); }
};

} // namespace

struct THttpListener::TImpl
{
    std::unique_ptr<httplib::Server> Server;
    std::thread Thread;
    std::atomic<bool> Ended = false;
    int Port = 0;
};

THttpListener::THttpListener(THandler handler) : FHandler(std::move(handler)) {}

THttpListener::~THttpListener()
{
    Stop();
}

void THttpListener::Start(const std::string& address, int port, const TTlsFiles* tls)
{
    if (FImpl) {
        return;
    }
    // A client that goes away mid-reply must not end the process: TLS writes to the socket with
    // plain write(), which raises SIGPIPE.
    std::signal(SIGPIPE, SIG_IGN);
    auto impl = std::make_unique<TImpl>();
    if (tls) {
        std::string failure;
        auto server = std::make_unique<httplib::SSLServer>(
            [&](SSL_CTX& ctx) { return ConfigureTls(ctx, *tls, failure); });
        if (!server->is_valid()) {
            throw Exception("Unable to load the TLS certificate " + tls->CertificateFile.string() +
                            " and key " + tls->PrivateKeyFile.string() + ": " + failure);
        }
        impl->Server = std::move(server);
    } else {
        impl->Server = std::make_unique<httplib::Server>();
    }
    httplib::Server& server = *impl->Server;
    server.new_task_queue = [] { return new httplib::ThreadPool(WorkerCount); };
    server.set_keep_alive_max_count(KeepAliveMaxRequests);
    server.set_keep_alive_timeout(KeepAliveIdleSeconds);
    server.set_payload_max_length(MaxRequestBytes);
    server.set_tcp_nodelay(true);
    // The library's default adds SO_REUSEPORT, which lets a second server share a port that is in
    // use instead of failing to start.
    server.set_socket_options([](socket_t sock) {
        const int yes = 1;
        ::setsockopt(sock, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    });
    const auto serve = [this](const httplib::Request& request, std::string body,
                              httplib::Response& response) {
        const THttpRequestInfo info{request.remote_addr, QueryOf(request.target),
                                    IsFormBody(request) ? std::move(body) : std::string()};
        THttpResponseInfo reply;
        FHandler(info, reply);
        response.status = 200;
        response.body = std::move(reply.Content);
    };
    server.Get(".*", [serve](const httplib::Request& request, httplib::Response& response) {
        serve(request, request.body, response);
    });
    // The body is read here: the library reads a form body itself only up to 8 kB and answers 413
    // beyond that, which would refuse every larger request (objects, CSV imports).
    server.Post(".*", [serve](const httplib::Request& request, httplib::Response& response,
                              const httplib::ContentReader& reader) {
        std::string body;
        const auto append = [&body](const char* data, std::size_t length) {
            body.append(data, length);
            return true;
        };
        const bool read = request.is_multipart_form_data()
                              ? reader([](const httplib::MultipartFormData&) { return true; }, append)
                              : reader(append);
        // A body over the payload limit, or one cut short, has its status (413, 400) set already.
        if (read) {
            serve(request, std::move(body), response);
        }
    });

    errno = 0;
    impl->Port =
        port == 0 ? server.bind_to_any_port(address) : (server.bind_to_port(address, port) ? port : -1);
    if (impl->Port < 0) {
        const int error = errno;
        throw Exception("Cannot bind " + address + ":" + std::to_string(port) +
                        (error != 0 ? std::string(": ") + std::strerror(error) : std::string()));
    }
    TBacklog::Widen(server);
    impl->Thread = std::thread([&server, &ended = impl->Ended] {
        server.listen_after_bind();
        ended = true;
    });
    // stop() does nothing before the accept loop runs, so do not return before it does.
    while (!server.is_running() && !impl->Ended) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    FImpl = std::move(impl);
}

void THttpListener::Stop()
{
    if (!FImpl) {
        return;
    }
    FImpl->Server->stop();
    FImpl->Thread.join();
    FImpl.reset();
}

bool THttpListener::IsActive() const
{
    return FImpl != nullptr;
}

int THttpListener::Port() const
{
    return FImpl ? FImpl->Port : 0;
}

} // namespace Velmoserver
