#include "server/framework/listener/SocketStream.h"

#include <gtest/gtest.h>

#include <sys/socket.h>

#include <string>

using namespace Velmoserver;

namespace {

// A head and a body written in two parts through a socket whose buffers are far smaller than the
// body: every write but the last is partial, and the reader must get the head then the body whole.
TEST(SocketStream, TwoPartsGoOutInOrderThroughPartialWrites)
{
    int fds[2] = {-1, -1};
    ASSERT_EQ(::socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK, 0, fds), 0);
    const int small = 4096;
    ::setsockopt(fds[0], SOL_SOCKET, SO_SNDBUF, &small, sizeof small);
    ::setsockopt(fds[1], SOL_SOCKET, SO_RCVBUF, &small, sizeof small);
    TSocketStream writer(fds[0], nullptr);
    TSocketStream reader(fds[1], nullptr);

    const std::string head = "HTTP/1.1 200 OK\r\nContent-Length: 300000\r\n\r\n";
    std::string body(300000, '\0');
    for (std::size_t i = 0; i < body.size(); ++i) {
        body[i] = static_cast<char>('a' + i % 26);
    }
    std::string received;
    std::size_t sent = 0;
    int partialWrites = 0;
    char buffer[1000];
    while (received.size() < head.size() + body.size()) {
        if (sent < head.size() + body.size()) {
            const bool inHead = sent < head.size();
            std::size_t done = 0;
            const TSocketStream::TIo io =
                writer.Write(inHead ? std::string_view(head).substr(sent) : std::string_view(),
                             std::string_view(body).substr(inHead ? 0 : sent - head.size()), done);
            ASSERT_TRUE(io == TSocketStream::TIo::Done || io == TSocketStream::TIo::WantWrite);
            partialWrites += io == TSocketStream::TIo::Done && sent + done < head.size() + body.size();
            sent += done;
        }
        std::size_t got = 0;
        const TSocketStream::TIo io = reader.Read(buffer, sizeof buffer, got);
        ASSERT_TRUE(io == TSocketStream::TIo::Done || io == TSocketStream::TIo::WantRead);
        received.append(buffer, got);
    }
    EXPECT_GT(partialWrites, 1);
    EXPECT_EQ(received.size(), head.size() + body.size());
    EXPECT_TRUE(received == head + body);
}

// An empty first part writes the second alone, as when the head went out before.
TEST(SocketStream, AnEmptyFirstPartWritesTheSecond)
{
    int fds[2] = {-1, -1};
    ASSERT_EQ(::socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK, 0, fds), 0);
    TSocketStream writer(fds[0], nullptr);
    TSocketStream reader(fds[1], nullptr);
    std::size_t done = 0;
    ASSERT_EQ(writer.Write(std::string_view(), "body", done), TSocketStream::TIo::Done);
    EXPECT_EQ(done, 4u);
    ASSERT_EQ(writer.Write("head", std::string_view(), done), TSocketStream::TIo::Done);
    EXPECT_EQ(done, 4u);
    char buffer[16];
    std::size_t got = 0;
    ASSERT_EQ(reader.Read(buffer, sizeof buffer, got), TSocketStream::TIo::Done);
    EXPECT_EQ(std::string(buffer, got), "bodyhead");
}

} // namespace
