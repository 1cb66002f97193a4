#pragma once

#include "shared/foundation/dates/DateTimeCore.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace Datacore {
class TObjectProperty;
} // namespace Datacore

namespace Velmoserver {

// Column forms of values in the server's database. Times are whole seconds since 1970-01-01 00:00
// of the local wall-clock reading, counted as if it were UTC: no time-zone shift either way, so a
// value reads back as the same wall-clock time whatever the zone or its daylight-saving rules.

// Milliseconds are dropped. EConvertError outside the years 1 to 9999.
std::int64_t DateTimeToUnixSeconds(Velmocommons::TDateTime value);
// EConvertError for a result outside the years 1 to 9999.
Velmocommons::TDateTime UnixSecondsToDateTime(std::int64_t seconds);
// The local wall-clock time now, counted the same way.
std::int64_t NowAsUnixSeconds();

// Hours * 3600 + minutes * 60 + seconds of the time of day; milliseconds are dropped.
std::int64_t SecondsOfDay(Velmocommons::TDateTime value);
// The time of day without a date; a negative number gives the empty value 0, one above 86399 is
// taken as 86399.
Velmocommons::TDateTime TimeFromSecondsOfDay(std::int64_t seconds);

// The column form of a property's value: Unix seconds for a date-time and for a date (at midnight),
// seconds since midnight for a time, the UTF-8 text form for every other kind. This is the value to
// bind as a parameter.
std::string PropertyToColumnText(const Datacore::TObjectProperty& property);
// The same with its quotes doubled (EscapeSqlQuotes), for SQL text.
std::string PropertyToSqlText(const Datacore::TObjectProperty& property);
// Sets the property from a column's text; an empty (NULL) column reads as 0: 1970-01-01 00:00 for a
// date-time or a date, midnight for a time. A date column keeps only its date. EConvertError for
// a date-time column that is no number or lies outside the years 1 to 9999.
void PropertyFromSqlText(Datacore::TObjectProperty& property, std::string_view text);
// The same from a column that holds a whole number, as from its decimal text, without writing and
// reading the text: the whole-number kinds and the seconds of the date and time kinds.
void PropertyFromSqlNumber(Datacore::TObjectProperty& property, std::int64_t number);
// The same from a column that holds a real number, for the kinds that read a column's text as a
// number (money and floating point), without SQLite writing the text and the property reading it
// back: SQLite writes a real with the digits that read back to it. Answers false, setting nothing,
// for the other kinds, for an infinite number (whose text is no number) and for an amount outside
// the range of money: they go by the text, which refuses the last two.
bool PropertyFromSqlReal(Datacore::TObjectProperty& property, double number);

// Every single quote doubled, ready to stand between single quotes in SQL text: the one quoting
// function of the server, for the few places that build a text value into SQL (bind parameters
// everywhere else).
std::string EscapeSqlQuotes(std::string_view text);

} // namespace Velmoserver
