/*
 * Sets up a year as an integer value and writes it padded to four digits.
 */
#include "shared/xmlschema/types/XsdGYear.h"

#include "shared/foundation/text/Utf8.h"

namespace Xsd {

TXsdGYear::TXsdGYear(TXsdAtom* owner) : TXsdNumericalBase(owner)
{
    SetIntegerDefaults();
}

std::string TXsdGYear::FormatValue(const Velmocommons::TMultiVar& value) const
{
    const std::int64_t year = value.AsInt64();
    // The magnitude is taken as unsigned so the lowest 64-bit number can be negated; -44 gives
    // "-0044".
    const std::string digits = Velmocommons::Utf8PadLeft(
        std::to_string(year < 0 ? 0 - static_cast<std::uint64_t>(year) : static_cast<std::uint64_t>(year)), 4,
        U'0');
    return year < 0 ? "-" + digits : digits;
}

} // namespace Xsd
