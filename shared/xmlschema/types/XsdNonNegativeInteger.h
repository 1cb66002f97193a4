#pragma once

// xs:nonNegativeInteger (code 7): an integer of at least 0.

#include "shared/xmlschema/types/XsdInteger.h"

namespace Xsd {

class TXsdNonNegativeInteger : public TXsdInteger
{
public:
    explicit TXsdNonNegativeInteger(TXsdAtom* owner) : TXsdInteger(owner) { RangeMode = XsdRangeMin; }
};

} // namespace Xsd
