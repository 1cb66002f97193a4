#pragma once

#include "shared/foundation/dates/DateTimeCore.h"
#include "shared/foundation/settings/FormatSettings.h"

#include <span>
#include <string>
#include <string_view>

namespace Velmocommons {

// Writes a date-time by a pattern of date letters, case-insensitive:
//   d dd          day of the month without / with a leading zero
//   m mm          month number; right after an hour letter, minutes
//   mmmm          month name from monthNames (January first; EConvertError when not 12 names)
//   yy yyyy       year in two / four digits
//   h hh, n nn, s ss   hour, minute, second without / with a leading zero
//   z zzz         millisecond without / with leading zeros
//   c             the short date format, then " " and the long time format unless the time is 0
//   /  :          the date and the time separator of fs
//   '...' "..."   written as they stand
// An empty pattern works as "c". Other characters are written as they stand; the letters we have no
// use for (ddd, dddd, mmm, a, am/pm, e, g, t) raise EConvertError rather than write a wrong text.
// A value outside the years 1 to 9999 raises EConvertError.
std::string FormatDateTime(std::string_view pattern, TDateTime value,
                           const TFormatSettings& fs = UserFormatSettings(),
                           std::span<const std::string> monthNames = {});

} // namespace Velmocommons
