#include "client/render/markup/StrForRender.h"

#include "shared/foundation/text/StrConv.h"
#include "shared/foundation/text/Utf8.h"

namespace Docoutput {

namespace {

bool IsXmlChar(char32_t c)
{
    return c == U'\t' || c == U'\n' || c == U'\r' || (c >= 0x20 && c != 0xFFFE && c != 0xFFFF);
}

// Expects valid UTF-8.
std::string ReplaceNonXmlChars(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t pos = 0; pos < text.size();) {
        const Velmocommons::Utf8CodePoint cp = Velmocommons::DecodeUtf8(text, pos);
        if (IsXmlChar(cp.value)) {
            out.append(text.substr(pos, cp.length));
        } else {
            out += ' ';
        }
        pos += cp.length;
    }
    return out;
}

// Printable ASCII that no rule changes: most texts of a document (numbers, codes, dates).
bool NeedsNoChange(std::string_view text)
{
    for (const char c : text)
        if (c < 0x20 || c > 0x7E || c == '&' || c == '<' || c == '>' || c == '"' || c == '\'')
            return false;
    return true;
}

} // namespace

std::string StrForRender(std::string_view text)
{
    if (NeedsNoChange(text))
        return std::string(text);
    return Velmocommons::FilterEntitiesIn(ReplaceNonXmlChars(Velmocommons::UnicodeToUTF8(text)));
}

} // namespace Docoutput
