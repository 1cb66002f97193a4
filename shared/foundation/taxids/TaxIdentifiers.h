#pragma once

#include <string>
#include <string_view>

namespace Velmocommons {

// Checks of Polish and EU tax and register identifiers. Character classes are ASCII only: the bytes
// of a non-ASCII character are neither digits nor letters. None of these functions throws.

bool HasNonAlphanumeric(std::string_view text);
void StripNonAlphanumeric(std::string& text);
std::string StripNonAlphanumericCopy(std::string_view text);
void KeepDigitsOnly(std::string& text);
std::string DigitsOf(std::string_view text);
// Other names of KeepDigitsOnly used by callers; all text is UTF-8 here, so the wide form is the same.
inline void RemoveNonDigits(std::string& text)
{
    KeepDigitsOnly(text);
}
inline void RemoveNonDigitsW(std::string& text)
{
    KeepDigitsOnly(text);
}

// Two-letter VAT prefix of an EU member state, Northern Ireland ("xi"), Great Britain ("gb") or the
// non-union scheme ("eu"), in any letter case. Greece is "el".
bool IsEuCountryCode(std::string_view code);

// Ten digits after dropping separators; letters, all zeros and a failed checksum are invalid.
bool IsValidNip(std::string_view text);
// A VAT number with its country prefix (checked by that country's format; PL by the NIP rule), or a
// bare NIP.
bool IsValidVatEuNumber(std::string_view text);
// 9 or 14 digits, non-digits ignored.
bool IsValidRegon(std::string_view text);
// 11 digits, non-digits ignored; the fields inside the number are not examined.
bool IsValidPesel(std::string_view text);
// 10 digits, non-digits ignored; KRS numbers have no checksum.
bool IsKrsNumber(std::string_view text);
bool SameDigits(std::string_view a, std::string_view b);

// Sort order of VAT numbers (negative, 0, positive): empty numbers last, then by recognised country
// prefix (none first), then byte-wise. With search set: the 1-based position of b inside a, 0 when
// it does not occur.
int CompareVatEuNumbers(std::string_view a, std::string_view b, bool search = false);

} // namespace Velmocommons
