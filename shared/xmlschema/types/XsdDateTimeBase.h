#pragma once

// The base of xs:date and xs:dateTime: values are date-times (days since 1899-12-30, local time),
// parsed with the groups of Pattern and written with Format ("yyyy", "mm", "dd", "hh", "nn", "ss",
// text in single quotes copied; a Format ending in 'Z' writes the moment in UTC). The date-time 0 is
// written as the empty text.

#include "shared/xmlschema/values/XsdNumericalBase.h"

#include <optional>
#include <vector>

namespace Xsd {

class TXsdDateTimeBase : public TXsdNumericalBase
{
public:
    explicit TXsdDateTimeBase(TXsdAtom* owner);

    std::string FormatValue(const Velmocommons::TMultiVar& value) const override;

    std::string Format;

protected:
    void StoreValue(Velmocommons::TMultiVar value) override;
    // The value as FormatValue writes it, the seconds followed by "." and the fraction's digits
    // when there are any.
    std::string FormatWithFraction(const Velmocommons::TMultiVar& value, const std::string& fraction) const;
    // The pattern's groups (whole match first); empty after reporting a text that does not match.
    std::vector<std::string> MatchPattern(const std::string& text);
    // The date of the groups 1 to 3 at 00:00; nullopt for no such day.
    static std::optional<double> DateOfGroups(const std::vector<std::string>& groups);
    static int NumberOf(const std::string& digits);
};

} // namespace Xsd
