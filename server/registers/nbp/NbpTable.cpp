/*
 * Holds one table read from NBP's JSON and searches its rows by currency code.
 */
#include "server/registers/nbp/NbpTable.h"

#include "shared/foundation/dates/DateUtils.h"
#include "shared/foundation/files/JsonRead.h"
#include "server/registers/nbp/NbpJson.h"

#include <strings.h>

#include <cmath>

namespace Nbpclient {

TNbpTable::TNbpTable() : EffectiveDate(std::floor(Velmocommons::Now())) {}

void TNbpTable::ReadFromJson(const json_t* object)
{
    // Old rows go first, so a table object can be read into again.
    Rates.Clear();
    TableType = JsonGetTableLetter(object, "table", TableType);
    TableNo = Velmocommons::JsonGetString(object, "no");
    EffectiveDate = JsonGetDate(object, "effectiveDate");
    const json_t* rates = json_object_get(object, "rates");
    // json_array_size gives 0 for a missing or non-array "rates", which leaves the table without
    // rows.
    for (std::size_t i = 0; i < json_array_size(rates); ++i) {
        auto* rate = new TNbpRate();
        Rates.Add(rate);
        rate->ReadFromJson(json_array_get(rates, i));
    }
}

TNbpRate* TNbpTable::FindRate(std::string_view code) const
{
    // strcasecmp needs a terminating NUL, which a string_view does not promise; hence the copy.
    const std::string wanted(code);
    for (int i = 0; i < GetCount(); ++i) {
        TNbpRate* rate = GetItem(i);
        if (strcasecmp(rate->Code.c_str(), wanted.c_str()) == 0) {
            return rate;
        }
    }
    return nullptr;
}

} // namespace Nbpclient
