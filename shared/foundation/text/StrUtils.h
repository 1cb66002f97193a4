#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Velmocommons {

// Text helpers shared by every program. Texts are UTF-8; lengths, widths and separator characters
// are Unicode code points. Functions taking a text by reference change it in place.

// MD5 digest as 32 lower-case hexadecimal digits.
std::string Md5HexOfAnsi(std::string_view bytes);
std::string Md5HexOfBuffer(const void* data, std::size_t size);

// The part before / after the first "="; empty when there is no "=".
std::string TextBeforeSeparator(std::string_view text);
std::string TextAfterSeparator(std::string_view text);

// Replaces CR LF pairs until none is left (a replacement can bring a CR and an LF together); lone CR
// and LF stay. A replacement holding CR LF raises Exception.
std::string ReplaceLineBreaks(std::string_view text, std::string_view replacement);
std::string FlattenLineBreaks(std::string_view text);

std::string KeepDigits(std::string_view text);

// Appends the parts of text between separators to list and returns the list's size. The empty text
// gives no part, and a separator at the very end gives no empty last part.
int SplitText(char32_t separator, std::string_view text, std::vector<std::string>& list);
// The same with a separator text; a text not longer than the separator appends nothing and gives 0.
int SplitTextBy(std::string_view separator, std::string_view text, std::vector<std::string>& list);
// Replace the list with the parts as SplitText finds them and return their count. Numbers are the
// low 32 bits of TextToInt64 and floats SqlTextToFloat; their conversion errors pass through.
int SplitTextToNumbers(char32_t separator, std::string_view text, std::vector<std::uint32_t>& list);
int SplitAnsiText(char32_t separator, std::string_view text, std::vector<std::string>& list);
int SplitTextToFloats(char32_t separator, std::string_view text, std::vector<double>& list);

std::string JoinTexts(const std::vector<std::string>& list, char32_t separator);
std::string JoinTextsWith(const std::vector<std::string>& list, std::string_view separator);
std::string JoinNumbers(const std::vector<std::uint32_t>& list, char32_t separator);
std::string JoinNumbersWith(const std::vector<std::uint32_t>& list, std::string_view separator);
// Each value in the shortest "." form that reads back exactly.
std::string JoinFloats(const std::vector<double>& list, char32_t separator);
std::string JoinFloatsWith(const std::vector<double>& list, std::string_view separator);
std::string JoinStrings(const std::vector<std::string>& list, std::string_view separator);
// Drops from list the items that are blank after trimming and those whose trimmed text equals an
// earlier item's; the rest keep their own text and order. Returns them joined.
std::string JoinDistinctTexts(std::vector<std::string>& list, char32_t separator);
// Each value once, at its first place.
std::string JoinDistinctNumbers(const std::vector<std::uint32_t>& list, char32_t separator);

// Keeps the first length code points.
void TruncateText(std::string& text, std::size_t length);
// Unicode upper case (national letters included).
std::string AnsiUpperText(std::string_view text);
std::string PadLeft(std::string_view text, char32_t fill, std::size_t width);

// Every CR without a following LF gets one.
void FixLoneCarriageReturns(std::string& text);
// Every LF without a preceding CR gets one.
void FixLoneLineFeeds(std::string& text);

// Searches subject with a Perl-compatible pattern, case-insensitive and with "." matching line
// breaks. On a match appends to groups (when given) the whole match and every group up to the
// highest one that took part (empty for one that did not). Any error gives false.
bool RegexMatchGroups(std::string_view pattern, std::string_view subject, std::vector<std::string>* groups);
// Four dotted decimal numbers of one to three digits, each from 0 to 255.
bool IsValidIpAddress(std::string_view text);

// A backslash before every double quote. Only for script texts: never use it to build JSON.
std::string EscapeQuotes(std::string_view text);
// Backslashes doubled, then a backslash before every double and single quote.
std::string EscapeBackslashesAndQuotes(std::string_view text);

// "+" to "-", "/" to "_" and the trailing "=" padding removed.
std::string ToBase64Url(std::string_view base64);
std::string StripTrailingChar(std::string_view text, char32_t c);

// Cryptographically random text of length characters, uniformly drawn from "0"-"9", "A"-"Z",
// "a"-"z", or else from the characters 32 to 127.
std::string RandomText(std::size_t length, bool lettersAndDigitsOnly);

// Replaces list with the lines of the program's embedded resource of that name (the name matched
// without regard to ASCII case); a missing resource gives an empty list.
void LoadResourceLines(std::vector<std::string>& list, std::string_view name);
// The lines of a resource's bytes: a leading UTF-8 byte-order mark is skipped, lines end at CR LF,
// LF or CR, and a break at the very end starts no further line.
std::vector<std::string> ResourceBytesToLines(std::string_view bytes);

} // namespace Velmocommons
