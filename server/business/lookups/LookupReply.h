#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Gxserver {

class TGxRequest;

// The answer of a public-register look-up (NBP, VAT payer register, REGON) as the client reads it:
//   <root><code>N</code><message>M</message><content>C</content></root>
// after the XML declaration. M is the message with every markup character (line breaks included)
// escaped; C is the Base64 of the content lines, each followed by CR LF (the Base64 of the empty
// text without content). The element stands on one line, or with oneElementALine on five.
std::vector<std::string> LookupReplyLines(std::string_view root, std::int64_t code, std::string_view message,
                                          const std::vector<std::string>& content, bool oneElementALine);

// Sends the lines above as the request's XML reply.
void ReplyLookup(TGxRequest& request, std::string_view root, std::int64_t code, std::string_view message,
                 const std::vector<std::string>& content = {}, bool oneElementALine = false);

// "<tag>" + the value escaped + "</tag>".
std::string XmlElementLine(std::string_view tag, std::string_view value);

} // namespace Gxserver
