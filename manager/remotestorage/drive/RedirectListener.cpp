/*
 * Runs a small HTTP server on a second thread and turns the handler's reply into the response.
 * Start ends an earlier run, binds, then launches the thread; Stop works in the order stop, join,
 * destroy, because the thread uses the server through a raw pointer.
 */
#include "manager/remotestorage/drive/RedirectListener.h"

#include <httplib.h>

namespace Remotefilestorage {

TRedirectListener::TRedirectListener() = default;

TRedirectListener::~TRedirectListener()
{
    Stop();
}

bool TRedirectListener::Start(std::uint16_t port, THandler handler)
{
    Stop();
    FServer = std::make_unique<httplib::Server>();
    FServer->Get(".*", [handler](const httplib::Request& request, httplib::Response& response) {
        // "/cb?code=1&state=2" hands "code=1&state=2" to the handler; a target without "?" hands
        // it an empty string.
        const std::size_t question = request.target.find('?');
        const TRedirectReply reply = handler(question == std::string::npos ? std::string() : request.target.substr(question + 1));
        response.status = reply.Status;
        if (!reply.Page.empty()) {
            response.set_content(reply.Page, "text/html; charset=utf-8");
        }
    });
    // Bound here, not on the thread, so that a failure can be returned to the caller.
    if (!FServer->bind_to_port("127.0.0.1", port)) {
        FServer.reset();
        return false;
    }
    FPort = port;
    FThread = std::thread([server = FServer.get()] { server->listen_after_bind(); });
    // stop() only ends a loop that is running.
    while (!FServer->is_running()) {
        std::this_thread::yield();
    }
    return true;
}

void TRedirectListener::Stop()
{
    if (FThread.joinable()) {
        FServer->stop();
        FThread.join();
    }
    FServer.reset();
    FPort = 0;
}

} // namespace Remotefilestorage
