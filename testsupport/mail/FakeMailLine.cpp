/*
 * Carries the socket and TLS work under a line-based mail server. ListenOnLoopback and
 * NewFakeServerContext prepare the listener and the certificate; ServeConnections then runs on a
 * thread and passes each accepted socket to a callback, which can wrap it in a TMailLine. Waiting
 * is done in 50 ms polls, so that the shared stopping flag is noticed soon, and StopServing sets
 * that flag and joins the thread.
 */
#include "testsupport/mail/FakeMailLine.h"

#include "testsupport/files/TestFiles.h"
#include "testsupport/ksef/TestCa.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cctype>
#include <stdexcept>

namespace MailTest {

TMailLine::TMailLine(int fd, SSL_CTX* context, const std::atomic<bool>& stopping)
    : FFd(fd), FContext(context), FStopping(stopping)
{
}

TMailLine::~TMailLine()
{
    // Sends the closing notice without waiting for the client's. The descriptor stays open, since
    // SSL_set_fd does not take it over; ServeConnections closes it after talk returns.
    if (FSsl != nullptr) {
        SSL_shutdown(FSsl);
        SSL_free(FSsl);
    }
}

bool TMailLine::StartTls()
{
    FSsl = SSL_new(FContext);
    SSL_set_fd(FSsl, FFd);
    return SSL_accept(FSsl) == 1;
}

bool TMailLine::Write(const std::string& text)
{
    return WriteRaw(text + "\r\n");
}

bool TMailLine::WriteRaw(const std::string& bytes)
{
    std::size_t sent = 0;
    while (sent < bytes.size()) {
        // Pieces of at most 1 MiB keep the length within the int that SSL_write takes. Either call
        // may send less than asked, so sent advances by what was written.
        const std::size_t piece = std::min<std::size_t>(bytes.size() - sent, 1 << 20);
        const long written = FSsl != nullptr
                                 ? SSL_write(FSsl, bytes.data() + sent, static_cast<int>(piece))
                                 : static_cast<long>(::send(FFd, bytes.data() + sent, piece, MSG_NOSIGNAL));
        if (written <= 0) {
            return false;
        }
        sent += static_cast<std::size_t>(written);
    }
    return true;
}

bool TMailLine::ReadLine(std::string& line, std::size_t chunk)
{
    for (;;) {
        // One read can bring several lines or part of one. From "NOOP\r\nQUIT\r\n" the first call
        // gives "NOOP", and "QUIT\r\n" waits in FBuffer for the next.
        const std::size_t end = FBuffer.find("\r\n");
        if (end != std::string::npos) {
            line = FBuffer.substr(0, end);
            FBuffer.erase(0, end + 2);
            return true;
        }
        if (!Fill(chunk)) {
            return false;
        }
    }
}

bool TMailLine::Fill(std::size_t chunk)
{
    // Bytes that OpenSSL has already decrypted no longer show on the socket, so poll would wait
    // for data that is here. With some pending, the wait is skipped.
    while (FSsl == nullptr || SSL_pending(FSsl) == 0) {
        if (FStopping) {
            return false;
        }
        pollfd wait{FFd, POLLIN, 0};
        const int ready = ::poll(&wait, 1, 50);
        if (ready > 0) {
            break;
        }
        if (ready < 0) {
            return false;
        }
    }
    std::string data(chunk, '\0');
    const int read = FSsl != nullptr ? SSL_read(FSsl, data.data(), static_cast<int>(chunk))
                                     : static_cast<int>(::recv(FFd, data.data(), chunk, 0));
    if (read <= 0) {
        return false;
    }
    FBuffer.append(data, 0, static_cast<std::size_t>(read));
    return true;
}

SSL_CTX* NewFakeServerContext(const char* folderName, std::filesystem::path& rootFile)
{
    // A client that hangs up while TLS writes would end the test process otherwise.
    ::signal(SIGPIPE, SIG_IGN);
    const KsefTest::TIssued server = KsefTest::SharedTestCa().IssueServer();
    SSL_CTX* context = SSL_CTX_new(TLS_server_method());
    // The context takes its own references to certificate and key, so server may go out of scope.
    // The caller owns the returned context.
    if (context == nullptr || SSL_CTX_use_certificate(context, server.Certificate.get()) != 1 ||
        SSL_CTX_use_PrivateKey(context, server.Key.get()) != 1) {
        SSL_CTX_free(context);
        throw std::runtime_error("fake mail server: no TLS context");
    }
    rootFile = TestSupport::FreshTestFolder(folderName) / "root.pem";
    KsefTest::SharedTestCa().WriteRootPem(rootFile);
    return context;
}

int ListenOnLoopback(int& port, int receiveBuffer)
{
    const int listener = ::socket(AF_INET, SOCK_STREAM, 0);
    const int yes = 1;
    ::setsockopt(listener, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    // Set before listen, because accepted sockets inherit the size and TCP settles its window
    // scaling while connecting.
    if (receiveBuffer > 0) {
        ::setsockopt(listener, SOL_SOCKET, SO_RCVBUF, &receiveBuffer, sizeof receiveBuffer);
    }
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    // The port in address is 0, so the system picks a free one; getsockname then writes it back
    // for the caller.
    if (::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(listener, 4) != 0 ||
        ::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        ::close(listener);
        throw std::runtime_error("fake mail server: cannot listen");
    }
    port = ntohs(address.sin_port);
    return listener;
}

void ServeConnections(int listener, const std::atomic<bool>& stopping,
                      const std::function<void(int client)>& talk)
{
    while (!stopping) {
        pollfd wait{listener, POLLIN, 0};
        if (::poll(&wait, 1, 50) <= 0) {
            continue;
        }
        const int client = ::accept(listener, nullptr, nullptr);
        if (client < 0) {
            continue;
        }
        // Runs on this thread, so a further client waits in the listen queue until talk returns.
        talk(client);
        ::close(client);
    }
}

void StopServing(int listener, std::atomic<bool>& stopping, std::thread& thread)
{
    // The flag comes first, so that the loop ends once it wakes. The listener is closed after the
    // join, as its number could otherwise be reused while the thread still polls it.
    stopping = true;
    ::shutdown(listener, SHUT_RDWR);
    thread.join();
    ::close(listener);
}

bool StartsWithNoCase(const std::string& text, const std::string& prefix)
{
    if (text.size() < prefix.size()) {
        return false;
    }
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        // Only text is raised to upper case, so prefix must be given in capitals: "quit" matches
        // "QUIT", but no text with letters matches "quit".
        if (std::toupper(static_cast<unsigned char>(text[i])) != prefix[i]) {
            return false;
        }
    }
    return true;
}

} // namespace MailTest
