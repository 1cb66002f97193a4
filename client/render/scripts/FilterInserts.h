#pragma once

#include <string>
#include <string_view>

namespace Docoutput {

// The text with every occurrence of the insert replaced by the replacement. The search goes on
// after each replacement, so a replacement that holds the insert is not replaced again. An empty
// insert changes nothing.
std::string FilterInserts(std::string_view text, std::string_view insert, std::string_view replacement);

} // namespace Docoutput
