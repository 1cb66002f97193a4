/*
 * Converts between short decimal texts and doubles through an integer count of units, and returns
 * none where the digits alone do not settle the result. Reading gathers units, decimals and sign,
 * and Number then divides once by a power of ten. Writing goes from the double back to units and
 * proves the round trip before using them.
 */
#include "shared/xmlschema/values/XsdPlainDecimal.h"

#include <charconv>
#include <cmath>

namespace Xsd {

namespace {

constexpr double PowersOfTen[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                  1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
constexpr int MostPlainDigits = 15;
constexpr double PlainLimit = 1e15;

} // namespace

double TXsdPlainDecimal::Number() const
{
    // "12.50" is 1250 units with 2 decimals, so 1250 / 100 gives 12.5. Decimals indexes the table
    // and must stay within 0 to 15.
    const double magnitude = static_cast<double>(Units) / PowersOfTen[Decimals];
    return Negative ? -magnitude : magnitude;
}

std::optional<TXsdPlainDecimal> XsdPlainDecimalOf(std::string_view text)
{
    TXsdPlainDecimal plain;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        plain.Negative = text.front() == '-';
        text.remove_prefix(1);
    }
    bool point = false;
    bool anyDigit = false;
    for (const char c : text) {
        if (c == '.' && !point) {
            point = true;
            continue;
        }
        if (c < '0' || c > '9')
            return std::nullopt;
        anyDigit = true;
        // Leading zeros are not counted: "0.050" ends with Units 50, Digits 2 and Decimals 3.
        if (plain.Units != 0 || c != '0')
            ++plain.Digits;
        plain.Units = plain.Units * 10 + (c - '0');
        plain.Decimals += point ? 1 : 0;
        // Tested at each digit, so Units stays below 1e16 and cannot overflow.
        if (plain.Digits > MostPlainDigits || plain.Decimals > MostPlainDigits)
            return std::nullopt;
    }
    if (!anyDigit)
        return std::nullopt;
    return plain;
}

std::optional<std::string> XsdPlainDecimalText(double number, int decimals)
{
    // The general way rounds the number's shortest text, which for such a number is the decimal
    // itself: these are its digits.
    if (decimals < 0 || decimals > MostPlainDigits || !std::isfinite(number))
        return std::nullopt;
    const double scaled = number * PowersOfTen[decimals];
    if (!(std::fabs(scaled) < PlainLimit))
        return std::nullopt;
    const std::int64_t units = std::llround(scaled);
    // Numbers with more decimals drop out here: 0.125 at 2 decimals scales to 12.5 and rounds to
    // 13, and 13 / 100 is not 0.125.
    if (static_cast<double>(units) / PowersOfTen[decimals] != number)
        return std::nullopt;
    const std::uint64_t magnitude = units < 0 ? 0 - static_cast<std::uint64_t>(units) : static_cast<std::uint64_t>(units);
    char digits[24];
    const auto written = std::to_chars(digits, digits + sizeof digits, magnitude);
    const auto count = static_cast<std::size_t>(written.ptr - digits);
    const auto wanted = static_cast<std::size_t>(decimals);
    std::string text;
    text.reserve(count + wanted + 3);
    if (units < 0)
        text += '-';
    // 5 units at 3 decimals have one digit, so two zeros fill the gap: "0.005".
    if (count <= wanted) {
        text += "0.";
        text.append(wanted - count, '0');
        text.append(digits, count);
        return text;
    }
    text.append(digits, count - wanted);
    if (wanted > 0) {
        text += '.';
        text.append(digits + count - wanted, wanted);
    }
    return text;
}

} // namespace Xsd
