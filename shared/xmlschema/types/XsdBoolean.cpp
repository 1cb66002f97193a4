/*
 * Compares a lower-cased copy of the text with the accepted words; other text, surrounding spaces
 * included, goes to RaiseInvalidFormat as it was written.
 */
#include "shared/xmlschema/types/XsdBoolean.h"

#include <algorithm>
#include <cctype>

namespace Xsd {

void TXsdBoolean::ParseText(const std::string& text)
{
    std::string lower = text;
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (lower == "true" || lower == "1")
        Value = true;
    else if (lower == "false" || lower == "0")
        Value = false;
    else
        RaiseInvalidFormat(text);
}

} // namespace Xsd
