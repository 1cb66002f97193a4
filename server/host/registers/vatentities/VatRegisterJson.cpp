/*
 * Two small JSON helpers: one builds the start of a key's line, the other reads a date field.
 */
#include "server/host/registers/vatentities/VatRegisterJson.h"

#include "foundation/files/JsonRead.h"
#include "foundation/numbers/VatRateTexts.h"
#include "foundation/values/DbValueUtils.h"

namespace Vatregisterclient {

std::string JsonKeyLine(std::string_view key)
{
    return "\"" + std::string(key) + "\": ";
}

Velmocommons::TDateTime JsonGetDate(const json_t* object, std::string_view name)
{
    const std::string text = Velmocommons::AnsiTrimText(Velmocommons::JsonGetString(object, name));
    // Shorter texts, the empty one included, give 0; of "2024-05-17T08:30" only "2024-05-17" is
    // read.
    if (text.size() < 10) {
        return 0;
    }
    return Velmocommons::SqlTextToDate(text.substr(0, 10));
}

} // namespace Vatregisterclient
