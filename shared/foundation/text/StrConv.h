#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Velmocommons {

// Text conversions, markup entities, CSV lines, form encoding and Base64.
// There is no library to load: every operation is ready from process start, keeps no shared state
// and may be called from any number of threads at once.
//
// Internal text is UTF-8. The "Unicode" conversions therefore only validate: each byte that does not
// belong to a well-formed UTF-8 sequence becomes U+FFFD. The Unicode, charset and entity
// conversions end at the first NUL; the CSV, form and Base64 ones keep every byte.

// Charset codes of the code-page conversions (stored in CSV settings; keep the numbers).
using TCharsetCode = std::uint8_t;

inline constexpr TCharsetCode CharsetUtf8 = 12;

// The order in which the CSV windows list the charsets (UTF-8 is the default).
inline constexpr std::array<TCharsetCode, 27> CsvCharsetOrder = {
    1, 2, 15, 16, 17, 13, 14, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 11, 10, 9, 8, 7, 6, 5, 4, 3, 12};

// Charset name of a code ("ISO-8859-2", "Windows-1250", "UTF-8"...); empty for an unknown code.
std::string CodeToCharset(TCharsetCode code);

// UTF-8 in, validated UTF-8 out.
std::string UTF8ToUnicode(std::string_view utf8);
std::string UnicodeToUTF8(std::string_view text);

// Real UTF-16 (native byte order) for boundaries whose format demands it; an unpaired surrogate
// becomes U+FFFD.
std::u16string Utf8ToUtf16(std::string_view text);
std::string Utf16ToUtf8(std::u16string_view text);

// Bytes in the charset of the code to text; a byte the charset does not define becomes U+FFFD.
// EConvertError for an unknown code.
std::string ConvertToUnicode(std::string_view bytes, TCharsetCode code);
inline std::string AsciiToUnicode(std::string_view bytes, TCharsetCode code)
{
    return ConvertToUnicode(bytes, code);
}
// Text to bytes in the charset of the code; a character the charset cannot hold becomes "?".
// EConvertError for an unknown code.
std::string ConvertFromUnicode(std::string_view text, TCharsetCode code);

// Markup escaping for element content and double- or single-quoted attribute values: & < > " ' and
// tab, line feed and carriage return (which attribute values would otherwise lose) become entity or
// character references; every other byte stays as it is.
std::string FilterEntitiesIn(std::string_view text);
// The same escaped text appended to out.
void AppendFilteredEntities(std::string& out, std::string_view text);
// The five XML named entities and decimal or hexadecimal character references back to characters;
// a reference that is unknown, unterminated or names no valid character stays as it is.
std::string FilterEntitiesOut(std::string_view text);

// Joins the values (bytes as they are) into one CSV line: a value holding the separator, a double
// quote, a carriage return or a line feed is put in double quotes with its quotes doubled.
// An empty list leaves line as it was.
void CSVEncodeValues(const std::vector<std::string>& values, std::string& line, char separator);
// Decodes the record that starts at lines[pos] into values (cleared first) and moves pos past the
// lines the record used: a quoted value may span lines, which are joined with CR LF. An empty line
// gives no values. Nothing changes when pos is not below lines.size(). EConvertError for a quoted
// value that is not closed before the lines end or is followed by anything but the separator.
void CSVDecodeValues(const std::vector<std::string>& lines, std::size_t& pos,
                     std::vector<std::string>& values, char separator);

// Percent-encoding of the bytes for a form post or a query: every byte but A-Z a-z 0-9 - . _ ~
// becomes %XX (a space too, as %20, which form and query decoders alike read as a space).
std::string EncodeHttpPost(std::string_view bytes);

// Standard Base64 (RFC 4648) with "=" padding and no line breaks.
std::string StrConv_Base64Encode(std::string_view bytes);
// Every decoded byte, zero bytes included. Whitespace is skipped and missing padding accepted; any
// other text that is not Base64 gives the empty result.
std::string StrConv_Base64Decode(std::string_view text);

} // namespace Velmocommons
