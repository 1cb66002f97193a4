#pragma once

#include "shared/foundation/dates/DateTimeCore.h"
#include "server/registers/transport/RegisterSettings.h"

#include <chrono>
#include <string>

namespace Currexchngrates {

// The listing lines of NBP's rate files (the previous year's, then the year's own), newest table
// of the kind ('a' or 'b', any letter case) published on or before the date: the URL of its XML
// file, or empty when none is. A line is "<kind><3-digit number>z<YYMMDD>"; a byte-order mark at
// its start is skipped, and a line whose date cannot be read counts as published now.
std::string PickRateFile(const std::string& listings, char kind, Velmocommons::TDateTime date,
                         const std::string& rateFilesUrl);

// Downloads the listings for the date's year on a worker thread and picks the file (above). 0 is
// now; a date before 2002-01-02 finds none. The search gives up after timeLimit with
// "Connection timeout. Remote host did not respond for more than 30 seconds."; a failed download
// raises Velmocommons::Exception with the transport's text. The worker owns what it touches, so
// one that overruns the limit ends by itself.
std::string FindRateFile(const Registers::TRegisterSettings& settings, char kind, Velmocommons::TDateTime date,
                         std::chrono::milliseconds timeLimit = std::chrono::seconds(30));

} // namespace Currexchngrates
