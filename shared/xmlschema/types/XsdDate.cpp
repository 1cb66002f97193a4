/*
 * Reads a day in two steps: the pattern checks the shape and DateOfGroups the calendar, so
 * 2026-02-30 passes the first and fails the second.
 */
#include "shared/xmlschema/types/XsdDate.h"

namespace Xsd {

TXsdDate::TXsdDate(TXsdAtom* owner) : TXsdDateTimeBase(owner)
{
    Pattern = R"(^(\d{4})-(\d{2})-(\d{2})$)";
    Format = "yyyy-mm-dd";
}

void TXsdDate::ParseText(const std::string& text)
{
    const std::vector<std::string> groups = MatchPattern(text);
    // The whole match and three groups make four; fewer means the text is already reported.
    if (groups.size() < 4)
        return;
    const std::optional<double> date = DateOfGroups(groups);
    if (!date)
        RaiseInvalidFormat(text);
    StoreValue(Velmocommons::TMultiVar::FromDateTime(date.value_or(0)));
}

} // namespace Xsd
