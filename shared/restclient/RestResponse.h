#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Restclient {

// The charset code (Velmocommons::TCharsetCode) of the Windows code page 1250, in which replies
// without a charset are read and text bodies of PUT are sent.
inline constexpr std::uint8_t AnsiCharset = 11;

// What one executed request received. Before Execute the code is 0 and the texts are empty; a
// failed exchange leaves it so.
class TRestResponse
{
public:
    std::string ContentType;
    std::string ContentEncoding;
    std::string CharSet;
    // As the reply announced it; -1 when it announced none.
    std::int64_t ContentLength = -1;
    int StatusCode = 0;
    // The whole status line as received: protocol, code and reason phrase.
    std::string StatusText;
    // The header lines as received, "Name: value".
    std::vector<std::string> RawHeaders;
    std::string Content;
    // The URL requested, with its query.
    std::string Url;

    // The body decoded to text: UTF-8 when the charset says so (in any letter case), else the
    // Windows code page 1250; a byte-order mark picks its own encoding. Line breaks become CR LF,
    // and every line, the last included, ends with one.
    std::string ContentAsText() const;
    // The body's bytes as they came.
    const std::string& ContentAsBytes() const { return Content; }
    // The value of the first header of that name (letter case ignored): the text after its first
    // colon without the blanks around it; empty when there is none.
    std::string HeaderValue(std::string_view name) const;

    // Filled by the request: the status line, the header lines and the body of the last reply.
    void Fill(std::string statusLine, std::vector<std::string> rawHeaders, std::string content, std::string url);
};

} // namespace Restclient
