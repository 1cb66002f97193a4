#pragma once

// A text of the fiscal windows' language sections, with the Polish text for a shell that lacks it
// and "%s" replaced by the argument; and the window a setup window opens over.

#include <string>
#include <string_view>

class QWidget;

namespace Clientfiscal {

std::string FiscalWindowText(std::string_view section, std::string_view key, std::string_view polish,
                             std::string_view argument = {});

// The parent, or without one the application's active window (nullptr when none is active).
QWidget* OwnerOf(QWidget* parent);

} // namespace Clientfiscal
