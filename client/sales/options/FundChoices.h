#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The promotion fund deduction of a VAT RR invoice, without widgets: the two fund lists as item <->
// fund code (the settings' list opens with "no deduction", code 100; the invoice's dialog lists the
// ten funds alone), the method and rate a picked fund brings, the rates as the dialog writes them
// and reads them back. Any thread; no failures.
namespace Clientsales {

inline constexpr std::uint32_t NoFundDeduction = 100;
inline constexpr int FundCount = 10;

// withNone: the settings' list (item 0 no deduction, items 1-10 codes 0-9); otherwise the dialog's
// (items 0-9 codes 0-9). No selection, or an item past the list, reads as no deduction.
std::uint32_t FundOfItem(int item, bool withNone);
// The item of a code; none for a code the list does not hold (which keeps the selection).
std::optional<int> FundItem(std::uint32_t fund, bool withNone);

// 1 per unit of measure, 2 a percentage of the net value.
inline constexpr std::uint32_t FundPerUnit = 1;
inline constexpr std::uint32_t FundOfNetValue = 2;

// What picking a fund shows: the milk fund (0) its amount per unit, the others their percentage.
struct TFundDefault
{
    std::uint32_t method = FundOfNetValue;
    // The percentage (0.1 for 0.1 %) or the amount per unit in PLN.
    double rate = 0;
    bool operator==(const TFundDefault&) const = default;
};
TFundDefault FundDefaultOf(std::uint32_t fund);

// A rate written with four decimals and decimalSeparator, trailing zeros and a dangling separator
// stripped: 0.001 -> "0,001", 0.2 -> "0,2", 1 -> "1".
std::string FundRateText(double rate, char decimalSeparator);
// A typed rate with "." or "," as its separator, rounded to four decimals; none for a text that is
// not a plain non-negative number (blanks around it aside).
std::optional<double> ReadFundRate(std::string_view text);
// The stored fraction of a typed percentage: "0,15" -> 0.0015.
std::optional<double> ReadFundPercent(std::string_view text);

} // namespace Clientsales
