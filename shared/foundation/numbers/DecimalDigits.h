#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Velmocommons {

// A number as its significant decimal digits: value = 0.digits x 10^pointPos. The digits carry no
// leading or trailing zeros, so zero has none. Lets every number writer round in decimal, halves
// away from zero, as people and the VAT rules expect.
struct TDecimalDigits
{
    bool negative = false;
    std::string digits;
    int pointPos = 0;

    // A finite double rounded to that many significant digits.
    static TDecimalDigits FromDouble(double value, int significantDigits);
    // An integer count of 10^-scaleDigits units, exactly.
    static TDecimalDigits FromScaled(std::int64_t value, int scaleDigits);

    bool IsZero() const { return digits.empty(); }
    // Rounds to that many digits after the point, halves away from zero.
    void RoundTo(int decimals);
    // Fixed notation: exactly `decimals` digits after the point, or as many as needed when
    // decimals < 0; the integer digits grouped by three with `grouping` when it is not empty.
    std::string FixedText(int decimals, std::string_view point, std::string_view grouping = {}) const;
    // Scientific notation in the platform's general style: "1.5E20", "1E-7".
    std::string ScientificText(std::string_view point) const;

private:
    void TrimZeros();
};

} // namespace Velmocommons
