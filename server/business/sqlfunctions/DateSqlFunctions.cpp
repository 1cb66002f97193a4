/*
 * Computes day differences, payment due dates and month ends on times held as Unix seconds. The
 * bodies read their arguments through the call object and set one integer result. Month steps and
 * range checks go through the conversion to a date-time value, and an EConvertError raised there
 * is left to RunSqlBody, which makes the result NULL.
 */
#include "shared/foundation/application/Exceptions.h"
#include "shared/foundation/dates/DateUtils.h"
#include "server/business/sqlfunctions/SqlFunctionBodies.h"
#include "server/framework/db/DbValueConversions.h"

namespace Gxserver {

namespace {

constexpr std::int64_t SecondsPerDay = 86400;
constexpr std::int64_t DaysPerWeek = 7;

enum class TTermKind : std::int64_t { FixedDate = 0, Days = 1, Weeks = 2, Months = 3 };

// The calendar day of a time, also before 1970.
std::int64_t DayOf(std::int64_t seconds)
{
    const std::int64_t quotient = seconds / SecondsPerDay;
    // Division truncates toward zero, so a time before 1970 needs one day less unless it falls on
    // midnight: -1 gives quotient 0 and becomes day -1, while -86400 gives exactly -1 and stays.
    return quotient * SecondsPerDay > seconds ? quotient - 1 : quotient;
}

std::int32_t RequireCount(const TSqlCall& call, int index)
{
    const auto count = call.Int32(index);
    if (!count)
        throw Velmocommons::EConvertError("The count is out of range.");
    return *count;
}

// The time that many days later; EConvertError (NULL) outside the years 1 to 9999.
std::int64_t AddDays(std::int64_t seconds, std::int64_t days)
{
    // The converted value is dropped; the call is there for its range check. With the start
    // bounded and the days at most seven times a 32-bit count, the sum below cannot overflow 64
    // bits.
    Velmoserver::UnixSecondsToDateTime(seconds);
    const std::int64_t result = seconds + days * SecondsPerDay;
    Velmoserver::UnixSecondsToDateTime(result);
    return result;
}

std::int64_t AddMonths(std::int64_t seconds, std::int32_t months)
{
    return Velmoserver::DateTimeToUnixSeconds(
        Velmocommons::IncMonth(Velmoserver::UnixSecondsToDateTime(seconds), months));
}

} // namespace

void Delay(const TSqlCall& call)
{
    // Counts calendar days, not spans of 24 hours: from 23:59 to 00:01 the next day is 1.
    const std::int64_t days = DayOf(call.Int64(0)) - DayOf(call.Int64(1));
    call.ResultInt64(days > 0 ? days : 0);
}

void AbsPaymentDate(const TSqlCall& call)
{
    const std::int64_t base = call.Int64(3);
    switch (static_cast<TTermKind>(call.Int64(0))) {
    case TTermKind::FixedDate:
        call.ResultInt64(call.Int64(2));
        return;
    case TTermKind::Days:
        call.ResultInt64(AddDays(base, RequireCount(call, 1)));
        return;
    case TTermKind::Weeks:
        // DaysPerWeek is 64 bits wide, so a count such as 1000000000 is multiplied without
        // overflow.
        call.ResultInt64(AddDays(base, RequireCount(call, 1) * DaysPerWeek));
        return;
    case TTermKind::Months:
        call.ResultInt64(AddMonths(base, RequireCount(call, 1)));
        return;
    }
    // Reached for a kind that the enum does not list, since the switch has no default.
    call.ResultInt64(0);
}

void LastDayOfMonth(const TSqlCall& call)
{
    call.ResultInt64(Velmoserver::DateTimeToUnixSeconds(
        Velmocommons::EndOfMonth(Velmoserver::UnixSecondsToDateTime(call.Int64(0)))));
}

} // namespace Gxserver
