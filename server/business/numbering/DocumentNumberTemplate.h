#pragma once

// Document number templates: the text before the counter (prefix) and after it (suffix) with date
// tags, and the shape test of stored numbers. Pure functions: any thread, no failures.
//
// Date tags, matched without regard to ASCII letter case: #RRRR# and #YYYY# the year, #RR# and #YY#
// its third and fourth digits, #MM# and #DD# the month and day with a leading zero, #M# and #D#
// without. Only the first occurrence of each tag is replaced.

#include "shared/foundation/dates/DateTimeCore.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace Gxserver {

// Longest counter padding a template may ask for; a wider or negative one is clamped.
constexpr int MaxNumberPadding = 20;

// Replaces the first occurrence of tag (letter case aside) in text by value.
void ReplaceNumberTag(std::string& text, std::string_view tag, std::string_view value);
// The template with its date tags replaced by the parts of date (0 is 1899-12-30).
std::string ExpandDateTags(std::string_view numberTemplate, Velmocommons::TDateTime date);

// Whether number is prefix, decimal digits (possibly none), suffix; byte for byte.
bool MatchesNumberPattern(std::string_view number, std::string_view prefix, std::string_view suffix);
// The counter between prefix and suffix of a number that matches the pattern; 0 without digits.
// Digits beyond the unsigned 32-bit range give UINT32_MAX.
std::uint32_t StripNumberAffixes(std::string_view number, std::string_view prefix, std::string_view suffix);

// prefix, counter in decimal padded with "0" to padding digits (clamped to 0..MaxNumberPadding),
// suffix.
std::string FormatDocumentNumber(std::string_view prefix, std::uint32_t counter, int padding,
                                 std::string_view suffix);

} // namespace Gxserver
