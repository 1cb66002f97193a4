/*
 * Feeds request heads to THttpRequestParser as text and checks the result, the status of a refusal
 * and the fields read from an accepted head. Parse is handed everything received so far, not just
 * the new bytes, and answers NeedMore, Complete or Failed. FailureStatus is compared after Failed,
 * HeadLength and Head after Complete. The tables start each case with a fresh parser, while the
 * byte-by-byte test keeps one parser through many calls and then reuses it after Reset.
 */
#include "server/framework/listener/HttpRequestParser.h"

#include <gtest/gtest.h>

#include <string>

using namespace Velmoserver;

namespace {

// Sets the body limit alone. The cases on long lines, long heads and field counts run against the
// parser's default limits, so changing those defaults can change their outcome.
THttpRequestParser::TLimits Limits()
{
    THttpRequestParser::TLimits limits;
    limits.MaxBodyBytes = 1000;
    return limits;
}

// Fields(2) gives "X-F0: v\r\nX-F1: v\r\n". The empty line that ends a head is left to the caller,
// so the same helper serves finished and unfinished heads.
std::string Fields(std::size_t count)
{
    std::string fields;
    for (std::size_t i = 0; i < count; ++i) {
        fields += "X-F" + std::to_string(i) + ": v\r\n";
    }
    return fields;
}

} // namespace

TEST(HttpRequestParser, RefusesWhatIsNotAPostOfOneStatedLength)
{
    struct Case
    {
        std::string name;
        std::string bytes;
        int status;
    };
    // Several cases sit just past a limit: a length of 1001 against 1000, and 101 fields where the
    // next test accepts 100. The case with a NUL passes its size, 20, because a string built from
    // the literal alone would end at the NUL.
    const Case cases[] = {
        {"GET", "GET / HTTP/1.1\r\nHost: a\r\n\r\n", 405},
        {"HEAD", "HEAD / HTTP/1.1\r\n\r\n", 405},
        {"lower-case post", "post / HTTP/1.1\r\n\r\n", 405},
        {"two lengths", "POST / HTTP/1.1\r\nContent-Length: 5\r\nContent-Length: 50\r\n\r\n", 400},
        {"two equal lengths", "POST / HTTP/1.1\r\nContent-Length: 5\r\ncontent-length: 5\r\n\r\n", 400},
        {"length list", "POST / HTTP/1.1\r\nContent-Length: 5, 5\r\n\r\n", 400},
        {"signed length", "POST / HTTP/1.1\r\nContent-Length: +5\r\n\r\n", 400},
        {"empty length", "POST / HTTP/1.1\r\nContent-Length:\r\n\r\n", 400},
        {"huge length", "POST / HTTP/1.1\r\nContent-Length: 99999999999999999999999\r\n\r\n", 400},
        {"length over the limit", "POST / HTTP/1.1\r\nContent-Length: 1001\r\n\r\n", 413},
        {"chunked", "POST / HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n", 411},
        {"chunked and length", "POST / HTTP/1.1\r\nContent-Length: 3\r\nTransfer-Encoding: chunked\r\n\r\n",
         411},
        {"other expectation", "POST / HTTP/1.1\r\nExpect: 200-ok\r\n\r\n", 417},
        {"folded field", "POST / HTTP/1.1\r\nX-A: 1\r\n  2\r\n\r\n", 400},
        {"space before colon", "POST / HTTP/1.1\r\nContent-Length : 5\r\n\r\n", 400},
        {"no colon", "POST / HTTP/1.1\r\nnonsense\r\n\r\n", 400},
        {"control in value", "POST / HTTP/1.1\r\nX-A: a\x01b\r\n\r\n", 400},
        {"bare CR", "POST / HTTP/1.1\r\nX-A: a\rb\r\n\r\n", 400},
        {"NUL in target", std::string("POST /\0 HTTP/1.1\r\n\r\n", 20), 400},
        {"three words missing", "POST /\r\n\r\n", 400},
        {"double space", "POST  / HTTP/1.1\r\n\r\n", 400},
        {"not HTTP", "POST / FTP/1.1\r\n\r\n", 400},
        {"HTTP/2", "POST / HTTP/2.0\r\n\r\n", 505},
        {"HTTP/1.2", "POST / HTTP/1.2\r\n\r\n", 505},
        {"101 fields", "POST / HTTP/1.1\r\n" + Fields(101) + "\r\n", 431},
        {"long request line", "POST /" + std::string(9000, 'a') + " HTTP/1.1\r\n\r\n", 414},
        {"long head", "POST / HTTP/1.1\r\nX-A: " + std::string(70000, 'a') + "\r\n\r\n", 431},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        THttpRequestParser parser(Limits());
        // An assertion, since the status below means something only after a failure. It ends the
        // whole test at the first case that breaks it, and the trace names that case.
        ASSERT_EQ(parser.Parse(c.bytes), THttpRequestParser::TResult::Failed);
        EXPECT_EQ(parser.FailureStatus(), c.status);
    }
}

TEST(HttpRequestParser, ReadsTheHeadOfAPost)
{
    struct Case
    {
        std::string name;
        std::string bytes;
        std::size_t length;
        bool keepAlive;
        bool expectsContinue;
        std::string contentType;
    };
    // HTTP/1.1 stays open unless told to close, HTTP/1.0 closes unless told to stay, and the
    // Connection value is matched as a list without regard to case. A repeated Content-Type keeps
    // the first value, trimmed, whereas a repeated Content-Length is refused above. The length of
    // 1000 equals the limit and still passes.
    const Case cases[] = {
        {"plain", "POST / HTTP/1.1\r\nContent-Length: 7\r\n\r\n", 7, true, false, ""},
        {"no length", "POST /x?a=1 HTTP/1.1\r\nHost: h\r\n\r\n", 0, true, false, ""},
        {"close", "POST / HTTP/1.1\r\nConnection: Close\r\n\r\n", 0, false, false, ""},
        {"HTTP/1.0", "POST / HTTP/1.0\r\n\r\n", 0, false, false, ""},
        {"HTTP/1.0 kept", "POST / HTTP/1.0\r\nConnection: te, Keep-Alive\r\n\r\n", 0, true, false, ""},
        {"LF only", "POST / HTTP/1.1\nContent-Length: 3\n\n", 3, true, false, ""},
        {"continue", "POST / HTTP/1.1\r\nExpect: 100-Continue\r\nContent-Length: 1000\r\n\r\n", 1000, true,
         true, ""},
        {"range ignored", "POST / HTTP/1.1\r\nRange: bytes=0-1\r\nContent-Length: 2\r\n\r\n", 2, true, false,
         ""},
        {"first type", "POST / HTTP/1.1\r\nContent-Type:  text/csv \r\nContent-Type: a/b\r\n\r\n", 0, true,
         false, "text/csv"},
        {"empty lines before", "\r\n\r\nPOST / HTTP/1.1\r\n\r\n", 0, true, false, ""},
        {"100 fields", "POST / HTTP/1.1\r\n" + Fields(100) + "\r\n", 0, true, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        THttpRequestParser parser(Limits());
        // The extra bytes stand where the body begins, so a HeadLength one too long or too short
        // shows up in the substr below. Complete speaks of the head alone: the plain case states 7
        // bytes of body and only these 4 are there.
        const std::string bytes = c.bytes + "BODY";
        ASSERT_EQ(parser.Parse(bytes), THttpRequestParser::TResult::Complete) << parser.FailureStatus();
        EXPECT_EQ(bytes.substr(parser.HeadLength()), "BODY");
        EXPECT_EQ(parser.Head().ContentLength, c.length);
        EXPECT_EQ(parser.Head().KeepAlive, c.keepAlive);
        EXPECT_EQ(parser.Head().ExpectsContinue, c.expectsContinue);
        EXPECT_EQ(parser.Head().ContentType, c.contentType);
    }
}

TEST(HttpRequestParser, AHeadArrivingByteByByteIsFoundOnceWhole)
{
    const std::string head = "POST / HTTP/1.1\r\nX-A: 1\r\nContent-Length: 4\r\n\r\n";
    // The second form starts with an empty line, which is skipped but still counts in HeadLength:
    // 46 bytes for the first form, 47 for the second.
    for (const std::string& bytes : {head, "\n" + head}) {
        THttpRequestParser parser(Limits());
        std::string received;
        // Stops one byte short of the end, so even a head that lacks just its last LF must give
        // NeedMore. The string may move in memory as it grows between the calls.
        for (std::size_t i = 0; i + 1 < bytes.size(); ++i) {
            received += bytes[i];
            ASSERT_EQ(parser.Parse(received), THttpRequestParser::TResult::NeedMore) << i;
        }
        received += bytes.back();
        ASSERT_EQ(parser.Parse(received), THttpRequestParser::TResult::Complete);
        EXPECT_EQ(parser.HeadLength(), bytes.size());
        EXPECT_EQ(parser.Head().ContentLength, 4u);
        // The next request of the connection starts afresh.
        parser.Reset();
        // A GET is refused, which shows that these bytes were parsed anew and the finished POST
        // was not reported again.
        EXPECT_EQ(parser.Parse("GET / HTTP/1.1\r\n\r\n"), THttpRequestParser::TResult::Failed);
    }
}

// None of these heads has its closing empty line. The parser must refuse them by size or count
// without waiting for the end, or a client could make the server buffer without bound.
TEST(HttpRequestParser, AnUnfinishedHeadFailsOnceItPassesTheLimits)
{
    struct Case
    {
        std::string name;
        std::string bytes;
        int status;
    };
    // Empty lines before the request count towards the head's limit too. The last case exceeds
    // both the field count and the head size, and as both give 431 it does not tell which was met
    // first.
    const Case cases[] = {
        {"endless request line", "POST /" + std::string(9000, 'a'), 414},
        {"endless field", "POST / HTTP/1.1\r\nX-A: " + std::string(70000, 'a'), 431},
        {"endless empty lines", std::string(70000, '\n'), 431},
        {"two hundred thousand fields", "POST / HTTP/1.1\r\n" + Fields(200000), 431},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        THttpRequestParser parser(Limits());
        ASSERT_EQ(parser.Parse(c.bytes), THttpRequestParser::TResult::Failed);
        EXPECT_EQ(parser.FailureStatus(), c.status);
        // Failed stays failed.
        EXPECT_EQ(parser.Parse(c.bytes + "\r\n\r\n"), THttpRequestParser::TResult::Failed);
    }
}
