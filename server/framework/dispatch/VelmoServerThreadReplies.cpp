// The reply operations of the request object: framing with the meta block and the MD5 line, and the
// numbered error replies.
#include "server/framework/dispatch/VelmoServer.h"
#include "server/framework/dispatch/VelmoServerConst.h"
#include "server/framework/dispatch/VelmoServerThread.h"
#include "server/framework/schema/CoreSchemaIds.h"
#include "server/framework/schema/SchemaCatalogs.h"

#include "shared/foundation/application/Exceptions.h"
#include "shared/foundation/text/StrUtils.h"

#include <algorithm>
#include <array>
#include <utility>

namespace Velmoserver {

using namespace Velmocommons;

namespace {

constexpr std::string_view XmlDeclaration = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>";
constexpr std::array<std::string_view, 4> MetaBlock = {"<meta>", "<updatedicts></updatedicts>",
                                                       "<updatelists></updatelists>", "</meta>"};

// Whether every line break of the line is already CR LF, as object XML writes them. Breaks are few
// in a long line: each character is looked for alone, which runs at memchr's speed.
bool HasOnlyCrLfBreaks(std::string_view line)
{
    for (std::size_t at = line.find('\n'); at != std::string_view::npos; at = line.find('\n', at + 1)) {
        if (at == 0 || line[at - 1] != '\r') {
            return false;
        }
    }
    for (std::size_t at = line.find('\r'); at != std::string_view::npos; at = line.find('\r', at + 1)) {
        if (at + 1 == line.size() || line[at + 1] != '\n') {
            return false;
        }
    }
    return true;
}

// CR LF, then a lone CR or LF, each become the replacement.
std::string ReplaceLineBreaks(std::string_view text, std::string_view replacement)
{
    std::string replaced;
    replaced.reserve(text.size() + text.size() / 16);
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' || text[i] == '\n') {
            if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
                ++i;
            }
            replaced += replacement;
        } else {
            replaced += text[i];
        }
    }
    return replaced;
}

// The lines are written out with CR LF and read back: every CR, LF or CR LF inside a line splits it.
// A line keeps its breaks, each made CR LF, which the framing writes as the lines it splits into.
// Replies run to megabytes in one line of object XML: lines are moved, never copied, unless a break
// needs mending.
std::vector<std::string> WithCrLfBreaks(std::vector<std::string> lines)
{
    for (std::string& line : lines) {
        if (!HasOnlyCrLfBreaks(line)) {
            line = ReplaceLineBreaks(line, "\r\n");
        }
    }
    return lines;
}

// The lines, each ended by CR LF, after the text, with room for extra bytes more: replies run to
// megabytes, and each growth would copy them.
void AppendLines(std::string& text, const std::vector<std::string>& lines, std::size_t extra)
{
    std::size_t size = text.size() + extra;
    for (const std::string& line : lines) {
        size += line.size() + 2;
    }
    text.reserve(size);
    for (const std::string& line : lines) {
        text += line;
        text += "\r\n";
    }
}

// The digest line's length.
constexpr std::size_t DigestLineSize = 32 + 2;

// The digest covers the body without its blanks and control characters at both ends.
std::string Digest(const std::string& body)
{
    std::size_t first = 0;
    std::size_t last = body.size();
    while (first < last && static_cast<unsigned char>(body[first]) <= 32) {
        ++first;
    }
    while (last > first && static_cast<unsigned char>(body[last - 1]) <= 32) {
        --last;
    }
    return Md5HexOfAnsi(std::string_view(body).substr(first, last - first));
}

// Fields whose values never reach a log or a dump: the password, the session id, and object XML
// that may be a user's (it carries a new password in plain text).
bool IsSecretField(std::string_view name, const TPostArray& fields)
{
    if (name == RequestFields::Password || name == RequestFields::Password1 || name == RequestFields::Password2 ||
        name == RequestFields::SessionId) {
        return true;
    }
    constexpr int UserTypeId = 1;
    if (name != RequestFields::ObjectXml || !fields.HasField(RequestFields::ObjectType)) {
        return name == RequestFields::ObjectXml;
    }
    try {
        return fields.GetInteger(RequestFields::ObjectType) == UserTypeId;
    } catch (const EConvertError&) {
        // A type that cannot be read may be the users'; and the error reply must not fail on it.
        return true;
    }
}

} // namespace

void TVelmoServerThread::ReplyOk()
{
    ReplyLine(ReplyWords::Ok);
}

void TVelmoServerThread::ReplyYes()
{
    ReplyLine(ReplyWords::Yes);
}

void TVelmoServerThread::ReplyNo()
{
    ReplyLine(ReplyWords::No);
}

void TVelmoServerThread::ReplyNull()
{
    ReplyLine(ReplyWords::Null);
}

void TVelmoServerThread::ReplyLine(std::string_view text)
{
    SendReply({std::string(text)});
}

void TVelmoServerThread::ReplyXml(std::vector<std::string> lines)
{
    lines.insert(lines.begin(), std::string(XmlDeclaration));
    SendReply(std::move(lines));
}

void TVelmoServerThread::ReplyXmlText(std::string_view text)
{
    ReplyXml({std::string(text)});
}

void TVelmoServerThread::SendReply(std::vector<std::string> lines)
{
    if (FReplySent) {
        return;
    }
    FReplyLines = WithCrLfBreaks(std::move(lines));
    FReplyText.clear();
    FPreparedReply.reset();
    FReplySent = true;
}

void TVelmoServerThread::SendReplyText(std::string text)
{
    if (FReplySent) {
        return;
    }
    FReplyLines.clear();
    FReplyText = std::move(text);
    FPreparedReply.reset();
    FReplySent = true;
}

std::string TVelmoServerThread::FramedReply()
{
    // After every request of a batch, so that the meta block tells of the changes of all of them.
    AppendMetaBlock(FReplyLines);
    // A prepared reply is the body so far; only what follows it (a meta block) changes its digest.
    const bool digested = FPreparedReply != nullptr && FReplyLines.empty();
    std::string text;
    if (FPreparedReply) {
        text.reserve(FPreparedReply->Body.size() + DigestLineSize);
        text += FPreparedReply->Body;
    } else {
        text = std::exchange(FReplyText, std::string());
    }
    AppendLines(text, FReplyLines, DigestLineSize);
    FReplyLines.clear();
    text += digested ? FPreparedReply->Digest : Digest(text);
    text += "\r\n";
    FPreparedReply.reset();
    return text;
}

std::shared_ptr<const TPreparedReply> TVelmoServerThread::PrepareReply()
{
    auto reply = std::make_shared<TPreparedReply>();
    reply->Body = std::exchange(FReplyText, std::string());
    AppendLines(reply->Body, FReplyLines, 0);
    reply->Digest = Digest(reply->Body);
    FReplyLines.clear();
    FPreparedReply = reply;
    return reply;
}

void TVelmoServerThread::SendPreparedReply(std::shared_ptr<const TPreparedReply> reply)
{
    if (FReplySent) {
        return;
    }
    FReplyLines.clear();
    FReplyText.clear();
    FPreparedReply = std::move(reply);
    FReplySent = true;
}

void TVelmoServerThread::AppendMetaBlock(std::vector<std::string>& lines)
{
    const std::string& table = GetTablesArray().GetTableName(CoreSchema::SessionsTable);
    const TFieldsArray& fields = GetFieldsArray();
    const std::string& sessionId = fields.GetField(CoreSchema::SessionSessionId);
    const std::string& updateDicts = fields.GetField(CoreSchema::SessionUpdateDicts);
    const std::string setFlag =
        "UPDATE " + table + " SET " + fields.GetColumnName(CoreSchema::SessionUpdateDicts);

    const std::string session = SessionId();
    if (FDictionariesChanged || FListsChanged) {
        lines.insert(lines.end(), MetaBlock.begin(), MetaBlock.end());
        // Every other session learns of the change with its next reply.
        ExecuteBookkeepingSql(setFlag + " = 1 WHERE " + sessionId + " IS NOT ?1", {session},
                              TOnFailure::Quiet);
        return;
    }
    if (session.empty()) {
        return;
    }
    TSqliteStatement statement;
    if (!PrepareStatement("SELECT * FROM " + table + " WHERE " + sessionId + " = ?1 AND " + updateDicts +
                              " <> 0 LIMIT 1",
                          statement, TOnFailure::Quiet) ||
        !BindParams(statement.get(), {session}) || sqlite3_step(statement.get()) != SQLITE_ROW) {
        return;
    }
    lines.insert(lines.end(), MetaBlock.begin(), MetaBlock.end());
    ExecuteBookkeepingSql(setFlag + " = 0 WHERE " + sessionId + " = ?1", {session}, TOnFailure::Quiet);
}

void TVelmoServerThread::ReplyError(int code, std::string_view message, int detailNumber,
                                    const std::vector<std::string>* details)
{
    FErrorReplied = true;
    // A request that failed commits nothing, so it has changed no cached data either.
    FDictionariesChanged = false;
    FListsChanged = false;
    std::string text(message);
    if (text.empty()) {
        const std::string_view key = ErrorTextKey(code);
        if (code == ERROR_DBQUERY_FAILED && LastFailureWasDiskFull()) {
            text = GTL_LngStr_2(FLanguage, DbServerSection, DiskFullTextKey);
        } else if (key.empty()) {
            text = GetCustomErrorText(code, detailNumber);
        } else if (code == ERROR_CSV_TO_MANY_IMPORT_LINES) {
            text = GTL_LngStr_2(FLanguage, DbServerSection, key, CsvImportLineLimitText);
        } else {
            text = GTL_LngStr_2(FLanguage, DbServerSection, key);
        }
    }
    text = ReplaceLineBreaks(text, " ");

    if (TVelmoServerLog* log = FServer ? FServer->Log() : nullptr) {
        const std::string login = SessionVariable(SessionVariables::Login);
        const std::vector<std::string> request = LoggableRequestLines(log->MaxDumpBytes());
        if (code == ERROR_DBQUERY_FAILED && !GetLastQuery().empty()) {
            const std::vector<std::string> query{GetLastQuery()};
            log->LogQueryFailure(login, FRequest->RemoteAddress, code, text, details, &request, &query,
                                 GetLastSqlError());
            ClearLastStatementError();
        } else {
            log->LogRequestFailure(login, FRequest->RemoteAddress, code, text, details, &request);
        }
    }
    SendReply({std::string(ReplyWords::Fail), std::to_string(code), text});
}

void TVelmoServerThread::ReplyDatabaseError(int code)
{
    ReplyError(code);
}

std::vector<std::string> TVelmoServerThread::LoggableRequestLines(std::size_t byteLimit) const
{
    std::vector<std::string> lines;
    std::size_t bytes = 0;
    for (std::size_t i = 0; i < FFields.GetCount() && bytes <= byteLimit; ++i) {
        const std::string name = FFields.GetNameAt(i);
        std::string line = name + "=";
        if (!IsSecretField(name, FFields)) {
            // One byte past the limit tells the dump that it is cut.
            const std::size_t used = bytes + line.size();
            line += FFields.GetRawAt(i).substr(0, used <= byteLimit ? byteLimit + 1 - used : 0);
        }
        bytes += line.size() + 2;
        lines.push_back(std::move(line));
    }
    return lines;
}

} // namespace Velmoserver
