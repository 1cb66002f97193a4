#pragma once

// A text of a JPK window's section in the active language, or the Polish text when the shell has
// none. GUI thread.

#include <QString>

#include <string_view>

namespace Clientjpk {

QString JpkText(std::string_view section, std::string_view key, std::string_view polish);

} // namespace Clientjpk
