/*
 * Answers the framework's request hooks with business rules. Most hooks hand the request, the
 * object or the language to a function of the business modules and return its result. The bool
 * hooks that take an errorCode report a refusal by returning false with the code set, and where
 * two steps are joined by && the second runs only after the first succeeded. ExtendedAction is the
 * one dispatcher here: it checks rights, then offers the number to the server's extensions, then
 * to the built-in table.
 */
#include "server/business/server/GxServerThread.h"

#include "server/business/extended/GxExtendedActions.h"

#include "server/business/captions/QueryCaptions.h"
#include "server/business/checks/DeleteDependents.h"
#include "server/business/checks/InvoiceSlipNumbers.h"
#include "server/business/checks/SaveChecks.h"
#include "server/business/checks/UserAccountRules.h"
#include "server/business/csvhooks/CsvDuplicateItems.h"
#include "server/business/csvhooks/CsvImportHooks.h"
#include "server/business/duplicates/DuplicateSearch.h"
#include "server/business/links/ProductLinks.h"
#include "server/business/queries/PredefinedQueries.h"
#include "server/business/queries/RequestQueries.h"
#include "server/business/rights/GxAccessRights.h"
#include "server/business/rights/GxLoginValues.h"
#include "server/business/sqlfunctions/BusinessSqlFunctions.h"
#include "server/catalog/captions/ColumnCaptions.h"
#include "server/framework/actions/csvimport/CsvImportFormat.h"
#include "shared/datacore/objects/SystemDataObjects.h"
#include "shared/datamodel/core/DataVersions.h"
#include "shared/foundation/application/VersionSign.h"
#include "shared/foundation/translation/GuiTransl.h"
#include "shared/protocol/BusinessErrors.h"
#include "shared/protocol/Errors.h"
#include "shared/protocol/RequestFields.h"

namespace Gxserver {

// The detail number is ignored: code and request language alone choose the text, and the first
// table entry with the code wins.
std::string TGxServerThread::GetCustomErrorText(int code, int)
{
    for (const Protocol::TBusinessErrorText& text : Protocol::BusinessErrorTexts) {
        if (Protocol::Code(text.Error) == code) {
            return Velmocommons::GTL_LngStrW_2(Language(), "GXSERVER", text.Key);
        }
    }
    return {};
}

// The programs of this build sign their logins with the schema version this build writes.
static_assert(Velmocommons::CurrentVersionSign == Gxdataspace::KvSchemaVersions.back());

// Tests for equality, not order, so a newer client is refused just like an older one.
bool TGxServerThread::IsClientCompatible(std::string_view clientVersion)
{
    return clientVersion == Velmocommons::CurrentVersionSign;
}

// Every check that fails sends its error and returns, so no handler runs after a refusal.
// Privileges are tested before the number is looked up: a user without the right to a number gets
// ERROR_NO_PRIVILEGES even if no handler exists for it, while an administrator gets
// ERROR_UNKNOWN_ACTION_TYPE.
void TGxServerThread::ExtendedAction()
{
    // Must come first, because the privilege test below dereferences the rights.
    if (AccessRights() == nullptr) {
        ReplyError(Protocol::ERROR_UNINITIALIZED_ACCESS_RIGHTS);
        return;
    }
    if (!Fields().HasField(Protocol::RequestFields::ExtendedAction)) {
        ReplyError(Protocol::ERROR_UNKNOWN_ACTION_TYPE);
        return;
    }
    const std::int32_t number = Fields().GetInteger(Protocol::RequestFields::ExtendedAction);
    if (!AccessRights()->Administrator && !AccessRights()->MayRunExtendedAction(number)) {
        ReplyError(Protocol::ERROR_NO_PRIVILEGES);
        return;
    }
    // Extensions are asked before the built-in table, so an extension that takes a number replaces
    // the built-in handler of that number. After true nothing more is sent from here.
    if (RunExtensionAction(number)) {
        return;
    }
    // Scope comes from the table entry, so one handler function can serve several numbers.
    if (const TGxExtendedAction* entry = FindExtendedAction(number)) {
        entry->Handler(*this, entry->Scope);
    } else {
        ReplyError(Protocol::ERROR_UNKNOWN_ACTION_TYPE);
    }
}

void TGxServerThread::RegisterBusinessSqlFunctions(sqlite3* connection)
{
    // The namespace is needed: the bare name would find this one-parameter member instead of the
    // function and the call would not compile.
    Gxserver::RegisterBusinessSqlFunctions(connection, Language());
}

void TGxServerThread::SelectClientLanguage()
{
    // The base goes first, since Language() is read below and has to be this request's by then.
    TVelmoServerThread::SelectClientLanguage();
    // With no connection open there is nothing to switch; RegisterBusinessSqlFunctions passes the
    // language along as well.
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

bool TGxServerThread::MayHoldSettingsKey(const Velmoserver::TAccessRightsRecord& rights)
{
    return NeedsSettingsSecrets(rights);
}

std::string TGxServerThread::GetColumnAlias(int fieldId)
{
    return Gxserverdatabase::ColumnCaption(fieldId, Language());
}

std::string TGxServerThread::GetQueryAlias(int queryId)
{
    return QueryAlias(Language(), queryId);
}

// Unlike the column and query captions, this one is looked up without the request's language.
std::string TGxServerThread::GetObjectAlias(int typeId)
{
    return ObjectAlias(typeId);
}

// Slip numbers are cleared only on an object that passed the check; a refused one keeps them.
bool TGxServerThread::OnCheckInsert(Datacore::TBasicDataObject& object, int& errorCode)
{
    return CheckInsertObject(*this, object, errorCode) && ClearInvoiceSlipNumbers(*this, object, errorCode);
}

// The false marks an insert; OnBeforeUpdate makes the same call with true.
bool TGxServerThread::OnBeforeInsert(Datacore::TBasicDataObject& object, int& errorCode)
{
    return RelinkProductCopies(*this, object, false, errorCode);
}

// Rows are linked before slips are numbered, so a failed link leaves the slips unnumbered and its
// error code is the one returned.
bool TGxServerThread::OnAfterInsert(Datacore::TBasicDataObject& object, int& errorCode)
{
    return LinkRowsToNewProduct(*this, object, errorCode) && NumberInvoiceSlips(*this, object, errorCode);
}

bool TGxServerThread::OnCheckUpdate(Datacore::TBasicDataObject& object, int& errorCode)
{
    return CheckUpdateObject(*this, object, errorCode);
}

// The rename is dealt with before the copies, and if it fails the copies are not touched.
bool TGxServerThread::OnBeforeUpdate(Datacore::TBasicDataObject& object, int& errorCode)
{
    return RelinkRenamedProduct(*this, object, errorCode) && RelinkProductCopies(*this, object, true, errorCode);
}

bool TGxServerThread::OnBeforeDelete(Datacore::TBasicDataObject& object, int& errorCode)
{
    return CheckDeleteObject(*this, object, errorCode);
}

// The object must be a user: the cast is unchecked. On success errorCode is left as it was, here
// and in the login and signature checks below.
bool TGxServerThread::CheckUserPasswordFormat(Datacore::TBasicDataObject& user, int& errorCode)
{
    if (IsPasswordWellFormed(static_cast<Datacore::TSystemUserBase&>(user).password.GetValue())) {
        return true;
    }
    errorCode = Protocol::ERROR_MISFORMATTED_USER_PASSWORD;
    return false;
}

bool TGxServerThread::IsNewPasswordWellFormed(std::string_view password, int& errorCode)
{
    // The framework's own rule comes first, and its error code stands when it refuses.
    if (!TVelmoServerThread::IsNewPasswordWellFormed(password, errorCode)) {
        return false;
    }
    // Unlike CheckUserPasswordFormat, this writes errorCode on success too, setting it to 0.
    errorCode = IsPasswordWellFormed(password) ? 0 : Protocol::ERROR_MISFORMATTED_USER_PASSWORD;
    return errorCode == 0;
}

bool TGxServerThread::CheckUserLoginFormat(Datacore::TBasicDataObject& user, int& errorCode)
{
    if (IsLoginWellFormed(static_cast<Datacore::TSystemUserBase&>(user).login.GetValue())) {
        return true;
    }
    errorCode = Protocol::ERROR_MISFORMATTED_USER_LOGIN;
    return false;
}

bool TGxServerThread::CheckUserSignatureFormat(Datacore::TBasicDataObject& user, int& errorCode)
{
    if (IsSignatureWellFormed(static_cast<Datacore::TSystemUserBase&>(user).signature.GetValue())) {
        return true;
    }
    errorCode = Protocol::ERROR_MISFORMATTED_USER_SIGNATURE;
    return false;
}

// The duplication parameter is not used; the object alone determines the search.
bool TGxServerThread::FindDuplicateIds(Datacore::TBasicDataObject& object, std::uint32_t,
                                       std::vector<std::uint32_t>& ids, int& errorCode)
{
    return FindDictionaryDuplicates(*this, object, ids, errorCode);
}

// Only the object type and the import mode decide; the other import parameters are not looked at.
bool TGxServerThread::CanImportCsv(const Velmoserver::TCsvImportParams& params, int& errorCode)
{
    return CheckCsvImportAllowed(*this, params.ObjectType, params.ImportMode, errorCode);
}

// Of the whole CSV format only the decimal separator reaches the cell import.
bool TGxServerThread::ImportCsvValue(Datacore::TBasicDataObject& object, std::uint32_t columnId, std::string& value,
                                     const Velmoserver::TCsvImportFormat& format, bool& handled, int& errorCode)
{
    return ImportCsvCell(object, columnId, value, format.DecimalSeparator, handled, errorCode);
}

bool TGxServerThread::AfterCsvValue(Datacore::TBasicDataObject& object, std::uint32_t columnId, int& errorCode)
{
    return AfterCsvCellImported(object, columnId, errorCode);
}

// Row-level counterpart of AfterCsvValue: it gets the list of columns instead of a single one.
bool TGxServerThread::FinishCsvObject(Datacore::TBasicDataObject& object, const std::vector<std::uint32_t>& columns,
                                      int& errorCode)
{
    return AfterCsvRowImported(object, columns, errorCode);
}

void TGxServerThread::PrepareCsvImportList(Datacore::TBasicObjectList& list)
{
    RemoveDuplicateItems(list);
}

std::string TGxServerThread::BuildQuerySql(std::int32_t queryId, const std::vector<std::string>& params, bool& handled)
{
    return BuildRequestQuery(*this, queryId, params, handled);
}

// A query that does not need product links passes at once, with no refresh. For the others the
// refresh runs first, and if it fails the hook returns false with the refresh's error code. The
// query's parameters play no part.
bool TGxServerThread::OnBeforeSelectQuery(std::int32_t queryId, const std::vector<std::string>&, int& errorCode)
{
    return !NeedsProductLinks(queryId) || RefreshProductLinks(*this, errorCode);
}

} // namespace Gxserver
