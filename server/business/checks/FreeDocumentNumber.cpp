/*
 * Looks for one stored header that rules the number out and takes the presence of a row as the
 * answer. On success code is left as the caller had it.
 */
#include "server/business/checks/FreeDocumentNumber.h"

#include "server/business/numbering/StoredNumberKeys.h"
#include "server/business/request/GxRequest.h"
#include "server/business/sqlnames/SqlNames.h"
#include "server/framework/db/SQLiteSelectQuery.h"

#include "shared/datamodel/documents/BasicDocumentData.h"
#include "shared/protocol/BusinessErrors.h"
#include "shared/protocol/Errors.h"

namespace Gxserver {

using Gxdataspace::TBasicDocumentData;

bool IsNumberFree(TGxRequest& request, const std::string& number, std::uint32_t ownHeaderId, int& code)
{
    const std::string serialNo = Column<TBasicDocumentData, "serial_no">();
    Velmoserver::TSQLiteSelectQuery query(&request.Database());
    // The own header is left out so that a document saved again does not collide with itself: if
    // header 7 alone holds the number, ownHeaderId 7 finds no row, while 0 finds it and gives 101.
    query.SetSql("SELECT " + Column<TBasicDocumentData, "id">() + " FROM " + Table<TBasicDocumentData>() +
                 " WHERE " + SameNumberSql(serialNo, "?1") + " AND " +
                 NotDuplicateSql(Column<TBasicDocumentData, "duplicate">()) + " AND " +
                 Column<TBasicDocumentData, "id">() + " <> ?2 LIMIT 1");
    query.SetParams({number, std::int64_t{ownHeaderId}});
    // Tested before the row count, so that a failed query does not pass for a free number.
    if (!query.Execute(Velmoserver::TOnFailure::Quiet)) {
        code = Protocol::ERROR_DBQUERY_FAILED;
        return false;
    }
    if (query.GetRowCount() > 0) {
        code = Protocol::Code(Protocol::TBusinessError::GXERROR_DUPLICATED_DOCUMENT);
        return false;
    }
    return true;
}

} // namespace Gxserver
