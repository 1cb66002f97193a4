/*
 * Looks up a filter's translated text, falling back to the given Polish one, and can pick one item
 * of a semicolon-separated text.
 */
#include "client/listcontrols/filters/rules/FilterTexts.h"

#include "shared/foundation/translation/GuiTransl.h"

#include <QStringList>

#include <string>

namespace Listcontrols {

QString FilterText(std::string_view section, std::string_view key, std::string_view polish)
{
    return QString::fromStdString(Velmocommons::GTL_FindText(section, key).value_or(std::string(polish)));
}

QString FilterListItem(std::string_view section, std::string_view key, std::string_view polish, int index)
{
    // Items count from 0; an index outside the list gives an empty string.
    return FilterText(section, key, polish).split(QLatin1Char(';')).value(index);
}

} // namespace Listcontrols
