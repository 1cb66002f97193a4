/*
 * Gives the type its zero integer defaults and writes the stored number as plain decimal text.
 */
#include "shared/xmlschema/types/XsdInteger.h"

namespace Xsd {

TXsdInteger::TXsdInteger(TXsdAtom* owner) : TXsdNumericalBase(owner)
{
    SetIntegerDefaults();
}

std::string TXsdInteger::FormatValue(const Velmocommons::TMultiVar& value) const
{
    return std::to_string(value.AsInt64());
}

} // namespace Xsd
