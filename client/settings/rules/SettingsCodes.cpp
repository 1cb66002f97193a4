/*
 * Maps the settings pages' choices to stored codes and back, and reads and prints percents. The
 * mappings are pure functions, mostly in pairs, and some bring several stored values to one
 * choice. Percent conversions share one rounding to 4 decimals, so fractions and printed texts
 * agree.
 */
#include "client/settings/rules/SettingsCodes.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace Clientsettings {

bool RemittancePurposeEnabled(int remittanceType)
{
    return remittanceType != OutgoingRemittance;
}

int VatRRFundChoice(int fund, bool compensate)
{
    return compensate ? fund : NoFundDeduction;
}

TVatRRFund VatRRFundOfChoice(int choice)
{
    return {choice, choice != NoFundDeduction};
}

THeaderMode HeaderModeOf(THeaderSwitches switches)
{
    if (switches.Enforce) {
        return switches.IfNeeded ? THeaderMode::IfNeeded : THeaderMode::Always;
    }
    return THeaderMode::Never;
}

THeaderSwitches HeaderSwitchesOf(THeaderMode mode)
{
    switch (mode) {
    case THeaderMode::Always:
        return {true, false};
    case THeaderMode::IfNeeded:
        return {true, true};
    case THeaderMode::Never:
        // Never leaves the switch and shares the result below with any value outside the enum.
        break;
    }
    return {false, false};
}

std::uint32_t StocksAvailabilityOf(bool ordered, bool supplies)
{
    return StocksCurrent | (ordered ? StocksOrdered : 0) | (supplies ? StocksSupplies : 0);
}

int TransactionRateItem(double rate)
{
    // The comparison is exact, and any other rate counts as item 0: 0.5 would come back as 0.0.
    return rate == -2.0 ? 1 : 0;
}

double TransactionRateOfItem(int item)
{
    return item == 1 ? -2.0 : 0.0;
}

std::optional<double> PercentOfText(std::string_view text)
{
    std::string number;
    for (const char c : text) {
        if (c != ' ') {
            // Spaces are dropped inside the text too, so "1 000,5" reads as 1000.5.
            number += c == ',' ? '.' : c;
        }
    }
    if (number.empty()) {
        return std::nullopt;
    }
    char* end = nullptr;
    const double value = std::strtod(number.c_str(), &end);
    // The end check refuses leftovers as in "7%"; the finite check refuses "inf", "nan" and
    // overflow, which strtod accepts.
    if (end != number.c_str() + number.size() || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

std::string PercentText(double percent, char decimalSeparator)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.4f", RoundedPercent(percent));
    std::string result = text;
    // Four decimals are printed, so the zeros stop at the point at the latest: "10.0000" becomes
    // "10." and then "10", not "1".
    result.erase(result.find_last_not_of('0') + 1);
    if (result.back() == '.') {
        result.pop_back();
    }
    if (const std::size_t point = result.find('.'); point != std::string::npos) {
        result[point] = decimalSeparator;
    }
    return result;
}

double FractionOfPercent(double percent)
{
    return RoundedPercent(percent) / 100.0;
}

double PercentOfFraction(double fraction)
{
    return RoundedPercent(fraction * 100.0);
}

double RoundedPercent(double percent)
{
    // For example, 12.345678 becomes 123456.78, rounds to 123457 and gives 12.3457.
    return std::round(percent * 10000.0) / 10000.0;
}

} // namespace Clientsettings
