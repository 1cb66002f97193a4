#pragma once

#include "shared/foundation/dates/DateTimeCore.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace Velmocommons {
class TDBSafeMemIniFile;
} // namespace Velmocommons

namespace Velmoserver::Schedulers {

class TScheduler;

// One event of a scheduler: its next fire time and the switch of its timer. The timer is the
// scheduler's tick (see TScheduler::Tick), which reaches the events whose timer runs.
class TScheduledEvent
{
public:
    explicit TScheduledEvent(TScheduler& owner);
    virtual ~TScheduledEvent() = default;
    TScheduledEvent(const TScheduledEvent&) = delete;
    TScheduledEvent& operator=(const TScheduledEvent&) = delete;

    TScheduler& Owner() const { return FOwner; }
    // 0: no next fire time.
    Velmocommons::TDateTime NextFire() const { return FNextFire; }
    bool Active() const { return FActive; }

    virtual void ComputeNextFire() = 0;
    // A next fire time that the owner's clock has passed.
    virtual bool IsDue() const;
    // The event's keys, numbered by its position plus one, in the owner's events section.
    virtual void SaveToIni(Velmocommons::TDBSafeMemIniFile& ini) const;
    // Values that are missing or do not parse keep their present ones.
    virtual void LoadFromIni(const Velmocommons::TDBSafeMemIniFile& ini);
    virtual bool IsRunning() const { return FRunning; }
    // A tick of the timer: fires the event when it is due.
    virtual void OnTimer();
    // Deactivating also forgets the next fire time; the timer is left as it is.
    virtual void SetActive(bool active);
    // Starts the timer of an active event, computing its next fire time unless it is due already.
    virtual void Start();
    virtual void Stop();
    // False for an inactive event and when the owner refuses the fire (NextFire then stays, so the
    // event fires again at the next tick); otherwise computes the next fire time and tells the
    // owner's change event.
    virtual bool Fire();
    virtual void Restart();
    virtual void Reschedule();

protected:
    // The key of this event: the name followed by its position plus one.
    std::string Key(std::string_view name) const;

    Velmocommons::TDateTime FNextFire = 0;

private:
    TScheduler& FOwner;
    bool FActive = false;
    bool FRunning = false;
};

// An owning list of events that fire at their times, kept in two sections of an INI file. The
// ticks come from one thread (TSchedulerThread) and the other operations from the thread that owns
// the scheduler; the scheduler's lock keeps them apart, so a tick never runs during another tick
// or operation. Fire and change handlers run under that lock and may call the scheduler again;
// they must not remove the event that is firing.
class TScheduler
{
public:
    static constexpr int MaxEventCount = 256;

    // (scheduler, event, allow): clearing allow refuses the fire.
    using TFireEvent = std::function<void(TScheduler&, TScheduledEvent&, bool&)>;
    // (scheduler, event): after an event fired and got its next fire time.
    using TChangeEvent = std::function<void(TScheduler&, TScheduledEvent&)>;
    using TClock = std::function<Velmocommons::TDateTime()>;

    TScheduler() = default;
    virtual ~TScheduler() = default;
    TScheduler(const TScheduler&) = delete;
    TScheduler& operator=(const TScheduler&) = delete;

    TFireEvent OnFire;
    TChangeEvent OnChange;

    const std::string& HeaderSection() const { return FHeaderSection; }
    void SetHeaderSection(std::string name) { FHeaderSection = std::move(name); }
    const std::string& EventsSection() const { return FEventsSection; }
    void SetEventsSection(std::string name) { FEventsSection = std::move(name); }

    // The local time; the system clock unless another was set.
    Velmocommons::TDateTime Now() const;
    void SetClock(TClock clock);

    virtual int GetEventCount() const;
    // nullptr outside 0..count-1.
    virtual TScheduledEvent* GetEvent(int index) const;
    // -1 when the event is not this scheduler's.
    virtual int IndexOfEvent(const TScheduledEvent* event) const;
    // A new event appended to the list, or nullptr when the list holds MaxEventCount already.
    virtual TScheduledEvent* AddEvent() = 0;
    virtual void RemoveEvent(TScheduledEvent* event);
    virtual void ClearEvents();
    // The events of a schedule that has never been saved; none here.
    virtual void CreateDefaultEvents();

    // Sets allow and asks OnFire, which may clear it.
    virtual bool DoFire(TScheduledEvent& event);

    // Writes only the schedule's keys: what else the file holds stays (comments, unknown keys), and
    // keys of events beyond Count stay but are not read. The file is replaced at once.
    virtual void SaveToFile(const std::filesystem::path& fileName);
    // A file without Count gets the default events. EConvertError or EFileError for a file that
    // cannot be read; the events are then as they were.
    virtual void LoadFromFile(const std::filesystem::path& fileName);

    virtual void StartAll();
    virtual void StopAll();
    virtual void RestartAll();
    // Fires the due active events in order; with onlyOne, those after the first fired are only
    // rescheduled, so that one fire makes up for every time missed.
    virtual void FireDue(bool onlyOne);
    virtual void RescheduleDue();
    virtual void RescheduleAll();

    // One tick of the timer: OnTimer of every event whose timer runs.
    void Tick();

    std::recursive_mutex& Lock() const { return FLock; }

protected:
    virtual void WriteHeader(Velmocommons::TDBSafeMemIniFile& ini) const = 0;
    virtual void ReadHeader(const Velmocommons::TDBSafeMemIniFile& ini) = 0;
    // Appends the event unless the list is full; the event, or nullptr.
    TScheduledEvent* AppendEvent(std::unique_ptr<TScheduledEvent> event);

private:
    std::vector<std::unique_ptr<TScheduledEvent>> FEvents;
    std::string FHeaderSection = "BASIC";
    std::string FEventsSection = "EVENTS";
    TClock FClock;
    mutable std::recursive_mutex FLock;
};

} // namespace Velmoserver::Schedulers
