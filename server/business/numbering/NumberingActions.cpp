/*
 * Answers client requests about document numbers and dates. Each handler first checks that its
 * form fields are present and otherwise sends an invalid-request error. The number handlers then
 * query the request's database and reply with one line, or with a null reply when there is no
 * number. Nothing is stored or reserved here.
 */
#include "server/business/numbering/NumberingActions.h"

#include "server/business/numbering/DocumentNumbering.h"
#include "server/business/request/GxRequest.h"
#include "server/business/sqlnames/SqlNames.h"
#include "server/framework/db/SQLiteSelectQuery.h"
#include "shared/datamodel/documents/BasicDocumentData.h"
#include "shared/protocol/Errors.h"

#include <array>
#include <string_view>

namespace Gxserver {

using Gxdataspace::TBasicDocumentData;

namespace {

constexpr std::array<std::string_view, 5> NextNumberFields{"documenttype", "documentdate", "seqnoprefix",
                                                           "seqnosuffix", "seqnopadding"};

constexpr std::array<std::string_view, 2> DateCheckFields{"documenttype", "documentdate"};

// False, with error 7 sent, when a field is missing.
template <std::size_t Count>
bool HasFields(TGxRequest& request, const std::array<std::string_view, Count>& names)
{
    // Stops at the first missing field, so only one error is sent. A field that is present but
    // empty passes.
    for (const std::string_view name : names) {
        if (!request.Fields().HasField(name)) {
            request.ReplyError(Protocol::ERROR_INVALID_REQUEST);
            return false;
        }
    }
    return true;
}

} // namespace

void GetNextDocumentNumber(TGxRequest& request, int)
{
    if (!HasFields(request, NextNumberFields)) {
        return;
    }
    const Velmoserver::TPostArray& fields = request.Fields();
    TDocumentNumberRequest number;
    // A negative value wraps to a large one, which is no known kind, and so ends in the null
    // reply.
    number.DocumentType = static_cast<std::uint32_t>(fields.GetInteger("documenttype"));
    number.Date = fields.GetDate("documentdate");
    number.Prefix = fields.GetRaw("seqnoprefix");
    number.Suffix = fields.GetRaw("seqnosuffix");
    number.Padding = fields.GetInteger("seqnopadding");
    // Only Number is used: an ended series and a failed query both reach the client as a null
    // reply.
    const std::string next = ComputeNextDocumentNumber(request.Database(), number).Number;
    if (next.empty()) {
        request.ReplyNull();
    } else {
        request.ReplyLine(next);
    }
}

void QueryDocumentNumbers(TGxRequest& request, int)
{
    if (!request.Fields().HasField("documenttype")) {
        request.ReplyError(Protocol::ERROR_INVALID_REQUEST);
        return;
    }
    const auto kind = static_cast<std::uint32_t>(request.Fields().GetInteger("documenttype"));
    Velmoserver::TSQLiteSelectQuery query(&request.Database());
    // Finds the number of the newest document of the kind, by id, which need not be the highest
    // number. Duplicates count here, and rows with an empty or NULL number are passed over.
    query.SetSql("SELECT " + Column<TBasicDocumentData, "serial_no">() + " FROM " + Table<TBasicDocumentData>() + " WHERE " +
                 Column<TBasicDocumentData, "document_type">() + " = ?1 AND " + Column<TBasicDocumentData, "serial_no">() + " != '' ORDER BY " +
                 Column<TBasicDocumentData, "id">() + " DESC LIMIT 0, 1");
    query.SetParams({static_cast<std::int64_t>(kind)});
    if (!query.Execute(Velmoserver::TOnFailure::ReplyError)) {
        return;
    }
    if (query.GetRowCount() > 0) {
        request.ReplyLine(query.GetRow(0).GetString(0));
    } else {
        request.ReplyNull();
    }
}

void CheckDocumentDate(TGxRequest& request, int)
{
    if (HasFields(request, DateCheckFields)) {
        request.ReplyYes();
    }
}

} // namespace Gxserver
