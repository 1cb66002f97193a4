/*
 * Gives plain and TLS connections one interface for reading and writing. Without an SSL the calls
 * go to the socket, with one to OpenSSL, and both kinds of result become a TIo, which tells the
 * caller to go on, to wait for the socket or to give up.
 */
#include "server/framework/listener/SocketStream.h"

#include <openssl/err.h>
#include <openssl/ssl.h>
#include <sys/socket.h>
#include <sys/uio.h>
#include <unistd.h>

#include <cerrno>

namespace Velmoserver {

TSocketStream::TSocketStream(int fd, SSL* ssl) : FFd(fd), FSsl(ssl)
{
    if (FSsl) {
        SSL_set_fd(FSsl, FFd);
        SSL_set_accept_state(FSsl);
        // A reply is written in parts as the peer takes it.
        SSL_set_mode(FSsl, SSL_MODE_ENABLE_PARTIAL_WRITE | SSL_MODE_ACCEPT_MOVING_WRITE_BUFFER);
    }
}

TSocketStream::~TSocketStream()
{
    // SSL_free does not close a descriptor given by SSL_set_fd, so it is closed separately
    // afterwards.
    if (FSsl) {
        SSL_free(FSsl);
    }
    ::close(FFd);
}

// Must follow the failed call at once on the same thread, because SSL_get_error also looks at the
// error queue. TLS may have to read in order to write, so Write can answer WantRead, and Read
// WantWrite.
TSocketStream::TIo TSocketStream::TlsOutcome(int result)
{
    const int error = SSL_get_error(FSsl, result);
    // The queue holds this thread's errors only; a failed peer must not leave them to the next.
    ERR_clear_error();
    switch (error) {
    case SSL_ERROR_WANT_READ:
        return TIo::WantRead;
    case SSL_ERROR_WANT_WRITE:
        return TIo::WantWrite;
    case SSL_ERROR_ZERO_RETURN:
        return TIo::Closed;
    default:
        return TIo::Failed;
    }
}

TSocketStream::TIo TSocketStream::Handshake()
{
    if (!FSsl) {
        return TIo::Done;
    }
    const int result = SSL_do_handshake(FSsl);
    return result == 1 ? TIo::Done : TlsOutcome(result);
}

TSocketStream::TIo TSocketStream::Read(char* buffer, std::size_t size, std::size_t& done)
{
    done = 0;
    if (FSsl) {
        const int result = SSL_read_ex(FSsl, buffer, size, &done);
        return result == 1 ? TIo::Done : TlsOutcome(result);
    }
    // size must not be 0: recv would return 0, which is taken for the peer's close.
    const ssize_t got = ::recv(FFd, buffer, size, 0);
    if (got > 0) {
        done = static_cast<std::size_t>(got);
        return TIo::Done;
    }
    if (got == 0) {
        return TIo::Closed;
    }
    return errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR ? TIo::WantRead : TIo::Failed;
}

TSocketStream::TIo TSocketStream::Write(const char* data, std::size_t size, std::size_t& done)
{
    done = 0;
    if (FSsl) {
        const int result = SSL_write_ex(FSsl, data, size, &done);
        return result == 1 ? TIo::Done : TlsOutcome(result);
    }
    const ssize_t put = ::send(FFd, data, size, MSG_NOSIGNAL);
    if (put >= 0) {
        done = static_cast<std::size_t>(put);
        return TIo::Done;
    }
    return errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR ? TIo::WantWrite : TIo::Failed;
}

// done counts over both parts: with 200 and 1000 bytes, 700 means that 500 of second have gone.
// Over TLS one call writes from first alone, so the caller must come back for second.
TSocketStream::TIo TSocketStream::Write(std::string_view first, std::string_view second, std::size_t& done)
{
    if (FSsl || first.empty() || second.empty()) {
        const std::string_view part = first.empty() ? second : first;
        return Write(part.data(), part.size(), done);
    }
    done = 0;
    iovec parts[2] = {{const_cast<char*>(first.data()), first.size()},
                      {const_cast<char*>(second.data()), second.size()}};
    msghdr message{};
    message.msg_iov = parts;
    message.msg_iovlen = 2;
    const ssize_t put = ::sendmsg(FFd, &message, MSG_NOSIGNAL);
    if (put >= 0) {
        done = static_cast<std::size_t>(put);
        return TIo::Done;
    }
    return errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR ? TIo::WantWrite : TIo::Failed;
}

void TSocketStream::ShutdownWrite()
{
    // SSL_shutdown is an error during a handshake, so close_notify is sent only after it. Only the
    // sending side closes; the peer's bytes can still be read.
    if (FSsl && SSL_is_init_finished(FSsl)) {
        SSL_shutdown(FSsl);
        ERR_clear_error();
    }
    ::shutdown(FFd, SHUT_WR);
}

} // namespace Velmoserver
