#include "client/connection/requests/CheckedReply.h"

#include "client/connection/requests/ProtocolText.h"
#include "shared/datacore/requests/DatabaseClient.h"
#include "shared/foundation/application/Exceptions.h"
#include "shared/foundation/files/ZipUtils.h"
#include "shared/foundation/numbers/VatRateTexts.h"
#include "shared/foundation/text/StrConv.h"
#include "shared/foundation/text/StrUtils.h"
#include "shared/protocol/ReplyWords.h"

#include <algorithm>

namespace Network {

namespace {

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

bool IsLine(const std::string& line, std::string_view word)
{
    return LowerAscii(Velmocommons::AnsiTrimText(line)) == word;
}

void CheckDigest(const std::vector<std::string>& lines, const std::string& digest)
{
    const std::string text = Velmocommons::JoinStrings(lines, "\r\n");
    if (Velmocommons::Md5HexOfAnsi(Velmocommons::AnsiTrimText(text)) != LowerAscii(digest))
        Datacore::RaiseInvalidResponse("digest mismatch");
}

// Moves the block that ends on the last line from lines to the result's Meta.
void CutMeta(std::vector<std::string>& lines, std::string& meta)
{
    if (lines.empty() || !IsLine(lines.back(), "</meta>"))
        return;
    if (lines.size() < 2)
        Datacore::RaiseInvalidResponse("meta block without its start");
    std::size_t first = lines.size() - 1;
    while (first > 0 && !IsLine(lines[first - 1], "<meta>"))
        --first;
    if (first == 0)
        Datacore::RaiseInvalidResponse("meta block without its start");
    --first;
    for (std::size_t i = first; i < lines.size(); ++i)
        meta += lines[i];
    lines.resize(first);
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

TCheckedReply CheckReply(std::string body, bool checkDigest)
{
    if (Velmocommons::IsZipStream(body))
        Unzip(body);
    TCheckedReply reply;
    reply.Lines = Datacore::SplitReplyLines(body);
    if (reply.Lines.size() < 2 || std::ranges::all_of(body, IsBlank))
        Datacore::RaiseInvalidResponse("no reply lines");
    const std::string digest = std::move(reply.Lines.back());
    reply.Lines.pop_back();
    if (checkDigest)
        CheckDigest(reply.Lines, digest);
    CutMeta(reply.Lines, reply.Meta);
    if (reply.Lines.size() == 3 && reply.Lines[0] == Protocol::ReplyWords::Fail) {
        reply.IsFailure = true;
        reply.FailureCode = LenientInteger(reply.Lines[1]);
        reply.FailureMessage = Velmocommons::UTF8ToUnicode(BoundedText(reply.Lines[2]));
    }
    return reply;
}

} // namespace Network
