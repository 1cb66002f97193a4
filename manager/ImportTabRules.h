#pragma once

#include "shared/foundation/dates/DateTimeCore.h"
#include "shared/foundation/settings/FormatSettings.h"

#include <optional>
#include <string>
#include <string_view>

namespace Kvmanager {

// The rules of the "Import danych" tab, free of Qt: when its import buttons are enabled and what
// its archive-time label says.

inline constexpr const char* ArchiveTimePrefix = "Czas utworzenia archiwum: ";

// An import needs a source: the path's text, spaces aside, is not empty.
bool CanStartImport(std::string_view path);

// The creation time in the shell's date and time format; "???" when the archive was unreadable.
std::string ArchiveTimeLabel(const std::optional<Velmocommons::TDateTime>& created,
                             const Velmocommons::TFormatSettings& format = Velmocommons::UserFormatSettings());

} // namespace Kvmanager
