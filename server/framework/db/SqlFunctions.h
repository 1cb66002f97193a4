#pragma once

#include <sqlite3.h>

namespace Velmoserver {

// Registers on a request connection, as deterministic UTF-8 functions:
// LOWER(text), UPPER(text): Unicode case mapping (SQLite's own functions of these names change
//   ASCII letters only); NULL gives the empty text.
// SYSEVENTVALUE(event, language): the translated name of system event 1, 2 or 3 in the language
//   shell of that index (a negative index: the active shell); other events give the empty text.
// VERIFYDOUBLE(value): the value as a floating-point number, read without regard to the locale;
//   NULL and a text that is no number give 0.
// EServerDatabaseError when SQLite refuses a registration.
void RegisterSqlFunctions(sqlite3* connection);

} // namespace Velmoserver
