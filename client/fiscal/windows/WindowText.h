#pragma once

// A text of the fiscal windows' language sections, with the Polish text for a shell that lacks it
// and "%s" replaced by the argument.

#include <string>
#include <string_view>

namespace Clientfiscal {

std::string FiscalWindowText(std::string_view section, std::string_view key, std::string_view polish,
                             std::string_view argument = {});

} // namespace Clientfiscal
