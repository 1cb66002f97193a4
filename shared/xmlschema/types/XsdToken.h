#pragma once

// xs:token (code 1): whitespace collapsed, at most 255 characters by default (cut, Coerce set).

#include "shared/xmlschema/values/XsdValue.h"

namespace Xsd {

class TXsdToken : public TXsdValue
{
public:
    explicit TXsdToken(TXsdAtom* owner);

    std::string FormatValue(const Velmocommons::TMultiVar& value) const override { return TextOf(value); }

protected:
    void ParseText(const std::string& text) override;
    // A typed value takes the text path as its text.
    void StoreValue(Velmocommons::TMultiVar value) override { ParseText(TextOf(value)); }
};

} // namespace Xsd
