#pragma once

#include "server/framework/dispatch/VelmoServerThread.h"

#include <string>
#include <vector>

namespace Gxserver {

// The business request object: the framework's request with the business SQL functions and
// request language on its connection, the business user rights, login values and captions.
// One per request, on the request's thread.
class TGxServerThread : public Velmoserver::TVelmoServerThread
{
protected:
    std::string GetCustomErrorText(int code, int detailNumber) override;
    // No extended action is served yet: "operation not supported".
    void ExtendedAction() override;
    void RegisterBusinessSqlFunctions(sqlite3* connection) override;
    // A pooled connection keeps the language of the request before: it gets this request's.
    void SelectClientLanguage() override;
    bool FillAccessRights(Datacore::TBasicDataObject& user, Velmoserver::TAccessRightsRecord& rights) override;
    void OnLoginUser(const Velmoserver::TSQLiteSelectRow& user) override;
    void OnLoginReply(std::vector<std::string>& lines, const Velmoserver::TSQLiteSelectRow& user) override;
    std::string GetColumnAlias(int fieldId) override;
    std::string GetQueryAlias(int queryId) override;
    std::string GetObjectAlias(int typeId) override;
};

} // namespace Gxserver
