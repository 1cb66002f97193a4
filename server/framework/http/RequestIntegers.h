#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace Velmoserver {

class TPostArray;

// Whole numbers of request fields, for handlers that answer bad input with an error reply rather
// than an exception.

// The field as TPostArray::GetInteger reads it (its digits, a minus before the first); none when
// the digits make no 64-bit number.
std::optional<std::int32_t> IntegerField(const TPostArray& fields, std::string_view name);

// A number written as nothing but an optional "-" and digits, within 64 bits; none for any other
// text, so that nothing else of the text can reach an SQL statement.
std::optional<std::int64_t> StrictInteger(std::string_view text);

} // namespace Velmoserver
