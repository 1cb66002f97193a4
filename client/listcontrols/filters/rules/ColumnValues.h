#pragma once

#include <QStringList>

#include <cstdint>

namespace Datacore {
class TSelectResult;
}

// The values a filter offers for a column: distinct case-insensitively, in the Polish
// case-insensitive order of QCollator, each in the case of one of its cells. GUI thread only.
namespace Listcontrols {

class TCellTexts;

// Stored values (trimmed) for a value type other than text and for date, date-time and time
// columns; otherwise the shown text, or the stored value where a cell shows nothing. Empty when the
// result lacks the column; an empty cell gives one empty entry.
QStringList DistinctColumnValues(const Datacore::TSelectResult& result, std::uint32_t column,
                                 std::int32_t valueType, const TCellTexts& texts);

// Polish, case-insensitive: the order of every text sort and value list of the filters.
int CompareFilterTexts(const QString& a, const QString& b);

} // namespace Listcontrols
