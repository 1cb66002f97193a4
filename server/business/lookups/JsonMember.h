#pragma once

#include "shared/foundation/dates/DateTimeCore.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace Gxserver {

// One member of a JSON object on a line of its own, the value encoded by jansson: the name in double
// quotes, a colon, a blank and the value. An empty text is written as null; a text that is not
// well-formed UTF-8 has its bad bytes replaced first.
std::string JsonTextMember(std::string_view name, std::string_view value);
std::string JsonIntegerMember(std::string_view name, std::int64_t value);

// "yyyy-mm-dd" and "yyyy-mm-dd hh:nn:ss"; empty for the date 0, so that it is written as null.
std::string JsonDateText(Velmocommons::TDateTime value);
std::string JsonDateTimeText(Velmocommons::TDateTime value);

} // namespace Gxserver
