/*
 * Turns the bytes of a connection into a checked request head, or into the status of an error
 * reply. Parse looks for the blank line that ends the head, then ParseHead cuts it into lines,
 * giving the first to ParseRequestLine and the others to ParseField. Those fill FHead and the
 * connection flags, from which KeepAlive is settled at the end. Every refusal goes through Fail,
 * whose status stays until Reset, so later calls get the same answer.
 */
#include "server/framework/listener/HttpRequestParser.h"

#include <algorithm>

namespace Velmoserver {

namespace {

bool IsTokenChar(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
           std::string_view("!#$%&'*+-.^_`|~").find(c) != std::string_view::npos;
}

bool IsToken(std::string_view text)
{
    return !text.empty() && std::all_of(text.begin(), text.end(), IsTokenChar);
}

// Control characters other than a tab end the value's meaning (and could split a line downstream).
bool IsFieldValue(std::string_view text)
{
    return std::none_of(text.begin(), text.end(), [](char c) {
        // Where char is signed, a UTF-8 byte such as 0xC3 would be negative and count as a control
        // character; as unsigned it is 195 and passes.
        const auto byte = static_cast<unsigned char>(c);
        return (byte < 0x20 && c != '\t') || byte == 0x7f;
    });
}

bool SameLetters(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return (x >= 'A' && x <= 'Z' ? x + 32 : x) == (y >= 'A' && y <= 'Z' ? y + 32 : y);
           });
}

std::string_view TrimmedHeaderText(std::string_view text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) {
        text.remove_prefix(1);
    }
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) {
        text.remove_suffix(1);
    }
    return text;
}

} // namespace

// Keeps the limits and puts all else back to its initial value. Needed between requests: a
// FHasContentLength left from the last one would make the next Content-Length look like a second.
void THttpRequestParser::Reset()
{
    *this = THttpRequestParser(FLimits);
}

THttpRequestParser::TResult THttpRequestParser::Fail(int status)
{
    FFailureStatus = status;
    return TResult::Failed;
}

// Each call must pass the same buffer from its start, with new bytes only appended, since FScanned
// is a position in it. The strings of FHead are copies, so they do not depend on the buffer
// afterwards.
THttpRequestParser::TResult THttpRequestParser::Parse(std::string_view received)
{
    if (FFailureStatus != 0) {
        return TResult::Failed;
    }
    // Empty lines before a request are tolerated, as clients may send one after a body.
    std::size_t start = 0;
    while (start < received.size() && (received[start] == '\r' || received[start] == '\n')) {
        ++start;
    }
    std::size_t end = 0;
    // Resumes at the first byte not yet seen but looks back up to two bytes, so a blank line split
    // between two reads is still found. In "POST / HTTP/1.1\r\n\r\n" the last '\n' is at 18, after
    // '\r' at 17 and '\n' at 16, which gives an end of 19.
    for (std::size_t i = std::max(FScanned, start + 1); i < received.size() && end == 0; ++i) {
        if (received[i] == '\n' && (received[i - 1] == '\n' ||
                                    (received[i - 1] == '\r' && i >= start + 2 && received[i - 2] == '\n'))) {
            end = i + 1;
        }
    }
    if (end == 0) {
        FScanned = received.size();
        const std::string_view pending = received.substr(start);
        if (pending.size() > FLimits.MaxRequestLine &&
            pending.substr(0, FLimits.MaxRequestLine + 1).find('\n') == std::string_view::npos) {
            return Fail(414);
        }
        // Empty lines before the request are measured too, or the buffer could grow on them
        // without limit.
        return start > FLimits.MaxHeadBytes || pending.size() > FLimits.MaxHeadBytes ? Fail(431)
                                                                                     : TResult::NeedMore;
    }
    if (end - start > FLimits.MaxHeadBytes) {
        return Fail(431);
    }
    FHeadLength = end;
    return ParseHead(received.substr(start, end - start));
}

THttpRequestParser::TResult THttpRequestParser::ParseHead(std::string_view head)
{
    std::size_t fields = 0;
    bool first = true;
    while (!head.empty()) {
        const std::size_t lineEnd = head.find('\n');
        std::string_view line = head.substr(0, lineEnd);
        // Parse passes a head that ends with '\n', so lineEnd is found for every line and the +1
        // cannot wrap.
        head.remove_prefix(lineEnd + 1);
        if (line.ends_with('\r')) {
            line.remove_suffix(1);
        }
        if (line.find('\r') != std::string_view::npos) {
            return Fail(400);
        }
        if (first) {
            if (line.size() > FLimits.MaxRequestLine) {
                return Fail(414);
            }
            if (ParseRequestLine(line) == TResult::Failed) {
                return TResult::Failed;
            }
            first = false;
            continue;
        }
        if (line.empty()) {
            break;
        }
        if (++fields > FLimits.MaxHeaderCount) {
            return Fail(431);
        }
        // A folded line (leading space) and a space before the colon are refused, as proxies read
        // them differently.
        const std::size_t colon = line.find(':');
        if (colon == std::string_view::npos || !IsToken(line.substr(0, colon))) {
            return Fail(400);
        }
        const std::string_view value = TrimmedHeaderText(line.substr(colon + 1));
        if (!IsFieldValue(value)) {
            return Fail(400);
        }
        if (ParseField(line.substr(0, colon), value) == TResult::Failed) {
            return TResult::Failed;
        }
    }
    // HTTP/1.1 stays open unless told to close, HTTP/1.0 only when keep-alive was asked for. With
    // both options given, close wins in either version.
    FHead.KeepAlive = FMinorVersion == 1 ? !FConnectionClose : FConnectionKeepAlive && !FConnectionClose;
    return TResult::Complete;
}

THttpRequestParser::TResult THttpRequestParser::ParseRequestLine(std::string_view line)
{
    const std::size_t firstSpace = line.find(' ');
    // Without a first space, npos + 1 wraps to 0 and this search finds none either; the check
    // below refuses the line.
    const std::size_t secondSpace = line.find(' ', firstSpace + 1);
    if (firstSpace == std::string_view::npos || secondSpace == std::string_view::npos ||
        line.find(' ', secondSpace + 1) != std::string_view::npos) {
        return Fail(400);
    }
    const std::string_view method = line.substr(0, firstSpace);
    const std::string_view target = line.substr(firstSpace + 1, secondSpace - firstSpace - 1);
    const std::string_view version = line.substr(secondSpace + 1);
    if (!IsToken(method) || target.empty() || !IsFieldValue(target) ||
        target.find('\t') != std::string_view::npos) {
        return Fail(400);
    }
    if (version.size() != 8 || !version.starts_with("HTTP/") || version[6] != '.' || version[5] < '0' ||
        version[5] > '9' || version[7] < '0' || version[7] > '9') {
        return Fail(400);
    }
    if (version[5] != '1' || version[7] > '1') {
        return Fail(505);
    }
    FMinorVersion = version[7] - '0';
    // The protocol is a POST of form fields: other methods (HEAD included) would run actions
    // outside it.
    if (method != "POST") {
        return Fail(405);
    }
    FHead.Target = target;
    return TResult::Complete;
}

THttpRequestParser::TResult THttpRequestParser::ParseField(std::string_view name, std::string_view value)
{
    if (SameLetters(name, "content-length")) {
        // Two lengths, even equal ones, mean the request could be framed two ways.
        if (FHasContentLength || value.empty() || value.size() > 18 ||
            !std::all_of(value.begin(), value.end(), [](char c) { return c >= '0' && c <= '9'; })) {
            return Fail(400);
        }
        FHasContentLength = true;
        // At most 18 digits were let through, and 999999999999999999 fits 64 bits, so stoull
        // cannot overflow and throw.
        FHead.ContentLength = std::stoull(std::string(value));
        // MaxBodyBytes is 0 by default, so the limit must be set for any request with a body to
        // pass.
        return FHead.ContentLength > FLimits.MaxBodyBytes ? Fail(413) : TResult::Complete;
    }
    if (SameLetters(name, "transfer-encoding")) {
        // Only bodies of a stated length are read.
        return Fail(411);
    }
    if (SameLetters(name, "expect")) {
        FHead.ExpectsContinue = SameLetters(value, "100-continue");
        return FHead.ExpectsContinue ? TResult::Complete : Fail(417);
    }
    if (SameLetters(name, "content-type")) {
        if (FHead.ContentType.empty()) {
            FHead.ContentType = value;
        }
    } else if (SameLetters(name, "connection")) {
        // The flags add up over the list and over repeated fields. For "keep-alive, close" the
        // comma is at 10: the first pass sets one flag and leaves " close"; the second finds no
        // comma, takes all 6 characters and sets the other.
        while (!value.empty()) {
            const std::size_t comma = std::min(value.find(','), value.size());
            const std::string_view option = TrimmedHeaderText(value.substr(0, comma));
            FConnectionClose = FConnectionClose || SameLetters(option, "close");
            FConnectionKeepAlive = FConnectionKeepAlive || SameLetters(option, "keep-alive");
            value.remove_prefix(std::min(comma + 1, value.size()));
        }
    }
    return TResult::Complete;
}

} // namespace Velmoserver
