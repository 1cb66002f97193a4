#pragma once

#include "server/business/request/GxServiceSettings.h"
#include "server/framework/db/RequestConnection.h"
#include "server/framework/http/HttpListener.h"
#include "server/framework/http/PostArray.h"
#include "server/framework/sessions/AccessRightsRecord.h"
#include "shared/foundation/translation/GuiTransl.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Datacore {
class TBasicDataObject;
}

namespace Gxserver {

// What the business handlers and hooks may use of the request that runs them: its fields and
// language, its database connection, its session and rights, the object writers and locks of the
// framework, and its replies. The business request object (server/business/server) implements it;
// the handlers see nothing else of it, so they do not depend on the dispatcher.
// Replies: the first reply of a request wins; later calls send nothing. Object members answer
// false (or 0) with the code as the framework's request object does.
// Threads: one per request, used on the request's thread only.
class TGxRequest
{
public:
    TGxRequest(const TGxRequest&) = delete;
    TGxRequest& operator=(const TGxRequest&) = delete;

    // The request as received.
    virtual const Velmoserver::TPostArray& Fields() const = 0;
    virtual Velmocommons::TShellIndex Language() const = 0;
    virtual const Velmoserver::THttpRequestInfo& RequestInfo() const = 0;
    // Whether the server answers over TLS.
    virtual bool ServerUsesTls() const = 0;
    // The business server's look-up switches, KSeF files and register addresses.
    virtual const TGxServiceSettings& ServiceSettings() const = 0;

    // The request's own connection, its statements and transactions.
    virtual Velmoserver::TRequestConnection& Database() = 0;

    // The session: a variable ("id", "login"...), "now" of session and lock times, the time-out
    // in seconds (0 or less: nothing times out) and the user's rights (nullptr until loaded).
    virtual std::string SessionVariable(std::string_view name) const = 0;
    virtual std::int64_t ClockNow() const = 0;
    virtual std::int64_t GetSessionTimeout() = 0;
    virtual const Velmoserver::TAccessRightsRecord* AccessRights() const = 0;
    // Objects that clients cache as dictionaries changed: the reply carries the meta block.
    virtual void MarkDictionariesChanged() = 0;

    // Reading and writing stored objects as actions 4, 5 and 6 do, with their checks and hooks.
    virtual bool LoadObjectStructure(Datacore::TBasicDataObject& object, bool& found, bool repair) = 0;
    virtual bool LoadObjectValues(Datacore::TBasicDataObject& object, int& code, bool skipRightsTest) = 0;
    virtual bool CheckInsert(Datacore::TBasicDataObject& object, int& errorCode) = 0;
    virtual bool AfterInsert(Datacore::TBasicDataObject& object, int& errorCode) = 0;
    virtual bool CheckUpdate(Datacore::TBasicDataObject& object, int& errorCode) = 0;
    virtual std::uint32_t SaveObjectRecords(Datacore::TBasicDataObject& object, int& errorCode,
                                            bool skipRightsTest) = 0;
    virtual bool UpdateObjectRecord(Datacore::TBasicDataObject& object, int& errorCode,
                                    bool skipRightsTest) = 0;
    virtual bool ObjectIdExists(Datacore::TBasicDataObject& object) = 0;
    // Deletes a stored object as action 8 does, inside the caller's transaction (the user's right to
    // delete its type is checked); true also when there is none.
    virtual bool DeleteStoredObject(std::uint32_t typeId, std::uint32_t id, int& errorCode) = 0;
    // Empties the table and restarts its row ids.
    virtual bool ClearImportTable(std::string_view tableName, Velmoserver::TOnFailure onFailure) = 0;
    // The object history (kept only when the server's switch is on).
    virtual void RecordObjectCreated(std::uint32_t typeId, std::uint32_t objectId) = 0;
    virtual void RecordObjectModified(std::uint32_t typeId, std::uint32_t objectId) = 0;
    // Edit locks of this session on an object's whole tree.
    virtual bool IsTreeNotLockedByOther(Datacore::TBasicDataObject& object) = 0;
    virtual bool LockTree(Datacore::TBasicDataObject& object) = 0;
    virtual bool UnlockTree(Datacore::TBasicDataObject& object) = 0;

    // Replies. Lines holding CR, LF or CR LF are split; ReplyXml puts the XML declaration first.
    virtual void ReplyOk() = 0;
    virtual void ReplyYes() = 0;
    virtual void ReplyNo() = 0;
    virtual void ReplyNull() = 0;
    virtual void SendReply(std::vector<std::string> lines) = 0;
    virtual void ReplyLine(std::string_view text) = 0;
    virtual void ReplyXml(std::vector<std::string> lines) = 0;
    // "FAIL", the code and the message (the code's text in the request's language when message is
    // empty); details go to the log only.
    virtual void ReplyError(int code, std::string_view message = {}, int detailNumber = 0,
                            const std::vector<std::string>* details = nullptr) = 0;
    virtual bool ReplySent() const = 0;

protected:
    TGxRequest() = default;
    ~TGxRequest() = default;
};

} // namespace Gxserver
