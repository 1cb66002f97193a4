// The request object's TGxRequest members: the framework's own, reached through the interface.
#include "server/business/server/GxServerThread.h"

#include "server/business/server/GxServer.h"

namespace Gxserver {

using Velmoserver::TVelmoServerThread;

// The class prefix is essential here and in the similar forwards below: a bare Fields() would call
// this same override again and recurse without end.
const Velmoserver::TPostArray& TGxServerThread::Fields() const
{
    return TVelmoServerThread::Fields();
}

Velmocommons::TShellIndex TGxServerThread::Language() const
{
    return TVelmoServerThread::Language();
}

const Velmoserver::THttpRequestInfo& TGxServerThread::RequestInfo() const
{
    return TVelmoServerThread::RequestInfo();
}

// Asks the server object, so the answer is the same for every request of that server and does not
// describe the single connection.
bool TGxServerThread::ServerUsesTls() const
{
    return Server().UseTls();
}

// Returns a reference to the server's own settings, not a copy. Request threads read it without a
// lock, which holds only as long as the settings are not replaced once the server is active.
const TGxServiceSettings& TGxServerThread::ServiceSettings() const
{
    // Every request object of the business server is made by TGxServer::CreateRequestObject.
    return static_cast<const TGxServer&>(Server()).ServiceSettings();
}

// The request object is itself the connection, through its framework base. Statements a handler
// runs through this reference therefore share the connection state of the framework's own work for
// the request, including an open transaction.
Velmoserver::TRequestConnection& TGxServerThread::Database()
{
    return *this;
}

std::string TGxServerThread::SessionVariable(std::string_view name) const
{
    return TVelmoServerThread::SessionVariable(name);
}

std::int64_t TGxServerThread::ClockNow() const
{
    return TVelmoServerThread::ClockNow();
}

std::int64_t TGxServerThread::GetSessionTimeout()
{
    return TVelmoServerThread::GetSessionTimeout();
}

const Velmoserver::TAccessRightsRecord* TGxServerThread::AccessRights() const
{
    return TVelmoServerThread::AccessRights();
}

// Only raises a flag inherited from the framework's request. Calling it again changes nothing, and
// no reply or session is touched at this point.
void TGxServerThread::MarkDictionariesChanged()
{
    FDictionariesChanged = true;
}

bool TGxServerThread::LoadObjectStructure(Datacore::TBasicDataObject& object, bool& found, bool repair)
{
    return TVelmoServerThread::LoadObjectStructure(object, found, repair);
}

bool TGxServerThread::LoadObjectValues(Datacore::TBasicDataObject& object, int& code, bool skipRightsTest)
{
    return TVelmoServerThread::LoadObjectValues(object, code, skipRightsTest);
}

// Goes to the framework's CheckInsert, not straight to the OnCheckInsert hook of this class;
// CheckUpdate below does likewise with OnCheckUpdate.
bool TGxServerThread::CheckInsert(Datacore::TBasicDataObject& object, int& errorCode)
{
    return TVelmoServerThread::CheckInsert(object, errorCode);
}

bool TGxServerThread::AfterInsert(Datacore::TBasicDataObject& object, int& errorCode)
{
    return TVelmoServerThread::AfterInsert(object, errorCode);
}

bool TGxServerThread::CheckUpdate(Datacore::TBasicDataObject& object, int& errorCode)
{
    return TVelmoServerThread::CheckUpdate(object, errorCode);
}

// skipRightsTest goes on unchanged and no test is added here, so a handler that passes true
// answers for the user's rights itself. The same holds for LoadObjectValues and
// UpdateObjectRecord.
std::uint32_t TGxServerThread::SaveObjectRecords(Datacore::TBasicDataObject& object, int& errorCode,
                                                 bool skipRightsTest)
{
    return TVelmoServerThread::SaveObjectRecords(object, errorCode, skipRightsTest);
}

bool TGxServerThread::UpdateObjectRecord(Datacore::TBasicDataObject& object, int& errorCode, bool skipRightsTest)
{
    return TVelmoServerThread::UpdateObjectRecord(object, errorCode, skipRightsTest);
}

bool TGxServerThread::ObjectIdExists(Datacore::TBasicDataObject& object)
{
    return TVelmoServerThread::ObjectIdExists(object);
}

// The framework's method takes one more flag than the interface offers. It is fixed at false here,
// so handlers cannot choose it.
bool TGxServerThread::DeleteStoredObject(std::uint32_t typeId, std::uint32_t id, int& errorCode)
{
    return TVelmoServerThread::DeleteStoredObject(typeId, id, false, errorCode);
}

bool TGxServerThread::ClearImportTable(std::string_view tableName, Velmoserver::TOnFailure onFailure)
{
    return TVelmoServerThread::ClearImportTable(tableName, onFailure);
}

void TGxServerThread::RecordObjectCreated(std::uint32_t typeId, std::uint32_t objectId)
{
    TVelmoServerThread::RecordObjectCreated(typeId, objectId);
}

void TGxServerThread::RecordObjectModified(std::uint32_t typeId, std::uint32_t objectId)
{
    TVelmoServerThread::RecordObjectModified(typeId, objectId);
}

bool TGxServerThread::IsTreeNotLockedByOther(Datacore::TBasicDataObject& object)
{
    return TVelmoServerThread::IsTreeNotLockedByOther(object);
}

// Nothing in this forward pairs the lock with UnlockTree; a handler that wants the tree released
// at a given point has to call that itself.
bool TGxServerThread::LockTree(Datacore::TBasicDataObject& object)
{
    return TVelmoServerThread::LockTree(object);
}

bool TGxServerThread::UnlockTree(Datacore::TBasicDataObject& object)
{
    return TVelmoServerThread::UnlockTree(object);
}

void TGxServerThread::ReplyOk()
{
    TVelmoServerThread::ReplyOk();
}

void TGxServerThread::ReplyYes()
{
    TVelmoServerThread::ReplyYes();
}

void TGxServerThread::ReplyNo()
{
    TVelmoServerThread::ReplyNo();
}

void TGxServerThread::ReplyNull()
{
    TVelmoServerThread::ReplyNull();
}

// The lines are taken by value and moved on, so a caller that moves its vector in causes no copy
// at this level. ReplyXml works the same way.
void TGxServerThread::SendReply(std::vector<std::string> lines)
{
    TVelmoServerThread::SendReply(std::move(lines));
}

void TGxServerThread::ReplyLine(std::string_view text)
{
    TVelmoServerThread::ReplyLine(text);
}

void TGxServerThread::ReplyXml(std::vector<std::string> lines)
{
    TVelmoServerThread::ReplyXml(std::move(lines));
}

// details is a plain pointer, null when the caller gives none, and is passed on as it is; the
// vector has to outlive the call.
void TGxServerThread::ReplyError(int code, std::string_view message, int detailNumber,
                                 const std::vector<std::string>* details)
{
    TVelmoServerThread::ReplyError(code, message, detailNumber, details);
}

// Lets a handler find out whether an answer has already gone out before it sends one of its own.
bool TGxServerThread::ReplySent() const
{
    return TVelmoServerThread::ReplySent();
}

} // namespace Gxserver
