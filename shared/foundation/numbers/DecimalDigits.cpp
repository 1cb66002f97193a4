/*
 * Breaks a number into sign, significant digits and point position, rounds it in decimal and
 * writes it as fixed or scientific text. Both factories end in TrimZeros, which sets up the form
 * without outer zeros that RoundTo and the writers rely on. Rounding has to come before writing,
 * because FixedText cuts surplus digits without rounding them.
 */
#include "shared/foundation/numbers/DecimalDigits.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace Velmocommons {

TDecimalDigits TDecimalDigits::FromDouble(double value, int significantDigits)
{
    TDecimalDigits result;
    result.negative = std::signbit(value);
    // "d.ddde+XX": correctly rounded by the library, independent of the locale.
    char buffer[64];
    const auto written =
        std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value), std::chars_format::scientific,
                      std::clamp(significantDigits, 1, 40) - 1);
    const std::string_view text(buffer, static_cast<std::size_t>(written.ptr - buffer));
    const std::size_t exponentAt = text.find('e');
    for (char c : text.substr(0, exponentAt))
        if (c != '.')
            result.digits += c;
    int exponent = 0;
    const std::string_view exponentText = text.substr(exponentAt + 1);
    // from_chars accepts a minus sign but no plus, so the plus is skipped.
    std::from_chars(exponentText.data() + (exponentText.front() == '+' ? 1 : 0),
                    exponentText.data() + exponentText.size(), exponent);
    // The text has one digit before the point and the record none: 1.5e+02 becomes digits 15 with
    // pointPos 3.
    result.pointPos = exponent + 1;
    result.TrimZeros();
    return result;
}

TDecimalDigits TDecimalDigits::FromScaled(std::int64_t value, int scaleDigits)
{
    TDecimalDigits result;
    result.negative = value < 0;
    // Unsigned, so the lowest int64 has a magnitude too.
    const std::uint64_t magnitude =
        value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    result.digits = std::to_string(magnitude);
    // 12345 with scale 4 gives pointPos 1, that is 1.2345; 5 gives -3, that is 0.0005.
    result.pointPos = static_cast<int>(result.digits.size()) - scaleDigits;
    result.TrimZeros();
    return result;
}

void TDecimalDigits::TrimZeros()
{
    const std::size_t last = digits.find_last_not_of('0');
    if (last == std::string::npos) {
        digits.clear();
        pointPos = 0;
        return;
    }
    digits.resize(last + 1);
    const std::size_t first = digits.find_first_not_of('0');
    digits.erase(0, first);
    pointPos -= static_cast<int>(first);
}

void TDecimalDigits::RoundTo(int decimals)
{
    const long keep = static_cast<long>(pointPos) + decimals;
    if (keep >= static_cast<long>(digits.size()))
        return;
    // The first digit lies beyond the deciding place, so the value is under half a unit. With keep
    // at 0 the first digit still decides: 0.5 to 0 decimals gives 1.
    if (keep < 0) {
        digits.clear();
        TrimZeros();
        return;
    }
    const bool up = digits[static_cast<std::size_t>(keep)] >= '5';
    digits.resize(static_cast<std::size_t>(keep));
    if (up) {
        // Nines that carry become trailing zeros, which are not stored: 9.96 to 1 decimal goes
        // from 99 to empty to 1 with pointPos 2, that is 10.
        while (!digits.empty() && digits.back() == '9')
            digits.pop_back();
        if (digits.empty()) {
            digits = "1";
            ++pointPos;
        } else {
            ++digits.back();
        }
    }
    TrimZeros();
}

std::string TDecimalDigits::FixedText(int decimals, std::string_view point, std::string_view grouping) const
{
    const std::size_t count = digits.size();
    const std::size_t integerCount = pointPos > 0 ? static_cast<std::size_t>(pointPos) : 0;
    std::string integerPart = digits.substr(0, std::min(count, integerCount));
    integerPart.append(integerCount - integerPart.size(), '0');
    if (integerPart.empty())
        integerPart = "0";
    // A negative pointPos stands for zeros right after the point.
    std::string fraction(pointPos < 0 ? static_cast<std::size_t>(-pointPos) : 0, '0');
    if (count > integerCount)
        fraction += digits.substr(integerCount);
    if (decimals >= 0)
        fraction.resize(static_cast<std::size_t>(decimals), '0');

    std::string text;
    // An amount that was rounded down to zero loses its minus here.
    if (negative && !IsZero())
        text += '-';
    for (std::size_t i = 0; i < integerPart.size(); ++i) {
        if (i > 0 && (integerPart.size() - i) % 3 == 0)
            text += grouping;
        text += integerPart[i];
    }
    if (!fraction.empty()) {
        text += point;
        text += fraction;
    }
    return text;
}

std::string TDecimalDigits::ScientificText(std::string_view point) const
{
    if (IsZero())
        return "0";
    std::string text = negative ? "-" : "";
    text += digits.front();
    if (digits.size() > 1) {
        text += point;
        text.append(digits, 1);
    }
    text += 'E';
    text += std::to_string(pointPos - 1);
    return text;
}

} // namespace Velmocommons
