#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace Velmoserver {

// The head of one HTTP/1.x request as the server takes it: a POST of form fields whose body length
// is given by one Content-Length.
struct THttpRequestHead
{
    std::string Target;
    std::size_t ContentLength = 0;
    std::string ContentType;
    bool KeepAlive = true;
    // "Expect: 100-continue": the client waits for an interim reply before sending the body.
    bool ExpectsContinue = false;
};

// Finds and checks the head of a request at the start of the bytes received on a connection. Fed the
// growing buffer again and again while a head arrives, it scans each byte once. Whatever does not
// fit the protocol fails with the status of the error reply; nothing is guessed.
//
// Threads: one parser per connection, used by one thread.
class THttpRequestParser
{
public:
    struct TLimits
    {
        // Request line (414 beyond), whole head (431), header fields (431), body (413).
        std::size_t MaxRequestLine = 8 * 1024;
        std::size_t MaxHeadBytes = 64 * 1024;
        std::size_t MaxHeaderCount = 100;
        std::size_t MaxBodyBytes = 0;
    };

    enum class TResult { NeedMore, Complete, Failed };

    explicit THttpRequestParser(const TLimits& limits) : FLimits(limits) {}

    // Complete: Head() holds the head and HeadLength() its bytes (with empty lines before it).
    // Failed: FailureStatus() is the 4xx or 5xx of the reply; the connection is not to be read on.
    TResult Parse(std::string_view received);
    // Ready for the next request of the connection, whose bytes start the buffer.
    void Reset();

    const THttpRequestHead& Head() const { return FHead; }
    std::size_t HeadLength() const { return FHeadLength; }
    int FailureStatus() const { return FFailureStatus; }

private:
    TResult Fail(int status);
    TResult ParseHead(std::string_view head);
    TResult ParseRequestLine(std::string_view line);
    TResult ParseField(std::string_view name, std::string_view value);

    TLimits FLimits;
    // Bytes already searched for the end of the head.
    std::size_t FScanned = 0;
    THttpRequestHead FHead;
    std::size_t FHeadLength = 0;
    int FFailureStatus = 0;
    bool FHasContentLength = false;
    int FMinorVersion = 1;
    bool FConnectionClose = false;
    bool FConnectionKeepAlive = false;
};

} // namespace Velmoserver
