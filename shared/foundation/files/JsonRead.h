#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

struct json_t;
struct json_error_t;

namespace Velmocommons {

// Values read out of documents parsed by jansson. The handles stay the caller's: nothing is changed,
// no reference count either. A null handle, a missing member or a member of another type gives the
// empty or zero value, so a missing member cannot be told from an empty one.

// Strings come back as validated UTF-8 (see UTF8ToUnicode).
std::string JsonGetString(const json_t* object, std::string_view name);
std::int64_t JsonGetInteger(const json_t* object, std::string_view name);
// True only for the value true.
bool JsonGetBool(const json_t* object, std::string_view name);
// Any JSON number: 4 and 4.0 both read as 4.
double JsonGetReal(const json_t* object, std::string_view name);
std::string JsonGetArrayString(const json_t* array, std::size_t index);

// jansson's message with the position: "End of file expected. Line 3, column 5."
std::string JsonErrorText(const json_error_t& error);

} // namespace Velmocommons
