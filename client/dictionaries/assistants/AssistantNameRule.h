#pragma once

#include <string>
#include <string_view>

// The name an orders leading person is saved under: the typed text without leading and trailing
// blanks and control characters (a name of blanks becomes empty, which the editor refuses).
// UTF-8 in and out; no Qt.
namespace Clientdictionaries {

std::string TrimmedFullName(std::string_view typed);

} // namespace Clientdictionaries
