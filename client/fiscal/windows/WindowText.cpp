/*
 * Finds a window text by section and key or falls back to the Polish one, fills in its argument,
 * and picks the window a dialog opens over.
 */
#include "client/fiscal/windows/WindowText.h"

#include "shared/foundation/translation/GuiTransl.h"

#include <QApplication>

namespace Clientfiscal {

std::string FiscalWindowText(std::string_view section, std::string_view key, std::string_view polish,
                             std::string_view argument)
{
    std::string text = Velmocommons::GTL_FindText(section, key).value_or(std::string(polish));
    // Only the first "%s" is replaced, and an empty argument simply removes it.
    if (const std::size_t at = text.find("%s"); at != std::string::npos)
        text.replace(at, 2, argument);
    return text;
}

QWidget* OwnerOf(QWidget* parent)
{
    return parent != nullptr ? parent : QApplication::activeWindow();
}

} // namespace Clientfiscal
