#include "server/business/server/GxServerThread.h"

#include "server/business/captions/QueryCaptions.h"
#include "server/business/rights/GxAccessRights.h"
#include "server/business/rights/GxLoginValues.h"
#include "server/business/sqlfunctions/BusinessSqlFunctions.h"
#include "server/catalog/captions/ColumnCaptions.h"
#include "protocol/Errors.h"

namespace Gxserver {

std::string TGxServerThread::GetCustomErrorText(int, int)
{
    return {};
}

void TGxServerThread::ExtendedAction()
{
    ReplyError(Protocol::ERROR_OPERATION_NOT_SUPPORTED);
}

void TGxServerThread::RegisterBusinessSqlFunctions(sqlite3* connection)
{
    Gxserver::RegisterBusinessSqlFunctions(connection, Language());
}

void TGxServerThread::SelectClientLanguage()
{
    TVelmoServerThread::SelectClientLanguage();
    if (sqlite3* connection = OpenConnection()) {
        SetBusinessSqlLanguage(connection, Language());
    }
}

bool TGxServerThread::FillAccessRights(Datacore::TBasicDataObject& user, Velmoserver::TAccessRightsRecord& rights)
{
    return FillGxAccessRights(user, rights);
}

void TGxServerThread::OnLoginUser(const Velmoserver::TSQLiteSelectRow& user)
{
    AddLoginSessionValues(Session(), user);
}

void TGxServerThread::OnLoginReply(std::vector<std::string>& lines, const Velmoserver::TSQLiteSelectRow& user)
{
    AddLoginReplyLines(lines, user);
}

std::string TGxServerThread::GetColumnAlias(int fieldId)
{
    return Gxserverdatabase::ColumnCaption(fieldId, Language());
}

std::string TGxServerThread::GetQueryAlias(int queryId)
{
    return QueryAlias(Language(), queryId);
}

std::string TGxServerThread::GetObjectAlias(int typeId)
{
    return ObjectAlias(typeId);
}

} // namespace Gxserver
