#include "shared/xmlschema/values/XsdWhiteSpace.h"

namespace Xsd {

namespace {

bool IsLineBreakOrTab(char c)
{
    return c == '\t' || c == '\n' || c == '\r';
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
    const auto blank = [](char c) { return static_cast<unsigned char>(c) <= ' '; };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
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
