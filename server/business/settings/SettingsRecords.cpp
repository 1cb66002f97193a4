/*
 * Holds the database steps that the company and the user packets share. Translations of both kinds
 * lie in one table, so a parent type and a parent id together select the rows of one owner.
 * SettingsRecordId replies its error itself, whereas the translation functions only return false
 * and leave the reply to the caller.
 */
#include "server/business/settings/SettingsRecords.h"

#include "server/business/checks/CompanySettings.h"
#include "server/business/request/GxRequest.h"
#include "server/framework/db/SQLiteSelectQuery.h"

#include "shared/datamodel/system/SystemSettings.h"
#include "shared/protocol/BusinessErrors.h"
#include "shared/protocol/SessionVariables.h"

namespace Gxserver {

using Protocol::TBusinessError;

using Companysettings::TPacketTranslation;
using Velmoserver::TOnFailure;

// False means that the query failed. A parent without translations is a success and leaves the
// vector as it was.
bool ReadTranslations(TGxRequest& request, std::int64_t parentType, std::int64_t parentId,
                      std::vector<TPacketTranslation>& translations)
{
    Velmoserver::TSQLiteSelectQuery query(&request.Database());
    query.SetSql("SELECT code, contents FROM tb_documenttranslations WHERE parent_type = ?1 AND parent_id = ?2 "
                 "ORDER BY id");
    query.SetParams({parentType, parentId});
    if (!query.Execute(TOnFailure::Quiet)) {
        return false;
    }
    for (int row = 0; row < query.GetRowCount(); ++row) {
        translations.push_back({query.GetRow(row).GetInt(0), query.GetRow(row).GetString(1)});
    }
    return true;
}

// Needs the caller's transaction: when an insert fails, the old rows are already deleted, and only
// leaving out the commit keeps them. An empty vector is valid and removes all translations of the
// parent.
bool ReplaceTranslations(TGxRequest& request, std::int64_t parentType, std::int64_t parentId,
                         const std::vector<TPacketTranslation>& translations)
{
    if (!request.Database().ExecuteSql("DELETE FROM tb_documenttranslations WHERE parent_type = ?1 AND parent_id = ?2",
                            {parentType, parentId}, TOnFailure::Quiet)) {
        return false;
    }
    for (const TPacketTranslation& translation : translations) {
        if (!request.Database().ExecuteSql("INSERT INTO tb_documenttranslations (code, contents, parent_id, parent_type) "
                                "VALUES (?1, ?2, ?3, ?4)",
                                {std::int64_t{translation.Code}, translation.Contents, parentId, parentType},
                                TOnFailure::Quiet)) {
            return false;
        }
    }
    return true;
}

std::optional<std::int64_t> SettingsRecordId(TGxRequest& request)
{
    Gxdataspace::TSystemSettings record(nullptr, 0, true);
    if (!ReadSettingsRecord(request, record)) {
        request.ReplyError(Code(TBusinessError::GXERROR_CANNOT_RETRIEVE_SETTINGS));
        return std::nullopt;
    }
    return record.GetId();
}

std::int64_t SessionUserId(TGxRequest& request)
{
    try {
        // The leading zero makes an absent or non-numeric id read as 0, while "17" becomes "017"
        // and is still 17, as stoll reads base 10 by default. A number too large for the type
        // throws and gives 0 as well.
        return std::stoll("0" + request.SessionVariable(Protocol::SessionVariables::Id));
    } catch (const std::exception&) {
        return 0;
    }
}

} // namespace Gxserver
