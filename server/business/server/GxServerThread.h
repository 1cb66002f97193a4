#pragma once

#include "server/business/server/GxServiceSettings.h"
#include "server/framework/dispatch/VelmoServerThread.h"

#include <string>
#include <vector>

namespace Gxserver {

// The business request object: the framework's request with the business SQL functions and
// request language on its connection, the business user rights, login values and captions, and
// the dispatcher of the extended actions (GxExtendedActions.h).
// One per request, on the request's thread.
class TGxServerThread : public Velmoserver::TVelmoServerThread
{
public:
    // What the extended-action handlers use of the request.
    using TVelmoServerThread::AccessRights;
    using TVelmoServerThread::ClockNow;
    using TVelmoServerThread::Server;
    using TVelmoServerThread::SessionVariable;
    using TVelmoServerThread::IsTreeNotLockedByOther;
    using TVelmoServerThread::LoadObjectStructure;
    using TVelmoServerThread::LoadObjectValues;
    using TVelmoServerThread::UpdateObjectRecord;
    using TVelmoServerThread::RequestInfo;
    using TVelmoServerThread::GetSessionTimeout;
    using TVelmoServerThread::FDictionariesChanged;
    using TVelmoServerThread::SaveObjectRecords;
    using TVelmoServerThread::AfterInsert;
    using TVelmoServerThread::RecordObjectCreated;
    using TVelmoServerThread::ObjectIdExists;
    using TVelmoServerThread::LockTree;
    using TVelmoServerThread::UnlockTree;

    // The business server's look-up switches, KSeF files and register addresses.
    const TGxServiceSettings& ServiceSettings() const;

protected:
    // The texts of the business error codes (section GXSERVER); empty for any other code.
    std::string GetCustomErrorText(int code, int detailNumber) override;
    // Rights, then the server's extensions, then the built-in handler of "exaction".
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
