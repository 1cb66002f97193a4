#include "shared/xmlschema/values/XsdWhiteSpace.h"

namespace Xsd {

namespace {

bool IsLineBreakOrTab(char c)
{
    return c == '\t' || c == '\n' || c == '\r';
}

bool IsTrimmedAway(char c)
{
    return static_cast<unsigned char>(c) <= ' ';
}

// Most texts that values are given are collapsed already: one look, then one copy.
bool IsCollapsed(std::string_view text)
{
    if (text.empty())
        return true;
    if (IsTrimmedAway(text.front()) || IsTrimmedAway(text.back()))
        return false;
    // The last character is no blank, so a blank always has one after it.
    for (std::size_t i = 0; i < text.size(); ++i)
        if (IsLineBreakOrTab(text[i]) || (text[i] == ' ' && text[i + 1] == ' '))
            return false;
    return true;
}

} // namespace

std::string XsdReplaceWhiteSpace(std::string_view text)
{
    std::string result(text);
    for (char& c : result)
        if (IsLineBreakOrTab(c))
            c = ' ';
    return result;
}

std::string XsdCollapseWhiteSpace(std::string_view text)
{
    if (IsCollapsed(text))
        return std::string(text);
    while (!text.empty() && IsTrimmedAway(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsTrimmedAway(text.back()))
        text.remove_suffix(1);
    std::string result;
    result.reserve(text.size());
    for (const char c : text) {
        const char replaced = IsLineBreakOrTab(c) ? ' ' : c;
        if (replaced == ' ' && !result.empty() && result.back() == ' ')
            continue;
        result += replaced;
    }
    return result;
}

} // namespace Xsd
