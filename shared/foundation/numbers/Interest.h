#pragma once

#include "shared/foundation/dates/DateTimeCore.h"
#include "shared/foundation/numbers/Currency.h"

namespace Velmocommons {

// Simple interest on amount at the annual rate (a fraction: 0.1125 for 11.25 %) from start to end,
// both days included. Every day is charged 1/365 of the annual rate, in leap years as well, so a
// whole leap year yields 366/365 of it. Only the dates count, not the time of day. An end before the
// start gives 0; the result is rounded to 2 decimals, halves away from zero.
Currency InterestForPeriod(Currency amount, double rate, TDateTime start, TDateTime end);

} // namespace Velmocommons
