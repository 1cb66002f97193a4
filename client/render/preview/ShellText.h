#pragma once

#include "shared/foundation/translation/GuiTransl.h"

#include <QString>

#include <string_view>

namespace Docoutput {

// A window text from the active language shell, or the built-in Polish text when the shell does
// not hold the key. GUI thread.
inline QString ShellText(std::string_view section, std::string_view key, const QString& fallback)
{
    if (const std::optional<std::string> text = Velmocommons::GTL_FindText(section, key)) {
        return QString::fromStdString(*text);
    }
    return fallback;
}

} // namespace Docoutput
