/*
 * Supplies the key line and the date reading that the entity's JSON code uses.
 */
#include "shared/vatentities/VatRegisterJson.h"

#include "shared/foundation/files/JsonRead.h"
#include "shared/foundation/numbers/VatRateTexts.h"
#include "shared/foundation/values/DbValueUtils.h"

namespace Vatentities {

std::string JsonKeyLine(std::string_view key)
{
    return "\"" + std::string(key) + "\": ";
}

Velmocommons::TDateTime JsonGetDate(const json_t* object, std::string_view name)
{
    const std::string text = Velmocommons::AnsiTrimText(Velmocommons::JsonGetString(object, name));
    // "2019-5-1" has 8 characters and stops here; "2019-05-15T00:00:00" goes on as "2019-05-15".
    if (text.size() < 10) {
        return 0;
    }
    return Velmocommons::SqlTextToDate(text.substr(0, 10));
}

} // namespace Vatentities
