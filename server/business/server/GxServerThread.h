#pragma once

#include "server/business/request/GxRequest.h"
#include "server/framework/dispatch/VelmoServerThread.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Gxserver {

// The business request object: the framework's request with the business SQL functions and
// request language on its connection, the business user rights, login values and captions, and
// the dispatcher of the extended actions (server/business/extended). The handlers see it as a
// TGxRequest.
// One per request, on the request's thread.
class TGxServerThread : public Velmoserver::TVelmoServerThread, public TGxRequest
{
public:
    // What the business handlers and hooks use of the request (TGxRequest), from the framework's.
    const Velmoserver::TPostArray& Fields() const override;
    Velmocommons::TShellIndex Language() const override;
    const Velmoserver::THttpRequestInfo& RequestInfo() const override;
    bool ServerUsesTls() const override;
    const TGxServiceSettings& ServiceSettings() const override;
    Velmoserver::TRequestConnection& Database() override;
    std::string SessionVariable(std::string_view name) const override;
    std::int64_t ClockNow() const override;
    std::int64_t GetSessionTimeout() override;
    const Velmoserver::TAccessRightsRecord* AccessRights() const override;
    void MarkDictionariesChanged() override;
    bool LoadObjectStructure(Datacore::TBasicDataObject& object, bool& found, bool repair) override;
    bool LoadObjectValues(Datacore::TBasicDataObject& object, int& code, bool skipRightsTest) override;
    bool CheckInsert(Datacore::TBasicDataObject& object, int& errorCode) override;
    bool AfterInsert(Datacore::TBasicDataObject& object, int& errorCode) override;
    bool CheckUpdate(Datacore::TBasicDataObject& object, int& errorCode) override;
    std::uint32_t SaveObjectRecords(Datacore::TBasicDataObject& object, int& errorCode,
                                    bool skipRightsTest) override;
    bool UpdateObjectRecord(Datacore::TBasicDataObject& object, int& errorCode, bool skipRightsTest) override;
    bool ObjectIdExists(Datacore::TBasicDataObject& object) override;
    bool DeleteStoredObject(std::uint32_t typeId, std::uint32_t id, int& errorCode) override;
    bool ClearImportTable(std::string_view tableName, Velmoserver::TOnFailure onFailure) override;
    void RecordObjectCreated(std::uint32_t typeId, std::uint32_t objectId) override;
    void RecordObjectModified(std::uint32_t typeId, std::uint32_t objectId) override;
    bool IsTreeNotLockedByOther(Datacore::TBasicDataObject& object) override;
    bool LockTree(Datacore::TBasicDataObject& object) override;
    bool UnlockTree(Datacore::TBasicDataObject& object) override;
    void ReplyOk() override;
    void ReplyYes() override;
    void ReplyNo() override;
    void ReplyNull() override;
    void SendReply(std::vector<std::string> lines) override;
    void ReplyLine(std::string_view text) override;
    void ReplyXml(std::vector<std::string> lines) override;
    void ReplyError(int code, std::string_view message = {}, int detailNumber = 0,
                    const std::vector<std::string>* details = nullptr) override;
    bool ReplySent() const override;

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
    bool MayHoldSettingsKey(const Velmoserver::TAccessRightsRecord& rights) override;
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
    bool IsNewPasswordWellFormed(std::string_view password, int& errorCode) override;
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
