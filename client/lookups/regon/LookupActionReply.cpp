/*
 * Reads a server's XML answer with a code, a message and Base64 content into a TLookupActionReply.
 * ParseLookupActionReply reports failure as false, and ReadLookupActionReply passes that failure
 * to RaiseInvalidResponse with the name of the expected root.
 */
#include "client/lookups/regon/LookupActionReply.h"

#include "shared/datacore/requests/InvalidResponse.h"
#include "shared/foundation/application/Exceptions.h"
#include "shared/foundation/files/XmlUtils.h"
#include "shared/foundation/text/StrConv.h"
#include "shared/foundation/numbers/VatRateTexts.h"

#include <charconv>

namespace Clientlookups {

namespace {

bool ReadCode(const std::string& text, std::int32_t& code)
{
    const std::string trimmed = Velmocommons::AnsiTrimText(text);
    const char* end = trimmed.data() + trimmed.size();
    const auto [stop, error] = std::from_chars(trimmed.data(), end, code);
    // The whole trimmed text must be a number that fits 32 bits: " 12 " gives 12, while "12x",
    // "+5" and an empty text are refused.
    return error == std::errc() && stop == end && !trimmed.empty();
}

} // namespace

// On false the reply may be partly filled, so callers must not use it.
bool ParseLookupActionReply(std::string_view text, std::string_view root, TLookupActionReply& reply)
{
    bool code = false;
    bool message = false;
    bool content = false;
    try {
        const Velmocommons::XmlDocument document = Velmocommons::XmlDocument::Parse(text);
        if (Velmocommons::GetXmlElementName(document.Root()) != root) {
            return false;
        }
        // The children may come in any order, and unknown ones are skipped. If one is repeated,
        // the last wins.
        for (const Velmocommons::XmlElement& child : document.Root().ChildElements()) {
            const std::string name = Velmocommons::GetXmlElementName(child);
            const std::string value = Velmocommons::GetXmlContentText(child, 0);
            if (name == "code") {
                code = ReadCode(value, reply.Code);
                if (!code) {
                    return false;
                }
            } else if (name == "message") {
                reply.Message = value;
                message = true;
            } else if (name == "content") {
                reply.Content = Velmocommons::StrConv_Base64Decode(value);
                content = true;
            }
        }
    } catch (const Velmocommons::Exception&) {
        return false;
    }
    // Presence counts here, not the text: an empty message element is enough, a missing one is
    // not.
    return code && message && content;
}

TLookupActionReply ReadLookupActionReply(std::string_view text, std::string_view root)
{
    TLookupActionReply reply;
    if (!ParseLookupActionReply(text, root, reply)) {
        Datacore::RaiseInvalidResponse("no " + std::string(root) + " with code, message and content");
    }
    return reply;
}

} // namespace Clientlookups
