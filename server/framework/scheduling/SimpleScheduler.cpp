/*
 * Gives the scheduler events at an hour and minute on a shared set of weekdays. The next time is
 * found by walking day by day from today to a chosen weekday whose time is still ahead on the
 * scheduler's clock. Setters ignore values out of range and loading replaces them, which keeps
 * hours and minutes fit for encoding as a time. Changing the weekdays or the time of day leaves a
 * next fire time as it is until it is computed again.
 */
#include "server/framework/scheduling/SimpleScheduler.h"

#include "shared/foundation/settings/DBSafeIniFiles.h"

#include <cmath>

namespace Velmoserver::Schedulers {

namespace {

constexpr std::uint32_t AllWeekdays = 127;
// Eight days are enough for a non-empty set: if today is the one chosen weekday and its time has
// passed, the same weekday a week later matches.
constexpr int DaysSearched = 14;

// The weekday bit of a day: 1 Monday ... 64 Sunday (day 0, 1899-12-30, was a Saturday).
std::uint32_t WeekdayBit(double day)
{
    const auto number = static_cast<long long>(std::floor(day));
    // Day 0 gives 5, bit 32 for Saturday; day 2 gives 0, bit 1 for Monday. The second remainder
    // keeps the result in 0..6 for days before day 0, where % can be negative.
    const long long mondayBased = ((number + 5) % 7 + 7) % 7;
    return 1u << mondayBased;
}

} // namespace

TSimpleScheduledEvent::TSimpleScheduledEvent(TSimpleScheduler& owner)
    : TScheduledEvent(owner), FSimpleOwner(owner)
{
}

void TSimpleScheduledEvent::SetHours(std::uint16_t hours)
{
    if (hours <= 23) {
        FHours = hours;
    }
}

void TSimpleScheduledEvent::SetMinutes(std::uint16_t minutes)
{
    if (minutes < 60) {
        FMinutes = minutes;
    }
}

void TSimpleScheduledEvent::ComputeNextFire()
{
    const std::uint32_t days = FSimpleOwner.DaysOfWeek();
    if (days == 0 || days > AllWeekdays) {
        return;
    }
    // Dereferenced without a check, which relies on hours within 0..23 and minutes within 0..59.
    const double time = *Velmocommons::TryEncodeTime(FHours, FMinutes, 0);
    const Velmocommons::TDateTime now = Owner().Now();
    double day = std::trunc(now);
    for (int n = 0; n < DaysSearched; ++n) {
        // Friday 17:00 with set 31 and time 16:00: Friday's time has passed, Saturday (32) and
        // Sunday (64) are not in the set, so Monday is taken.
        if ((days & WeekdayBit(day)) != 0 && now < day + time) {
            break;
        }
        day += 1;
    }
    FNextFire = day + time;
}

void TSimpleScheduledEvent::SaveToIni(Velmocommons::TDBSafeMemIniFile& ini) const
{
    TScheduledEvent::SaveToIni(ini);
    ini.WriteInteger(Owner().EventsSection(), Key("Hours"), FHours);
    ini.WriteInteger(Owner().EventsSection(), Key("Minutes"), FMinutes);
}

void TSimpleScheduledEvent::LoadFromIni(const Velmocommons::TDBSafeMemIniFile& ini)
{
    TScheduledEvent::LoadFromIni(ini);
    const std::int32_t hours = ini.ReadInteger(Owner().EventsSection(), Key("Hours"), FHours);
    const std::int32_t minutes = ini.ReadInteger(Owner().EventsSection(), Key("Minutes"), FMinutes);
    // The range is checked before narrowing: 65546 would turn into 10 as a 16-bit number.
    FHours = hours >= 0 && hours <= 23 ? static_cast<std::uint16_t>(hours) : 0;
    FMinutes = minutes >= 0 && minutes <= 59 ? static_cast<std::uint16_t>(minutes) : 0;
}

void TSimpleScheduler::SetDaysOfWeek(std::uint32_t days)
{
    if (days <= AllWeekdays) {
        FDaysOfWeek = days;
    }
}

TSimpleScheduledEvent* TSimpleScheduler::GetSimpleEvent(int index) const
{
    // The cast holds because AddEvent makes events of this type; an override of AddEvent has to do
    // the same. A null pointer stays null.
    return static_cast<TSimpleScheduledEvent*>(GetEvent(index));
}

TSimpleScheduledEvent* TSimpleScheduler::AddSimpleEvent()
{
    return static_cast<TSimpleScheduledEvent*>(AddEvent());
}

TScheduledEvent* TSimpleScheduler::AddEvent()
{
    return AppendEvent(std::make_unique<TSimpleScheduledEvent>(*this));
}

void TSimpleScheduler::WriteHeader(Velmocommons::TDBSafeMemIniFile& ini) const
{
    ini.WriteInteger(HeaderSection(), "DaysOfWeek", static_cast<std::int32_t>(FDaysOfWeek));
}

void TSimpleScheduler::ReadHeader(const Velmocommons::TDBSafeMemIniFile& ini)
{
    const std::int32_t days =
        ini.ReadInteger(HeaderSection(), "DaysOfWeek", static_cast<std::int32_t>(FDaysOfWeek));
    FDaysOfWeek = days >= 0 && days <= static_cast<std::int32_t>(AllWeekdays)
                      ? static_cast<std::uint32_t>(days)
                      : MondayToFriday;
}

} // namespace Velmoserver::Schedulers
