#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Velmoserver {

// The server's side of the select result of ActionSelectQuery: what a predefined query's column labels
// say, and how stored values of each property type are written (the XML itself: SelectReplyText.h).

// A result column as its label names it.
struct TSelectColumn
{
    std::uint32_t Id = 0; // a field id of the catalog, which the client looks the column up by
    std::string Alias;
    std::uint32_t Type = 0; // a property type code
};

// A label "id#alias#type": the parts between "#"s, the numbers by their digits (a missing or empty
// part, or one without digits, is 0 or empty).
TSelectColumn ParseColumnLabel(std::string_view label);

// Date-times, dates and times, which are stored as seconds and written in their patterns.
bool IsSecondsColumnType(std::uint32_t type);
// Appends the written form of a seconds value of such a column: seconds since 1970-01-01 00:00 (no time-zone
// shift) for date-times and dates, seconds since midnight for times (below 0 counts as 0, above
// 86399 as 86399). An empty value (none) is the zero date-time 1899-12-30 00:00:00 in the column's
// pattern; a date beyond the years 1 to 9999 reads as 0, as unreadable stored numbers do.
void AppendSecondsColumnText(std::string& text, std::uint32_t type, std::optional<std::int64_t> seconds);

// Appends the text as an XML attribute's value between double quotes carries it: every character
// XML 1.0 does not allow (control characters but tab, line feed and carriage return; U+FFFE,
// U+FFFF) and every byte that is no UTF-8 becomes U+FFFD, so that one stored value cannot make a
// whole result unreadable; then "&", "<", ">", the quotes, tab, line feed and carriage return become
// their entities (as Velmocommons::FilterEntitiesIn writes them), so that no value breaks its line.
void AppendAttributeValue(std::string& text, std::string_view value);

// Blobs are never written: their values are always empty.
inline constexpr std::uint32_t BlobColumnType = 11;

} // namespace Velmoserver
