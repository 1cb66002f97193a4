#pragma once

// The base of the numeric and date types: the range facets (both bounds inclusive) and the digit
// facets, with the integer path shared by xs:integer and xs:gYear. Integer texts are read strictly
// (blanks around, an optional sign, decimal digits, at most 64 bits); any other text is an invalid
// value, never another number.

#include "shared/xmlschema/values/XsdBound.h"
#include "shared/xmlschema/values/XsdValue.h"

#include <cstdint>

namespace Xsd {

enum TXsdRangeMode : int {
    XsdRangeNone = 0,
    XsdRangeMin = 1,
    XsdRangeMax = 2,
    XsdRangeBoth = 3,
};

class TXsdNumericalBase : public TXsdValue
{
public:
    using TXsdValue::TXsdValue;

    TXsdNumericalBase* Numerical() override { return this; }

    // Small numbers, held small: with the bounds they fit in the room the base leaves.
    std::int16_t RangeMode = XsdRangeNone;
    // -1: unset.
    std::int16_t TotalDigits = -1;
    std::int16_t FractionDigits = -1;
    TXsdBound MinValue;
    TXsdBound MaxValue;

protected:
    // The defaults of the integer types: value and bounds 0, Coerce clear.
    void SetIntegerDefaults();
    // Outside the range: with Coerce the bound replaces the value, else RaiseOutOfRange. Texts,
    // Booleans and empty values or bounds never compare, so never fail.
    virtual void CheckRange(Velmocommons::TMultiVar& value);

    void ParseIntegerText(const std::string& text);
    // TotalDigits (upper limit only), range, enumeration, store keeping the kind.
    void StoreIntegerValue(Velmocommons::TMultiVar value);
};

} // namespace Xsd
