#include "server/business/server/GxServerThread.h"

#include "server/business/server/GxExtendedActions.h"

#include "server/business/captions/QueryCaptions.h"
#include "server/business/rights/GxAccessRights.h"
#include "server/business/rights/GxLoginValues.h"
#include "server/business/sqlfunctions/BusinessSqlFunctions.h"
#include "server/catalog/captions/ColumnCaptions.h"
#include "datamodel/core/DataVersions.h"
#include "foundation/translation/GuiTransl.h"
#include "protocol/Errors.h"

#include <array>
#include <utility>

namespace Gxserver {

namespace {

constexpr std::array<std::pair<int, const char*>, 8> BusinessErrorKeys{{
    {101, "GXERROR_DUPLICATED_DOCUMENT"},
    {102, "GXERROR_CANNOT_RETRIEVE_SETTINGS"},
    {103, "GXERROR_CANNOT_UPDATE_SETTINGS"},
    {104, "GXERROR_CSV_CANNOT_REPLACE_INVENTORY"},
    {105, "GXERROR_PRODUCT_OUT_OF_STOCK"},
    {109, "GXERROR_NO_SEQNO"},
    {110, "GXERROR_STOCK_ITEM_ALREADY_EXISTS"},
    {111, "GXERROR_KSEF_CONFIG_READ_ERROR"},
}};

} // namespace

std::string TGxServerThread::GetCustomErrorText(int code, int)
{
    for (const auto& [known, key] : BusinessErrorKeys) {
        if (known == code) {
            return Velmocommons::GTL_LngStrW_2(Language(), "GXSERVER", key);
        }
    }
    return {};
}

bool TGxServerThread::IsClientCompatible(std::string_view clientVersion)
{
    return clientVersion == Gxdataspace::KvSchemaVersions.back();
}

void TGxServerThread::ExtendedAction()
{
    if (AccessRights() == nullptr) {
        ReplyError(Protocol::ERROR_UNINITIALIZED_ACCESS_RIGHTS);
        return;
    }
    if (!Fields().HasField("exaction")) {
        ReplyError(Protocol::ERROR_UNKNOWN_ACTION_TYPE);
        return;
    }
    const std::int32_t number = Fields().GetInteger("exaction");
    if (!AccessRights()->Administrator && !AccessRights()->MayRunExtendedAction(number)) {
        ReplyError(Protocol::ERROR_NO_PRIVILEGES);
        return;
    }
    if (RunExtensionAction(number)) {
        return;
    }
    if (const TGxExtendedAction* entry = FindExtendedAction(number)) {
        entry->Handler(*this, entry->Scope);
    } else {
        ReplyError(Protocol::ERROR_UNKNOWN_ACTION_TYPE);
    }
}

void TGxServerThread::RegisterBusinessSqlFunctions(sqlite3* connection)
{
    Gxserver::RegisterBusinessSqlFunctions(connection, Language());
}

void TGxServerThread::SelectClientLanguage()
{
    TVelmoServerThread::SelectClientLanguage();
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

std::string TGxServerThread::GetColumnAlias(int fieldId)
{
    return Gxserverdatabase::ColumnCaption(fieldId, Language());
}

std::string TGxServerThread::GetQueryAlias(int queryId)
{
    return QueryAlias(Language(), queryId);
}

std::string TGxServerThread::GetObjectAlias(int typeId)
{
    return ObjectAlias(typeId);
}

} // namespace Gxserver
