#pragma once

#include "shared/foundation/dates/DateTimeCore.h"

#include <cstdint>
#include <string>
#include <vector>

// What the data exchange window with the document date range decides, free of Qt: which exchanged
// types an issue-date range limits, when its controls are enabled, and the three parameters every
// export query receives. Any thread.
namespace Clientdictionaries {

// The document types whose exports the issue-date range limits.
bool IsDateRangeType(int objectType);

// The range's controls: enabled for an export of a document type only.
bool DateRangeEnabled(bool entryChosen, bool exportChosen, int objectType);

// Whether the selected columns ask for one row per document item.
bool HasItemColumns(const std::vector<unsigned>& selectedColumns);

// The export query's parameters: the start and end dates as "yyyy-mm-dd" (a start after the end is
// passed as it is) and "10" for one row per item when an item column is selected and the query is
// not the products list's, otherwise "0".
std::vector<std::string> DateRangeExportParameters(Velmocommons::TDateTime start, Velmocommons::TDateTime end,
                                                   const std::vector<unsigned>& selectedColumns,
                                                   unsigned queryId);

} // namespace Clientdictionaries
