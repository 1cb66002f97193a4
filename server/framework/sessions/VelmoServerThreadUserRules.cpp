// The checks before an object is inserted or changed: the business server's, then the framework's
// rules for user accounts. A login and a signature belong to one user (letter case aside), login
// and password are never empty, and nobody deactivates himself or lowers his own privileges.
#include "server/framework/db/SQLiteSelectQuery.h"
#include "server/framework/dispatch/VelmoServerConst.h"
#include "server/framework/dispatch/VelmoServerThread.h"
#include "server/framework/schema/CoreSchemaIds.h"
#include "server/framework/schema/SchemaCatalogs.h"

#include "shared/datacore/objects/BasicDataObject.h"
#include "shared/datacore/objects/DataObjectFactory.h"
#include "shared/datacore/objects/SystemDataObjects.h"
#include "shared/foundation/numbers/NumUtils.h"
#include "shared/foundation/numbers/VatRateTexts.h"

#include <memory>
#include <optional>
#include <string>

namespace Velmoserver {

using Datacore::TBasicDataObject;
using namespace CoreSchema;

namespace {

std::string ValueOf(const TBasicDataObject& user, std::uint32_t column)
{
    const Datacore::TObjectProperty* property = user.FindProperty(column);
    return property != nullptr ? property->AsString() : std::string();
}

std::int64_t NumberOf(const TBasicDataObject& user, std::uint32_t column)
{
    return Velmocommons::TextToInt64(ValueOf(user, column), Velmocommons::TFormatSettings());
}

// Whether an update of the object writes the column.
bool InUpdate(const TBasicDataObject& object, std::uint32_t column)
{
    const Datacore::TSmartColsRange& range = object.SaveColumns();
    return range.Contains(Datacore::AllColumns) || range.Contains(column);
}

// False with takenCode when a user other than ownId has the user's value in the column, compared
// case-blind; with code 5 when the search fails.
bool IsUserValueFree(TRequestConnection& connection, const TBasicDataObject& user, std::uint32_t column,
                     std::uint32_t ownId, int takenCode, int& errorCode)
{
    const TFieldsArray& fields = GetFieldsArray();
    TSQLiteSelectQuery query(&connection);
    query.SetSql("SELECT " + fields.GetField(UserId) + " FROM " + GetTablesArray().GetTableName(UsersTable) +
                 " WHERE LOWER(" + fields.GetField(column) + ") = LOWER(?1) AND " + fields.GetField(UserId) +
                 " <> ?2 LIMIT 1");
    query.SetParams({ValueOf(user, column), std::int64_t{ownId}});
    if (!query.Execute(TOnFailure::Quiet)) {
        errorCode = ERROR_DBQUERY_FAILED;
        return false;
    }
    if (query.GetRowCount() > 0) {
        errorCode = takenCode;
        return false;
    }
    return true;
}

} // namespace

bool TVelmoServerThread::CheckInsert(TBasicDataObject& object, int& errorCode)
{
    errorCode = 0;
    if (!OnCheckInsert(object, errorCode)) {
        return false;
    }
    if (object.GetTypeId() != Datacore::TSystemUserBase::TypeId) {
        return true;
    }
    // A new user has no id yet, whatever the client sent.
    constexpr std::uint32_t NoUser = 0;
    return CheckUserLogin(object, errorCode) && CheckUserLoginFormat(object, errorCode) &&
           IsUserValueFree(*this, object, UserLogin, NoUser, ERROR_LOGIN_ALREADY_EXISTS, errorCode) &&
           (ValueOf(object, UserSignature).empty() ||
            IsUserValueFree(*this, object, UserSignature, NoUser, ERROR_SIGNATURE_ALREADY_EXISTS,
                            errorCode)) &&
           CheckUserSignature(object, errorCode) && CheckUserSignatureFormat(object, errorCode) &&
           CheckUserPassword(object, errorCode) && CheckUserPasswordFormat(object, errorCode);
}

bool TVelmoServerThread::BeforeInsert(TBasicDataObject& object, int& errorCode)
{
    errorCode = 0;
    return OnBeforeInsert(object, errorCode);
}

bool TVelmoServerThread::AfterInsert(TBasicDataObject& object, int& errorCode)
{
    errorCode = 0;
    return OnAfterInsert(object, errorCode);
}

bool TVelmoServerThread::CheckUpdate(TBasicDataObject& object, int& errorCode)
{
    errorCode = 0;
    if (!OnCheckUpdate(object, errorCode)) {
        return false;
    }
    const std::uint32_t userId = object.GetId();
    if (object.GetTypeId() != Datacore::TSystemUserBase::TypeId || userId == 0) {
        return true;
    }
    if (InUpdate(object, UserLogin) &&
        !(CheckUserLogin(object, errorCode) && CheckUserLoginFormat(object, errorCode) &&
          IsUserValueFree(*this, object, UserLogin, userId, ERROR_LOGIN_ALREADY_EXISTS, errorCode))) {
        return false;
    }
    if (InUpdate(object, UserSignature) && !ValueOf(object, UserSignature).empty() &&
        !(IsUserValueFree(*this, object, UserSignature, userId, ERROR_SIGNATURE_ALREADY_EXISTS, errorCode) &&
          CheckUserSignature(object, errorCode) && CheckUserSignatureFormat(object, errorCode))) {
        return false;
    }
    const std::string sessionUser = SessionVariable(SessionVariables::Id);
    if (!sessionUser.empty() && Velmocommons::TextToInt64(sessionUser) == std::int64_t{userId}) {
        if (InUpdate(object, UserActive) && NumberOf(object, UserActive) == 0) {
            errorCode = ERROR_USER_SELF_DEACTIVATION;
            return false;
        }
        if (InUpdate(object, UserPrivileges)) {
            const std::optional<std::int64_t> stored = StoredPrivileges(userId, errorCode);
            if (!stored) {
                return errorCode == 0;
            }
            // 1 is the highest: a greater number gives less.
            if (*stored < NumberOf(object, UserPrivileges)) {
                errorCode = ERROR_USER_SELF_REVOCATION;
                return false;
            }
        }
    }
    // A user saved back as loaded carries no password: the stored one stays and needs no check.
    if (InUpdate(object, UserPassword) && !ValueOf(object, UserPassword).empty()) {
        return CheckUserPassword(object, errorCode) && CheckUserPasswordFormat(object, errorCode);
    }
    return true;
}

std::optional<std::int64_t> TVelmoServerThread::StoredPrivileges(std::uint32_t userId, int& errorCode)
{
    const std::unique_ptr<TBasicDataObject> stored =
        Datacore::CreateDataObject(Datacore::TSystemUserBase::TypeId, false);
    if (!stored) {
        errorCode = ERROR_UNKNOWN_OBJECT_TYPE;
        return std::nullopt;
    }
    stored->SetId(userId);
    Datacore::TSmartColsRange allColumns;
    allColumns.Include(Datacore::AllColumns);
    stored->SetRetrieveColumns(allColumns);
    bool found = false;
    if (!LoadObjectStructure(*stored, found, true)) {
        errorCode = ERROR_DBQUERY_FAILED;
        return std::nullopt;
    }
    // A user without a record has nothing stored to lose.
    if (!found) {
        errorCode = 0;
        return std::nullopt;
    }
    if (!LoadObjectValues(*stored, errorCode, false)) {
        return std::nullopt;
    }
    return NumberOf(*stored, UserPrivileges);
}

bool TVelmoServerThread::OnCheckInsert(TBasicDataObject&, int&)
{
    return true;
}

bool TVelmoServerThread::OnBeforeInsert(TBasicDataObject&, int&)
{
    return true;
}

bool TVelmoServerThread::OnAfterInsert(TBasicDataObject&, int&)
{
    return true;
}

bool TVelmoServerThread::OnCheckUpdate(TBasicDataObject&, int&)
{
    return true;
}

bool TVelmoServerThread::CheckUserPassword(TBasicDataObject& user, int& errorCode)
{
    if (ValueOf(user, UserPassword).empty()) {
        errorCode = ERROR_USER_PASSWORD_EMPTY;
        return false;
    }
    return true;
}

bool TVelmoServerThread::CheckUserPasswordFormat(TBasicDataObject&, int&)
{
    return true;
}

bool TVelmoServerThread::CheckUserLogin(TBasicDataObject& user, int& errorCode)
{
    if (Velmocommons::AnsiTrimText(ValueOf(user, UserLogin)).empty()) {
        errorCode = ERROR_USER_LOGIN_EMPTY;
        return false;
    }
    return true;
}

bool TVelmoServerThread::CheckUserLoginFormat(TBasicDataObject&, int&)
{
    return true;
}

bool TVelmoServerThread::CheckUserSignature(TBasicDataObject&, int&)
{
    return true;
}

bool TVelmoServerThread::CheckUserSignatureFormat(TBasicDataObject&, int&)
{
    return true;
}

} // namespace Velmoserver
