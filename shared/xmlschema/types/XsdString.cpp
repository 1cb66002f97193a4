/*
 * Starts a text value empty, with a length limit of 65535.
 */
#include "shared/xmlschema/types/XsdString.h"

namespace Xsd {

TXsdString::TXsdString(TXsdAtom* owner) : TXsdValue(owner)
{
    Value = std::string();
    MaxLength = 65535;
}

} // namespace Xsd
