#pragma once

#include <string>
#include <string_view>

namespace Velmocommons {

// Clean-up and display of bank account numbers (Polish NRB: 26 digits) and the BIC format test.
// No check digits are verified here.

// Only the ASCII letters and digits of the text, in order.
std::string KeepAlphanumerics(std::string_view text);
// Upper-case letters and digits; a bare 26-digit NRB gets "PL" in front, any other number (a foreign
// IBAN among them) keeps its own letters.
std::string NormalizeAccountNumber(std::string_view text);
// A Polish number as "61 1090 1014 0000 0712 1981 2874"; any other number normalised, without a
// leading "PL".
std::string FormatNrb(std::string_view text);
// 8 or 11 characters: bank code and country (6 letters), location (2) and optional branch (3)
// letters or digits; either letter case.
bool IsValidBicSwift(std::string_view text);

} // namespace Velmocommons
