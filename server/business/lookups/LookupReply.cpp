/*
 * Builds the common XML answer of the register look-ups and sends it. LookupReplyLines wraps code,
 * message and Base64 content in the given root, and ReplyLookup hands the result to the request.
 */
#include "server/business/lookups/LookupReply.h"

#include "server/business/request/GxRequest.h"
#include "shared/foundation/text/StrConv.h"

namespace Gxserver {

using namespace Velmocommons;

std::string XmlElementLine(std::string_view tag, std::string_view value)
{
    const std::string name(tag);
    // The value is made valid UTF-8 before it is escaped. The tag is written as it is, so callers
    // must pass a valid element name.
    return "<" + name + ">" + FilterEntitiesIn(UnicodeToUTF8(value)) + "</" + name + ">";
}

std::vector<std::string> LookupReplyLines(std::string_view root, std::int64_t code, std::string_view message,
                                          const std::vector<std::string>& content, bool oneElementALine)
{
    std::string joined;
    for (const std::string& line : content) {
        joined += line;
        // The last line gets its CR LF too, so {"a", "b"} is encoded as "a\r\nb\r\n".
        joined += "\r\n";
    }
    const std::string name(root);
    std::vector<std::string> lines{"<" + name + ">", XmlElementLine("code", std::to_string(code)),
                                   XmlElementLine("message", message),
                                   "<content>" + StrConv_Base64Encode(joined) + "</content>", "</" + name + ">"};
    if (oneElementALine) {
        return lines;
    }
    std::string line;
    for (const std::string& part : lines) {
        line += part;
    }
    return {line};
}

void ReplyLookup(TGxRequest& request, std::string_view root, std::int64_t code, std::string_view message,
                 const std::vector<std::string>& content, bool oneElementALine)
{
    request.ReplyXml(LookupReplyLines(root, code, message, content, oneElementALine));
}

} // namespace Gxserver
