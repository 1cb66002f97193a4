/*
 * Turns bracket markup into HTML by a chain of passes over one string, each relying on what the
 * earlier ones left. Typed text is escaped first, so the angle brackets of the tags put in later
 * survive; then line breaks are made uniform, dropped beside block tags or turned into <br>, and
 * last the plain tags, value tags and images are replaced. The tables hold the tags and the
 * functions hold the order. Links, images and the preview share one scheme check with different
 * lists of schemes.
 */
#include "client/commons/email/BodyMarkup.h"

#include <array>
#include <cctype>
#include <utility>

namespace Clientcommons {

namespace {

// [Name="value"] becomes an element made of Element, Prefix, the value and Suffix: [SIZE="12"]
// gives <span style="font-size:12pt">. Closing is swapped for EndTag on its own, without looking
// for a matching opening tag.
struct TValueTag
{
    std::string_view Name;
    std::string_view Element; // with its attribute's name
    std::string_view Prefix;
    std::string_view Suffix;
    std::string_view Closing;
    std::string_view EndTag;
    bool Address; // the value is an address, checked for its scheme
};

// Only URL has its address checked, because its value is the whole href; EMAIL's always starts
// with the mailto: of its prefix.
constexpr std::array<TValueTag, 5> ValueTags{{
    {"SIZE", "span style", "font-size:", "pt", "[/SIZE]", "</span>", false},
    {"FONT", "span style", "font-family:", "", "[/FONT]", "</span>", false},
    {"COLOR", "span style", "color:", "", "[/COLOR]", "</span>", false},
    {"URL", "a href", "", "", "[/URL]", "</a>", true},
    {"EMAIL", "a href", "mailto:", "", "[/EMAIL]", "</a>", false},
}};

// The tags are replaced one by one, not as pairs, so an unclosed [B] leaves an unclosed <b>. The
// HTML of an entry must not contain its own tag, or ReplaceAll would not end.
constexpr std::array<std::pair<std::string_view, std::string_view>, 20> PlainTags{{
    {"[B]", "<b>"},
    {"[/B]", "</b>"},
    {"[U]", "<u>"},
    {"[/U]", "</u>"},
    {"[I]", "<i>"},
    {"[/I]", "</i>"},
    {"[OLIST]", "<ol>"},
    {"[/OLIST]", "</ol>"},
    {"[ULIST]", "<ul>"},
    {"[/ULIST]", "</ul>"},
    {"[LI]", "<li>"},
    {"[/LI]", "</li>"},
    {"[LEFT]", "<p style=\"text-align:left\">"},
    {"[CENTER]", "<p style=\"text-align:center\">"},
    {"[RIGHT]", "<p style=\"text-align:right\">"},
    {"[JUSTIFY]", "<p style=\"text-align:justify\">"},
    {"[/LEFT]", "</p>"},
    {"[/RIGHT]", "</p>"},
    {"[/CENTER]", "</p>"},
    {"[/JUSTIFY]", "</p>"},
}};

// The line breaks that disappear around list and paragraph tags.
constexpr std::array<std::string_view, 16> DroppedBreaks{{
    "\r\n[LI]", "\r\n[/LI]", "\r\n[OLIST]", "\r\n[ULIST]", "\r\n[/OLIST]", "\r\n[/ULIST]", "[/OLIST]\r\n",
    "[/ULIST]\r\n", "\r\n[LEFT]", "\r\n[RIGHT]", "\r\n[CENTER]", "\r\n[JUSTIFY]", "[/LEFT]\r\n", "[/RIGHT]\r\n",
    "[/CENTER]\r\n", "[/JUSTIFY]\r\n",
}};

// The schemes must be given in lower case, as only the address is lowered. "  HTTPS:" is compared
// from index 2 and matches "https:"; an empty address matches nothing.
bool HasScheme(std::string_view address, std::initializer_list<std::string_view> schemes)
{
    std::size_t start = 0;
    // The casts matter: isspace and tolower are undefined for negative values, which the bytes of
    // non-ASCII letters are where char is signed.
    while (start < address.size() && std::isspace(static_cast<unsigned char>(address[start]))) {
        ++start;
    }
    for (const std::string_view scheme : schemes) {
        // Keeps address[start + i] inside the view. start never passes the size, so the
        // subtraction cannot wrap.
        if (address.size() - start < scheme.size()) {
            continue;
        }
        bool same = true;
        for (std::size_t i = 0; i < scheme.size() && same; ++i) {
            same = std::tolower(static_cast<unsigned char>(address[start + i])) == scheme[i];
        }
        if (same) {
            return true;
        }
    }
    return false;
}

bool IsLinkAddress(std::string_view address)
{
    return HasScheme(address, {"http:", "https:", "mailto:", "cid:", "data:"});
}

// Narrower than IsLinkAddress: cid: and data: links are written into the HTML but do not open from
// the preview.
bool IsPreviewLink(std::string_view address)
{
    return HasScheme(address, {"http:", "https:", "mailto:"});
}

bool IsImageAddress(std::string_view address)
{
    return HasScheme(address, {"http:", "https:", "cid:", "data:"});
}

// The value went through the text's escaping already; a double quote would end the attribute.
std::string AttributeValue(std::string_view value)
{
    std::string escaped;
    for (const char c : value) {
        // Only the quote is left to do. Escaping & here again would turn "&amp;" into "&amp;amp;".
        if (c == '"') {
            escaped += "&quot;";
        } else {
            escaped += c;
        }
    }
    return escaped;
}

void ConvertValueTag(std::string& text, const TValueTag& tag)
{
    const std::string opening = "[" + std::string(tag.Name) + "=\"";
    std::size_t from = 0;
    for (;;) {
        const std::size_t start = text.find(opening, from);
        if (start == std::string::npos) {
            return;
        }
        // The value runs to the first quote followed by a bracket, so a lone quote or bracket
        // inside it belongs to the value.
        const std::size_t close = text.find("\"]", start + opening.size());
        if (close == std::string::npos) {
            return; // this and every later tag of the name stay as typed
        }
        const std::string value = text.substr(start + opening.size(), close - start - opening.size());
        std::string element;
        // A refused address still opens an <a>, since the caller turns every [/URL] into </a>
        // whatever happened to the opening tag.
        if (tag.Address && !IsLinkAddress(value)) {
            element = "<a>";
        } else {
            element = "<" + std::string(tag.Element) + "=\"" + std::string(tag.Prefix) + AttributeValue(value) +
                      std::string(tag.Suffix) + "\">";
        }
        text.replace(start, close + 2 - start, element);
        // The search goes on behind the new element, so what was just written is not read again.
        from = start + element.size();
    }
}

void ConvertImages(std::string& text)
{
    constexpr std::string_view Open = "[IMAGE]";
    constexpr std::string_view Close = "[/IMAGE]";
    std::size_t from = 0;
    for (;;) {
        const std::size_t start = text.find(Open, from);
        // Without the test of start, npos plus the 7 characters of the opening tag would wrap
        // round to 6, and a [/IMAGE] with no opening could be found.
        const std::size_t close = start == std::string::npos ? start : text.find(Close, start + Open.size());
        if (close == std::string::npos) {
            return;
        }
        const std::string address = text.substr(start + Open.size(), close - start - Open.size());
        // A refused address loses its two tags and stays as text.
        const std::string element =
            IsImageAddress(address) ? "<img src=\"" + AttributeValue(address) + "\" />" : address;
        text.replace(start, close + Close.size() - start, element);
        from = start + element.size();
    }
}

// CR, LF and CRLF each become one CRLF, the only form the later passes look for. The LF after a CR
// is skipped, or the pair would count as two breaks.
std::string NormalisedBreaks(std::string_view text)
{
    std::string normal;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r') {
            normal += "\r\n";
            if (i + 1 < text.size() && text[i + 1] == '\n') {
                ++i;
            }
        } else if (text[i] == '\n') {
            normal += "\r\n";
        } else {
            normal += text[i];
        }
    }
    return normal;
}

} // namespace

void ReplaceAll(std::string& text, std::string_view find, std::string_view replacement)
{
    if (find.empty()) {
        return;
    }
    // Searching from the start again also finds matches that a replacement has just formed: with
    // two LFs replaced by one, three LFs become two and then one.
    for (std::size_t at = text.find(find); at != std::string::npos; at = text.find(find)) {
        text.replace(at, find.size(), replacement);
    }
}

std::string MarkupToHtml(std::string_view body, std::string_view fontFamily, unsigned fontSize)
{
    std::string text(body);
    // & takes a detour through [AMP] because "&amp;" contains "&", which ReplaceAll would replace
    // for ever. It has to come before < and >, whose entities bring an & of their own.
    ReplaceAll(text, "&", "[AMP]");
    ReplaceAll(text, "[AMP]", "&amp;");
    ReplaceAll(text, "<", "&lt;");
    ReplaceAll(text, ">", "&gt;");
    text = NormalisedBreaks(text);
    // Cuts the break from whichever end of the entry holds it and keeps the tag. This must precede
    // the <br> pass, which leaves no CRLF to match.
    for (const std::string_view dropped : DroppedBreaks) {
        const bool before = dropped.substr(0, 2) == "\r\n";
        ReplaceAll(text, dropped, before ? dropped.substr(2) : dropped.substr(0, dropped.size() - 2));
    }
    ReplaceAll(text, "\r\n", "<br>");
    for (const auto& [tag, html] : PlainTags) {
        ReplaceAll(text, tag, html);
    }
    for (const TValueTag& tag : ValueTags) {
        ConvertValueTag(text, tag);
        ReplaceAll(text, tag.Closing, tag.EndTag);
    }
    ConvertImages(text);
    // The font name did not pass through the escaping above, so characters that could end the
    // style attribute or start a tag become spaces.
    std::string family;
    for (const char c : fontFamily) {
        family += (c == '"' || c == '<' || c == '>' || c == '&') ? ' ' : c;
    }
    return "<html><head><meta http-equiv=\"Content-type\" content=\"text/html; charset=utf-8\"></head>"
           "<body style=\"font-family:" + family + ";font-size:" + std::to_string(fontSize) + "pt\">" + text +
           "</body></html>";
}

bool OpensFromPreview(std::string_view address)
{
    return IsPreviewLink(address);
}

} // namespace Clientcommons
