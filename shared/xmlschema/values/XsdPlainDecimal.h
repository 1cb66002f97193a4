#pragma once

// Plain decimals: numbers of at most 15 digits from the first significant one and at most 15
// decimals, which is what amounts, quantities and rates are. Each such decimal is exact as an
// integer of units of its last decimal, and so is its double (one rounded quotient of two exact
// doubles, as reading the text rounds it), so both ways between text and number can go by the
// digits instead of a second text of the number.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Xsd {

struct TXsdPlainDecimal
{
    std::int64_t Units = 0;
    int Decimals = 0;
    // Digits from the first significant one.
    int Digits = 0;
    bool Negative = false;

    // The double that the text reads as.
    double Number() const;
};

// A text of digits with an optional sign and point and nothing else ("-12.50", "5.", ".5");
// none for any other text and for one beyond 15 digits or decimals.
std::optional<TXsdPlainDecimal> XsdPlainDecimalOf(std::string_view text);
// The locale-free text of a number with the decimals (as Velmocommons::FloatToSqlText writes it),
// when the number is the double of a plain decimal of no more decimals; none for any other.
std::optional<std::string> XsdPlainDecimalText(double number, int decimals);

} // namespace Xsd
