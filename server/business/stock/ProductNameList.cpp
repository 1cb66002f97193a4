/*
 * Reads the posted product names and answers them line by line. RequestedProductNames decodes the
 * field or replies the error itself; ReplyNameLookup then runs the caller's statement per name and
 * lets the caller's function word each line.
 */
#include "server/business/stock/ProductNameList.h"

#include "server/business/request/GxRequest.h"
#include "server/framework/db/SQLiteSelectQuery.h"
#include "shared/foundation/numbers/VatRateTexts.h"
#include "shared/foundation/text/StrConv.h"
#include "shared/foundation/text/StrUtils.h"
#include "shared/protocol/Errors.h"

namespace Gxserver {

namespace {

std::string TrimBlanks(std::string_view text)
{
    // The unsigned cast matters: bytes of non-ASCII UTF-8 letters can be negative as char and
    // would be trimmed as blanks.
    while (!text.empty() && static_cast<unsigned char>(text.front()) <= ' ') {
        text.remove_prefix(1);
    }
    while (!text.empty() && static_cast<unsigned char>(text.back()) <= ' ') {
        text.remove_suffix(1);
    }
    return std::string(text);
}

} // namespace

std::optional<std::vector<std::string>> DecodeProductNames(std::string_view base64)
{
    const std::string text = Velmocommons::StrConv_Base64Decode(base64);
    // An empty result from non-empty input marks invalid Base64; an empty field is valid.
    if (text.empty() && !base64.empty()) {
        return std::nullopt;
    }
    std::vector<std::string> names;
    Velmocommons::SplitText(U'\r', Velmocommons::ReplaceLineBreaks(Velmocommons::AnsiLowerText(text), "\r"), names);
    for (std::string& name : names) {
        name = Velmocommons::AnsiLowerText(TrimBlanks(name));
    }
    return names;
}

std::optional<std::vector<std::string>> RequestedProductNames(TGxRequest& request)
{
    std::optional<std::vector<std::string>> names;
    if (request.Fields().HasField("productnames")) {
        names = DecodeProductNames(request.Fields().GetRaw("productnames"));
    }
    if (!names) {
        request.ReplyError(Protocol::ERROR_INVALID_REQUEST);
    }
    return names;
}

void ReplyNameLookup(TGxRequest& request, const std::vector<std::string>& names, const std::string& sql,
                     const TNameLineMaker& lineOf)
{
    std::vector<std::string> lines;
    for (const std::string& name : names) {
        // An empty name still gets its line, or the later answers would shift.
        if (name.empty()) {
            lines.push_back(lineOf(nullptr));
            continue;
        }
        Velmoserver::TSQLiteSelectQuery query(&request.Database());
        query.SetSql(sql);
        query.SetParams({name});
        // Lines are sent only after the loop, so a failure midway leaves just the error reply.
        if (!query.Execute(Velmoserver::TOnFailure::ReplyError)) {
            return;
        }
        // Only the first row counts; it belongs to the query, so lineOf must not keep the pointer.
        lines.push_back(lineOf(query.GetRowCount() > 0 ? &query.GetRow(0) : nullptr));
    }
    if (lines.empty()) {
        request.ReplyLine({});
    } else {
        request.SendReply(std::move(lines));
    }
}

} // namespace Gxserver
