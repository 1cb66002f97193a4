#include "shared/foundation/taxids/TaxIdentifiers.h"

#include <algorithm>
#include <array>
#include <regex>
#include <span>
#include <vector>

namespace Velmocommons {

namespace {

bool IsTaxIdDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool IsAlphanumeric(char c)
{
    return IsTaxIdDigit(c) || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

char LowerTaxIdLetter(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

char UpperAscii(char c)
{
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

bool AllDigits(std::string_view text)
{
    return std::all_of(text.begin(), text.end(), IsTaxIdDigit);
}

int DigitValue(char c)
{
    return c - '0';
}

// Sum of the leading digits times their weights; the digit after them is the check digit.
int WeightedSum(std::string_view digits, std::span<const int> weights)
{
    int sum = 0;
    for (std::size_t i = 0; i < weights.size(); ++i)
        sum += DigitValue(digits[i]) * weights[i];
    return sum;
}

constexpr std::array kNipWeights{6, 5, 7, 2, 3, 4, 5, 6, 7};
constexpr std::array kRegon9Weights{8, 9, 2, 3, 4, 5, 6, 7};
constexpr std::array kRegon14Weights{2, 4, 8, 5, 0, 9, 7, 3, 6, 1, 2, 4, 8};
constexpr std::array kPeselWeights{1, 3, 7, 9, 1, 3, 7, 9, 1, 3};

struct VatCountry
{
    std::string_view code;
    // Format of the number after the prefix, upper case; empty for Poland, which uses the NIP rule.
    std::string_view pattern;
};

// Formats as published for the EU's VAT number validation service.
constexpr std::array<VatCountry, 30> kVatCountries{{
    {"at", "U[0-9]{8}"},
    {"be", "[01][0-9]{9}"},
    {"dk", "[0-9]{8}"},
    {"fi", "[0-9]{8}"},
    {"fr", "[0-9A-Z]{2}[0-9]{9}"},
    {"el", "[0-9]{9}"},
    {"es", "[A-Z][0-9]{7}[0-9A-Z]|[0-9]{8}[A-Z]"},
    {"nl", "[0-9]{9}B[0-9]{2}"},
    {"ie", "[0-9][0-9A-Z+*][0-9]{5}[A-Z]|[0-9]{7}[A-Z]{1,2}"},
    {"lu", "[0-9]{8}"},
    {"de", "[0-9]{9}"},
    {"pt", "[0-9]{9}"},
    {"se", "[0-9]{12}"},
    {"gb", "[0-9]{9}|[0-9]{12}|GD[0-9]{3}|HA[0-9]{3}"},
    {"it", "[0-9]{11}"},
    {"cy", "[0-9]{8}[A-Z]"},
    {"cz", "[0-9]{8,10}"},
    {"ee", "[0-9]{9}"},
    {"lt", "[0-9]{9}|[0-9]{12}"},
    {"lv", "[0-9]{11}"},
    {"mt", "[0-9]{8}"},
    {"pl", ""},
    {"sk", "[0-9]{10}"},
    {"si", "[0-9]{8}"},
    {"hu", "[0-9]{8}"},
    {"ro", "[0-9]{2,10}"},
    {"bg", "[0-9]{9,10}"},
    {"hr", "[0-9]{11}"},
    {"eu", "[0-9]{9}"},
    {"xi", "[0-9]{9}|[0-9]{12}|GD[0-9]{3}|HA[0-9]{3}"},
}};

// Index into kVatCountries, or -1.
int VatCountryIndex(std::string_view code)
{
    if (code.size() != 2)
        return -1;
    const std::array lower{LowerTaxIdLetter(code[0]), LowerTaxIdLetter(code[1])};
    const auto it = std::find_if(kVatCountries.begin(), kVatCountries.end(), [&](const VatCountry& country) {
        return country.code == std::string_view(lower.data(), lower.size());
    });
    return it == kVatCountries.end() ? -1 : static_cast<int>(it - kVatCountries.begin());
}

const std::regex& VatPattern(int countryIndex)
{
    static const std::vector<std::regex> patterns = [] {
        std::vector<std::regex> compiled;
        for (const VatCountry& country : kVatCountries)
            compiled.emplace_back(country.pattern.begin(), country.pattern.end());
        return compiled;
    }();
    return patterns[static_cast<std::size_t>(countryIndex)];
}

std::string_view TrimmedTaxId(std::string_view text)
{
    const auto isBlank = [](char c) { return static_cast<unsigned char>(c) <= ' '; };
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

// The number after a country prefix with the separators people type removed, upper case.
std::string VatNumberBody(std::string_view text)
{
    std::string body;
    for (const char c : text)
        if (static_cast<unsigned char>(c) > ' ' && c != '-' && c != '.')
            body += UpperAscii(c);
    return body;
}

int Sign(int value)
{
    return (value > 0) - (value < 0);
}

// Lower-case country prefix of a stripped VAT number, or empty when it has none.
std::string VatPrefix(std::string_view number)
{
    std::string prefix(number.substr(0, 2));
    std::transform(prefix.begin(), prefix.end(), prefix.begin(), LowerTaxIdLetter);
    return IsEuCountryCode(prefix) ? prefix : std::string();
}

} // namespace

bool HasNonAlphanumeric(std::string_view text)
{
    return !std::all_of(text.begin(), text.end(), IsAlphanumeric);
}

void StripNonAlphanumeric(std::string& text)
{
    std::erase_if(text, [](char c) { return !IsAlphanumeric(c); });
}

std::string StripNonAlphanumericCopy(std::string_view text)
{
    std::string copy(text);
    StripNonAlphanumeric(copy);
    return copy;
}

void KeepDigitsOnly(std::string& text)
{
    std::erase_if(text, [](char c) { return !IsTaxIdDigit(c); });
}

std::string DigitsOf(std::string_view text)
{
    std::string copy(text);
    KeepDigitsOnly(copy);
    return copy;
}

bool IsEuCountryCode(std::string_view code)
{
    return VatCountryIndex(code) >= 0;
}

bool IsValidNip(std::string_view text)
{
    const std::string nip = StripNonAlphanumericCopy(text);
    if (nip.size() != 10 || !AllDigits(nip) || nip == "0000000000")
        return false;
    // A remainder of 10 matches no check digit: such numbers are never issued.
    return WeightedSum(nip, kNipWeights) % 11 == DigitValue(nip[9]);
}

bool IsValidVatEuNumber(std::string_view text)
{
    text = TrimmedTaxId(text);
    if (text.size() < 2)
        return false;
    const int country = VatCountryIndex(text.substr(0, 2));
    if (country < 0)
        return IsValidNip(text);
    if (kVatCountries[static_cast<std::size_t>(country)].code == "pl")
        return IsValidNip(text.substr(2));
    return std::regex_match(VatNumberBody(text.substr(2)), VatPattern(country));
}

bool IsValidRegon(std::string_view text)
{
    const std::string regon = DigitsOf(text);
    std::span<const int> weights;
    if (regon.size() == 9)
        weights = kRegon9Weights;
    else if (regon.size() == 14)
        weights = kRegon14Weights;
    else
        return false;
    return WeightedSum(regon, weights) % 11 % 10 == DigitValue(regon.back());
}

bool IsValidPesel(std::string_view text)
{
    const std::string pesel = DigitsOf(text);
    if (pesel.size() != 11)
        return false;
    return (10 - WeightedSum(pesel, kPeselWeights) % 10) % 10 == DigitValue(pesel.back());
}

bool IsKrsNumber(std::string_view text)
{
    return DigitsOf(text).size() == 10;
}

bool SameDigits(std::string_view a, std::string_view b)
{
    return DigitsOf(a) == DigitsOf(b);
}

int CompareVatEuNumbers(std::string_view a, std::string_view b, bool search)
{
    const std::string left = StripNonAlphanumericCopy(a);
    const std::string right = StripNonAlphanumericCopy(b);
    if (left.empty() || right.empty())
        return static_cast<int>(left.empty()) - static_cast<int>(right.empty());
    if (search) {
        const std::size_t position = left.find(right);
        return position == std::string::npos ? 0 : static_cast<int>(position) + 1;
    }
    // A number starting with digits has no prefix, so it sorts before one with a country code.
    const int byPrefix = VatPrefix(left).compare(VatPrefix(right));
    if (byPrefix != 0)
        return Sign(byPrefix);
    return Sign(left.compare(right));
}

} // namespace Velmocommons
