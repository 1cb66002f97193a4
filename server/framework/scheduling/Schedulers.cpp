/*
 * Runs a list of timed events: a tick walks the list, and an event whose timer runs and whose time
 * has passed asks the scheduler's fire handler, gets its next time and is reported to the change
 * handler. The next fire time carries the state, with 0 for none, and a refused fire leaves it in
 * place. The list operations hold the scheduler's recursive lock, so they can call one another and
 * be called from handlers. Saving and loading number an event's keys by its place in the list, so
 * an event has to be in the list before its keys are used.
 */
#include "server/framework/scheduling/Schedulers.h"

#include "shared/foundation/dates/DateUtils.h"
#include "shared/foundation/settings/DBSafeIniFiles.h"
#include "shared/foundation/values/DbValueUtils.h"
#include "server/framework/http/SettingsFileUpdate.h"

#include <algorithm>

namespace Velmoserver::Schedulers {

using Velmocommons::TDBSafeMemIniFile;

TScheduledEvent::TScheduledEvent(TScheduler& owner) : FOwner(owner) {}

bool TScheduledEvent::IsDue() const
{
    // The comparison is strict: with a next fire of 16:00:00 the event is not yet due at 16:00:00
    // but is due a second later.
    return FNextFire != 0 && FOwner.Now() > FNextFire;
}

void TScheduledEvent::SaveToIni(TDBSafeMemIniFile& ini) const
{
    const std::string& section = FOwner.EventsSection();
    // Without a time an empty text is written, which replaces a time saved earlier under the same
    // key.
    ini.WriteString(section, Key("NextFire"),
                    FNextFire == 0 ? "" : Velmocommons::DateTimeToSqlText(FNextFire));
    ini.WriteBool(section, Key("Active"), FActive);
}

void TScheduledEvent::LoadFromIni(const TDBSafeMemIniFile& ini)
{
    const std::string& section = FOwner.EventsSection();
    // 0 is also what a text that does not parse gives: never a time to fire at.
    const Velmocommons::TDateTime nextFire =
        Velmocommons::SqlTextToDateTime(ini.ReadString(section, Key("NextFire"), ""));
    if (nextFire != 0) {
        FNextFire = nextFire;
    }
    // Active is read after the time, so that an inactive event drops whatever time the file gave
    // it.
    FActive = ini.ReadBool(section, Key("Active"), FActive);
    if (!FActive) {
        FNextFire = 0;
    }
}

void TScheduledEvent::OnTimer()
{
    if (IsDue()) {
        Fire();
    }
}

// Activating computes no time itself; that is left to Start or Reschedule.
void TScheduledEvent::SetActive(bool active)
{
    if (active == FActive) {
        return;
    }
    FActive = active;
    if (!active) {
        FNextFire = 0;
    }
}

void TScheduledEvent::Start()
{
    if (FRunning || !FActive) {
        return;
    }
    // An overdue time is kept, so a missed fire happens at the next tick instead of being moved
    // ahead.
    if (!IsDue()) {
        ComputeNextFire();
    }
    FRunning = true;
}

void TScheduledEvent::Stop()
{
    FRunning = false;
}

bool TScheduledEvent::Fire()
{
    if (!FActive || !FOwner.DoFire(*this)) {
        return false;
    }
    // The new time is set before the handler is told, so a handler that saves the schedule writes
    // this time and not the one just fired.
    ComputeNextFire();
    if (FOwner.OnChange) {
        FOwner.OnChange(FOwner, *this);
    }
    return true;
}

void TScheduledEvent::Restart()
{
    Stop();
    Start();
}

// Moves the time ahead without firing, even when it is due, so a missed time is dropped.
void TScheduledEvent::Reschedule()
{
    if (FActive) {
        ComputeNextFire();
    } else {
        FNextFire = 0;
    }
}

std::string TScheduledEvent::Key(std::string_view name) const
{
    // The first event gets 1, as in Hours1. An event outside the list has index -1 and would get
    // 0.
    return std::string(name) + std::to_string(FOwner.IndexOfEvent(this) + 1);
}

Velmocommons::TDateTime TScheduler::Now() const
{
    return FClock ? FClock() : Velmocommons::Now();
}

void TScheduler::SetClock(TClock clock)
{
    const std::lock_guard lock(FLock);
    FClock = std::move(clock);
}

int TScheduler::GetEventCount() const
{
    const std::lock_guard lock(FLock);
    return static_cast<int>(FEvents.size());
}

TScheduledEvent* TScheduler::GetEvent(int index) const
{
    const std::lock_guard lock(FLock);
    return index >= 0 && index < static_cast<int>(FEvents.size())
               ? FEvents[static_cast<std::size_t>(index)].get()
               : nullptr;
}

int TScheduler::IndexOfEvent(const TScheduledEvent* event) const
{
    const std::lock_guard lock(FLock);
    const auto found =
        std::find_if(FEvents.begin(), FEvents.end(),
                     [event](const std::unique_ptr<TScheduledEvent>& e) { return e.get() == event; });
    return found == FEvents.end() ? -1 : static_cast<int>(found - FEvents.begin());
}

void TScheduler::RemoveEvent(TScheduledEvent* event)
{
    const std::lock_guard lock(FLock);
    // Erasing destroys the event and moves later ones down, which changes the number in their
    // keys.
    std::erase_if(FEvents, [event](const std::unique_ptr<TScheduledEvent>& e) { return e.get() == event; });
}

void TScheduler::ClearEvents()
{
    const std::lock_guard lock(FLock);
    FEvents.clear();
}

void TScheduler::CreateDefaultEvents() {}

bool TScheduler::DoFire(TScheduledEvent& event)
{
    bool allow = true;
    if (OnFire) {
        OnFire(*this, event, allow);
    }
    return allow;
}

void TScheduler::SaveToFile(const std::filesystem::path& fileName)
{
    const std::lock_guard lock(FLock);
    // Only the schedule's keys are written: the file is the server's configuration file, whose
    // comments and other keys belong to its owner.
    TDBSafeMemIniFile ini;
    WriteHeader(ini);
    ini.WriteInteger(FEventsSection, "Count", static_cast<std::int32_t>(FEvents.size()));
    for (const auto& event : FEvents) {
        event->SaveToIni(ini);
    }
    WriteSettingsKeys(ini, fileName);
}

void TScheduler::LoadFromFile(const std::filesystem::path& fileName)
{
    const std::lock_guard lock(FLock);
    // The file is parsed before the list is cleared, so an exception here leaves the events
    // untouched.
    const TDBSafeMemIniFile ini(fileName);
    ClearEvents();
    ReadHeader(ini);
    // A missing Count asks for the defaults, while Count=0 is a saved schedule without events.
    if (!ini.ValueExists(FEventsSection, "Count")) {
        CreateDefaultEvents();
        return;
    }
    // A negative count is no schedule that was ever written: no events.
    const int count = std::clamp(ini.ReadInteger(FEventsSection, "Count", 0), 0, MaxEventCount);
    for (int n = 0; n < count; ++n) {
        // The event joins the list before it is read, because its keys depend on its position.
        TScheduledEvent* event = AddEvent();
        if (event == nullptr) {
            break;
        }
        event->LoadFromIni(ini);
    }
}

void TScheduler::StartAll()
{
    const std::lock_guard lock(FLock);
    for (const auto& event : FEvents) {
        event->Start();
    }
}

void TScheduler::StopAll()
{
    const std::lock_guard lock(FLock);
    for (const auto& event : FEvents) {
        event->Stop();
    }
}

void TScheduler::RestartAll()
{
    // Held over both steps so that no tick runs while the timers are stopped.
    const std::lock_guard lock(FLock);
    StopAll();
    StartAll();
}

void TScheduler::FireDue(bool onlyOne)
{
    const std::lock_guard lock(FLock);
    bool fired = false;
    // Indexed because a handler may append an event, which can move the vector's storage and
    // invalidate iterators. The reference below is to the event itself, which stays where it is.
    for (std::size_t i = 0; i < FEvents.size(); ++i) {
        TScheduledEvent& event = *FEvents[i];
        if (!event.IsDue() || !event.Active()) {
            continue;
        }
        if (onlyOne && fired) {
            event.Reschedule();
        } else {
            event.Fire();
            // Set even when the fire was refused: that event stays due for the next tick, and
            // later due ones are still just rescheduled.
            fired = true;
        }
    }
}

void TScheduler::RescheduleDue()
{
    const std::lock_guard lock(FLock);
    for (const auto& event : FEvents) {
        if (event->IsDue()) {
            event->Reschedule();
        }
    }
}

void TScheduler::RescheduleAll()
{
    const std::lock_guard lock(FLock);
    for (const auto& event : FEvents) {
        event->Reschedule();
    }
}

void TScheduler::Tick()
{
    const std::lock_guard lock(FLock);
    for (std::size_t i = 0; i < FEvents.size(); ++i) {
        if (FEvents[i]->IsRunning()) {
            FEvents[i]->OnTimer();
        }
    }
}

TScheduledEvent* TScheduler::AppendEvent(std::unique_ptr<TScheduledEvent> event)
{
    const std::lock_guard lock(FLock);
    if (static_cast<int>(FEvents.size()) >= MaxEventCount) {
        // The rejected event is destroyed along with the parameter that owns it.
        return nullptr;
    }
    FEvents.push_back(std::move(event));
    return FEvents.back().get();
}

} // namespace Velmoserver::Schedulers
