#pragma once

#include "shared/foundation/dates/DateTimeCore.h"

#include <memory>
#include <string_view>

#include <jansson.h>

namespace Nbpclient {

struct TJsonDecref
{
    void operator()(json_t* value) const { json_decref(value); }
};
// A parsed JSON value that its holder owns.
using TJsonValue = std::unique_ptr<json_t, TJsonDecref>;

// The first character of the member's text; keep when the text is empty or missing.
char JsonGetTableLetter(const json_t* object, std::string_view name, char keep);
// "YYYY-MM-DD"; 0 for a missing, shorter or invalid date.
Velmocommons::TDateTime JsonGetDate(const json_t* object, std::string_view name);

} // namespace Nbpclient
