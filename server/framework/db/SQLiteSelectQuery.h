#pragma once

#include "server/framework/db/OnFailure.h"
#include "server/framework/db/SqliteConnection.h"

#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

namespace Velmoserver {

class TRequestConnection;
class TSQLiteSelectQuery;

// One row of a select query: the columns' texts as SQLite gives them (NULL as the empty text).
// The getters never fail: a position out of range or an unknown column name gives an empty value.
class TSQLiteSelectRow
{
public:
    explicit TSQLiteSelectRow(const TSQLiteSelectQuery& query) : FQuery(&query) {}

    void AddValue(std::string value) { FValues.push_back(std::move(value)); }
    // The position of the first column of exactly that name (case counts); -1 when there is none.
    int IndexOfColumn(std::string_view name) const;

    // All texts are UTF-8; the three text getters give the same.
    const std::string& GetString(int index) const;
    const std::string& GetWideString(int index) const { return GetString(index); }
    const std::string& GetUtf8(int index) const { return GetString(index); }
    // An integer text as it stands, a real by its whole part, any other text by its digits (with a
    // minus sign before the first); 0 when that gives no number.
    std::int64_t GetInt64(int index) const;
    // The low 32 bits of GetInt64.
    std::int32_t GetInt(int index) const;
    bool GetBool(int index) const { return GetInt(index) != 0; }
    // "." as the decimal point whatever the locale; 0 for a text that is no number.
    double GetFloat(int index) const;

    const std::string& GetString(std::string_view name) const { return GetString(IndexOfColumn(name)); }
    const std::string& GetWideString(std::string_view name) const { return GetString(IndexOfColumn(name)); }
    const std::string& GetUtf8(std::string_view name) const { return GetString(IndexOfColumn(name)); }
    std::int64_t GetInt64(std::string_view name) const { return GetInt64(IndexOfColumn(name)); }
    std::int32_t GetInt(std::string_view name) const { return GetInt(IndexOfColumn(name)); }
    bool GetBool(std::string_view name) const { return GetBool(IndexOfColumn(name)); }
    double GetFloat(std::string_view name) const { return GetFloat(IndexOfColumn(name)); }

private:
    const TSQLiteSelectQuery* FQuery;
    std::vector<std::string> FValues;
};

// The server's reader of one SELECT: prepares the statement, steps it and keeps the column names
// and the rows as texts. On behalf of a request it uses the request's connection and answers a
// failure with ERROR_DBQUERY_FAILED (the statement and SQLite's message go to the log); on a bare
// connection a failure is only the false result. Outside values go in as parameters, never into the text.
class TSQLiteSelectQuery
{
public:
    explicit TSQLiteSelectQuery(TRequestConnection* request) : FRequest(request) {}
    explicit TSQLiteSelectQuery(sqlite3* connection) : FConnection(connection) {}
    TSQLiteSelectQuery(const TSQLiteSelectQuery&) = delete;
    TSQLiteSelectQuery& operator=(const TSQLiteSelectQuery&) = delete;

    void SetSql(std::string sql) { FSql = std::move(sql); }
    const std::string& GetSql() const { return FSql; }
    // Bound to the parameters 1..n of the statement at each Execute.
    void SetParams(TSqlParams params) { FParams = std::move(params); }
    // True (the default): Execute reads every row; false: the caller reads them with Step.
    void SetReadAll(bool readAll) { FReadAll = readAll; }

    // Starts from scratch (Reset), prepares and, when reading all, reads every row.
    bool Execute(TOnFailure onFailure);
    // Reads one more row; false at the end or on failure (GetLastResult tells them apart).
    bool Step(TOnFailure onFailure);
    // One step; the SQLite result code. After the end it stays at the end.
    int StepOnce();
    // Finalizes the statement and forgets the rows and the column names.
    void Reset();

    int GetLastResult() const { return FLastResult; }
    int GetRowCount() const { return static_cast<int>(FRows.size()); }
    // std::out_of_range for an index outside 0..GetRowCount()-1.
    const TSQLiteSelectRow& GetRow(int index) const;
    int GetColumnCount() const { return static_cast<int>(FColumnNames.size()); }
    // Empty for an index out of range.
    std::string GetColumnName(int index) const;

private:
    friend class TSQLiteSelectRow;

    sqlite3* Connection() const;
    void ReportFailure(TOnFailure onFailure);

    TRequestConnection* FRequest = nullptr;
    sqlite3* FConnection = nullptr;
    TSqliteStatement FStatement;
    bool FFinished = false;
    std::vector<std::string> FColumnNames;
    // A deque, so that a row a caller holds stays where it is while Step adds more.
    std::deque<TSQLiteSelectRow> FRows;
    std::string FSql;
    TSqlParams FParams;
    int FLastResult = SQLITE_OK;
    bool FReadAll = true;
};

} // namespace Velmoserver
