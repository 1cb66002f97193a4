/*
 * Translates fund deductions between list items, stored fund numbers and typed rates. Both item
 * functions shift by one when the list has a "none" entry, so they undo each other only if given
 * the same withNone. Rates are rounded to four decimals both when read and when written as text.
 */
#include "client/sales/options/FundChoices.h"

#include "shared/datamodel/helpers/DictionaryLookups.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace Clientsales {

namespace {

constexpr std::uint32_t MilkFund = 0;

double RoundToFourDecimals(double value)
{
    return std::round(value * 10000.0) / 10000.0;
}

std::string_view Trimmed(std::string_view text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    return text;
}

} // namespace

std::uint32_t FundOfItem(int item, bool withNone)
{
    // With the "none" entry item 1 is fund 0; without it item 0 is. No selection (-1) falls below
    // either start and gives NoFundDeduction.
    const int first = withNone ? 1 : 0;
    if (item < first || item >= first + FundCount)
        return NoFundDeduction;
    return static_cast<std::uint32_t>(item - first);
}

std::optional<int> FundItem(std::uint32_t fund, bool withNone)
{
    if (fund < static_cast<std::uint32_t>(FundCount))
        return static_cast<int>(fund) + (withNone ? 1 : 0);
    if (fund == NoFundDeduction && withNone)
        return 0;
    return std::nullopt;
}

TFundDefault FundDefaultOf(std::uint32_t fund)
{
    if (fund == MilkFund)
        return {FundPerUnit, Gxdataspace::DefaultFundRateAmount(fund).ToDouble()};
    // The rate is a fraction and the form works in percent, so 0.0015 becomes 0.15; the rounding
    // removes what the multiplication adds in binary.
    return {FundOfNetValue, RoundToFourDecimals(Gxdataspace::DefaultFundRate(fund) * 100.0)};
}

std::string FundRateText(double rate, char decimalSeparator)
{
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.4f", RoundToFourDecimals(rate));
    std::string text = buffer;
    if (const std::size_t point = text.find('.'); point != std::string::npos) {
        // The zeros go first, then a point left bare: "0.1500" becomes "0.15" and then takes the
        // separator, while "2.0000" ends as "2".
        while (text.back() == '0')
            text.pop_back();
        if (text.back() == '.')
            text.pop_back();
        else
            text[point] = decimalSeparator;
    }
    return text;
}

std::optional<double> ReadFundRate(std::string_view text)
{
    std::string plain(Trimmed(text));
    int separators = 0;
    bool digits = false;
    for (char& c : plain) {
        // Comma and point both count as the decimal separator. A sign, an exponent or an inner
        // space is refused, so no negative rate gets through.
        if (c == ',' || c == '.') {
            c = '.';
            ++separators;
        } else if (c >= '0' && c <= '9') {
            digits = true;
        } else {
            return std::nullopt;
        }
    }
    // An empty text or a lone "." has no digit, and "1,000.5" has two separators; each gives no
    // value.
    if (!digits || separators > 1)
        return std::nullopt;
    double value = 0;
    const auto [end, error] = std::from_chars(plain.data(), plain.data() + plain.size(), value);
    if (error != std::errc() || end != plain.data() + plain.size())
        return std::nullopt;
    return RoundToFourDecimals(value);
}

std::optional<double> ReadFundPercent(std::string_view text)
{
    const std::optional<double> percent = ReadFundRate(text);
    if (!percent)
        return std::nullopt;
    // The rounding was done on the percent, so the fraction can have six decimals: "0,1234" gives
    // 0.001234.
    return *percent / 100.0;
}

} // namespace Clientsales
