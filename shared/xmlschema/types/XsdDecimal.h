#pragma once

// xs:decimal (code 3): held as a floating-point number, written with "." and FractionDigits
// decimals (the shortest form when unset). A text must be a decimal number (blanks around, an
// optional sign, digits with at most one "."; no exponent, no ","): any other text is an invalid
// value. Coerce is set: fraction digits are rounded (halves away from zero, on the decimal value)
// and out-of-range values clamped without an event.

#include "shared/xmlschema/values/XsdNumericalBase.h"

namespace Xsd {

class TXsdDecimal : public TXsdNumericalBase
{
public:
    explicit TXsdDecimal(TXsdAtom* owner);

    std::string FormatValue(const Velmocommons::TMultiVar& value) const override;

protected:
    // TotalDigits counts significant digits of the number (leading zeros not counted).
    void ParseText(const std::string& text) override;
    void StoreValue(Velmocommons::TMultiVar value) override;

private:
    // With Coerce clear, RaiseInvalidFormat when the number has more than FractionDigits decimals.
    void CheckFractionDigits(double value);
    // Rounds to FractionDigits under Coerce unless the number has no more decimals (fractionFits),
    // then checks the range and enumeration and keeps the value.
    void StoreChecked(Velmocommons::TMultiVar value, bool fractionFits);
};

} // namespace Xsd
