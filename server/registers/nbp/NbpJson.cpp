/*
 * Reads table letters and dates from NBP's JSON objects, for both single rates and whole tables.
 */
#include "server/registers/nbp/NbpJson.h"

#include "shared/foundation/files/JsonRead.h"
#include "shared/foundation/values/DbValueUtils.h"

namespace Nbpclient {

char JsonGetTableLetter(const json_t* object, std::string_view name, char keep)
{
    const std::string text = Velmocommons::JsonGetString(object, name);
    // The empty check must come first, as front() needs a character; "AB" would give 'A'.
    return text.empty() ? keep : text.front();
}

Velmocommons::TDateTime JsonGetDate(const json_t* object, std::string_view name)
{
    return Velmocommons::SqlTextToDate(Velmocommons::JsonGetString(object, name));
}

} // namespace Nbpclient
