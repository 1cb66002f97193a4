#pragma once

// xs:gYear (code 10): read and checked as an integer, written with at least four digits ("0999").

#include "shared/xmlschema/values/XsdNumericalBase.h"

namespace Xsd {

class TXsdGYear : public TXsdNumericalBase
{
public:
    explicit TXsdGYear(TXsdAtom* owner);

    std::string FormatValue(const Velmocommons::TMultiVar& value) const override;

protected:
    void ParseText(const std::string& text) override { ParseIntegerText(text); }
    void StoreValue(Velmocommons::TMultiVar value) override { StoreIntegerValue(std::move(value)); }
};

} // namespace Xsd
