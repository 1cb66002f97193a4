/*
 * Fills one currency's rate from the reply to a single-rate request.
 */
#include "server/registers/nbp/NbpCurr.h"

#include "shared/foundation/dates/DateUtils.h"
#include "shared/foundation/files/JsonRead.h"
#include "server/registers/nbp/NbpJson.h"

#include <cmath>

namespace Nbpclient {

TNbpCurr::TNbpCurr() : EffectiveDate(std::floor(Velmocommons::Now())) {}

void TNbpCurr::ReadFromJson(const json_t* object)
{
    // The present letter is the fallback, so a reply without "table" keeps the one asked for.
    TableType = JsonGetTableLetter(object, "table", TableType);
    Code = Velmocommons::JsonGetString(object, "code");
    const json_t* rate = json_array_get(json_object_get(object, "rates"), 0);
    // Without a first item the number, date and rate stay as they were; with one, its missing
    // members overwrite them with empty values.
    if (rate != nullptr) {
        TableNo = Velmocommons::JsonGetString(rate, "no");
        EffectiveDate = JsonGetDate(rate, "effectiveDate");
        Mid = Velmocommons::JsonGetReal(rate, "mid");
    }
}

} // namespace Nbpclient
