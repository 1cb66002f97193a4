#pragma once

#include <cstdint>

namespace Velmoserver {

// The session time-out in seconds, as tb_settings.session_timeout holds it.
//
// A time-out of 0 (or less) means that logins never time out: a session, its tb_sessions row and
// its edit locks stay live until logout, termination or a take-over. The database maintenance reads
// the column the same way (it purges nothing then), so every reader of the setting must too: use
// these two functions rather than comparing times by hand.

// The time-out when tb_settings has no row.
inline constexpr std::int64_t DefaultSessionTimeout = 600;

// Whether a session last used at lastAccess has timed out at now: more than timeout seconds ago.
bool IsSessionTimedOut(std::int64_t lastAccess, std::int64_t timeout, std::int64_t now);
// The earliest last access that is still live at now, for "lastaccess >= ?" in SQL; the smallest
// 64-bit number when nothing times out.
std::int64_t OldestLiveAccess(std::int64_t timeout, std::int64_t now);

} // namespace Velmoserver
