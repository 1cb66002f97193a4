#pragma once

#include "client/listcontrols/filters/periods/PeriodMath.h"

#include <string>
#include <vector>

// The years the period tree offers: the current year, and the years of the column's dates or of
// the host's range; ascending, each once. An empty cell or a text that is no date adds no year.
// No Qt; any thread.
namespace Listcontrols {

std::vector<int> YearsOfDates(const std::vector<std::string>& dates, int currentYear);
// Nothing beyond the current year when either end is zero; the ends may be reversed.
std::vector<int> YearsOfRange(TDateTime from, TDateTime to, int currentYear);

} // namespace Listcontrols
