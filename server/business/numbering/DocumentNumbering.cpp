#include "server/business/numbering/DocumentNumbering.h"

#include "server/business/numbering/DocumentNumberTemplate.h"
#include "server/business/numbering/StoredNumberKeys.h"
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

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// The stored numbers, duplicates aside, that may have the template's shape. Where the counter is the
// number's first or last run of digits, the index of that run's key holds them, highest counter
// first; for any other template every stored number is read.
struct TNumberCandidates
{
    std::string Sql;
    // Bound to prefix and suffix together; the first that has the shape holds the highest counter.
    bool HighestFirst;
};

TNumberCandidates CandidatesOf(std::string_view prefix, std::string_view suffix)
{
    const std::string serialNo = Column<TBasicDocumentData, "serial_no">();
    const std::string select = "SELECT " + serialNo + " FROM " + Table<TBasicDocumentData>() + " WHERE " +
                               NotDuplicateSql(Column<TBasicDocumentData, "duplicate">());
    if (std::ranges::none_of(prefix, IsDigit) && (suffix.empty() || !IsDigit(suffix.front()))) {
        return {select + " AND " + WithoutFirstRunSql(serialNo) + " = ?1 ORDER BY " +
                    FirstRunCounterSql(serialNo) + " DESC",
                true};
    }
    if (std::ranges::none_of(suffix, IsDigit) && (prefix.empty() || !IsDigit(prefix.back()))) {
        return {select + " AND " + WithoutLastRunSql(serialNo) + " = ?1 ORDER BY " +
                    LastRunCounterSql(serialNo) + " DESC",
                true};
    }
    return {select, false};
}

} // namespace

TNextDocumentNumber ComputeNextDocumentNumber(Velmoserver::TRequestConnection& request,
                                              const TDocumentNumberRequest& number)
{
    if (Gxdataspace::DocumentTypeToObjectType(number.DocumentType) == 0) {
        return {};
    }
    const std::string prefix = ExpandDateTags(number.Prefix, number.Date);
    const std::string suffix = ExpandDateTags(number.Suffix, number.Date);
    const TNumberCandidates candidates = CandidatesOf(prefix, suffix);
    Velmoserver::TSQLiteSelectQuery query(&request);
    query.SetSql(candidates.Sql);
    if (candidates.HighestFirst) {
        query.SetParams({prefix + suffix});
    }
    // Read row by row: in the index's order the first number of the shape ends the search.
    query.SetReadAll(false);
    if (!query.Execute(Velmoserver::TOnFailure::Quiet)) {
        return {};
    }
    std::uint32_t highest = 0;
    bool highestFound = false;
    while (!highestFound && query.Step(Velmoserver::TOnFailure::Quiet)) {
        const std::string_view stored = TrimControls(query.GetRow(query.GetRowCount() - 1).GetString(0));
        if (stored.empty() || !MatchesNumberPattern(stored, prefix, suffix)) {
            continue;
        }
        // No counter is higher, so none can follow it.
        const std::uint32_t counter = StripNumberAffixes(stored, prefix, suffix);
        if (counter == std::numeric_limits<std::uint32_t>::max()) {
            return {{}, std::string(stored)};
        }
        highest = std::max(highest, counter);
        highestFound = candidates.HighestFirst;
    }
    if (!highestFound && query.GetLastResult() != SQLITE_DONE) {
        return {};
    }
    return {FormatDocumentNumber(prefix, highest + 1, number.Padding, suffix), {}};
}

TNextDocumentNumber TakeNextDocumentNumber(Velmoserver::TRequestConnection& request,
                                           const TDocumentNumberRequest& number)
{
    sqlite3* connection = request.OpenConnection();
    if (connection == nullptr || sqlite3_txn_state(connection, "main") != SQLITE_TXN_WRITE) {
        return {};
    }
    return ComputeNextDocumentNumber(request, number);
}

} // namespace Gxserver
