#include "server/framework/http/HttpListener.h"

#include "server/framework/http/AllocatorTuning.h"
#include "server/framework/listener/EventListener.h"

#include <sys/resource.h>

#include <csignal>

namespace Velmoserver {

namespace {

// Thousands of connections need as many descriptors: take all the system allows this process.
void RaiseOpenFileLimit()
{
    rlimit limit{};
    if (::getrlimit(RLIMIT_NOFILE, &limit) == 0 && limit.rlim_cur < limit.rlim_max) {
        limit.rlim_cur = limit.rlim_max;
        ::setrlimit(RLIMIT_NOFILE, &limit);
    }
}

} // namespace

struct THttpListener::TImpl
{
    std::unique_ptr<TEventListener> Listener;
};

THttpListener::THttpListener(THandler handler) : FHandler(std::move(handler)) {}

THttpListener::~THttpListener()
{
    Stop();
}

void THttpListener::Start(const std::string& address, int port, const TTlsFiles* tls,
                          const TConnectionLimits& limits)
{
    if (FImpl) {
        return;
    }
    // A client that goes away mid-reply must not end the process: TLS writes to the socket with
    // plain write(), which raises SIGPIPE.
    std::signal(SIGPIPE, SIG_IGN);
    RaiseOpenFileLimit();
    TuneServerAllocator();
    auto context =
        tls ? std::make_unique<TServerTlsContext>(tls->CertificateFile, tls->PrivateKeyFile) : nullptr;
    auto impl = std::make_unique<TImpl>();
    impl->Listener = std::make_unique<TEventListener>(FHandler, address, port, std::move(context), limits);
    FImpl = std::move(impl);
}

void THttpListener::Stop()
{
    FImpl.reset();
}

bool THttpListener::IsActive() const
{
    return FImpl != nullptr;
}

int THttpListener::Port() const
{
    return FImpl ? FImpl->Listener->Port() : 0;
}

} // namespace Velmoserver
