#pragma once

#include "shared/foundation/settings/DBSafeIniFiles.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace Velmoserver {

// The whole numbers a key of the settings file may hold; a switch holds 0 or 1.
struct TSettingRange
{
    std::string_view Section;
    std::string_view Key;
    std::int32_t Min;
    std::int32_t Max;
};

// The framework's keys (TVelmoServerSettings): the listener's port and TLS switch, and the log's
// switches and dump limits.
std::vector<TSettingRange> ServerSettingRanges();

// The settings readers take a value they cannot read for a missing one, which would start the server
// on settings nobody chose (another port, TLS off). Raises Velmocommons::Exception naming the file, the
// section, the key and the value of the first key present whose value is no whole number within its
// range. Keys that are missing are fine: they take their defaults.
void CheckSettingValues(const Velmocommons::TDBSafeMemIniFile& ini, const std::vector<TSettingRange>& ranges);

} // namespace Velmoserver
