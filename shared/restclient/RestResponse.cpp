/*
 * Stores the raw parts of one HTTP reply, derives the fields callers read from them, and decodes
 * the body when asked. Fill first takes over the status line, headers, body and URL, then finds
 * type, charset, encoding and length through HeaderValue, which searches the header lines just
 * stored. ContentAsText later combines the stored bytes with the charset that Fill found. The
 * helpers in the unnamed namespace keep no state.
 */
#include "shared/restclient/RestResponse.h"

#include "shared/foundation/text/StrConv.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace Restclient {

namespace {

// The lambda takes an unsigned char because std::tolower is undefined for negative values, which
// bytes above 0x7F would be where char is signed.
std::string Lower(std::string_view text)
{
    std::string result(text);
    std::transform(result.begin(), result.end(), result.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return result;
}

// The result is a view into the caller's text and must not outlive it. Line ends are cut only at
// the back, so a status line that still carries its CR LF loses it here.
std::string_view TrimBlanks(std::string_view text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) {
        text.remove_prefix(1);
    }
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r' || text.back() == '\n')) {
        text.remove_suffix(1);
    }
    return text;
}

int StatusCodeOf(std::string_view statusLine)
{
    // "HTTP/1.1 404 Not Found": the code is the second word.
    const std::size_t blank = statusLine.find(' ');
    if (blank == std::string_view::npos) {
        return 0;
    }
    int code = 0;
    const std::string_view rest = statusLine.substr(blank + 1);
    // from_chars stops at the first character that is no digit, so "404 Not Found" gives 404.
    // Without a digit right after the blank, code keeps its 0.
    std::from_chars(rest.data(), rest.data() + rest.size(), code);
    return code;
}

// Every line break (CR LF, CR or LF) as CR LF, and one after the last line.
std::string WithCrLfLines(std::string_view text)
{
    std::string result;
    // Leaves room for one added character in sixteen; with more bare line breaks the string just
    // grows.
    result.reserve(text.size() + text.size() / 16 + 2);
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r') {
            result += "\r\n";
            // Skips the LF of a CR LF pair, which would otherwise count as a second line break.
            if (i + 1 < text.size() && text[i + 1] == '\n') {
                ++i;
            }
        } else if (text[i] == '\n') {
            result += "\r\n";
        } else {
            result += text[i];
        }
    }
    // An empty text stays empty instead of becoming one blank line.
    if (!result.empty() && !result.ends_with("\r\n")) {
        result += "\r\n";
    }
    return result;
}

std::u16string Utf16Units(std::string_view bytes, bool bigEndian)
{
    std::u16string units;
    units.reserve(bytes.size() / 2);
    // Takes two bytes per unit, so an odd last byte is dropped: five bytes give two units. The
    // bytes 42 01 become 0x0142 in little-endian order and 0x4201 in big-endian order.
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
        const auto first = static_cast<unsigned char>(bytes[i]);
        const auto second = static_cast<unsigned char>(bytes[i + 1]);
        units.push_back(static_cast<char16_t>(bigEndian ? (first << 8) | second : (second << 8) | first));
    }
    return units;
}

} // namespace

std::string TRestResponse::ContentAsText() const
{
    const std::string_view bytes = Content;
    std::string text;
    // The marks are tested before the charset, so a mark wins over a header that says otherwise.
    // The mark itself is cut off and does not reach the text.
    if (bytes.starts_with("\xEF\xBB\xBF")) {
        text = Velmocommons::UTF8ToUnicode(bytes.substr(3));
    } else if (bytes.starts_with("\xFF\xFE")) {
        text = Velmocommons::Utf16ToUtf8(Utf16Units(bytes.substr(2), false));
    } else if (bytes.starts_with("\xFE\xFF")) {
        text = Velmocommons::Utf16ToUtf8(Utf16Units(bytes.substr(2), true));
    } else {
        const std::string charset = Lower(CharSet);
        if (charset.find("utf8") != std::string::npos || charset.find("utf-8") != std::string::npos) {
            text = Velmocommons::UTF8ToUnicode(bytes);
        } else {
            text = Velmocommons::ConvertToUnicode(bytes, AnsiCharset);
        }
    }
    return WithCrLfLines(text);
}

std::string TRestResponse::HeaderValue(std::string_view name) const
{
    const std::string wanted = Lower(name);
    for (const std::string& line : RawHeaders) {
        const std::size_t colon = line.find(':');
        // A line without a colon is passed over. Only the first colon divides name from value, so
        // "X-Ms-Meta-Hash: a:b=" yields "a:b=".
        if (colon != std::string::npos && Lower(TrimBlanks(std::string_view(line).substr(0, colon))) == wanted) {
            return std::string(TrimBlanks(std::string_view(line).substr(colon + 1)));
        }
    }
    return {};
}

void TRestResponse::Fill(std::string statusLine, std::vector<std::string> rawHeaders, std::string content,
                         std::string url)
{
    StatusText = std::string(TrimBlanks(statusLine));
    // Reads the trimmed text, because a leading blank would be taken for the one before the code.
    StatusCode = StatusCodeOf(StatusText);
    RawHeaders = std::move(rawHeaders);
    Content = std::move(content);
    Url = std::move(url);

    // CharSet is set below only when the header has such a parameter, so a second Fill would
    // otherwise keep the charset of the first reply.
    ContentType.clear();
    CharSet.clear();
    // "application/json; charset=UTF-8": the type before the first ";", the charset among the
    // parameters after it.
    const std::string contentType = HeaderValue("Content-Type");
    std::string_view rest = contentType;
    const std::size_t semicolon = rest.find(';');
    // Without a semicolon the position is npos, and substr then takes the whole value.
    ContentType = std::string(TrimBlanks(rest.substr(0, semicolon)));
    // Each round drops everything up to the next semicolon and looks at the piece after it. For
    // "text/plain; a=b; charset=utf8" the first round sees "a=b", the second "charset=utf8", and
    // the third finds no semicolon and ends. If charset is given twice, the last one stays.
    while (semicolon != std::string_view::npos && !rest.empty()) {
        const std::size_t next = rest.find(';');
        if (next == std::string_view::npos) {
            break;
        }
        rest.remove_prefix(next + 1);
        const std::string_view parameter = TrimBlanks(rest.substr(0, rest.find(';')));
        if (Lower(parameter).starts_with("charset=")) {
            std::string_view value = parameter.substr(8);
            // Quotes go only as a pair. The size test keeps a single quote character from counting
            // as both ends, where size() - 2 would wrap around.
            if (value.size() >= 2 && value.front() == '"' && value.back() == '"') {
                value = value.substr(1, value.size() - 2);
            }
            CharSet = std::string(value);
        }
    }
    ContentEncoding = HeaderValue("Content-Encoding");
    ContentLength = -1;
    const std::string length = HeaderValue("Content-Length");
    std::int64_t announced = 0;
    const auto [end, error] = std::from_chars(length.data(), length.data() + length.size(), announced);
    // The whole value has to be a number: "12 bytes" stops before the end and leaves the length at
    // -1.
    if (!length.empty() && error == std::errc() && end == length.data() + length.size()) {
        ContentLength = announced;
    }
}

} // namespace Restclient
