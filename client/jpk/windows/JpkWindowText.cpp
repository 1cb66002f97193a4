/*
 * Looks a text up by section and key; an entry that exists but is empty still wins over the Polish
 * wording.
 */
#include "client/jpk/windows/JpkWindowText.h"

#include "client/framework/forms/QtText.h"
#include "shared/foundation/translation/GuiTransl.h"

namespace Clientjpk {

QString JpkText(std::string_view section, std::string_view key, std::string_view polish)
{
    return Velmocommons::ToQString(Velmocommons::GTL_FindText(section, key).value_or(std::string(polish)));
}

} // namespace Clientjpk
