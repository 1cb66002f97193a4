#pragma once

#include "server/business/server/GxServiceSettings.h"
#include "server/framework/dispatch/VelmoServerThread.h"

#include <cstdint>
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
    using TVelmoServerThread::AfterInsert;
    using TVelmoServerThread::CheckInsert;
    using TVelmoServerThread::CheckUpdate;
    using TVelmoServerThread::ClearImportTable;
    using TVelmoServerThread::ClockNow;
    using TVelmoServerThread::FDictionariesChanged;
    using TVelmoServerThread::GetSessionTimeout;
    using TVelmoServerThread::IsTreeNotLockedByOther;
    using TVelmoServerThread::LoadObjectStructure;
    using TVelmoServerThread::LoadObjectValues;
    using TVelmoServerThread::LockTree;
    using TVelmoServerThread::ObjectIdExists;
    using TVelmoServerThread::RecordObjectCreated;
    using TVelmoServerThread::RecordObjectModified;
    using TVelmoServerThread::RequestInfo;
    using TVelmoServerThread::SaveObjectRecords;
    using TVelmoServerThread::Server;
    using TVelmoServerThread::SessionVariable;
    using TVelmoServerThread::UnlockTree;
    using TVelmoServerThread::UpdateObjectRecord;

    // The business server's look-up switches, KSeF files and register addresses.
    const TGxServiceSettings& ServiceSettings() const;

protected:
    // The texts of the business error codes (section GXSERVER); empty for any other code.
    std::string GetCustomErrorText(int code, int detailNumber) override;
    // Rights, then the server's extensions, then the built-in handler of "exaction".
    void ExtendedAction() override;
    // Exactly the business schema version of this build: a client of another data model would
    // read and write other columns.
    bool IsClientCompatible(std::string_view clientVersion) override;
    void RegisterBusinessSqlFunctions(sqlite3* connection) override;
    // A pooled connection keeps the language of the request before: it gets this request's.
    void SelectClientLanguage() override;
    bool FillAccessRights(Datacore::TBasicDataObject& user, Velmoserver::TAccessRightsRecord& rights) override;
    void OnLoginUser(const Velmoserver::TSQLiteSelectRow& user) override;
    void OnLoginReply(std::vector<std::string>& lines, const Velmoserver::TSQLiteSelectRow& user) override;
    std::string GetColumnAlias(int fieldId) override;
    std::string GetQueryAlias(int queryId) override;
    std::string GetObjectAlias(int typeId) override;

    // Object hooks: checks and links around saving and deleting (server/business/checks, links).
    bool OnCheckInsert(Datacore::TBasicDataObject& object, int& errorCode) override;
    bool OnBeforeInsert(Datacore::TBasicDataObject& object, int& errorCode) override;
    bool OnAfterInsert(Datacore::TBasicDataObject& object, int& errorCode) override;
    bool OnCheckUpdate(Datacore::TBasicDataObject& object, int& errorCode) override;
    bool OnBeforeUpdate(Datacore::TBasicDataObject& object, int& errorCode) override;
    bool OnBeforeDelete(Datacore::TBasicDataObject& object, int& errorCode) override;
    bool CheckUserPasswordFormat(Datacore::TBasicDataObject& user, int& errorCode) override;
    bool CheckUserLoginFormat(Datacore::TBasicDataObject& user, int& errorCode) override;
    bool CheckUserSignatureFormat(Datacore::TBasicDataObject& user, int& errorCode) override;
    // Dictionary duplicates of a saved object (server/business/duplicates).
    bool FindDuplicateIds(Datacore::TBasicDataObject& object, std::uint32_t duplicationParam,
                          std::vector<std::uint32_t>& ids, int& errorCode) override;
    // CSV import of products and customers (server/business/csvhooks).
    bool CanImportCsv(const Velmoserver::TCsvImportParams& params, int& errorCode) override;
    bool ImportCsvValue(Datacore::TBasicDataObject& object, std::uint32_t columnId, std::string& value,
                        const Velmoserver::TCsvImportFormat& format, bool& handled, int& errorCode) override;
    bool AfterCsvValue(Datacore::TBasicDataObject& object, std::uint32_t columnId, int& errorCode) override;
    bool FinishCsvObject(Datacore::TBasicDataObject& object, const std::vector<std::uint32_t>& columns,
                         int& errorCode) override;
    void PrepareCsvImportList(Datacore::TBasicObjectList& list) override;
    // Predefined queries (queries/PredefinedQueries.h).
    std::string BuildQuerySql(std::int32_t queryId, const std::vector<std::string>& params, bool& handled) override;
    bool OnBeforeSelectQuery(std::int32_t queryId, const std::vector<std::string>& params, int& errorCode) override;
};

} // namespace Gxserver
