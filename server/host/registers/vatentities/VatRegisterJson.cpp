#include "server/host/registers/vatentities/VatRegisterJson.h"

#include "foundation/files/JsonRead.h"
#include "foundation/values/DbValueUtils.h"

namespace Vatregisterclient {

std::string JsonKeyLine(std::string_view key)
{
    return "\"" + std::string(key) + "\": ";
}

Velmocommons::TDateTime JsonGetDate(const json_t* object, std::string_view name)
{
    const std::string value = Velmocommons::JsonGetString(object, name);
    std::string_view text = value;
    while (!text.empty() && static_cast<unsigned char>(text.front()) <= ' ') {
        text.remove_prefix(1);
    }
    while (!text.empty() && static_cast<unsigned char>(text.back()) <= ' ') {
        text.remove_suffix(1);
    }
    if (text.size() < 10) {
        return 0;
    }
    return Velmocommons::SqlTextToDate(text.substr(0, 10));
}

} // namespace Vatregisterclient
