#pragma once

#include "shared/foundation/dates/DateTimeCore.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Velmocommons {

// JSON members written one at a time as UTF-8 text, for request bodies that callers assemble with
// their own braces and commas. Each starts with the member prefix: the name (blanks and control
// characters trimmed from both ends) quoted, a colon and one space; an empty name gives no prefix,
// so the value stands alone. Strings are escaped as RFC 8259 asks (quote, backslash and every
// character below U+0020) and validated as UTF-8; the empty text and the date 0 are written as null.

std::string JsonStringPair(std::string_view name, std::string_view value);
// "yyyy-mm-dd"
std::string JsonDatePair(std::string_view name, TDateTime value);
// "yyyy-mm-dd hh:nn:ss"
std::string JsonDateTimePair(std::string_view name, TDateTime value);
std::string JsonIntegerPair(std::string_view name, std::int64_t value);
std::string JsonBoolPair(std::string_view name, bool value);
// The items as strings in "[", "]", separated by ", ".
std::string JsonArrayPair(std::string_view name, const std::vector<std::string>& items);
std::string JsonArrayText(const std::vector<std::string>& items);

} // namespace Velmocommons
