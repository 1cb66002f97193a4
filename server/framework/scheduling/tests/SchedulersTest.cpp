/*
 * Tests the schedulers without a server, on a clock that reads a field of the fixture. The
 * fixture's handlers count fires and changes and can refuse a fire, so the tests follow an event
 * from its computed time through ticks to its next time. Other tests send a schedule through an
 * INI file and compare the exact text, or load files with values that are out of range. The last
 * one lets a real timer thread do the ticking.
 */
#include "server/framework/scheduling/GxAutoBackupScheduler.h"
#include "server/framework/scheduling/SchedulerThread.h"
#include "server/framework/scheduling/SimpleScheduler.h"

#include "shared/foundation/application/Exceptions.h"
#include "shared/foundation/settings/DBSafeIniFiles.h"
#include "shared/foundation/values/DbValueUtils.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <future>
#include <iterator>
#include <string>

using namespace Velmoserver::Schedulers;
using Velmocommons::TDateTime;

namespace {

// The whole part of the value is the day and the fraction the time of day, so the two are added.
// The parts must form a valid date and time, since the results are dereferenced unchecked.
TDateTime At(int year, int month, int day, int hour, int minute, int second = 0)
{
    return *Velmocommons::TryEncodeDate(year, month, day) +
           *Velmocommons::TryEncodeTime(hour, minute, second);
}

// Times are compared as text to the second, which avoids comparing fractions of a day exactly and
// makes failures readable.
std::string Text(TDateTime value)
{
    return value == 0 ? "none" : Velmocommons::DateTimeToSqlText(value);
}

// A schedule on a clock that stands where the test puts it, whose fires are counted.
class SchedulersTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // The clock reads FNow at each call, so assigning FNow moves the time at once.
        FScheduler.SetClock([this] { return FNow; });
        FScheduler.OnFire = [this](TScheduler&, TScheduledEvent&, bool& allow) {
            // Counted before the answer is given, so refused fires count too.
            ++FFires;
            allow = FAllow;
        };
        FScheduler.OnChange = [this](TScheduler&, TScheduledEvent&) { ++FChanges; };
        // The process number and the test's name keep tests that run side by side from sharing a
        // file.
        FFile = std::filesystem::temp_directory_path() /
                ("kv-schedule-" + std::to_string(::getpid()) + "-" +
                 testing::UnitTest::GetInstance()->current_test_info()->name() + ".ini");
        std::filesystem::remove(FFile);
    }
    void TearDown() override { std::filesystem::remove(FFile); }

    // Leaves the event without a next fire time and with its timer stopped; a test calls Start,
    // ComputeNextFire or Reschedule to go on.
    TSimpleScheduledEvent* AddAt(int hours, int minutes, bool active = true)
    {
        TSimpleScheduledEvent* event = FScheduler.AddSimpleEvent();
        event->SetHours(static_cast<std::uint16_t>(hours));
        event->SetMinutes(static_cast<std::uint16_t>(minutes));
        event->SetActive(active);
        return event;
    }

    void WriteIni(const std::string& text) { std::ofstream(FFile) << text; }
    std::string ReadIni() const
    {
        std::ifstream file(FFile);
        return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    }

    TGxAutobackupScheduler FScheduler;
    TDateTime FNow = At(2024, 1, 7, 12, 0); // a Sunday
    int FFires = 0;
    int FChanges = 0;
    bool FAllow = true;
    std::filesystem::path FFile;
};

TEST_F(SchedulersTest, TheNextFireIsTheFirstChosenWeekdayWhoseTimeIsAhead)
{
    struct TCase
    {
        const char* name;
        std::uint32_t days;
        TDateTime now;
        TDateTime expected;
    };
    // The first two cases stand on either side of the strict comparison: at 16:00 exactly today's
    // time counts as passed and the search goes on for seven days, while a minute earlier today
    // still matches.
    const TCase cases[] = {
        {"Sunday at 16:00 exactly: next Sunday", 64, At(2024, 1, 7, 16, 0), At(2024, 1, 14, 16, 0)},
        {"Sunday at 15:59: today", 64, At(2024, 1, 7, 15, 59), At(2024, 1, 7, 16, 0)},
        {"Friday evening, working days: Monday", 31, At(2024, 1, 5, 17, 0), At(2024, 1, 8, 16, 0)},
        {"Saturday, working days: Monday", 31, At(2024, 1, 6, 9, 0), At(2024, 1, 8, 16, 0)},
        {"Wednesday morning, every day: today", 127, At(2024, 1, 3, 9, 0), At(2024, 1, 3, 16, 0)},
        {"no weekday: unchanged", 0, At(2024, 1, 3, 9, 0), 0},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A new event has no next fire time, so the case without a weekday can tell that nothing
        // was computed.
        FScheduler.ClearEvents();
        FScheduler.SetDaysOfWeek(c.days);
        FNow = c.now;
        TSimpleScheduledEvent* event = AddAt(16, 0);
        event->ComputeNextFire();
        EXPECT_EQ(Text(event->NextFire()), Text(c.expected));
    }
}

TEST_F(SchedulersTest, SettersIgnoreValuesOutOfRange)
{
    TSimpleScheduledEvent* event = AddAt(7, 30);
    event->SetHours(24);
    event->SetMinutes(60);
    EXPECT_EQ(event->Hours(), 7);
    EXPECT_EQ(event->Minutes(), 30);
    FScheduler.SetDaysOfWeek(128);
    // 128 is one above the full set of 127, so the default of 31 stays.
    EXPECT_EQ(FScheduler.DaysOfWeek(), 31u);
    FScheduler.SetDaysOfWeek(64);
    EXPECT_EQ(FScheduler.DaysOfWeek(), 64u);
    // Starts at 1 because one event is there already: 255 more make 256, and the next is refused.
    for (int n = 1; n < TScheduler::MaxEventCount; ++n) {
        ASSERT_NE(FScheduler.AddEvent(), nullptr);
    }
    EXPECT_EQ(FScheduler.AddEvent(), nullptr);
    EXPECT_EQ(FScheduler.GetEventCount(), TScheduler::MaxEventCount);
}

TEST_F(SchedulersTest, ASchedulePassesThroughItsIniSection)
{
    FScheduler.SetHeaderSection("AUTOBACKUP");
    FScheduler.SetEventsSection("AUTOBACKUP");
    WriteIni("[HTTPSERVER]\nPort=4501\n");
    // Sunday and Monday. At Sunday 12:00 the time 08:05 has passed, so the next fire is Monday, 8
    // January.
    FScheduler.SetDaysOfWeek(64 + 1);
    AddAt(8, 5)->Start();
    // Inactive and not started, so it is written with an empty NextFire2.
    AddAt(23, 59, false);
    FScheduler.SaveToFile(FFile);
    EXPECT_EQ(ReadIni(), "[HTTPSERVER]\nPort=4501\n\n[AUTOBACKUP]\nDaysOfWeek=65\nCount=2\n"
                         "NextFire1=2024-01-08 08:05:00\nActive1=1\nHours1=8\nMinutes1=5\n"
                         "NextFire2=\nActive2=0\nHours2=23\nMinutes2=59\n");

    TGxAutobackupScheduler loaded;
    loaded.SetHeaderSection("AUTOBACKUP");
    loaded.SetEventsSection("AUTOBACKUP");
    loaded.LoadFromFile(FFile);
    ASSERT_EQ(loaded.GetEventCount(), 2);
    EXPECT_EQ(loaded.DaysOfWeek(), 65u);
    EXPECT_EQ(Text(loaded.GetEvent(0)->NextFire()), "2024-01-08 08:05:00");
    EXPECT_TRUE(loaded.GetEvent(0)->Active());
    EXPECT_FALSE(loaded.GetEvent(1)->Active());
    EXPECT_EQ(loaded.GetSimpleEvent(1)->Hours(), 23);
    EXPECT_EQ(loaded.GetSimpleEvent(1)->Minutes(), 59);
    // Whether a timer runs is not saved, so loaded events wait for Start.
    EXPECT_FALSE(loaded.GetEvent(0)->IsRunning());
}

TEST_F(SchedulersTest, SavingTheScheduleKeepsTheOwnersLines)
{
    FScheduler.SetHeaderSection("AUTOBACKUP");
    FScheduler.SetEventsSection("AUTOBACKUP");
    // The file mixes what must survive: comments, an unknown key and section, CRLF line ends, a
    // key in lower case and a key of a third event.
    WriteIni("; kvserver settings, edited by hand\r\n[HTTPSERVER]\r\nPort=4501 ; the default\r\nFuture=x\r\n\r\n"
             "[AUTOBACKUP]\r\n; weekdays only\r\ndaysofweek=31\r\nCount=3\r\nActive3=1\r\n\r\n"
             "[UNKNOWN]\r\nKey = spaced value\r\n");
    FScheduler.SetDaysOfWeek(64 + 1);
    AddAt(8, 5, false);
    FScheduler.SaveToFile(FFile);
    // The value of daysofweek changes under its old spelling, new keys join the end of their
    // section, and Active3 stays although Count is now 1.
    EXPECT_EQ(ReadIni(), "; kvserver settings, edited by hand\r\n[HTTPSERVER]\r\nPort=4501 ; the default\r\n"
                         "Future=x\r\n\r\n[AUTOBACKUP]\r\n; weekdays only\r\ndaysofweek=65\r\nCount=1\r\n"
                         "Active3=1\r\nNextFire1=\r\nActive1=0\r\nHours1=8\r\nMinutes1=5\r\n\r\n"
                         "[UNKNOWN]\r\nKey = spaced value\r\n");
    // A second save with the same schedule must change nothing, so keys are not added twice.
    const std::string saved = ReadIni();
    FScheduler.SaveToFile(FFile);
    EXPECT_EQ(ReadIni(), saved);
}

TEST_F(SchedulersTest, ReadingFixesOrIgnoresWhatCannotBeRight)
{
    struct TCase
    {
        const char* name;
        const char* ini;
        int count;
        std::uint32_t days;
        const char* firstEvent; // hours:minutes active next
    };
    // Count is told apart by presence: without it the default event appears, but an unreadable or
    // negative Count gives an empty list. A weekday set of 200 falls back to 31, and 300 events
    // are cut to 256.
    const TCase cases[] = {
        {"no Count: the default event", "[EVENTS]\n", 1, 31, "16:0 1 none"},
        {"Count=0: no events", "[EVENTS]\nCount=0\n", 0, 31, ""},
        {"out of range", "[BASIC]\nDaysOfWeek=200\n[EVENTS]\nCount=1\nActive1=1\nHours1=24\nMinutes1=75\n", 1,
         31, "0:0 1 none"},
        {"inactive keeps no next fire",
         "[EVENTS]\nCount=1\nActive1=0\nNextFire1=2024-01-08 16:00:00\nHours1=16\nMinutes1=0\n", 1, 31,
         "16:0 0 none"},
        {"next fire that does not parse", "[EVENTS]\nCount=1\nActive1=1\nNextFire1=soon\nHours1=9\n", 1, 31,
         "9:0 1 none"},
        {"too many", "[BASIC]\nDaysOfWeek=96\n[EVENTS]\nCount=300\n", 256, 96, "0:0 0 none"},
        {"negative", "[EVENTS]\nCount=-1\n", 0, 31, ""},
        {"unreadable Count", "[EVENTS]\nCount=many\n", 0, 31, ""},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        WriteIni(c.ini);
        TGxAutobackupScheduler loaded;
        loaded.LoadFromFile(FFile);
        EXPECT_EQ(loaded.GetEventCount(), c.count);
        EXPECT_EQ(loaded.DaysOfWeek(), c.days);
        // An empty list has no first event, so the expected text goes unused there.
        if (c.count > 0) {
            const TSimpleScheduledEvent* event = loaded.GetSimpleEvent(0);
            EXPECT_EQ(std::to_string(event->Hours()) + ":" + std::to_string(event->Minutes()) + " " +
                          (event->Active() ? "1" : "0") + " " + Text(event->NextFire()),
                      c.firstEvent);
        }
    }
}

TEST_F(SchedulersTest, AnUnreadableFileLeavesTheEventsAsTheyWere)
{
    AddAt(16, 0);
    // The section header lacks its closing bracket, so parsing throws before the list is cleared.
    WriteIni("[EVENTS\n");
    EXPECT_THROW(FScheduler.LoadFromFile(FFile), Velmocommons::Exception);
    EXPECT_EQ(FScheduler.GetEventCount(), 1);
}

TEST_F(SchedulersTest, FiringNeedsAnActiveEventAndTheHandlersConsent)
{
    TSimpleScheduledEvent* event = AddAt(11, 0);
    event->Start();
    EXPECT_TRUE(event->IsRunning());
    EXPECT_EQ(Text(event->NextFire()), "2024-01-08 11:00:00");
    // One second past the time, since an event is not due at the exact time.
    FNow = At(2024, 1, 8, 11, 0, 1);
    EXPECT_TRUE(event->IsDue());

    // A refusal calls the fire handler but not the change handler, and the time stays.
    FAllow = false;
    FScheduler.Tick();
    EXPECT_EQ(FFires, 1);
    EXPECT_EQ(FChanges, 0);
    EXPECT_EQ(Text(event->NextFire()), "2024-01-08 11:00:00"); // fires again at the next tick

    FAllow = true;
    FScheduler.Tick();
    EXPECT_EQ(FFires, 2);
    EXPECT_EQ(FChanges, 1);
    // The clock stands at Monday 11:00:01, so today's time has passed and Tuesday is next.
    EXPECT_EQ(Text(event->NextFire()), "2024-01-09 11:00:00");

    FNow = At(2024, 1, 9, 12, 0);
    event->SetActive(false);
    EXPECT_EQ(event->NextFire(), 0);
    // An inactive event is turned down before the handler is asked, so the fire count stays at 2.
    EXPECT_FALSE(event->Fire());
    FScheduler.FireDue(false);
    FScheduler.Tick();
    EXPECT_EQ(FFires, 2);

    event->Stop();
    event->SetActive(true);
    // From Tuesday 12:00 this gives Wednesday 11:00, which the clock passes below. The event is
    // then due, and just its stopped timer keeps the tick from firing it.
    event->Reschedule();
    FNow = At(2024, 1, 10, 12, 0);
    FScheduler.Tick(); // its timer is stopped
    EXPECT_EQ(FFires, 2);
}

TEST_F(SchedulersTest, OneFireMakesUpForEveryTimeMissed)
{
    // From Sunday noon with set 31, the three start with times on Monday, 8 January.
    for (const int hour : {8, 10, 12}) {
        AddAt(hour, 0)->Start();
    }
    // Start does nothing for an inactive event, so it never gets a time to miss.
    AddAt(9, 0, false)->Start();
    // Down for two days.
    FNow = At(2024, 1, 10, 13, 0);
    // The 08:00 event fires; those at 10:00 and 12:00 are due as well but are just moved ahead.
    FScheduler.FireDue(true);
    EXPECT_EQ(FFires, 1);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_FALSE(FScheduler.GetEvent(i)->IsDue());
        // On Wednesday at 13:00 the three times have passed for the day, so they land on Thursday,
        // 11 January.
        EXPECT_EQ(Text(FScheduler.GetEvent(i)->NextFire()),
                  Text(At(2024, 1, 11, FScheduler.GetSimpleEvent(i)->Hours(), 0)));
    }
    EXPECT_EQ(FScheduler.GetEvent(3)->NextFire(), 0);
}

TEST_F(SchedulersTest, TheThreadTicksTheScheduler)
{
    std::promise<void> fired;
    // Replaces the fixture's handler and leaves allow set. A promise can be fulfilled once, so a
    // second fire would throw; the clock stands still and the time moves to the next day, which
    // leaves later ticks nothing to fire.
    FScheduler.OnFire = [&](TScheduler&, TScheduledEvent&, bool&) { fired.set_value(); };
    TSimpleScheduledEvent* event = AddAt(11, 0);
    event->Start();
    // Set before the thread exists, so the clock field is not changed while the thread reads it.
    FNow = At(2024, 1, 8, 11, 0, 1);
    {
        // The inner block ends the thread before NextFire is read. The promise is fulfilled inside
        // the handler, before the next time is computed, and the thread's end waits for that tick
        // to finish.
        const TSchedulerThread thread(FScheduler, std::chrono::milliseconds(1));
        EXPECT_EQ(fired.get_future().wait_for(std::chrono::seconds(30)), std::future_status::ready);
    }
    EXPECT_EQ(Text(event->NextFire()), "2024-01-09 11:00:00");
}

} // namespace
