/*
 * Copies the server's settings and schedule into a plain value structure and back.
 * ValuesFromConfiguration fills a new structure; ValuesToConfiguration checks the port before it
 * writes anything and leaves the schedule to ScheduleToScheduler. Both walk KsefPathFields by the
 * same index, so a path returns to the setting it was read from. A round trip may still change
 * data: paths are trimmed, the weekday mask is cut to seven bits and the KSeF mode becomes either
 * production or demo.
 */
#include "manager/ConfigurationValues.h"

#include "shared/protocol/KsefStatus.h"

namespace Kvmanager {

using Velmoserver::TGxServerSettings;

namespace {

// The server's default KSeF environment, as its settings keep it.
constexpr auto KsefModeDemo = static_cast<std::int32_t>(Protocol::TKsefMode::Demo);
constexpr auto KsefModeProduction = static_cast<std::int32_t>(Protocol::TKsefMode::Production);

// The settings' path fields in TKsefPath order.
constexpr std::array<std::string TGxServerSettings::*, KsefPathCount> KsefPathFields = {
    &TGxServerSettings::KsefDemoAccessCerFilePath,  &TGxServerSettings::KsefDemoAccessKeyFilePath,
    &TGxServerSettings::KsefDemoOfflineCerFilePath, &TGxServerSettings::KsefDemoOfflineKeyFilePath,
    &TGxServerSettings::KsefAccessCerFilePath,      &TGxServerSettings::KsefAccessKeyFilePath,
    &TGxServerSettings::KsefOfflineCerFilePath,     &TGxServerSettings::KsefOfflineKeyFilePath};

std::string TrimmedPath(const std::string& text)
{
    // For "  a b \n" the first kept index is 2 and the last is 4, so the length is 4 - 2 + 1 = 3
    // and the result "a b" keeps its inner space. Text of blanks alone has no first index and
    // gives an empty string.
    const std::size_t first = text.find_first_not_of(" \t\r\n");
    return first == std::string::npos ? std::string()
                                      : text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

} // namespace

TScheduleValues ScheduleFromScheduler(const Velmoserver::Schedulers::TSimpleScheduler& scheduler)
{
    TScheduleValues values;
    values.DaysOfWeek = scheduler.DaysOfWeek();
    for (int n = 0; n < static_cast<int>(values.Rows.size()); ++n) {
        // A null event leaves the row at its defaults. Events past the last row are not read, so
        // writing the values back drops them.
        if (const auto* event = scheduler.GetSimpleEvent(n)) {
            values.Rows[n] = {event->Active(), event->Hours(), event->Minutes()};
        }
    }
    return values;
}

void ScheduleToScheduler(const TScheduleValues& values, Velmoserver::Schedulers::TSimpleScheduler& scheduler)
{
    // Only the seven weekday bits pass: a mask of 131 (128 + 2 + 1) is stored as 3, Monday and
    // Tuesday.
    scheduler.SetDaysOfWeek(values.DaysOfWeek & 127);
    // Without clearing, each save would append another three events to those already there.
    scheduler.ClearEvents();
    for (const TScheduleRow& row : values.Rows) {
        auto* event = scheduler.AddSimpleEvent();
        event->SetActive(row.Active);
        event->SetMinutes(static_cast<std::uint16_t>(row.Minute));
        event->SetHours(static_cast<std::uint16_t>(row.Hour));
    }
}

TConfigurationValues ValuesFromConfiguration(const TServerConfiguration& configuration)
{
    const TGxServerSettings& settings = configuration.Settings;
    TConfigurationValues values;
    values.PortText = std::to_string(settings.Port);
    values.EnableProtocolLog = settings.EnableProtocolLog;
    values.LogRequestsOnError = settings.LogRequestsOnError;
    values.LogQueriesOnError = settings.LogQueriesOnError;
    values.EnableRegonSearch = settings.EnableRegonSearch;
    values.EnableViesSearch = settings.EnableViesSearch;
    values.EnableVatRegisterSearch = settings.EnableVatRegisterSearch;
    values.EnableCurrencySearch = settings.EnableCurrencySearch;
    values.KsefConfigure = settings.KsefConfigure;
    // Any mode other than production shows as demo, and the next ValuesToConfiguration stores it
    // as demo.
    values.KsefProduction = settings.KsefMode == KsefModeProduction;
    for (int n = 0; n < KsefPathCount; ++n) {
        values.KsefPaths[n] = settings.*KsefPathFields[n];
    }
    values.Schedule = ScheduleFromScheduler(configuration.Scheduler);
    return values;
}

std::string ValuesToConfiguration(const TConfigurationValues& values, TServerConfiguration& configuration)
{
    // Parsed ahead of the first assignment, so that a refused port cannot leave the configuration
    // half written.
    const std::optional<std::int32_t> port = PortFromText(values.PortText);
    if (!port) {
        return PortRefusedMessage(values.PortText);
    }
    TGxServerSettings& settings = configuration.Settings;
    settings.Port = *port;
    settings.EnableProtocolLog = values.EnableProtocolLog;
    settings.LogRequestsOnError = values.LogRequestsOnError;
    settings.LogQueriesOnError = values.LogQueriesOnError;
    settings.EnableRegonSearch = values.EnableRegonSearch;
    settings.EnableViesSearch = values.EnableViesSearch;
    settings.EnableVatRegisterSearch = values.EnableVatRegisterSearch;
    settings.EnableCurrencySearch = values.EnableCurrencySearch;
    settings.KsefConfigure = values.KsefConfigure;
    settings.KsefMode = values.KsefProduction ? KsefModeProduction : KsefModeDemo;
    for (int n = 0; n < KsefPathCount; ++n) {
        // The index is a TKsefPath value and picks the member through its pointer: 4, AccessCer,
        // writes KsefAccessCerFilePath. Reordering the enum or the table alone would swap files
        // silently.
        settings.*KsefPathFields[n] = TrimmedPath(values.KsefPaths[n]);
    }
    ScheduleToScheduler(values.Schedule, configuration.Scheduler);
    return {};
}

} // namespace Kvmanager
