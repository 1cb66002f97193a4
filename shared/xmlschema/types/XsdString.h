#pragma once

// xs:string (code 2): the text as given, at most 65535 characters by default (cut, Coerce set).

#include "shared/xmlschema/values/XsdValue.h"

namespace Xsd {

class TXsdString : public TXsdValue
{
public:
    explicit TXsdString(TXsdAtom* owner);

    std::string FormatValue(const Velmocommons::TMultiVar& value) const override { return TextOf(value); }

protected:
    void ParseText(const std::string& text) override { StoreCheckedText(text); }
    // A typed value takes the text path as its text.
    void StoreValue(Velmocommons::TMultiVar value) override { ParseText(TextOf(value)); }
};

} // namespace Xsd
