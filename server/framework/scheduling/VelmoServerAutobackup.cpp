/*
 * Makes database backups at scheduled times by wiring the server to a scheduler. A due event calls
 * the backup as its fire handler, and the result decides whether the event moves on or stays due;
 * after a success the schedule is saved to the configuration file. The order is prepare, load,
 * start, stop, since loading needs the section names set and starting needs the events. Without a
 * scheduler the steps do nothing.
 */
#include "server/framework/dispatch/VelmoServer.h"

#include "shared/foundation/application/Exceptions.h"
#include "shared/foundation/dates/DateFormat.h"
#include "server/framework/db/DbValueConversions.h"
#include "server/framework/scheduling/SchedulerThread.h"
#include "server/framework/scheduling/Schedulers.h"

#include <system_error>

namespace Velmoserver {

namespace {

constexpr const char* AutobackupSection = "AUTOBACKUP";
// A name that never frees itself must not keep the scheduler's thread forever.
constexpr int MaxAutobackupNames = 10000;

} // namespace

// Makes no scheduler here, which leaves automatic backups off; an override puts one in FScheduler.
void TVelmoServer::CreateScheduler() {}

void TVelmoServer::PrepareScheduler()
{
    // The thread refers to the scheduler, so it has to end before the scheduler goes.
    FSchedulerThread.reset();
    FScheduler.reset();
    CreateScheduler();
    if (!FScheduler) {
        return;
    }
    // Header and events share one section, so DaysOfWeek, Count and Hours1 stand together.
    FScheduler->SetHeaderSection(AutobackupSection);
    FScheduler->SetEventsSection(AutobackupSection);
    FScheduler->OnFire = [this](Schedulers::TScheduler&, Schedulers::TScheduledEvent&, bool& allow) {
        allow = RunScheduledAutobackup();
    };
    FScheduler->OnChange = [this](Schedulers::TScheduler&, Schedulers::TScheduledEvent&) {
        OnScheduleChanged();
    };
    FScheduler->SetClock([this] { return LocalNow(); });
}

void TVelmoServer::LoadAutobackupSchedule()
{
    if (!FScheduler || ConfigurationPath().empty()) {
        return;
    }
    try {
        FScheduler->LoadFromFile(ConfigurationPath());
    } catch (const std::exception& error) {
        LogWarning("Unable to read configuraion file. Default settings may apply", error.what());
    }
}

void TVelmoServer::StartAutobackups()
{
    if (!FScheduler) {
        return;
    }
    // One backup makes up for every time missed while the server was down.
    FScheduler->FireDue(true);
    FScheduler->StartAll();
    // Times set by rescheduling or starting raise no change event, so they reach the file through
    // this save.
    SaveAutobackupSchedule();
    // Started last, so its ticks cannot come in while the schedule is still being brought up to
    // date.
    FSchedulerThread = std::make_unique<Schedulers::TSchedulerThread>(*FScheduler);
}

void TVelmoServer::StopAutobackups()
{
    // Waits for a backup under way; after that the thread can fire nothing more while the timers
    // are stopped.
    FSchedulerThread.reset();
    if (FScheduler) {
        FScheduler->StopAll();
    }
}

Velmocommons::TDateTime TVelmoServer::LocalNow() const
{
    return UnixSecondsToDateTime(Clock().Now());
}

std::filesystem::path TVelmoServer::GetAutobackupFileName(int index)
{
    const std::filesystem::path folder = DataDirectory() / "Autobackup";
    std::error_code error;
    // True only for a folder made just now, so the permissions of an existing one stay. Errors are
    // not thrown here.
    if (std::filesystem::create_directories(folder, error)) {
        std::filesystem::permissions(folder, std::filesystem::perms::owner_all, error);
    }
    // 16:00 on 8 January 2024 gives backup_20240108_1600, and index 1 adds (1) after a space.
    std::string name = "backup_" + Velmocommons::FormatDateTime("yyyymmdd_hhnn", LocalNow(),
                                                                Velmocommons::TFormatSettings());
    if (index >= 1) {
        name += " (" + std::to_string(index) + ")";
    }
    return folder / (name + ".bck");
}

bool TVelmoServer::RunScheduledAutobackup()
{
    // A failure turns into false, which refuses the fire: the event keeps its time and is tried
    // again at the next tick. An exception that got out would pass on through Fire and the tick.
    try {
        std::filesystem::path name = GetAutobackupFileName(0);
        for (int index = 1; std::filesystem::exists(name); ++index) {
            if (index > MaxAutobackupNames) {
                throw Velmocommons::Exception("No free name for the backup file " + name.string() + ".");
            }
            name = GetAutobackupFileName(index);
        }
        WriteArchiveToFile(name, true);
        LogNotice("Scheduled autobackup done successfully.");
        return true;
    } catch (const std::exception& error) {
        LogWarning("Unable to do scheduled database autobackup", error.what());
    } catch (...) {
        LogWarning("Unable to do scheduled database autobackup.", {});
    }
    return false;
}

void TVelmoServer::SaveAutobackupSchedule()
{
    if (!FScheduler || ConfigurationPath().empty()) {
        return;
    }
    // A failed save is logged and the schedule in memory goes on, but a restart would then read
    // the older times.
    try {
        FScheduler->SaveToFile(ConfigurationPath());
    } catch (const std::exception& error) {
        LogWarning("Unable to save database autobackup scheduler configuration", error.what());
    } catch (...) {
        LogWarning("Unable to save database autobackup scheduler configuration.", {});
    }
}

void TVelmoServer::OnScheduleChanged()
{
    // Saving the new time keeps a restart from repeating the backup just made.
    SaveAutobackupSchedule();
}

} // namespace Velmoserver
