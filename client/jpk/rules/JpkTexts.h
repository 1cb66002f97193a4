#pragma once

// Text clean-ups of the JPK parameters: what the taxpayer's fields hold once read. Any thread.

#include <string>
#include <string_view>

namespace Clientjpk {

// Without leading and trailing blanks and control characters.
std::string TrimmedText(std::string_view text);
// Only the ASCII letters and digits (a NIP keeps its country prefix).
std::string LettersAndDigits(std::string_view text);
// Only the digits 0-9 (a REGON).
std::string DigitsOnly(std::string_view text);

} // namespace Clientjpk
