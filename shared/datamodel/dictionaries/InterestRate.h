#pragma once

#include "shared/datamodel/core/TableObject.h"
#include "shared/foundation/dates/DateTimeCore.h"

namespace Gxdataspace {

inline constexpr TColumn InterestRateColumns[] = {
    {2052, "first_day", TColumnKind::Date},
    // A yearly fraction (0.08 is 8 %).
    {2053, "rate", TColumnKind::Double},
};

// One statutory interest rate, in force from its first day (tb_interestrates).
class TInterestRate : public TTableObject<90, InterestRateColumns>
{
public:
    using TTableObject::TTableObject;

    // The day before the next rate's first day in a list sorted by first day; 2100-01-01 for the
    // last rate; the empty date outside a rates list.
    virtual Velmocommons::TDateTime GetLastDay() const;
};

} // namespace Gxdataspace
