#pragma once

#include "shared/foundation/dates/DateTimeCore.h"

#include <string>

struct json_t;

namespace Nbpclient {

// One currency's NBP average rate: asked with a table letter, a code and a date, answered with the
// rate per one unit of the currency (NBP's converted mid rate), the effective date and the number
// of the table that gave it.
class TNbpCurr
{
public:
    TNbpCurr();
    virtual ~TNbpCurr() = default;

    // From a rate reply: "table", "code", and "no", "effectiveDate", "mid" of the first "rates" item.
    virtual void ReadFromJson(const json_t* object);

    // The table letter; 0 when not given.
    char TableType = 0;
    std::string Code;
    // Złoty for one unit of the currency.
    double Mid = 0;
    // In: the date asked for (0 means the current rate where the operation says so).
    // Out: the effective date of the table that gave the rate. Today by default.
    Velmocommons::TDateTime EffectiveDate;
    std::string TableNo;
};

} // namespace Nbpclient
