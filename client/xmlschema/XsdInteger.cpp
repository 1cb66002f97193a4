/*
 * Sets up an integer atom with zeroed value and bounds and coercion off, and formats values as
 * 64-bit decimals.
 */
#include "client/xmlschema/XsdInteger.h"

namespace Xsd {

TXsdInteger::TXsdInteger(TXsdAtom* owner) : TXsdNumericalBase(owner)
{
    Value = 0;
    MinValue = 0;
    MaxValue = 0;
    Coerce = false;
}

std::string TXsdInteger::FormatValue(const Velmocommons::TMultiVar& value) const
{
    return std::to_string(value.AsInt64());
}

} // namespace Xsd
