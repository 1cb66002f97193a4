/*
 * Writes a settings packet as lines of XML and reads it back through libxml2. The texts travel as
 * Base64, whose alphabet holds no character that XML must escape, so writing is plain
 * concatenation. Reading collects into local variables and moves them into the packet only once a
 * "standard" element has been found. Normalizing and sorting work on the list in memory alone and
 * prepare it for being applied.
 */
#include "shared/companysettings/packet/SettingsPacket.h"

#include "shared/foundation/text/StrConv.h"

#include <libxml/parser.h>
#include <libxml/tree.h>

#include <algorithm>
#include <cstring>
#include <memory>

namespace Companysettings {

namespace {

constexpr std::string_view Utf8Mark = "\xEF\xBB\xBF";

std::string Encode(const std::string& text)
{
    return Velmocommons::StrConv_Base64Encode(text);
}

// The decoded bytes without a leading UTF-8 mark.
std::string Decode(const std::string& base64)
{
    std::string bytes = Velmocommons::StrConv_Base64Decode(base64);
    if (bytes.starts_with(Utf8Mark)) {
        bytes.erase(0, Utf8Mark.size());
    }
    return bytes;
}

// xmlNodeGetContent returns a newly allocated string that the caller owns, hence the copy and the
// xmlFree. A null result becomes an empty text.
std::string Text(xmlNode* node)
{
    xmlChar* content = xmlNodeGetContent(node);
    std::string text = content != nullptr ? reinterpret_cast<const char*>(content) : "";
    xmlFree(content);
    return text;
}

// The type test skips the text nodes that the line breaks between elements produce.
bool Named(const xmlNode* node, const char* name)
{
    return node->type == XML_ELEMENT_NODE && std::strcmp(reinterpret_cast<const char*>(node->name), name) == 0;
}

// Digits and the sign only, as the client writes the code; an item without a code is dropped.
int CodeOf(const std::string& text)
{
    std::string digits;
    for (const char c : text) {
        if ((c >= '0' && c <= '9') || c == '-') {
            digits += c;
        }
    }
    // No digits at all gives 0, while a lone "-" or a number too large for int makes stoi throw
    // and gives -1, the value LoadFromXml drops. A text of 32 with blanks or line breaks around it
    // still gives 32.
    try {
        return digits.empty() ? 0 : std::stoi(digits);
    } catch (const std::exception&) {
        return -1;
    }
}

// Parts may come in either order. Without a "code" element the code stays at its default of -1;
// without "contents" the text stays empty.
TPacketTranslation ReadItem(xmlNode* item)
{
    TPacketTranslation translation;
    for (xmlNode* part = item->children; part != nullptr; part = part->next) {
        if (Named(part, "code")) {
            translation.Code = CodeOf(Text(part));
        } else if (Named(part, "contents")) {
            translation.Contents = Decode(Text(part));
        }
    }
    return translation;
}

} // namespace

// An empty packet gives five lines and each translation adds four, so two translations make
// thirteen.
std::vector<std::string> TSettingsPacket::SaveToXml() const
{
    std::vector<std::string> lines{"<settings>", "<standard>" + Encode(Standard) + "</standard>", "<translations>"};
    for (const TPacketTranslation& translation : Translations) {
        lines.emplace_back("<item>");
        lines.push_back("<code>" + std::to_string(translation.Code) + "</code>");
        lines.push_back("<contents>" + Encode(translation.Contents) + "</contents>");
        lines.emplace_back("</item>");
    }
    lines.emplace_back("</translations>");
    lines.emplace_back("</settings>");
    return lines;
}

bool TSettingsPacket::LoadFromXml(std::string_view text)
{
    // The document owns every node reached below and is freed on each return. Malformed text
    // yields null, NONET forbids fetching over the network, and the other two flags keep the
    // parser from printing messages.
    const std::unique_ptr<xmlDoc, decltype(&xmlFreeDoc)> document(
        xmlReadMemory(text.data(), static_cast<int>(text.size()), nullptr, nullptr,
                      XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING),
        xmlFreeDoc);
    xmlNode* root = document ? xmlDocGetRootElement(document.get()) : nullptr;
    if (root == nullptr) {
        return false;
    }
    bool hasStandard = false;
    std::string standard;
    // Starts from the present list, so a packet without a "translations" element leaves the
    // translations as they are; an empty element clears them.
    std::vector<TPacketTranslation> translations = Translations;
    for (xmlNode* child = root->children; child != nullptr; child = child->next) {
        if (Named(child, "standard")) {
            hasStandard = true;
            standard = Decode(Text(child));
        } else if (Named(child, "translations")) {
            translations.clear();
            for (xmlNode* item = child->children; item != nullptr; item = item->next) {
                if (Named(item, "item")) {
                    TPacketTranslation translation = ReadItem(item);
                    if (translation.Code != -1) {
                        translations.push_back(std::move(translation));
                    }
                }
            }
        }
    }
    if (!hasStandard) {
        return false;
    }
    Standard = std::move(standard);
    Translations = std::move(translations);
    return true;
}

void TSettingsPacket::NormalizeUserTranslations()
{
    for (int code = FirstUserLanguage; code <= LastUserLanguage; ++code) {
        if (std::ranges::none_of(Translations, [code](const TPacketTranslation& t) { return t.Code == code; })) {
            Translations.push_back({code, {}});
        }
    }
    // Runs after the missing codes are added: 5, 32 first becomes 5, 32, 31, 33 and then 32, 31,
    // 33. Repeated codes within the range all stay.
    std::erase_if(Translations, [](const TPacketTranslation& t) {
        return t.Code < FirstUserLanguage || t.Code > LastUserLanguage;
    });
}

void TSettingsPacket::SortTranslations()
{
    // Stable, so two items of one code keep their packet order and the later one is applied last.
    std::ranges::stable_sort(Translations, {}, &TPacketTranslation::Code);
}

} // namespace Companysettings
