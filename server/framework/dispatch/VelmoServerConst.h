#pragma once

#include "shared/protocol/Actions.h"
#include "shared/protocol/Errors.h"
#include "shared/protocol/ReplyWords.h"
#include "shared/protocol/RequestFields.h"
#include "shared/protocol/SessionVariables.h"

#include <string_view>

namespace Velmoserver {

using namespace Protocol;

// The shell section of the framework's error texts and system event names.
inline constexpr std::string_view DbServerSection = "DBSERVER";

// The key of a framework error code's text in DbServerSection; empty for a code without one (26, and
// every code outside 1..48).
std::string_view ErrorTextKey(int code) noexcept;

// The line limit of a CSV import, named to the user by ERROR_CSV_TO_MANY_IMPORT_LINES.
inline constexpr std::string_view CsvImportLineLimitText = "5000";

} // namespace Velmoserver
