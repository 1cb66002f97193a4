#pragma once

#include <string>

namespace Velmocommons {

// The regional settings that people-facing number and date texts follow. Passed in explicitly;
// nothing here reads or changes the process locale.
struct TFormatSettings
{
    std::string decimalSeparator = ".";
    std::string thousandSeparator = ",";
    std::string dateSeparator = "-";
    std::string timeSeparator = ":";
    std::string shortDateFormat = "yyyy-mm-dd";
    std::string longTimeFormat = "hh:nn:ss";
};

// The user's regional settings: those set at start-up, else read once from the environment
// (LC_ALL, LC_NUMERIC, LANG) without touching the process locale.
const TFormatSettings& UserFormatSettings();
// Called at start-up and when the interface language changes, on the thread that owns the
// interface; references handed out before stay valid.
void SetUserFormatSettings(const TFormatSettings& settings);
// Read once from the environment (LC_ALL, LC_NUMERIC, LANG), as UserFormatSettings falls back to.
const TFormatSettings& EnvironmentFormatSettings();

TFormatSettings PolishFormatSettings();
TFormatSettings EnglishFormatSettings();

} // namespace Velmocommons
