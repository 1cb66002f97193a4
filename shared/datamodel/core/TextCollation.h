#pragma once

#include <string_view>

namespace Gxdataspace {

// Three-way comparison of two UTF-8 texts in Polish alphabetical order (ICU collation for "pl"),
// used where a business class orders or compares names as the user's locale would. Safe to call
// from any thread.
int ComparePolishTexts(std::string_view a, std::string_view b);

} // namespace Gxdataspace
