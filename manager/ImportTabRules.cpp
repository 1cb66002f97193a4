#include "manager/ImportTabRules.h"

#include "shared/foundation/application/Exceptions.h"
#include "shared/foundation/dates/DateFormat.h"

#include <cmath>

namespace Kvmanager {

bool CanStartImport(std::string_view path)
{
    return path.find_first_not_of(" \t\r\n") != std::string_view::npos;
}

std::string ArchiveTimeLabel(const std::optional<Velmocommons::TDateTime>& created,
                             const Velmocommons::TFormatSettings& format)
{
    // NaN and infinities are turned away before formatting; finite values outside the calendar are
    // left to the handler below.
    if (!created || !std::isfinite(*created)) {
        return std::string(ArchiveTimePrefix) + "???";
    }
    try {
        return ArchiveTimePrefix +
               Velmocommons::FormatDateTime(format.shortDateFormat + " " + format.longTimeFormat, *created, format);
    } catch (const Velmocommons::EConvertError&) {
        // A time outside the calendar is no creation time.
        return std::string(ArchiveTimePrefix) + "???";
    }
}

} // namespace Kvmanager
