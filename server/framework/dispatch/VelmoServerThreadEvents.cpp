// System events of the history table, the release of a session's edit locks and the logout.
#include "server/framework/dispatch/VelmoServerConst.h"
#include "server/framework/dispatch/VelmoServerThread.h"
#include "server/framework/schema/CoreSchemaIds.h"
#include "server/framework/schema/SchemaCatalogs.h"
#include "server/framework/sessions/LoginRows.h"

namespace Velmoserver {

using namespace CoreSchema;

void TVelmoServerThread::LogSysEvent(int event, std::int32_t userId)
{
    if (userId == 0) {
        userId = static_cast<std::int32_t>(Session().GetVariableInt64(SessionVariables::Id));
    }
    ExecuteSql(SysEventSql(), {std::int64_t{event}, std::int64_t{userId}, RequestInfo().RemoteAddress, ClockNow()},
               TOnFailure::Quiet);
}

bool TVelmoServerThread::ReleaseSessionLocks(std::string_view sessionId)
{
    const std::string id(sessionId.empty() ? std::string_view(Session().Id()) : sessionId);
    if (id.empty()) {
        return true; // no session, no locks
    }
    return ExecuteSql(SessionLocksSql(), {id}, TOnFailure::Quiet);
}

void TVelmoServerThread::Logout()
{
    LogSysEvent(LogoutEvent, 0);
    ReleaseSessionLocks({});
    if (!Session().Id().empty()) {
        ExecuteSql("DELETE FROM " + GetTablesArray().GetTableName(SessionsTable) + " WHERE " +
                       GetFieldsArray().GetField(SessionSessionId) + " = ?1",
                   {Session().Id()}, TOnFailure::Quiet);
    }
    Session().ClearVariables();
}

} // namespace Velmoserver
