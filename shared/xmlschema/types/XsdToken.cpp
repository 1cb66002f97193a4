/*
 * Starts a value as empty text limited to 255, and collapses whitespace before the length and
 * pattern checks run.
 */
#include "shared/xmlschema/types/XsdToken.h"

#include "shared/xmlschema/values/XsdWhiteSpace.h"

namespace Xsd {

TXsdToken::TXsdToken(TXsdAtom* owner) : TXsdValue(owner)
{
    Value = std::string();
    MaxLength = 255;
}

void TXsdToken::ParseText(const std::string& text)
{
    StoreCheckedText(XsdCollapseWhiteSpace(text));
}

} // namespace Xsd
