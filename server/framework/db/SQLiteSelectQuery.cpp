/*
 * Runs one SELECT and holds its result as texts, which the row getters convert anew at each call.
 * Execute resets, prepares and binds, then steps to the end or leaves the stepping to the caller.
 * StepOnce alone fills the rows and column names, and FFinished keeps it from starting the
 * statement over. A row points back to its query for the names, so it must not be used after the
 * query is gone, reset or executed again.
 */
#include "server/framework/db/SQLiteSelectQuery.h"

#include "shared/foundation/application/Exceptions.h"
#include "shared/foundation/numbers/NumUtils.h"
#include "shared/foundation/values/DbValueUtils.h"
#include "server/framework/db/RequestConnection.h"

#include <charconv>
#include <climits>
#include <cmath>

namespace Velmoserver {

namespace {

// GetString returns a reference, so a position out of range needs an empty string that lasts.
const std::string EmptyText;

// Tries three readings in turn. "42" is taken whole as an integer; "3.7" stops from_chars at the
// point, is read as a real and cut to 3; "a1b2" is no number, so its digits give 12.
std::int64_t ReadInt64(std::string_view text)
{
    std::int64_t value = 0;
    const char* end = text.data() + text.size();
    const auto read = std::from_chars(text.data(), end, value);
    if (read.ec == std::errc() && read.ptr == end) {
        return value;
    }
    // SQLite writes a real such as 3.0 as "3.0", which must not read as 30.
    try {
        const double number = Velmocommons::SqlTextToFloat(text);
        // The bound lies just below 2^63, about 9.22e18, because casting a real outside the range
        // of int64 is undefined. NaN fails the comparison too.
        if (std::fabs(number) < 9.2e18) {
            return static_cast<std::int64_t>(number);
        }
    } catch (const Velmocommons::EConvertError&) {
    }
    const std::string digits = Velmocommons::KeepIntegerChars(text);
    // No digits at all, or too many for 64 bits, end here as 0.
    if (std::from_chars(digits.data(), digits.data() + digits.size(), value).ec != std::errc()) {
        return 0;
    }
    return value;
}

} // namespace

int TSQLiteSelectRow::IndexOfColumn(std::string_view name) const
{
    for (std::size_t i = 0; i < FQuery->FColumnNames.size(); ++i) {
        if (FQuery->FColumnNames[i] == name) {
            return static_cast<int>(i);
        }
    }
    // GetString takes -1 as out of range, so a getter called with an unknown name ends at the
    // empty text.
    return -1;
}

const std::string& TSQLiteSelectRow::GetString(int index) const
{
    return index >= 0 && static_cast<std::size_t>(index) < FValues.size()
               ? FValues[static_cast<std::size_t>(index)]
               : EmptyText;
}

std::int64_t TSQLiteSelectRow::GetInt64(int index) const
{
    return ReadInt64(GetString(index));
}

std::int32_t TSQLiteSelectRow::GetInt(int index) const
{
    // The value wraps instead of being clamped: 4294967295 gives -1 and 4294967297 gives 1.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(GetInt64(index)));
}

double TSQLiteSelectRow::GetFloat(int index) const
{
    try {
        return Velmocommons::SqlTextToFloat(GetString(index));
    } catch (const Velmocommons::EConvertError&) {
        return 0;
    }
}

bool TSQLiteSelectQuery::Execute(TOnFailure onFailure)
{
    Reset();
    if (FRequest != nullptr) {
        if (!FRequest->PrepareStatement(FSql, FStatement, onFailure)) {
            sqlite3* connection = Connection();
            // PrepareStatement answers only true or false, so the result code is fetched from the
            // connection afterwards.
            FLastResult = connection != nullptr ? sqlite3_errcode(connection) : SQLITE_CANTOPEN;
            return false;
        }
    } else {
        sqlite3_stmt* statement = nullptr;
        // sqlite3_prepare_v2 takes the length as an int; a longer text is refused before the cast
        // could cut it short.
        FLastResult = FConnection == nullptr ? SQLITE_MISUSE
                      : FSql.size() > INT_MAX
                          ? SQLITE_TOOBIG
                          : sqlite3_prepare_v2(FConnection, FSql.data(), static_cast<int>(FSql.size()),
                                               &statement, nullptr);
        FStatement = TSqliteStatement(statement);
        if (FLastResult != SQLITE_OK) {
            FStatement.reset();
            return false;
        }
    }
    if (!BindParams(FStatement.get(), FParams)) {
        FLastResult = sqlite3_errcode(Connection());
        ReportFailure(onFailure);
        return false;
    }
    // Nothing has been stepped yet, so the column names too are empty until the first Step.
    if (!FReadAll) {
        return true;
    }
    do {
        FLastResult = StepOnce();
    } while (FLastResult == SQLITE_ROW);
    // Rows read before the failure stay in FRows until the next Reset.
    if (FLastResult != SQLITE_DONE) {
        ReportFailure(onFailure);
        return false;
    }
    return true;
}

bool TSQLiteSelectQuery::Step(TOnFailure onFailure)
{
    FLastResult = StepOnce();
    if (FLastResult == SQLITE_ROW) {
        return true;
    }
    if (FLastResult != SQLITE_DONE) {
        ReportFailure(onFailure);
    }
    return false;
}

int TSQLiteSelectQuery::StepOnce()
{
    if (!FStatement) {
        return SQLITE_MISUSE;
    }
    if (FFinished) {
        return SQLITE_DONE;
    }
    sqlite3_stmt* statement = FStatement.get();
    const int result = sqlite3_step(statement);
    const int columns = sqlite3_column_count(statement);
    // Also done when the first step already ends the result, so that a SELECT without rows still
    // has its column names.
    if ((result == SQLITE_ROW || result == SQLITE_DONE) && FColumnNames.empty()) {
        for (int i = 0; i < columns; ++i) {
            const char* name = sqlite3_column_name(statement, i);
            FColumnNames.emplace_back(name != nullptr ? name : "");
        }
    }
    if (result == SQLITE_ROW) {
        TSQLiteSelectRow& row = FRows.emplace_back(*this);
        for (int i = 0; i < columns; ++i) {
            // The text must be fetched before its length: sqlite3_column_text may convert the
            // value, and sqlite3_column_bytes then counts the converted bytes. The explicit length
            // keeps zero bytes inside a text.
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, i));
            row.AddValue(text != nullptr
                             ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(statement, i)))
                             : std::string());
        }
    } else {
        // Stepping a finished statement would run it again.
        FFinished = true;
    }
    return result;
}

// The SQL text, the parameters and FLastResult are kept, so the same query can be executed again.
void TSQLiteSelectQuery::Reset()
{
    FStatement.reset();
    FFinished = false;
    FRows.clear();
    FColumnNames.clear();
}

const TSQLiteSelectRow& TSQLiteSelectQuery::GetRow(int index) const
{
    // A negative index becomes a huge size_t, which at() refuses just like one past the end.
    return FRows.at(static_cast<std::size_t>(index));
}

std::string TSQLiteSelectQuery::GetColumnName(int index) const
{
    return index >= 0 && index < GetColumnCount() ? FColumnNames[static_cast<std::size_t>(index)]
                                                  : std::string();
}

sqlite3* TSQLiteSelectQuery::Connection() const
{
    return FRequest != nullptr ? FRequest->OpenConnection() : FConnection;
}

void TSQLiteSelectQuery::ReportFailure(TOnFailure onFailure)
{
    // A bare connection has no request to reply through, so ReplyError does the same as Quiet
    // there.
    if (onFailure == TOnFailure::ReplyError && FRequest != nullptr) {
        FRequest->ReportStatementError(FSql);
    }
}

} // namespace Velmoserver
