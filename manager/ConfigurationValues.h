#pragma once

#include "manager/ServerConfiguration.h"

#include <array>
#include <cstdint>
#include <string>

namespace Kvmanager {

// The copy between the server's configuration and what the main window's controls hold, free of Qt:
// the window only moves these values in and out of its widgets. GUI thread only.

// One row of the schedule frame: its check box and time.
struct TScheduleRow
{
    bool Active = false;
    int Hour = 0;
    int Minute = 0;

    bool operator==(const TScheduleRow&) const = default;
};

// The schedule as the frame shows it: the weekday mask (bit 0 Monday .. bit 6 Sunday) and three rows.
struct TScheduleValues
{
    std::uint32_t DaysOfWeek = 0;
    std::array<TScheduleRow, 3> Rows;

    bool operator==(const TScheduleValues&) const = default;
};

// The frame filled from the scheduler: a row beyond its events shows 00:00, unchecked.
TScheduleValues ScheduleFromScheduler(const Velmoserver::Schedulers::TSimpleScheduler& scheduler);
// The scheduler afterwards holds exactly the three rows as events, inactive ones included.
void ScheduleToScheduler(const TScheduleValues& values, Velmoserver::Schedulers::TSimpleScheduler& scheduler);

// The KSeF path frames, in the order of the settings' keys.
enum TKsefPath {
    DemoAccessCer,
    DemoAccessKey,
    DemoOfflineCer,
    DemoOfflineKey,
    AccessCer,
    AccessKey,
    OfflineCer,
    OfflineKey,
    KsefPathCount
};

// What the main window's controls hold of the configuration.
struct TConfigurationValues
{
    std::string PortText;
    bool EnableProtocolLog = true;
    bool LogRequestsOnError = true;
    bool LogQueriesOnError = true;
    bool EnableRegonSearch = true;
    bool EnableViesSearch = true;
    bool EnableVatRegisterSearch = true;
    bool EnableCurrencySearch = true;
    bool KsefConfigure = false;
    // The "produkcyjne" radio button; else "demo".
    bool KsefProduction = false;
    std::array<std::string, KsefPathCount> KsefPaths;
    TScheduleValues Schedule;
};

TConfigurationValues ValuesFromConfiguration(const TServerConfiguration& configuration);
// Copies the values into the configuration; a refused port leaves it untouched and returns the
// message to show (empty on success). Paths are trimmed, KsefMode is 3 or 2, UseSSL is not touched.
std::string ValuesToConfiguration(const TConfigurationValues& values, TServerConfiguration& configuration);

} // namespace Kvmanager
