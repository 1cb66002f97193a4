#pragma once

#include "shared/foundation/translation/GuiTransl.h"
#include "server/framework/db/RequestConnection.h"
#include "server/framework/dispatch/ObjectReplyCache.h"
#include "server/framework/http/HttpListener.h"
#include "server/framework/http/PostArray.h"
#include "server/framework/sessions/AccessRightsRecord.h"
#include "server/framework/sessions/LoginThrottle.h"
#include "server/framework/sessions/PasswordCheckSlots.h"
#include "server/framework/sessions/PasswordHash.h"
#include "server/framework/sessions/VelmoServerSession.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Datacore {
class TBasicDataObject;
class TBasicObjectList;
} // namespace Datacore

namespace Velmoserver {

class TSQLiteSelectQuery;
class TSQLiteSelectRow;
class TVelmoServer;
struct TCsvImportFormat;
struct TCsvImportParams;
struct TDBObject;
struct TTreeValues;

// The request object: made for one HTTP request, it reads the form fields, picks the client's
// language, opens the request's own database connection, checks the session and calls the handler
// of the action, which ends with exactly one reply; then it is destroyed. It is no thread: it runs on
// the listener's worker of the client's connection, and a request that checks a password goes on,
// once its check has a slot, on a check thread (WaitsForCheckSlot).
//
// Handlers are virtual operations, so that the business server may extend or replace them. Actions
// 9, 13 and 18 (ActionNoReply9, ActionNoReply13, ActionNoReply18) have handlers that do nothing here:
// such a request gets no reply lines at all.
class TVelmoServerThread : public TRequestConnection
{
public:
    TVelmoServerThread() = default;
    ~TVelmoServerThread() override = default;

    // The server, the request as received and the response to fill; set once, before ProcessRequest.
    void Attach(TVelmoServer& server, const THttpRequestInfo& request, THttpResponseInfo& response);
    // The dispatcher; never raises.
    virtual void ProcessRequest();

    // ProcessRequest left the rest of the request to ResumeWithSlot: it waits for a slot of these.
    bool WaitsForCheckSlot() const { return FSlotWait != nullptr; }
    TPasswordCheckSlots& SlotsWaitedFor() const { return *FSlotWait->Slots; }
    // Where it waits: ahead of the others, one check of its login and address at a time (its key),
    // when its user is known at his address; never when it has failed from there already.
    TPasswordCheckSlots::TPlace PlaceWaited() const;
    std::string KeyWaited() const;
    // How long the reply is to be held back once the request has ended: the rest of the window of a
    // login known at its address whose password was wrong, RefusedLoginHold for a refused login.
    std::chrono::seconds ReplyHold() const { return FReplyHold; }
    static constexpr std::chrono::seconds RefusedLoginHold{1};
    // A copy of the request and a response of its own, for a request object that outlives the
    // listener's worker.
    void KeepRequest();
    // Goes on with the slot (empty: none could be had), then ends the request as ProcessRequest
    // does; never raises.
    void ResumeWithSlot(TPasswordCheckSlots::TSlot slot);
    // The response's body, once the request has ended.
    std::string TakeReply() { return std::move(FResponse->Content); }

    // Replies. The first reply of a request wins; later calls send nothing. In a batch post each
    // request replies; the post's reply is that of its last request, or of the first that failed.
    virtual void ReplyOk();
    virtual void ReplyYes();
    virtual void ReplyNo();
    virtual void ReplyNull();
    // Lines holding CR, LF or CR LF are split; once the post has been processed, the meta block is
    // added when cached data changed, and the MD5 line ends the reply.
    virtual void SendReply(std::vector<std::string> lines);
    // The reply as its text, whole lines each ending in CR LF and holding no other line break, for
    // replies too large to be held line by line; framed as SendReply's.
    void SendReplyText(std::string text);
    virtual void ReplyLine(std::string_view text);
    // The XML declaration, then the lines.
    virtual void ReplyXml(std::vector<std::string> lines);
    virtual void ReplyXmlText(std::string_view text);
    // "FAIL", the code and the message (the code's text in the request's language when message is
    // empty), logged with the request; details go to the log only.
    virtual void ReplyError(int code, std::string_view message = {}, int detailNumber = 0,
                            const std::vector<std::string>* details = nullptr);

    bool ReplySent() const { return FReplySent; }
    // The translation shell of this request's texts.
    Velmocommons::TShellIndex Language() const { return FLanguage; }
    const TPostArray& Fields() const { return FFields; }
    // The session's variables as "name=value" lines, in order; none without a session.
    virtual std::vector<std::string> SessionVariableLines() const;

protected:
    TVelmoServer& Server() const { return *FServer; }
    const THttpRequestInfo& RequestInfo() const { return *FRequest; }

    // The text of an error code the framework does not know (0, 26, 49 and up).
    virtual std::string GetCustomErrorText(int code, int detailNumber) = 0;
    virtual bool IsActionAllowed(int action);

    // Session and rights. Until sessions exist no request belongs to a logged-in session.
    virtual bool LoadSession();
    // Of the session LoadSession found: false when it has timed out, else its access time is now.
    virtual bool TouchSession();
    virtual void ExpireSession();
    // Ends the session: logs the logout, releases its locks and deletes it (the reply is the caller's).
    virtual void Logout();
    virtual bool LoadAccessRights(int userId);
    // Whether the rights allow ActionExtended (or the user is an administrator).
    virtual bool MayRunExtendedActions();
    // The id of the client's session; a variable of the session ("id", "login"), empty without one.
    virtual std::string SessionId() const;
    virtual std::string SessionVariable(std::string_view name) const;
    virtual void SelectClientLanguage();

    // The client's session (opened from "sessionid" when it names a stored one).
    TVelmoServerSession& Session() { return *FSession; }
    const TVelmoServerSession& Session() const { return *FSession; }
    // "Now" of session and lock times, from the server's clock.
    std::int64_t ClockNow() const;
    // tb_settings' session time-out in seconds, read once per request (600 without a row); 0 or less
    // means that nothing times out (SessionTimeout.h).
    virtual std::int64_t GetSessionTimeout();
    // The logged-in user's rights; nullptr until loaded.
    const TAccessRightsRecord* AccessRights() const { return FAccessRights.get(); }
    TAccessRightsRecord* AccessRights() { return FAccessRights.get(); }
    // Sets the administrator flag from the user and fills the sets; the business request object
    // supplies the real rights. The framework's own: administrators (privileges 1) only.
    virtual bool FillAccessRights(Datacore::TBasicDataObject& user, TAccessRightsRecord& rights);

    // Login hooks of the business request object. The framework accepts a client that sends this
    // program's version sign, accepts every login and adds nothing.
    virtual bool IsClientCompatible(std::string_view clientVersion);
    virtual bool AcceptLogin(const TSQLiteSelectRow& user, int& errorCode);
    virtual void OnLoginUser(const TSQLiteSelectRow& user);
    virtual void OnLoginReply(std::vector<std::string>& lines, const TSQLiteSelectRow& user);
    // Whether a user of these rights gets the installation's settings key (the login reply's, and
    // that of a password change). The framework's: every user.
    virtual bool MayHoldSettingsKey(const TAccessRightsRecord& rights);

    // A row of tb_history: event 1 login, 2 logout, 3 time-out; user 0 is the session's user. A
    // failure is ignored.
    virtual void LogSysEvent(int event, std::int32_t userId);
    // Deletes the edit locks of the session (empty: this request's); false when the statement fails.
    virtual bool ReleaseSessionLocks(std::string_view sessionId);

    // Captions of the catalog in the request's language (field ids 1..4096, query and object type
    // ids 1..512); empty for an id without one. The business request object supplies them.
    virtual std::string GetColumnAlias(int fieldId);
    virtual std::string GetQueryAlias(int queryId);
    virtual std::string GetObjectAlias(int typeId);

    // Reading a stored object tree into an object made with its type and id. The skeleton: link
    // columns, sub-object ids and list members; false when a statement fails, the type is unknown or
    // a repair fails, found false when the object has no row. repair (inside a write transaction
    // only): an owned sub-object whose record is missing gets a new record of default values.
    virtual bool LoadObjectStructure(Datacore::TBasicDataObject& object, bool& found, bool repair);
    // The column values of the tree the skeleton holds; the top object's type must be readable by
    // the user unless skipRightsTest. False with code 37, 9, 12, 14 or 5.
    virtual bool LoadObjectValues(Datacore::TBasicDataObject& object, int& code, bool skipRightsTest);
    // Inserts the object's own row from its values (its sub-objects untouched); the new id, 0 when the
    // insert failed.
    std::uint32_t InsertObjectRow(const Datacore::TBasicDataObject& object, TOnFailure onFailure);

    // The object history, kept only when the server's switch is on. Failures reply
    // ERROR_DBQUERY_FAILED, so that the handler under way does not commit, and never stop it.
    // The id of the object's history row; 0 when it has none.
    virtual std::uint32_t FindObjectHistoryId(std::uint32_t typeId, std::uint32_t objectId);
    virtual void RecordObjectCreated(std::uint32_t typeId, std::uint32_t objectId);
    virtual void RecordObjectModified(std::uint32_t typeId, std::uint32_t objectId);
    virtual void RecordObjectAccessed(std::uint32_t typeId, std::uint32_t objectId);
    virtual void DeleteObjectHistory(std::uint32_t typeId, std::uint32_t objectId);

    // Edit locks of this session (rows of tb_objects), on one object and on its whole tree. A lock
    // counts while the session that wrote it is alive. The tests never reply (a failed one reads as
    // locked by another and not by this session); the writes reply ERROR_DBQUERY_FAILED when they fail.
    virtual bool IsNotLockedByOther(Datacore::TBasicDataObject& object);
    virtual bool IsLockedByThisSession(Datacore::TBasicDataObject& object);
    virtual bool InsertLock(Datacore::TBasicDataObject& object);
    // Every lock of this session on the object, live or not.
    virtual bool DeleteLock(Datacore::TBasicDataObject& object);
    virtual bool IsTreeNotLockedByOther(Datacore::TBasicDataObject& object);
    virtual bool IsTreeLockedByThisSession(Datacore::TBasicDataObject& object);
    virtual bool LockTree(Datacore::TBasicDataObject& object);
    virtual bool UnlockTree(Datacore::TBasicDataObject& object);
    // Limits the columns read and written for the object to the request's "columns".
    virtual void ApplyRequestedColumns(Datacore::TBasicDataObject& object);
    // Whether the type's main table has the object's id; a failing query replies ERROR_DBQUERY_FAILED.
    virtual bool ObjectIdExists(Datacore::TBasicDataObject& object);

    // Action handlers.
    virtual void GetUserStatus();
    virtual void GetSessionPolicy();
    virtual void Login();
    // A login refused unchecked: the server busy, or the seconds to wait after failures.
    void ReplyLoginRefused(TLoginThrottle::TRefusal refusal, const std::string& address,
                           const std::string& login);
    // What a password check does with its slot (empty when none could be had) and the throttle's
    // attempt that the check ends.
    using TCheckWithSlot = std::function<void(TPasswordCheckSlots::TSlot, TLoginThrottle::TAttempt&)>;
    // Leaves check to a slot of slots: the request waits for one (WaitsForCheckSlot), and its reply
    // with it, on no request worker; one that would find no place is refused at once (check runs
    // without a slot).
    void WithCheckSlot(TPasswordCheckSlots& slots, TLoginThrottle::TAttempt attempt, TCheckWithSlot check);
    // The password checked in the slot, below the requests' priority, against stored (the stand-in
    // hash when empty) and the attempt ended by it; none when it was refused (the slot empty: the
    // server busy, or for a login that has failed from the address already, the throttle's answer) or
    // did not match, which is replied (held back, for a login known at the address, until its window
    // ends).
    std::optional<TPasswordMatch> CheckInSlot(TPasswordCheckSlots::TSlot slot, TLoginThrottle::TAttempt& attempt,
                                              const std::string& password, const std::string& stored,
                                              const std::string& address, const std::string& login);
    // The login once its slot came: the password of the user (stored; empty for a login of no
    // user) checked, the session begun and its rows written.
    void LogInChecked(TPasswordCheckSlots::TSlot slot, TLoginThrottle::TAttempt& attempt,
                      const TSQLiteSelectQuery& user, const std::string& address, const std::string& login,
                      const std::string& stored);
    // Action 18 once its slot came: the current password checked against stored, the new one stored.
    void ChangeCheckedPassword(TPasswordCheckSlots::TSlot slot, TLoginThrottle::TAttempt& attempt,
                               const TSQLiteSelectQuery& user, const std::string& address,
                               const std::string& login, const std::string& stored);
    virtual void HandleAction9() {}
    virtual void HandleAction13() {}
    // Action 18 on a live session: the current password ("password") checked, the new one
    // ("password1", "password2", equal and well formed) stored; OK, or the error.
    virtual void ChangeOwnPassword();
    // Whether a new password may be stored; errorCode tells why not.
    virtual bool IsNewPasswordWellFormed(std::string_view password, int& errorCode);
    virtual void SelectQuery();
    virtual void InsertObject();
    virtual void UpdateObject();
    virtual void LoadObject();
    virtual void UnlockObjects();
    virtual void DeleteObjects();
    virtual void IsObjectLocked();
    virtual void ObjectExists();
    virtual void CountObjects();
    virtual void ImportCsv();
    virtual void GetObjectFieldIds();
    virtual void TerminateSession();
    virtual void GetDbAliases();
    virtual void GetCsvCapabilities();
    virtual void ExtendedAction() = 0;

    // Predefined queries (ActionSelectQuery). The business request object's SQL of a query id, without
    // ORDER BY and LIMIT; the query's parameters are bound to ?1, ?2 ... of the text, never written
    // into it. handled false: an id it does not know (the framework knows none).
    virtual std::string BuildQuerySql(std::int32_t queryId, const std::vector<std::string>& params,
                                      bool& handled);
    // Clear the code and ask the business hooks (the framework's accept every query); false refuses
    // the query with the code.
    virtual bool BeforeSelectQuery(std::int32_t queryId, const std::vector<std::string>& params,
                                   int& errorCode);
    virtual bool AfterSelectQuery(std::int32_t queryId, const std::vector<std::string>& params,
                                  int& errorCode);
    virtual bool OnBeforeSelectQuery(std::int32_t queryId, const std::vector<std::string>& params,
                                     int& errorCode);
    virtual bool OnAfterSelectQuery(std::int32_t queryId, const std::vector<std::string>& params,
                                    int& errorCode);
    // Action 51 as the server's extensions answer it, asked in order before the business actions:
    // true when one has answered (its text, or "OK") or refused with its error code, false when none
    // took the action.
    bool RunExtensionAction(std::int32_t action);

    // Writing objects (actions 4, 5, 8, the duplicate handling and the CSV import): table and column
    // names from the catalogs, values bound. An object that stands alone (no owner, or an item of a
    // list without one, as a request's list) needs the user's right for its type unless
    // skipRightsTest; what it owns does not. Failures give the code (5 once a statement has replied).
    // Inserts the records of a new object and of everything it owns, plain sub-objects before their
    // owner and list members after it; its new id, 0 on failure.
    virtual std::uint32_t SaveObjectRecords(Datacore::TBasicDataObject& object, int& errorCode,
                                            bool skipRightsTest);
    // Updates the columns of the object's save range (a user's empty password keeps the stored one)
    // and stores the inserted, deleted and changed members of its lists.
    virtual bool UpdateObjectRecord(Datacore::TBasicDataObject& object, int& errorCode, bool skipRightsTest);
    // Deletes the records of the object and of everything it owns (their ids as LoadObjectStructure
    // leaves them), children first; referential ones stay.
    virtual bool DeleteObjectTree(Datacore::TBasicDataObject& object, int& errorCode, bool skipRightsTest);
    // Action 8's work on one stored object inside the caller's transaction: its tree, hooks,
    // directory rows, this session's locks and history; true when there is none.
    bool DeleteStoredObject(std::uint32_t typeId, std::uint32_t id, bool repair, int& errorCode);
    // A value's column form before it is written: a user's password becomes its salted hash (an
    // empty one stays empty), then the business request object may rewrite it.
    void EncodeColumnValue(std::uint32_t columnId, std::string& value);
    virtual void OnEncodeColumnValue(std::uint32_t columnId, std::string& value);
    // Empties every user's password in the tree: what a client gets back of it, and what a user read
    // on the server must hold before it is written back (a stored hash is no new password).
    static void ClearUserPasswords(Datacore::TBasicDataObject& object);

    // Object hooks: each wrapper clears the code and answers what its business hook answers; false
    // refuses the operation with the code. The framework's business hooks accept everything.
    virtual bool BeforeUpdate(Datacore::TBasicDataObject& object, int& errorCode);
    virtual bool SpareObjectHook1(Datacore::TBasicDataObject& object, int& errorCode);
    // Also refuses (19) the deletion of the logged-in user's own record.
    virtual bool BeforeDelete(Datacore::TBasicDataObject& object, int& errorCode);
    virtual bool AfterDelete(Datacore::TBasicDataObject& object, int& errorCode);
    virtual bool SpareObjectHook2(Datacore::TBasicDataObject& object, int& errorCode);
    virtual bool SpareObjectHook3(Datacore::TBasicDataObject& object, int& errorCode);
    virtual bool OnBeforeUpdate(Datacore::TBasicDataObject& object, int& errorCode);
    virtual bool OnSpareObjectHook1(Datacore::TBasicDataObject& object, int& errorCode);
    virtual bool OnBeforeDelete(Datacore::TBasicDataObject& object, int& errorCode);
    virtual bool OnAfterDelete(Datacore::TBasicDataObject& object, int& errorCode);
    virtual bool OnSpareObjectHook2(Datacore::TBasicDataObject& object, int& errorCode);
    virtual bool OnSpareObjectHook3(Datacore::TBasicDataObject& object, int& errorCode);

    // The checks around inserts and updates: the business hook, then for users (type 1) unique
    // login and signature (letter case aside), no empty login or password, no self-deactivation or
    // self-revocation. An update's rules look only at the columns it writes.
    virtual bool CheckInsert(Datacore::TBasicDataObject& object, int& errorCode);
    virtual bool BeforeInsert(Datacore::TBasicDataObject& object, int& errorCode);
    virtual bool AfterInsert(Datacore::TBasicDataObject& object, int& errorCode);
    virtual bool CheckUpdate(Datacore::TBasicDataObject& object, int& errorCode);
    virtual bool OnCheckInsert(Datacore::TBasicDataObject& object, int& errorCode);
    virtual bool OnBeforeInsert(Datacore::TBasicDataObject& object, int& errorCode);
    virtual bool OnAfterInsert(Datacore::TBasicDataObject& object, int& errorCode);
    virtual bool OnCheckUpdate(Datacore::TBasicDataObject& object, int& errorCode);
    // Rules of one value of a user; the format rules are the business server's (the framework's
    // accept every value).
    virtual bool CheckUserPassword(Datacore::TBasicDataObject& user, int& errorCode);
    virtual bool CheckUserPasswordFormat(Datacore::TBasicDataObject& user, int& errorCode);
    virtual bool CheckUserLogin(Datacore::TBasicDataObject& user, int& errorCode);
    virtual bool CheckUserLoginFormat(Datacore::TBasicDataObject& user, int& errorCode);
    virtual bool CheckUserSignature(Datacore::TBasicDataObject& user, int& errorCode);
    virtual bool CheckUserSignatureFormat(Datacore::TBasicDataObject& user, int& errorCode);

    // Duplicates of an object being saved, inside the saving transaction: mode 0 no search, 1 refuse
    // (23), 2 delete them as action 8 would, 3 give them the object's values; any other mode
    // searches and lets the save go on. False stops the save with the code.
    virtual bool HandleDuplicates(Datacore::TBasicDataObject& object, std::int32_t mode,
                                  std::uint32_t duplicationParam, int& errorCode);
    // The ids of stored objects that the object duplicates; the framework finds none.
    virtual bool FindDuplicateIds(Datacore::TBasicDataObject& object, std::uint32_t duplicationParam,
                                  std::vector<std::uint32_t>& ids, int& errorCode);

    // CSV import (ActionImportCsv): hooks of the business request object around the generic import;
    // each Boolean one refuses with its error code. The framework's accept everything and store
    // nothing themselves.
    virtual bool CanImportCsv(const TCsvImportParams& params, int& errorCode);
    // handled true: the hook stored the value itself.
    virtual bool ImportCsvValue(Datacore::TBasicDataObject& object, std::uint32_t columnId,
                                std::string& value, const TCsvImportFormat& format, bool& handled,
                                int& errorCode);
    // Before the values of a record are set on its new object.
    virtual bool PrepareCsvObject(Datacore::TBasicDataObject& object,
                                  const std::vector<std::uint32_t>& columns,
                                  const std::vector<std::string>& values, const TCsvImportFormat& format,
                                  int& errorCode);
    virtual bool AfterCsvValue(Datacore::TBasicDataObject& object, std::uint32_t columnId, int& errorCode);
    virtual bool FinishCsvObject(Datacore::TBasicDataObject& object,
                                 const std::vector<std::uint32_t>& columns, int& errorCode);
    // Empties the table and restarts its row ids.
    virtual bool ClearImportTable(std::string_view tableName, TOnFailure onFailure);
    // Deletes the main-table rows that the type's directory lists, then the directory.
    virtual bool DeleteDirectoryObjects(const TDBObject& entry, TOnFailure onFailure);
    // Writes a new object and enters it in its type's directory; its new id, 0 on failure.
    virtual std::uint32_t InsertImportedObject(Datacore::TBasicDataObject& object, int& errorCode);
    // The stored object of the object's type and id; ERROR_OBJECT_DOESNT_EXIST (and true) when there
    // is none.
    virtual bool LoadStoredObject(Datacore::TBasicDataObject& object, int& errorCode);
    // Once, with every parsed object, before anything is written.
    virtual void PrepareCsvImportList(Datacore::TBasicObjectList& list);

    // Set by handlers that change objects clients cache as dictionaries or lists: the reply then
    // carries the meta block and every other session gets it with its next reply.
    bool FDictionariesChanged = false;
    bool FListsChanged = false;

    void ReplyDatabaseError(int code) override;
    bool ErrorReplied() const override { return FErrorReplied; }

private:
    void Dispatch();
    void DispatchSessionAction(int action);
    // The requests after the first of a batch post, in order, up to the first that fails.
    void DispatchBatch(const TPostArray& post);
    // The reply's text or lines with the meta block and the MD5 line.
    std::string FramedReply();
    // The reply sent so far, joined and digested once, to be kept and sent again; it stays the reply.
    std::shared_ptr<const TPreparedReply> PrepareReply();
    void SendPreparedReply(std::shared_ptr<const TPreparedReply> reply);
    void AppendMetaBlock(std::vector<std::string>& lines);
    // The form fields as "name=value" lines with every secret value left empty; once the lines hold
    // more than byteLimit bytes the rest is left out (a dump keeps no more).
    std::vector<std::string> LoggableRequestLines(std::size_t byteLimit) const;
    // The parameters "0", "1" ... of a predefined query, up to the first one missing.
    std::vector<std::string> QueryParameters() const;
    // " ORDER BY" and " LIMIT" as the request asks; false when it has replied an error.
    bool AppendOrderAndLimit(std::string& sql);
    // Parts of the CSV import. The records as objects of the list; false once replied.
    bool ReadCsvObjects(const TCsvImportParams& params, Datacore::TBasicObjectList& list);
    // Whether a live session holds an edit lock on an object of the type's directory; none when the
    // test fails (replied).
    std::optional<bool> HasLiveDirectoryLocks(const TDBObject& entry);
    // One imported object written by the mode, counted; false once replied.
    bool WriteImportedObject(Datacore::TBasicDataObject& object, std::int32_t mode, const TDBObject& entry,
                             std::uint32_t& count);

    // Parts of the object writers (actions 4, 5 and 8).
    // The catalog entry of the object's type when the user may do that to it; null with code 37 or 9
    // (no rights) or the unknown-type code. On success errorCode is set to the failed-statement code
    // that the writer's later steps report.
    const TDBObject* EntryForWrite(const Datacore::TBasicDataObject& object, TObjectAccess access,
                                   bool skipRightsTest, int& errorCode);
    void RaiseChangeFlags(const TDBObject& entry);
    bool SaveListMember(Datacore::TBasicDataObject& owner, const Datacore::TBasicObjectList& list,
                        Datacore::TBasicDataObject& member, int& errorCode);
    // An update writes stored rows by their ids: each row it names must be the object's own, a plain
    // part by the object's stored link to it, a changed or deleted list member by its owner column;
    // otherwise the whole save is refused with GXERROR_FOREIGN_LIST_ROW.
    bool OwnsPlainParts(const Datacore::TBasicDataObject& object, const TDBObject& entry, int& errorCode);
    bool OwnsListMembers(const Datacore::TBasicDataObject& object, int& errorCode);
    // A deleted member goes with its stored parts, not with those the request names.
    bool DeleteStoredMember(const Datacore::TBasicDataObject& member, int& errorCode);
    bool UpdateDuplicate(Datacore::TBasicDataObject& saved, std::uint32_t id, int& errorCode);
    // The stored privileges of the user; none with code 0 when the user has no record.
    std::optional<std::int64_t> StoredPrivileges(std::uint32_t userId, int& errorCode);
    void ReplyUnlessReplied(int code);
    // The catalog's type of "objecttype"; none once replied.
    std::optional<std::uint32_t> RequestedTypeId();
    // The checks of actions 4 and 5 and the decoded object XML; none once replied.
    std::optional<std::uint32_t> StartObjectWrite(int action, std::string& xml);
    bool RunDuplicateStep(Datacore::TBasicDataObject& object, int& errorCode);
    // One new or changed object of a request, with its checks, hooks and history.
    bool InsertRequestObject(Datacore::TBasicDataObject& object, int& errorCode);
    bool UpdateRequestObject(Datacore::TBasicDataObject& object, int& errorCode);
    bool UpdateListMember(Datacore::TBasicDataObject& member, int& errorCode);
    // The object of the request's XML; nullptr once replied.
    std::unique_ptr<Datacore::TBasicDataObject> RequestObjectFromXml(std::uint32_t typeId,
                                                                     const std::string& xml);
    // write runs in one transaction, which is committed only when write succeeded and nothing was
    // replied; true when committed.
    bool WriteInTransaction(const std::function<bool(int& errorCode)>& write);

    // Parts of the object handlers.
    bool RepairSubObject(Datacore::TBasicDataObject& owner, const TDBObject& ownerEntry,
                         Datacore::TBasicDataObject& sub);
    // Objects of one type read together by the skeleton and values passes, groups in the order
    // their first object was met.
    using TObjectGroups = std::vector<std::vector<Datacore::TBasicDataObject*>>;
    // The skeleton as LoadObjectStructure reads it; with values, every row of the tree is read once,
    // its values with it (values gathers what the values pass would then need).
    bool LoadObjectTree(Datacore::TBasicDataObject& object, bool& found, bool repair, TTreeValues* values);
    // After a one-pass read: the rights to the top object, a missing owned record, and the read-only
    // mark of the read objects. False with code 37, 9 or 12.
    bool SettleTreeValues(Datacore::TBasicDataObject& object, TTreeValues& values, int& code);
    // Whether the user may read the values of the top object (objects owned by another always).
    bool MayLoadValues(const Datacore::TBasicDataObject& object, int& code, bool skipRightsTest);
    // The rows of objects of one type (entry's): the links of their plain sub-objects, and the
    // values too when values is given; an object without a row becomes null.
    bool ReadStructureRows(std::vector<Datacore::TBasicDataObject*>& objects, const TDBObject& entry,
                           TTreeValues* values);
    // The skeleton below owners of one type whose rows are read (null owners skipped): sub-object
    // ids (repaired where asked) and list members, each type of part read together.
    bool LoadPartsStructure(const std::vector<Datacore::TBasicDataObject*>& owners, const TDBObject& entry,
                            bool repair, TTreeValues* values);
    // Each group's rows, then the skeleton below them.
    bool LoadStructureOfGroups(TObjectGroups& groups, bool repair, TTreeValues* values);
    // Which places among first's sub-objects hold lists with members, for owners of first's type:
    // one statement for all their lists, so that an empty list (most are) costs no statement of
    // its own. A place without a list answers true; with fewer than two lists nothing is asked.
    bool FindListsWithMembers(const std::vector<Datacore::TBasicDataObject*>& owners,
                              const Datacore::TBasicDataObject& first, std::vector<bool>& withMembers);
    // The members of the owners' lists at listIndex, in one statement; those with parts of their
    // own join members.
    bool LoadListsMembers(const std::vector<Datacore::TBasicDataObject*>& owners, int listIndex,
                          TObjectGroups& members, TTreeValues* values);
    // The values of objects of one type and of all they own, the rows of each type read together.
    // An object of objects whose row is missing becomes null when it is a reference or owned by
    // nothing (the caller decides); otherwise code 12.
    bool LoadValuesOfAll(std::vector<Datacore::TBasicDataObject*>& objects, int& code);
    // The values of the owners' sub-objects and list members, grouped by type (null owners skipped).
    bool LoadPartsOfAll(const std::vector<Datacore::TBasicDataObject*>& owners, int& code);
    // Action 6 under the write lock, or in a read snapshot; false when a read found a tree to repair
    // (nothing replied), true once the request is answered.
    // What a read-only load's reply depends on besides the data: its type, ids and columns.
    std::string ReadOnlyReplyKey(std::int32_t objectType) const;
    // A kept reply of a read-only load, after the requester's access checks.
    void SendKeptReply(std::shared_ptr<const TPreparedReply> reply, std::int32_t objectType,
                       const std::vector<std::uint32_t>& ids, const std::vector<std::uint32_t>& types,
                       const TAccessRightsRecord& rights);
    bool LoadObjects(std::int32_t objectType, const std::vector<std::uint32_t>& ids,
                     const std::vector<std::uint32_t>& types, std::int32_t mode, bool underWriteLock);
    // Action 6 for one object read with its values: locks as the mode asks, rights, history.
    bool LoadOneObject(Datacore::TBasicDataObject& object, std::int32_t mode, TTreeValues& values);
    // The settings' cap of a load's reply in bytes, and error 35 naming it for a reply that outgrew it.
    std::size_t MaxReplyBytes() const;
    void ReplyTooLarge();
    // The object that "objecttype" and "id" name (actions 10, 11); null once replied.
    std::unique_ptr<Datacore::TBasicDataObject> RequestedObject();
    // Whether a live lock of this session (or of another) is on the object; none when the test fails.
    std::optional<bool> HasLiveLock(const Datacore::TBasicDataObject& object, bool ofThisSession);
    std::uint32_t HistoryUserId() const;
    void StampObjectHistory(std::uint32_t typeId, std::uint32_t objectId, std::uint32_t timeField,
                            std::uint32_t userField);

    // A request waiting for a password check's slot: the rest of it, with the throttle's attempt,
    // which it withdraws when dropped unresumed (the client went away).
    struct TSlotWait
    {
        TSlotWait(TPasswordCheckSlots& slots, TLoginThrottle::TAttempt attempt, TCheckWithSlot check)
            : Slots(&slots), Attempt(std::move(attempt)), Check(std::move(check))
        {
        }
        TSlotWait(const TSlotWait&) = delete;
        TSlotWait& operator=(const TSlotWait&) = delete;
        ~TSlotWait()
        {
            if (Attempt) {
                Attempt->Withdraw();
            }
        }

        TPasswordCheckSlots* Slots;
        std::optional<TLoginThrottle::TAttempt> Attempt;
        TCheckWithSlot Check;
    };

    // Runs work; what it raises becomes error 36.
    void ReplyingFailures(const std::function<void()>& work);
    // The session saved, the reply framed and the read snapshot ended.
    void FinishRequest();

    TVelmoServer* FServer = nullptr;
    const THttpRequestInfo* FRequest = nullptr;
    THttpResponseInfo* FResponse = nullptr;
    std::unique_ptr<TSlotWait> FSlotWait;
    std::chrono::seconds FReplyHold{0};
    // Kept by KeepRequest.
    std::optional<THttpRequestInfo> FKeptRequest;
    THttpResponseInfo FKeptResponse;
    TPostArray FFields;
    Velmocommons::TShellIndex FLanguage = 0;
    bool FReplySent = false;
    bool FErrorReplied = false;
    bool FAccessRightsLoaded = false;
    std::optional<TVelmoServerSession> FSession;
    std::unique_ptr<TAccessRightsRecord> FAccessRights;
    std::optional<std::int64_t> FSessionTimeout;
    // The effective mode of the object being loaded: 0 read-only, otherwise editable.
    std::int32_t FLoadMode = 0;
    std::vector<std::string> FReplyLines;
    // A reply given as its text (SendReplyText); FReplyLines then holds only what comes after it.
    std::string FReplyText;
    // A reply joined and digested before; FReplyLines then holds only what comes after it.
    std::shared_ptr<const TPreparedReply> FPreparedReply;
};

} // namespace Velmoserver
