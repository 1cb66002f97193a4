#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// The KSeF texts the windows take, without widgets. The footer holds at most 3500 characters
// (code points, not bytes or UTF-16 units). A description's key and value are tidied the XSD
// way (tabs and line breaks to blanks, blanks trimmed and runs merged) and must each be non-empty
// and fit the 255 bytes of UTF-8 the data object keeps: a longer one is refused, never cut. Any
// thread.
namespace Clientdocuments {

inline constexpr std::size_t KsefFooterMaxCharacters = 3500;
inline constexpr std::size_t KsefDescriptionMaxBytes = 255;

// The first 3500 characters of a longer text, none for one that fits; never cuts a character.
std::optional<std::string> CutKsefFooter(std::string_view text);
// Without blanks and line breaks at both ends.
std::string TrimmedKsefFooter(std::string_view text);

std::string CleanKsefDescriptionText(std::string_view text);

enum class TKsefDescriptionFault { None, Empty, KeyTooLong, ValueTooLong };
// Of the cleaned key and value: an empty one first, then a key, then a value that is too long.
TKsefDescriptionFault CheckKsefDescription(std::string_view key, std::string_view value);

// Whether a description of a KSeF invoice type (0 any, 1-7) is offered for an invoice of the
// filter's type (0 shows all).
bool KsefDescriptionMatches(std::uint32_t descriptionType, std::uint32_t filter);

} // namespace Clientdocuments
