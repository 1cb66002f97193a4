#pragma once

#include "shared/foundation/dates/DateTimeCore.h"

#include <string>
#include <string_view>

struct json_t;

namespace Vatentities {

// The pieces of the register's JSON that every entity class shares.

// The key in double quotes, a colon and one space: the value follows on the next lines.
std::string JsonKeyLine(std::string_view key);
// A member's "yyyy-mm-dd" text (a longer text is cut to its first ten characters, blanks trimmed
// first); 0 for a missing, shorter or invalid date.
Velmocommons::TDateTime JsonGetDate(const json_t* object, std::string_view name);

} // namespace Vatentities
