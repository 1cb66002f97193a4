#include "shared/foundation/taxids/Nrb.h"

#include "shared/foundation/taxids/TaxIdentifiers.h"

#include <algorithm>

namespace Velmocommons {

namespace {

constexpr std::size_t kNrbLength = 26;

bool IsAsciiDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool IsAsciiLetter(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

} // namespace

std::string KeepAlphanumerics(std::string_view text)
{
    return StripNonAlphanumericCopy(text);
}

std::string NormalizeAccountNumber(std::string_view text)
{
    std::string number = KeepAlphanumerics(text);
    for (char& c : number)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    if (number.size() == kNrbLength && std::all_of(number.begin(), number.end(), IsAsciiDigit))
        number.insert(0, "PL");
    return number;
}

std::string FormatNrb(std::string_view text)
{
    std::string number = NormalizeAccountNumber(text);
    if (number.starts_with("PL"))
        number.erase(0, 2);
    if (number.size() != kNrbLength)
        return number;
    // Check digits, then six groups of four.
    std::string grouped = number.substr(0, 2);
    for (std::size_t start = 2; start < kNrbLength; start += 4)
        grouped += ' ' + number.substr(start, 4);
    return grouped;
}

bool IsValidBicSwift(std::string_view text)
{
    if (text.size() != 8 && text.size() != 11)
        return false;
    const auto isAlphanumeric = [](char c) { return IsAsciiLetter(c) || IsAsciiDigit(c); };
    return std::all_of(text.begin(), text.begin() + 6, IsAsciiLetter) &&
           std::all_of(text.begin() + 6, text.end(), isAlphanumeric);
}

} // namespace Velmocommons
