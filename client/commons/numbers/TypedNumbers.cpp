/*
 * Turns typed text into numbers in two steps: a filter reduces the text to digits, a leading minus
 * and at most one point, then each reader parses that cleaned text into its own type. The filter
 * does not return an empty text, which lets the readers look at its first or last character
 * unchecked. Money is built as a whole number of ten-thousandths and does not pass through a
 * double. Rounding stands apart and works on values already read.
 */
#include "client/commons/numbers/TypedNumbers.h"

#include <charconv>
#include <cmath>

namespace Clientcommons {

namespace {

// The blanks that grouping may use: no-break space U+00A0 and narrow no-break space U+202F come as
// two and three UTF-8 bytes; they vanish with every other non-digit byte.
bool IsSeparator(char c)
{
    return c == '.' || c == ',';
}

} // namespace

std::string TTypedNumbers::FilterNumberString(std::string_view text, bool integral)
{
    // Only the separator at this index becomes the point. In "1.234,50" it is the comma at 5, so
    // the dot at 1 drops out and "1234.50" remains. In integral mode npos matches no index, so
    // "3,9" gives "39".
    const std::size_t decimalAt = integral ? std::string_view::npos : text.find_last_of(".,");
    std::string result;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c >= '0' && c <= '9') {
            result += c;
        } else if (c == '-' && result.empty()) {
            // Tests the result and not the position, so a minus may follow blanks: " -7" gives
            // "-7". After a digit it is dropped, so "5-" gives "5".
            result += c;
        } else if (IsSeparator(c) && i == decimalAt) {
            result += '.';
        }
    }
    if (result.empty() || result == "-")
        return "0";
    return result;
}

std::optional<std::int32_t> TTypedNumbers::StrToIntEx(std::string_view text)
{
    const std::string filtered = FilterNumberString(text, true);
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(filtered.data(), filtered.data() + filtered.size(), value);
    // Overflow arrives here as an error code: "2147483648" gives nullopt.
    if (error != std::errc() || end != filtered.data() + filtered.size())
        return std::nullopt;
    return value;
}

std::optional<double> TTypedNumbers::StrToDoubleEx(std::string_view text)
{
    std::string filtered = FilterNumberString(text, false);
    // A point with no decimals behind it is cut off: "3." is parsed as "3".
    if (filtered.back() == '.')
        filtered.pop_back();
    double value = 0;
    const auto [end, error] = std::from_chars(filtered.data(), filtered.data() + filtered.size(), value);
    if (error != std::errc() || end != filtered.data() + filtered.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::optional<Velmocommons::Currency> TTypedNumbers::StrToCurrEx(std::string_view text)
{
    // Read exactly, digit by digit, so that large amounts keep their last ten-thousandths.
    const std::string filtered = FilterNumberString(text, false);
    const bool negative = filtered.front() == '-';
    const std::size_t point = filtered.find('.');
    const std::string whole = filtered.substr(
        negative ? 1 : 0, point == std::string::npos ? std::string::npos : point - (negative ? 1 : 0));
    std::string fraction = point == std::string::npos ? std::string() : filtered.substr(point + 1);
    // The fifth decimal must be read before resize cuts it away. Shorter fractions are padded: "5"
    // becomes "5000".
    const bool roundUp = fraction.size() > 4 && fraction[4] >= '5';
    fraction.resize(4, '0');
    std::int64_t scaled = 0;
    // Whole and fraction are joined, so "12,3456" runs through as 123456. The sign waits until the
    // end, which makes rounding go away from zero: "-0,00005" reaches 0, is raised to 1 and
    // returns as -1.
    for (const char digit : whole + fraction) {
        if (__builtin_mul_overflow(scaled, 10, &scaled) ||
            __builtin_add_overflow(scaled, digit - '0', &scaled))
            return std::nullopt;
    }
    if (roundUp && __builtin_add_overflow(scaled, 1, &scaled))
        return std::nullopt;
    return Velmocommons::Currency::FromScaled(negative ? -scaled : scaled);
}

double TTypedNumbers::Approx(double value, int digits)
{
    if (digits < 0)
        return value;
    const double scale = std::pow(10.0, digits);
    const double scaled = value * scale;
    // Negative values are mirrored, as floor alone would pull their halves towards zero: -2.5 with
    // 0 digits gives -floor(3.0) = -3.
    const double rounded = scaled >= 0 ? std::floor(scaled + 0.5) : -std::floor(0.5 - scaled);
    return rounded / scale;
}

} // namespace Clientcommons
