#pragma once

#include "shared/foundation/dates/DateTimeCore.h"

#include <cstdint>
#include <optional>
#include <string>

namespace Velmocommons {

// Texts for people in the active translation (section "Numbers"). A value of 0 is a missing date
// and gives the empty text, as does a format the translation lacks.
// monthAndYear: the month's name from the list "Months", a space and the year; otherwise the date in
// the "DateFormat" pattern.
std::string DateToLongText(TDateTime value, bool monthAndYear = false);
// The time in the "TimeFormat" pattern.
std::string TimeToLongText(TDateTime value);
// The short date form, a space and the time (so 0 gives a single space).
std::string DateTimeToLongText(TDateTime value);

// Month arithmetic; the time of day is dropped.
TDateTime StartOfMonth(TDateTime value);
TDateTime EndOfMonth(TDateTime value);
// The same day that many months later (or earlier), or the last day of a shorter target month; the
// time of day is kept. EConvertError outside the years 1 to 9999.
TDateTime IncMonth(TDateTime value, int months = 1);

// The value moved along the time line, also before 1899-12-30 where the fraction counts the other
// way; nullopt (IncMilliSecond: EConvertError) when the result leaves the years 1 to 9999. A value
// that is itself outside them raises EConvertError in both.
std::optional<TDateTime> TryIncMilliSecond(TDateTime value, std::int64_t milliseconds);
TDateTime IncMilliSecond(TDateTime value, std::int64_t milliseconds);

// The system clock in UTC, and the local "now" that documents, date fields and filters are dated by:
// the system clock in the local time zone (TZ, else the system's zone), or the moment FixNow set,
// so that a test's documents all fall on one day however long it runs. NowUtc is never fixed:
// tokens and time-outs must see time pass.
TDateTime NowUtc();
TDateTime Now();
// nullopt returns Now() to the system clock. Any thread.
void FixNow(std::optional<TDateTime> moment);
std::optional<TDateTime> FixedNow();
// Conversions by the time zone database's rules for the local zone. A local time that occurs twice
// (the hour the clocks go back) is taken as the earlier instant; one that does not exist (the hour
// the clocks go forward) is read with the offset before the change, so 02:30 gives 03:30 summer time.
TDateTime UtcToLocal(TDateTime utc);
TDateTime LocalToUtc(TDateTime local);

} // namespace Velmocommons
