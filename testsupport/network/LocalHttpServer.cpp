#include "testsupport/network/LocalHttpServer.h"

#include "shared/foundation/text/StrUtils.h"

#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>

namespace TestSupport {

TLocalHttpServer::TLocalHttpServer(THandler handler)
{
    m_server.Post("/", [this, handler](const httplib::Request& request, httplib::Response& response) {
        {
            const std::lock_guard guard(m_lock);
            m_posts.push_back({request.body, request.get_header_value("Content-Type"), request.remote_port});
        }
        handler(request, response);
    });
    m_port = m_server.bind_to_any_port("127.0.0.1");
    // Without a port (every loopback port taken) there is no loop to wait for.
    if (m_port <= 0) {
        ADD_FAILURE() << "no loopback port";
        return;
    }
    m_thread = std::thread([this] { m_server.listen_after_bind(); });
    while (!m_server.is_running())
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

TLocalHttpServer::~TLocalHttpServer()
{
    if (m_thread.joinable()) {
        m_server.stop();
        m_thread.join();
    }
}

std::vector<TLocalHttpServer::TPost> TLocalHttpServer::Posts() const
{
    const std::lock_guard guard(m_lock);
    return m_posts;
}

TRecordingRelay::TRecordingRelay(int serverPort)
    : m_serverPort(serverPort), m_http([this](const httplib::Request& request, httplib::Response& response) {
          httplib::Client server("127.0.0.1", m_serverPort);
          const httplib::Result reply =
              server.Post("/", request.body, request.get_header_value("Content-Type"));
          const std::string body = reply ? reply->body : std::string();
          {
              const std::lock_guard guard(m_lock);
              m_replies.push_back(body);
          }
          if (!reply) {
              response.status = 502;
              return;
          }
          response.status = reply->status;
          response.set_content(body, reply->get_header_value("Content-Type"));
          // No connection kept open to the relay: its end waits for none.
          response.set_header("Connection", "close");
      })
{
}

std::vector<std::string> TRecordingRelay::Replies() const
{
    const std::lock_guard guard(m_lock);
    return m_replies;
}

std::string FramedReply(const std::vector<std::string>& lines, const std::string& digestSuffix)
{
    std::string text;
    for (const std::string& line : lines)
        text += line + "\r\n";
    std::size_t first = 0;
    std::size_t last = text.size();
    while (first < last && static_cast<unsigned char>(text[first]) <= ' ')
        ++first;
    while (last > first && static_cast<unsigned char>(text[last - 1]) <= ' ')
        --last;
    return text + Velmocommons::Md5HexOfAnsi(text.substr(first, last - first)) + digestSuffix + "\r\n";
}

TSilentPort::TSilentPort()
{
    m_socket = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    EXPECT_EQ(::bind(m_socket, reinterpret_cast<sockaddr*>(&address), size), 0);
    EXPECT_EQ(::listen(m_socket, 4), 0);
    EXPECT_EQ(::getsockname(m_socket, reinterpret_cast<sockaddr*>(&address), &size), 0);
    m_port = ntohs(address.sin_port);
}

TSilentPort::~TSilentPort()
{
    ::close(m_socket);
}

} // namespace TestSupport
