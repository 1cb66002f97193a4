/*
 * Passes hand-written status lines, headers and bodies to TRestResponse::Fill and checks the
 * derived fields and the decoded text, with no server involved. A parameterised suite covers
 * decoding and line ends, and two single tests cover the fields.
 */
#include "shared/restclient/RestResponse.h"

#include <gtest/gtest.h>

using namespace Restclient;

namespace {

// ContentType is the value placed after "Content-Type: " in the only header line the test passes
// to Fill.
struct TTextCase
{
    const char* Name;
    std::string ContentType;
    std::string Content;
    std::string Expected;
};

class ContentAsTextTest : public ::testing::TestWithParam<TTextCase>
{
};

TEST_P(ContentAsTextTest, DecodesByCharsetAndEndsEveryLineWithCrLf)
{
    const TTextCase& testCase = GetParam();
    TRestResponse response;
    response.Fill("HTTP/1.1 200 OK", {"Content-Type: " + testCase.ContentType}, testCase.Content, "u");
    EXPECT_EQ(response.ContentAsText(), testCase.Expected);
}

// The rows with a byte-order mark name no charset, so only the mark keeps them from being read as
// code page 1250. In the UTF-16 row FF FE means little-endian, and 42 01 is then 0x0142, "ł". The
// empty body gains no line break.
INSTANTIATE_TEST_SUITE_P(
    Cases, ContentAsTextTest,
    ::testing::Values(
        TTextCase{"Utf8", "text/plain; charset=UTF-8", "Zażółć\ngęślą", "Zażółć\r\ngęślą\r\n"},
        TTextCase{"Utf8AnyCase", "text/plain; Charset=\"utf-8\"", "ó\r\n", "ó\r\n"},
        TTextCase{"Utf8WithoutDash", "text/plain;charset=utf8", "ł\r", "ł\r\n"},
        // Without a charset the bytes are the Windows code page 1250: B3 is "ł", 9C is "ś".
        TTextCase{"NoCharset", "text/plain", "\xB3\x9C", "łś\r\n"},
        TTextCase{"Utf8ByteOrderMark", "text/plain", "\xEF\xBB\xBF\xC5\x82", "ł\r\n"},
        TTextCase{"Utf16ByteOrderMark", "text/plain", std::string("\xFF\xFE\x42\x01", 4), "ł\r\n"},
        TTextCase{"Empty", "text/plain; charset=UTF-8", "", ""}),
    [](const auto& testInfo) { return testInfo.param.Name; });

// The hash value holds a second colon and a trailing blank: the colon stays, the blank goes. The
// CR LF of the status line is trimmed as well.
TEST(RestResponse, FillReadsStatusTypeCharsetLengthAndHeadersInAnyCase)
{
    TRestResponse response;
    response.Fill("HTTP/1.1 418 I'm a teapot\r\n",
                  {"content-type: application/json; charset=utf-8", "Content-Length: 2", "X-Ms-Meta-Hash: a:b= "},
                  "{}", "https://h/x?a=1");
    EXPECT_EQ(response.StatusCode, 418);
    EXPECT_EQ(response.StatusText, "HTTP/1.1 418 I'm a teapot");
    EXPECT_EQ(response.ContentType, "application/json");
    EXPECT_EQ(response.CharSet, "utf-8");
    EXPECT_EQ(response.ContentLength, 2);
    EXPECT_EQ(response.HeaderValue("x-ms-meta-hash"), "a:b=");
    EXPECT_EQ(response.HeaderValue("X-Absent"), "");
    EXPECT_EQ(response.Url, "https://h/x?a=1");
}

// -1 keeps "not announced" apart from an announced length of 0.
TEST(RestResponse, WithoutLengthTheAnnouncedLengthIsMinusOne)
{
    TRestResponse response;
    response.Fill("HTTP/1.1 204 No Content", {}, "", "u");
    EXPECT_EQ(response.StatusCode, 204);
    EXPECT_EQ(response.ContentLength, -1);
    EXPECT_EQ(response.ContentAsBytes(), "");
}

} // namespace
