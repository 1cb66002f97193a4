#pragma once

#include "shared/foundation/dates/DateTimeCore.h"

namespace Datacore {

// The values that mark a date, date-time or time field as empty. 1899-12-30 00:00 is therefore
// indistinguishable from an empty value.
inline constexpr Velmocommons::TDateTime EmptyDate = 0.0;
inline constexpr Velmocommons::TDateTime EmptyDateTime = 0.0;
inline constexpr Velmocommons::TDateTime EmptyTime = 0.0;

} // namespace Datacore
