#pragma once

// A test's "today" that stands still: documents, date fields and filters made while it lives are
// dated by one moment, so a run that crosses midnight (or a month's end) does not split them over
// two days. The moment fixed before it is back when it ends.

#include "shared/foundation/dates/DateUtils.h"

#include <optional>

namespace TestSupport {

class TFixedToday
{
public:
    explicit TFixedToday(Velmocommons::TDateTime moment) : FBefore(Velmocommons::FixedNow())
    {
        Velmocommons::FixNow(moment);
    }
    // Noon of the given day, for a test that needs no real time: a date that differs from the clock's
    // also shows that the code dated by Now().
    TFixedToday(int year, int month, int day) : TFixedToday(*Velmocommons::TryEncodeDate(year, month, day) + 0.5) {}
    // The moment the clock reads now, from then on.
    TFixedToday() : TFixedToday(Velmocommons::Now()) {}
    ~TFixedToday() { Velmocommons::FixNow(FBefore); }

    TFixedToday(const TFixedToday&) = delete;
    TFixedToday& operator=(const TFixedToday&) = delete;

private:
    std::optional<Velmocommons::TDateTime> FBefore;
};

} // namespace TestSupport
