#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace Velmocommons {

// Character counts, positions and widths of UTF-8 text are counted in Unicode code points. A byte
// that does not start a well-formed sequence (stray continuation byte, overlong form, surrogate,
// truncated sequence, value above U+10FFFF) counts as one code point of its own, so that no helper
// loses such bytes or cuts a sequence apart.

inline constexpr char32_t Utf8ReplacementChar = U'\xFFFD';

// One code point as read from UTF-8: its value (Utf8ReplacementChar when invalid) and how many bytes
// it takes (1 for an invalid byte).
struct Utf8CodePoint
{
    char32_t value;
    std::size_t length;
    bool valid;
};

// Reads the code point that starts at text[pos]; pos must be below text.size().
Utf8CodePoint DecodeUtf8(std::string_view text, std::size_t pos) noexcept;

bool IsValidUtf8(std::string_view text) noexcept;

std::size_t Utf8Length(std::string_view text) noexcept;

// Byte offset of the code point with the given index; text.size() when the text is shorter.
std::size_t Utf8Offset(std::string_view text, std::size_t codePoints) noexcept;

// Appends the UTF-8 form of the code point; a surrogate or a value above U+10FFFF is written as
// Utf8ReplacementChar.
void AppendUtf8(std::string& out, char32_t codePoint);

// Up to count code points from the code point index start (empty when start is past the end).
std::string Utf8Substr(std::string_view text, std::size_t start, std::size_t count = std::string_view::npos);
// The first maxCodePoints code points.
std::string Utf8Truncate(std::string_view text, std::size_t maxCodePoints);

// The fill is put in front of (PadLeft) or after (PadRight) the text until it is width code points
// long; a text already that long is returned unchanged.
std::string Utf8PadLeft(std::string_view text, std::size_t width, char32_t fill = U' ');
std::string Utf8PadRight(std::string_view text, std::size_t width, char32_t fill = U' ');

} // namespace Velmocommons
