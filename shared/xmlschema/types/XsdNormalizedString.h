#pragma once

// xs:normalizedString (no built-in code; a base for generated types): TAB, CR and LF become blanks.

#include "shared/xmlschema/types/XsdString.h"
#include "shared/xmlschema/values/XsdWhiteSpace.h"

namespace Xsd {

class TXsdNormalizedString : public TXsdString
{
public:
    using TXsdString::TXsdString;

protected:
    void ParseText(const std::string& text) override { StoreCheckedText(XsdReplaceWhiteSpace(text)); }
};

} // namespace Xsd
