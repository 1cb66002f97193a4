#pragma once

// The keys by which the indexes of the document numbers (schema step GXDB_VERSION_221) find them,
// as SQL expressions of a number (a column or a parameter): the number as the numbering reads it
// (without the control characters and spaces about it, NULL as the empty text), the value of its
// first and of its last run of digits (0 without digits), and the number without either run. Letter
// case changes no digit run, so the counters of the first, second and last runs find a number whatever
// its case (the second tells apart the numbers of a template whose prefix holds a digit); the numbering's
// counter is the first run for a template whose prefix holds no digit and whose suffix does not start
// with one (FV/1/03/2024), the last for one whose suffix holds none and whose prefix does not end
// with one (FV/2024/03/1). SQLite's own functions only, so that every program that writes the file
// keeps the indexes true; a statement must spell a key as these do for the planner to use its index.
#include <string>
#include <string_view>

namespace Gxserver {

std::string FirstRunCounterSql(std::string_view number);
std::string SecondRunCounterSql(std::string_view number);
std::string WithoutFirstRunSql(std::string_view number);
std::string LastRunCounterSql(std::string_view number);
std::string WithoutLastRunSql(std::string_view number);

// That a stored number (a column) is the number (a parameter) as the free-number check compares
// them, letter case aside, spelt so that the index of the runs finds it.
std::string SameNumberSql(std::string_view column, std::string_view number);
// That the header's duplicate mark (a column) is unset; a row older releases left without the mark
// is no duplicate.
std::string NotDuplicateSql(std::string_view mark);

} // namespace Gxserver
