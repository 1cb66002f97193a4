#pragma once

// xs:byte as the tax schemas use it (code 8): an integer from 0 to 255.

#include "shared/xmlschema/types/XsdInteger.h"

namespace Xsd {

class TXsdByte : public TXsdInteger
{
public:
    explicit TXsdByte(TXsdAtom* owner) : TXsdInteger(owner)
    {
        RangeMode = XsdRangeBoth;
        static const Velmocommons::TMultiVar largest = 255;
        MaxValue.Share(largest);
        TotalDigits = 3;
    }
};

} // namespace Xsd
