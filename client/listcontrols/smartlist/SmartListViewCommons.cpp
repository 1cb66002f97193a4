#include "client/listcontrols/smartlist/SmartListViewCommons.h"

#include <charconv>
#include <cmath>

namespace Listcontrols {

namespace {

// The blanks that grouping may use: no-break space U+00A0 and narrow no-break space U+202F come as
// two and three UTF-8 bytes; they vanish with every other non-digit byte.
bool IsSeparator(char c)
{
    return c == '.' || c == ',';
}

} // namespace

std::string TSmartListViewCommons::FilterNumberString(std::string_view text, bool integral)
{
    const std::size_t decimalAt = integral ? std::string_view::npos : text.find_last_of(".,");
    std::string result;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c >= '0' && c <= '9') {
            result += c;
        } else if (c == '-' && result.empty()) {
            result += c;
        } else if (IsSeparator(c) && i == decimalAt) {
            result += '.';
        }
    }
    if (result.empty() || result == "-")
        return "0";
    return result;
}

std::optional<std::int32_t> TSmartListViewCommons::StrToIntEx(std::string_view text)
{
    const std::string filtered = FilterNumberString(text, true);
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(filtered.data(), filtered.data() + filtered.size(), value);
    if (error != std::errc() || end != filtered.data() + filtered.size())
        return std::nullopt;
    return value;
}

std::optional<double> TSmartListViewCommons::StrToDoubleEx(std::string_view text)
{
    std::string filtered = FilterNumberString(text, false);
    if (filtered.back() == '.')
        filtered.pop_back();
    double value = 0;
    const auto [end, error] = std::from_chars(filtered.data(), filtered.data() + filtered.size(), value);
    if (error != std::errc() || end != filtered.data() + filtered.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::optional<Velmocommons::Currency> TSmartListViewCommons::StrToCurrEx(std::string_view text)
{
    const std::optional<double> value = StrToDoubleEx(text);
    // Beyond this the ten-thousandths no longer fit a 64-bit count.
    constexpr double Limit = 922337203685477.0;
    if (!value || std::fabs(*value) > Limit)
        return std::nullopt;
    return Velmocommons::Currency::FromDouble(*value);
}

double TSmartListViewCommons::Approx(double value, int digits)
{
    if (digits < 0)
        return value;
    const double scale = std::pow(10.0, digits);
    const double scaled = value * scale;
    const double rounded = scaled >= 0 ? std::floor(scaled + 0.5) : -std::floor(0.5 - scaled);
    return rounded / scale;
}

} // namespace Listcontrols
