/*
 * Builds the proposed file names, with both days passing through the same date formatting.
 */
#include "client/jpk/rules/JpkFileNames.h"

#include <cstdio>

namespace Clientjpk {

std::string JpkDayText(Velmocommons::TDateTime day)
{
    const auto parts = Velmocommons::DecodeDate(day);
    char text[32];
    // Month and day are padded to two digits: May gives "05".
    std::snprintf(text, sizeof text, "%d-%02d-%02d", parts.year, parts.month, parts.day);
    return text;
}

std::string JpkFileName(std::string_view prefix, Velmocommons::TDateTime firstDay, Velmocommons::TDateTime lastDay)
{
    return std::string(prefix) + "_" + JpkDayText(firstDay) + "_" + JpkDayText(lastDay) + ".xml";
}

} // namespace Clientjpk
