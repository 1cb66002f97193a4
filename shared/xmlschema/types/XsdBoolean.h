#pragma once

// xs:boolean (code 9): "true", "false", "1" or "0" in any letter case; written "true" or "false".
// Values are stored without checks.

#include "shared/xmlschema/values/XsdValue.h"

namespace Xsd {

class TXsdBoolean : public TXsdValue
{
public:
    explicit TXsdBoolean(TXsdAtom* owner) : TXsdValue(owner) { Value = false; }

    std::string FormatValue(const Velmocommons::TMultiVar& value) const override
    {
        return value.AsBool() ? "true" : "false";
    }

protected:
    void ParseText(const std::string& text) override;
    void StoreValue(Velmocommons::TMultiVar value) override { Value = std::move(value); }
};

} // namespace Xsd
