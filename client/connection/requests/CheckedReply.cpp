#include "client/connection/requests/CheckedReply.h"

#include "client/connection/requests/ProtocolText.h"
#include "shared/datacore/requests/DatabaseClient.h"
#include "shared/foundation/application/Exceptions.h"
#include "shared/foundation/files/ZipUtils.h"
#include "shared/foundation/text/StrConv.h"
#include "shared/foundation/text/StrUtils.h"
#include "shared/protocol/ReplyWords.h"

#include <algorithm>
#include <string_view>

namespace Network {

namespace {

constexpr std::string_view LineEnd = "\r\n";

void Unzip(std::string& body)
{
    try {
        Velmocommons::UnzipStreamInPlace(body);
    } catch (const Velmocommons::EArchiveError&) {
        Datacore::RaiseInvalidResponse("zipped reply cannot be read");
    }
}

bool IsBlank(char c)
{
    return static_cast<unsigned char>(c) <= ' ';
}

std::string_view Trimmed(std::string_view text)
{
    while (!text.empty() && IsBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

bool IsLine(std::string_view line, std::string_view word)
{
    return LowerAscii(Trimmed(line)) == word;
}

// No lone CR or LF and none missing at the end: a reply as the server writes it.
bool EndsEveryLineWithCrLf(std::string_view text)
{
    if (!text.empty() && !text.ends_with(LineEnd))
        return false;
    for (std::size_t at = text.find('\n'); at != std::string_view::npos; at = text.find('\n', at + 1)) {
        if (at == 0 || text[at - 1] != '\r')
            return false;
    }
    for (std::size_t at = text.find('\r'); at != std::string_view::npos; at = text.find('\r', at + 1)) {
        if (at + 1 == text.size() || text[at + 1] != '\n')
            return false;
    }
    return true;
}

// The lines as SplitReplyLines reads them, each ended by CR LF; copied only when they are not yet.
void EndLinesWithCrLf(std::string& text)
{
    if (EndsEveryLineWithCrLf(text))
        return;
    std::string ended;
    for (const std::string& line : Datacore::SplitReplyLines(text)) {
        ended += line;
        ended += LineEnd;
    }
    text = std::move(ended);
}

// Below are texts whose lines end with CR LF. The start of the last line; 0 without lines.
std::size_t LastLineStart(std::string_view text)
{
    if (text.size() <= LineEnd.size())
        return 0;
    const std::size_t previousEnd = text.rfind(LineEnd, text.size() - LineEnd.size() - 1);
    return previousEnd == std::string_view::npos ? 0 : previousEnd + LineEnd.size();
}

std::string_view LineAt(std::string_view text, std::size_t start)
{
    return text.substr(start, text.find(LineEnd, start) - start);
}

// The number of lines, counted up to limit.
std::size_t CountLines(std::string_view text, std::size_t limit)
{
    std::size_t count = 0;
    for (std::size_t at = text.find(LineEnd); at != std::string_view::npos && count < limit;
         at = text.find(LineEnd, at + LineEnd.size()))
        ++count;
    return count;
}

void CheckDigest(std::string_view text, std::string_view digest)
{
    if (Velmocommons::Md5HexOfAnsi(Trimmed(text)) != LowerAscii(digest))
        Datacore::RaiseInvalidResponse("digest mismatch");
}

// Moves the block that ends on the last line from text to meta.
void CutMeta(std::string& text, std::string& meta)
{
    const std::string_view lines(text);
    const std::size_t last = LastLineStart(lines);
    if (lines.empty() || !IsLine(LineAt(lines, last), "</meta>"))
        return;
    for (std::size_t first = last; first > 0;) {
        first = LastLineStart(lines.substr(0, first));
        if (!IsLine(LineAt(lines, first), "<meta>"))
            continue;
        for (std::size_t at = first; at < lines.size(); at += LineAt(lines, at).size() + LineEnd.size())
            meta += LineAt(lines, at);
        text.resize(first);
        return;
    }
    Datacore::RaiseInvalidResponse("meta block without its start");
}

// A message of the server is shown in a dialog: a megabyte of it would outgrow the screen.
std::string BoundedText(const std::string& text)
{
    if (text.size() <= MaxFailureMessageBytes)
        return text;
    std::size_t end = MaxFailureMessageBytes;
    // Never inside a character of several bytes.
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
        --end;
    return text.substr(0, end) + "…";
}

} // namespace

std::vector<std::string> TCheckedReply::Lines() const
{
    return Datacore::SplitReplyLines(Text);
}

TCheckedReply CheckReply(std::string body, bool checkDigest)
{
    if (Velmocommons::IsZipStream(body))
        Unzip(body);
    // A large reply (a list's rows) is read in place: its lines are never copied one by one.
    EndLinesWithCrLf(body);
    if (CountLines(body, 2) < 2 || std::ranges::all_of(body, IsBlank))
        Datacore::RaiseInvalidResponse("no reply lines");
    const std::size_t digestStart = LastLineStart(body);
    if (checkDigest)
        CheckDigest(std::string_view(body).substr(0, digestStart), LineAt(body, digestStart));
    body.resize(digestStart);
    TCheckedReply reply;
    reply.Text = std::move(body);
    CutMeta(reply.Text, reply.Meta);
    if (CountLines(reply.Text, 4) == 3) {
        const std::vector<std::string> lines = reply.Lines();
        if (lines[0] == Protocol::ReplyWords::Fail) {
            reply.IsFailure = true;
            reply.FailureCode = LenientInteger(lines[1]);
            reply.FailureMessage = Velmocommons::UTF8ToUnicode(BoundedText(lines[2]));
        }
    }
    return reply;
}

} // namespace Network
