#pragma once

#include "server/framework/scheduling/Schedulers.h"

#include <cstdint>

namespace Velmoserver::Schedulers {

class TSimpleScheduler;

// An event at a time of day, on the weekdays of its scheduler.
class TSimpleScheduledEvent : public TScheduledEvent
{
public:
    explicit TSimpleScheduledEvent(TSimpleScheduler& owner);

    std::uint16_t Hours() const { return FHours; }
    std::uint16_t Minutes() const { return FMinutes; }
    // Values above 23 are ignored.
    virtual void SetHours(std::uint16_t hours);
    // Values of 60 and above are ignored.
    virtual void SetMinutes(std::uint16_t minutes);

    // The first chosen weekday from today whose time of day the clock has not reached yet (a time
    // equal to now has passed). With no weekday chosen, or an invalid set, NextFire stays.
    void ComputeNextFire() override;
    void SaveToIni(Velmocommons::TDBSafeMemIniFile& ini) const override;
    // Hours above 23 and minutes above 59 read as 0.
    void LoadFromIni(const Velmocommons::TDBSafeMemIniFile& ini) override;

private:
    TSimpleScheduler& FSimpleOwner;
    std::uint16_t FHours = 0;
    std::uint16_t FMinutes = 0;
};

// A scheduler of simple events that share one set of weekdays: bit 1 Monday, 2 Tuesday, 4
// Wednesday, 8 Thursday, 16 Friday, 32 Saturday, 64 Sunday.
class TSimpleScheduler : public TScheduler
{
public:
    static constexpr std::uint32_t MondayToFriday = 31;

    std::uint32_t DaysOfWeek() const { return FDaysOfWeek; }
    // Values of 128 and above are ignored.
    virtual void SetDaysOfWeek(std::uint32_t days);
    // nullptr outside 0..count-1.
    virtual TSimpleScheduledEvent* GetSimpleEvent(int index) const;
    virtual TSimpleScheduledEvent* AddSimpleEvent();
    TScheduledEvent* AddEvent() override;

protected:
    void WriteHeader(Velmocommons::TDBSafeMemIniFile& ini) const override;
    // A set above 127 reads as Monday to Friday.
    void ReadHeader(const Velmocommons::TDBSafeMemIniFile& ini) override;

private:
    std::uint32_t FDaysOfWeek = MondayToFriday;
};

} // namespace Velmoserver::Schedulers
