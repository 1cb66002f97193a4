#pragma once

#include <cstddef>
#include <string_view>

using SSL = struct ssl_st;

namespace Velmoserver {

// One accepted, non-blocking connection, plain or TLS: a call never waits, it says what the socket
// must become (readable, writable) before the call can go on.
//
// Threads: used by one thread at a time.
class TSocketStream
{
public:
    enum class TIo { Done, WantRead, WantWrite, Closed, Failed };

    // Owns the descriptor and the TLS session (null for plain HTTP), set up for the server side.
    TSocketStream(int fd, SSL* ssl);
    ~TSocketStream();
    TSocketStream(const TSocketStream&) = delete;
    TSocketStream& operator=(const TSocketStream&) = delete;

    // The TLS handshake; Done at once for plain HTTP.
    TIo Handshake();
    // Done with done > 0 bytes; Closed when the peer has ended the stream.
    TIo Read(char* buffer, std::size_t size, std::size_t& done);
    // Done with done > 0 bytes written (part of them, perhaps).
    TIo Write(const char* data, std::size_t size, std::size_t& done);
    // The same for first followed by second, in one call where the socket allows (a reply's head and
    // its body, which are never copied together); first may be empty.
    TIo Write(std::string_view first, std::string_view second, std::size_t& done);
    // No more is sent: close_notify for TLS, then the socket's sending half is shut.
    void ShutdownWrite();
    int Fd() const { return FFd; }

private:
    TIo TlsOutcome(int result);

    int FFd;
    SSL* FSsl;
};

} // namespace Velmoserver
