#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Velmoserver {

class TSqliteConnection;

// What a checked login writes, and what it needs to: the user by login, the stored password that
// was checked (and its replacement, when it was of the old kind), the new session's id.
struct TLoginRows
{
    std::string Login;
    std::string CheckedPassword;
    std::string Replacement;
    std::int64_t UserId = 0;
    std::string SessionId;
    std::string Address;
    std::int64_t Now = 0;
    // Sessions last used since then are live (for the session policy's second logins).
    std::int64_t OldestLiveAccess = 0;
    std::int32_t SessionPolicy = 0;
};

// The login's rows on the connection of its write batch: 0 once written, or the code of the refusal
// (the user changed since the check, or a live login that the session policy refuses);
// EServerDatabaseError when a statement fails. endedSessions: the ids of the other sessions whose rows
// it deleted; their files are the caller's to remove, and only once the rows' deletion has committed.
int WriteLoginRows(TSqliteConnection& connection, const TLoginRows& rows, std::vector<std::string>& endedSessions);

// Statements that the requests write as well: a row of tb_history (?1 event, ?2 user, ?3 address,
// ?4 time) and the release of a session's edit locks (?1 its id).
std::string SysEventSql();
std::string SessionLocksSql();

} // namespace Velmoserver
