#pragma once

// The names the save dialog proposes for a JPK file of a period: JPK_FA_2026-03-01_2026-03-31.xml,
// JPK_V7_2026-04-01_2026-06-30.xml. Any thread.

#include "shared/foundation/dates/DateTimeCore.h"

#include <string>
#include <string_view>

namespace Clientjpk {

// The prefix ("JPK_FA", "JPK_V7"), the two days as year-month-day and ".xml".
std::string JpkFileName(std::string_view prefix, Velmocommons::TDateTime firstDay, Velmocommons::TDateTime lastDay);
// "yyyy-mm-dd", as the selection queries take dates too.
std::string JpkDayText(Velmocommons::TDateTime day);

} // namespace Clientjpk
