#include "server/business/numbering/DocumentNumbering.h"

#include "server/business/numbering/DocumentNumberTemplate.h"
#include "server/business/sqlnames/SqlNames.h"
#include "server/framework/db/RequestConnection.h"
#include "server/framework/db/SQLiteSelectQuery.h"
#include "shared/datamodel/documents/BasicDocumentData.h"
#include "shared/datamodel/documents/DocumentKinds.h"

#include <algorithm>
#include <limits>

namespace Gxserver {

using Gxdataspace::TBasicDocumentData;

namespace {

std::string_view TrimControls(std::string_view text)
{
    while (!text.empty() && static_cast<unsigned char>(text.front()) <= 32) {
        text.remove_prefix(1);
    }
    while (!text.empty() && static_cast<unsigned char>(text.back()) <= 32) {
        text.remove_suffix(1);
    }
    return text;
}

} // namespace

std::string ComputeNextDocumentNumber(Velmoserver::TRequestConnection& request, const TDocumentNumberRequest& number)
{
    if (Gxdataspace::DocumentTypeToObjectType(number.DocumentType) == 0) {
        return {};
    }
    Velmoserver::TSQLiteSelectQuery query(&request);
    query.SetSql("SELECT " + Column<TBasicDocumentData, "serial_no">() + " FROM " + Table<TBasicDocumentData>());
    if (!query.Execute(Velmoserver::TOnFailure::Quiet)) {
        return {};
    }
    const std::string prefix = ExpandDateTags(number.Prefix, number.Date);
    const std::string suffix = ExpandDateTags(number.Suffix, number.Date);
    std::uint32_t highest = 0;
    for (int i = 0; i < query.GetRowCount(); ++i) {
        const std::string_view stored = TrimControls(query.GetRow(i).GetString(0));
        if (stored.empty() || !MatchesNumberPattern(stored, prefix, suffix)) {
            continue;
        }
        // A counter too large to be followed by another is no counter of this numbering.
        const std::uint32_t counter = StripNumberAffixes(stored, prefix, suffix);
        if (counter != std::numeric_limits<std::uint32_t>::max()) {
            highest = std::max(highest, counter);
        }
    }
    return FormatDocumentNumber(prefix, highest + 1, number.Padding, suffix);
}

std::string TakeNextDocumentNumber(Velmoserver::TRequestConnection& request, const TDocumentNumberRequest& number)
{
    sqlite3* connection = request.OpenConnection();
    if (connection == nullptr || sqlite3_txn_state(connection, "main") != SQLITE_TXN_WRITE) {
        return {};
    }
    return ComputeNextDocumentNumber(request, number);
}

} // namespace Gxserver
