#pragma once

// xs:integer (code 6): a signed 64-bit number. Coerce is clear: out-of-range values are refused.

#include "shared/xmlschema/values/XsdNumericalBase.h"

namespace Xsd {

class TXsdInteger : public TXsdNumericalBase
{
public:
    explicit TXsdInteger(TXsdAtom* owner);

    // Decimal digits, "-" when negative, no leading zeros.
    std::string FormatValue(const Velmocommons::TMultiVar& value) const override;

protected:
    void ParseText(const std::string& text) override { ParseIntegerText(text); }
    void StoreValue(Velmocommons::TMultiVar value) override { StoreIntegerValue(std::move(value)); }
};

} // namespace Xsd
