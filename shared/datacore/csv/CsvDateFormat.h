#pragma once

#include "shared/foundation/dates/DateTimeCore.h"

#include <string>
#include <string_view>

namespace Datacore {

// Writes a date-time by a CSV date pattern. The letters, case-insensitive:
//   YYYY YY   four- and two-digit year
//   MM        two-digit month; minutes when the last letters written were an hour
//   DD        two-digit day
//   HH NN SS  two-digit hours, minutes and seconds
//   ZZZ       three-digit milliseconds
// Every other character is copied, so that any separator (and a lone letter) stays as written.
std::string FormatCsvDateTime(std::string_view pattern, Velmocommons::TDateTime value);

} // namespace Datacore
