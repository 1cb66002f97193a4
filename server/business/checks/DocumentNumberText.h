#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Gxserver {

// A document number as it is checked for duplicates and stored: without leading and trailing blanks
// (ASCII white space and the Unicode space separators), so that " AN/1" is "AN/1". None when it
// holds what no reader can see or tell apart — control characters, invisible format characters
// (zero-width spaces and joiners, direction marks, the byte order mark, the soft hyphen) — or is no
// UTF-8 text. Pure: any thread.
std::optional<std::string> CleanDocumentNumber(std::string_view number);

} // namespace Gxserver
