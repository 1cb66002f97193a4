/*
 * Prepares and checks texts for KSeF: the footer is limited in characters and the description's
 * key and value in bytes. None of the functions changes its input; they return a new text or a
 * verdict.
 */
#include "client/documents/options/KsefTextRules.h"

#include "shared/foundation/text/Utf8.h"
#include "shared/xmlschema/values/XsdWhiteSpace.h"

#include <cstdint>

namespace Clientdocuments {

namespace {

bool IsFooterBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

} // namespace

std::optional<std::string> CutKsefFooter(std::string_view text)
{
    // No value means the text already fits and needs no cut, so callers can tell the two cases
    // apart.
    if (Velmocommons::Utf8Length(text) <= KsefFooterMaxCharacters)
        return std::nullopt;
    return Velmocommons::Utf8Truncate(text, KsefFooterMaxCharacters);
}

std::string TrimmedKsefFooter(std::string_view text)
{
    while (!text.empty() && IsFooterBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsFooterBlank(text.back()))
        text.remove_suffix(1);
    return std::string(text);
}

std::string CleanKsefDescriptionText(std::string_view text)
{
    return Xsd::XsdCollapseWhiteSpace(text);
}

TKsefDescriptionFault CheckKsefDescription(std::string_view key, std::string_view value)
{
    if (key.empty() || value.empty())
        return TKsefDescriptionFault::Empty;
    // size() counts bytes, so a letter taking two bytes in UTF-8 uses up two of the limit. The key
    // is tested first, and its fault hides one in the value.
    if (key.size() > KsefDescriptionMaxBytes)
        return TKsefDescriptionFault::KeyTooLong;
    if (value.size() > KsefDescriptionMaxBytes)
        return TKsefDescriptionFault::ValueTooLong;
    return TKsefDescriptionFault::None;
}

bool KsefDescriptionMatches(std::uint32_t descriptionType, std::uint32_t filter)
{
    // Zero on either side matches everything: type 2 passes filters 0 and 2 but not 1.
    return filter == 0 || descriptionType == 0 || descriptionType == filter;
}

} // namespace Clientdocuments
