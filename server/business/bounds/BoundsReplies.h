#pragma once

// The reply forms of the bounds actions: two dates "yyyy-mm-dd" on two lines, or a count. Stored
// times are 64-bit seconds since 1970-01-01 00:00 read without a time-zone shift.
// Threads: the request's. Failures: a failing statement has replied error 5 and nothing more is
// sent; a stored time outside the years 1 to 9999 raises EConvertError (the dispatcher's error 36).

#include "server/framework/db/SqliteConnection.h"

#include <cstdint>
#include <string>

namespace Gxserver {

class TGxRequest;

// The day of a stored time, as the replies write it.
std::string UnixDateText(std::int64_t seconds);

// Runs "SELECT MIN(column), MAX(column) FROM table [WHERE where]" and replies the two dates when both
// are non-zero, else 1899-12-30 twice.
void ReplyDateRange(TGxRequest& request, const std::string& column, const std::string& table,
                    const std::string& where, const Velmoserver::TSqlParams& params = {});
// Runs "SELECT COUNT(column) FROM table [WHERE where]" and replies the count.
void ReplyCount(TGxRequest& request, const std::string& column, const std::string& table,
                const std::string& where);

} // namespace Gxserver
