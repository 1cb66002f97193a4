#pragma once

namespace Velmoserver {

// What a failed statement does besides answering false: ReplyError remembers the statement and
// SQLite's message and replies error ERROR_DBQUERY_FAILED (ERROR_DBSERVER_DOWN without a
// connection); Quiet leaves the failure to the caller.
enum class TOnFailure { ReplyError, Quiet };

} // namespace Velmoserver
