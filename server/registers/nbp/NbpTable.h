#pragma once

#include "shared/foundation/dates/DateTimeCore.h"
#include "shared/foundation/text/CommonContainer.h"
#include "server/registers/nbp/NbpRate.h"

#include <string>
#include <string_view>

namespace Nbpclient {

// One published NBP table of average rates: its letter, number, effective date and rows.
class TNbpTable
{
public:
    TNbpTable();
    TNbpTable(const TNbpTable&) = delete;
    TNbpTable& operator=(const TNbpTable&) = delete;
    virtual ~TNbpTable() = default;

    virtual int GetCount() const { return Rates.getCount(); }
    // 0-based; nullptr beyond the count.
    virtual TNbpRate* GetItem(int index) const { return Rates.getPointer(index); }
    // Replaces the rows; "table", "no", "effectiveDate" and the "rates" array.
    virtual void ReadFromJson(const json_t* object);
    // The first row whose code equals the code, ASCII letter case ignored; nullptr when none.
    virtual TNbpRate* FindRate(std::string_view code) const;

    char TableType = 0;
    std::string TableNo;
    // In: the date asked for; out: the table's effective date. Today by default.
    Velmocommons::TDateTime EffectiveDate;
    Velmocommons::TCommonContainer<TNbpRate> Rates{true};
};

} // namespace Nbpclient
