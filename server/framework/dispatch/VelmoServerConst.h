#pragma once

#include "shared/protocol/Actions.h"
#include "shared/protocol/Errors.h"
#include "shared/protocol/ReplyWords.h"
#include "shared/protocol/RequestFields.h"
#include "shared/protocol/SessionVariables.h"

#include <cstddef>
#include <string_view>

namespace Velmoserver {

using namespace Protocol;

// The shell section of the framework's error texts and system event names.
inline constexpr std::string_view DbServerSection = "DBSERVER";
// The ids one load (action 6) may name: well above a batch printout's, well below what would hold a
// worker for seconds and its reply memory in hundreds of megabytes.
inline constexpr std::size_t MaxLoadIds = 2000;
// The text of a login refused unchecked while its address's or the server's checks are all taken.
inline constexpr std::string_view LoginBusyTextKey = "LOGIN_BUSY";
// The text of error 5 when the database could not be written for a full disk.
inline constexpr std::string_view DiskFullTextKey = "DISK_FULL";
// The text of a load refused because its reply would outgrow MaxReplyMB (%s: the megabytes).
inline constexpr std::string_view ReplyTooLargeTextKey = "REPLY_TOO_LARGE";
// The text of a login refused unchecked until its back-off ends (%s: the seconds to wait).
inline constexpr std::string_view LoginThrottledTextKey = "LOGIN_THROTTLED";

// The key of a framework error code's text in DbServerSection; empty for a code without one (26, and
// every code outside 1..48).
std::string_view ErrorTextKey(int code) noexcept;

// The line limit of a CSV import, named to the user by ERROR_CSV_TO_MANY_IMPORT_LINES.
inline constexpr std::string_view CsvImportLineLimitText = "5000";

} // namespace Velmoserver
