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
// Called once at start-up, before any other thread runs (the client passes the desktop's locale).
void SetUserFormatSettings(const TFormatSettings& settings);

TFormatSettings PolishFormatSettings();
TFormatSettings EnglishFormatSettings();

} // namespace Velmocommons
