/*
 * Parses the server's XML answer into a reply struct and reports failure through the return value.
 * After the root name is checked, one pass over the children converts the known elements as they
 * are met and sets a flag for each.
 */
#include "shared/vatentities/VatRegisterActionReply.h"

#include "shared/foundation/application/Exceptions.h"
#include "shared/foundation/files/XmlUtils.h"
#include "shared/foundation/numbers/NumUtils.h"
#include "shared/foundation/text/StrConv.h"

namespace Vatentities {

using namespace Velmocommons;

bool ParseVatRegisterActionReply(std::string_view text, TVatRegisterActionReply& reply)
{
    try {
        const XmlDocument document = XmlDocument::Parse(text);
        const XmlElement root = document.Root();
        if (GetXmlElementName(root) != "vatregisteractionreply") {
            return false;
        }
        bool hasCode = false;
        bool hasMessage = false;
        bool hasContent = false;
        // An unknown child is skipped; a repeated one overwrites the value stored before it.
        for (const XmlElement& child : root.ChildElements()) {
            const std::string name = GetXmlElementName(child);
            if (name == "code") {
                reply.Code = TextToInt(GetXmlContentText(child, 0));
                hasCode = true;
            } else if (name == "message") {
                reply.Message = UTF8ToUnicode(GetXmlContentText(child, 0));
                hasMessage = true;
            } else if (name == "content") {
                reply.Content = StrConv_Base64Decode(GetXmlContentText(child, 0));
                hasContent = true;
            }
        }
        // The flags are tested, not the values, because an empty message or content still counts
        // as found.
        return hasCode && hasMessage && hasContent;
    } catch (const Exception&) {
        return false;
    }
}

} // namespace Vatentities
