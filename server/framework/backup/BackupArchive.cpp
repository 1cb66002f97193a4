#include "server/framework/backup/BackupArchive.h"

#include "shared/datacore/objects/BasicDataObject.h"
#include "shared/foundation/application/Exceptions.h"
#include "server/framework/backup/ArchiveReader.h"
#include "server/framework/backup/ArchiveValues.h"
#include "server/framework/backup/ArchiveWriter.h"
#include "server/framework/backup/StorageErrors.h"
#include "server/framework/db/DatabaseErrors.h"
#include "server/framework/db/SqliteConnection.h"

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

namespace Velmoserver {

namespace {

// Version tags are short; a longer one is damage, not a reason to read on.
constexpr std::uint32_t MaxVersionLength = 255;

std::string ReadVersion(TArchiveReader& reader)
{
    const auto length = reader.ReadInt<std::uint32_t>();
    if (length > MaxVersionLength) {
        throw ECorruptedStorage();
    }
    return reader.ReadBytes(length);
}

} // namespace

void WriteArchiveHeader(TArchiveWriter& writer, const TArchiveHeader& header)
{
    writer.WriteString(LongArchiveMarker);
    writer.WriteString(header.CoreVersion);
    writer.WriteString(header.CustomVersion);
    writer.WriteInt(header.TableCount);
    writer.WriteInt(header.TotalRows);
}

TArchiveHeader ReadArchiveHeader(TArchiveReader& reader)
{
    TArchiveHeader header;
    std::string first = ReadVersion(reader);
    header.LongForm = first == LongArchiveMarker;
    header.CoreVersion = header.LongForm ? ReadVersion(reader) : std::move(first);
    header.CustomVersion = ReadVersion(reader);
    header.TableCount = reader.ReadInt<std::uint32_t>();
    header.TotalRows = reader.ReadInt<std::uint64_t>();
    return header;
}

void WriteArchiveSection(TArchiveWriter& writer, const TArchiveSection& section)
{
    writer.WriteInt(section.TableId);
    writer.WriteString(section.Version);
    writer.WriteInt(section.RowCount);
}

TArchiveSection ReadArchiveSection(TArchiveReader& reader)
{
    TArchiveSection section;
    section.TableId = reader.ReadInt<std::uint32_t>();
    section.Version = ReadVersion(reader);
    section.RowCount = reader.ReadInt<std::uint32_t>();
    return section;
}

std::vector<int> ArchivedColumns(const Datacore::TBasicDataObject& object, const TArchivedTag& held)
{
    std::vector<int> columns;
    for (int i = 0; i < object.GetPropertyCount(); ++i) {
        const Datacore::TObjectProperty& property = *object.GetProperty(i);
        // The second tag is the schema version that added the column.
        if (property.GetSinceVersion() != "TMP" && held(property.GetUntilVersion())) {
            columns.push_back(property.GetType());
        }
    }
    return columns;
}

void WriteArchiveRows(TArchiveWriter& writer, TSqliteConnection& connection, const std::string& table,
                      const std::vector<int>& columns, std::uint32_t rowCount, std::size_t maxValueBytes,
                      const std::function<void()>& rowDone)
{
    const TSqliteStatement statement = connection.Prepare("SELECT * FROM " + table);
    sqlite3_stmt* row = statement.get();
    if (static_cast<std::size_t>(sqlite3_column_count(row)) < columns.size() + 1) {
        throw Velmocommons::Exception("The table " + table +
                                      " has fewer columns than its data object has properties.");
    }
    std::uint32_t written = 0;
    int result = SQLITE_ROW;
    while ((result = sqlite3_step(row)) == SQLITE_ROW) {
        const sqlite3_int64 id = sqlite3_column_int64(row, 0);
        if (id < 0 || id > std::numeric_limits<std::uint32_t>::max() || written == rowCount) {
            throw Velmocommons::Exception("The rows of the table " + table + " do not fit the archive.");
        }
        writer.WriteInt(static_cast<std::uint32_t>(id));
        for (std::size_t k = 0; k < columns.size(); ++k) {
            WriteArchiveValue(writer, row, static_cast<int>(k) + 1, columns[k], maxValueBytes);
        }
        ++written;
        rowDone();
    }
    if (result != SQLITE_DONE) {
        throw EServerDatabaseError::FromSqlite(connection.LastError());
    }
    if (written != rowCount) {
        throw Velmocommons::Exception("The rows of the table " + table + " do not fit the archive.");
    }
}

namespace {

// The statements of the table's own indices (not those of its constraints), each dropped: an index
// built once over all the rows costs a sort, kept it costs a search and insert per row.
std::vector<std::string> DropIndices(TSqliteConnection& connection, const std::string& table)
{
    std::vector<std::string> names;
    std::vector<std::string> statements;
    {
        const TSqliteStatement query = connection.Prepare(
            "SELECT name, sql FROM sqlite_master WHERE type = 'index' AND tbl_name = ?1 AND sql IS NOT NULL");
        sqlite3_bind_text(query.get(), 1, table.c_str(), static_cast<int>(table.size()), SQLITE_TRANSIENT);
        while (sqlite3_step(query.get()) == SQLITE_ROW) {
            names.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(query.get(), 0)));
            statements.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(query.get(), 1)));
        }
    }
    for (const std::string& name : names) {
        connection.Execute("DROP INDEX \"" + name + "\"");
    }
    return statements;
}

// Below this many rows, dropping and making an index again (each a change of the schema) costs
// more than inserting the rows through it.
constexpr std::uint32_t RowsWorthRebuiltIndices = 1000;

// Rows go in many to a statement: each run of a statement costs its own steps and, in a table with
// an autoincrement key, a search and an update of the table's counter.
constexpr std::size_t RowsPerInsert = 64;

// As many rows of that many values as one statement may take, at most RowsPerInsert.
std::uint32_t BatchRows(TSqliteConnection& connection, std::size_t values)
{
    const auto parameters =
        static_cast<std::size_t>(sqlite3_limit(connection.Handle(), SQLITE_LIMIT_VARIABLE_NUMBER, -1));
    return static_cast<std::uint32_t>(std::clamp<std::size_t>(parameters / values, 1, RowsPerInsert));
}

std::string InsertRowsSql(const std::string& table, std::size_t values, std::uint32_t rows)
{
    std::string row = "(?";
    for (std::size_t k = 1; k < values; ++k) {
        row += ",?";
    }
    row += ")";
    std::string sql = "INSERT INTO " + table + " VALUES " + row;
    for (std::uint32_t n = 1; n < rows; ++n) {
        sql += ",";
        sql += row;
    }
    return sql;
}

} // namespace

void RestoreArchiveRows(TArchiveReader& reader, bool longForm, TSqliteConnection& connection,
                        const std::string& table, const std::vector<int>& columns, std::uint32_t rowCount,
                        const TRestoreLimits& limits, const std::function<void()>& rowDone)
{
    // Made again once the rows are in; a failure on the way ends the restore, which throws its file away.
    const std::vector<std::string> indices =
        rowCount >= RowsWorthRebuiltIndices ? DropIndices(connection, table) : std::vector<std::string>();
    const std::uint32_t batchRows = BatchRows(connection, columns.size() + 1);
    TArchiveBatch batch;
    TSqliteStatement statement;
    std::uint32_t preparedRows = 0;
    for (std::uint32_t n = 0; n < rowCount;) {
        batch.Clear(2 * limits.BatchBytes);
        std::uint32_t rows = 0;
        // Rows of long texts go in fewer to a statement, so that a batch never holds much more than
        // its budget.
        for (; rows < batchRows && n < rowCount && batch.Texts.size() < limits.BatchBytes; ++rows, ++n) {
            batch.AddInteger(reader.ReadInt<std::uint32_t>());
            for (const int column : columns) {
                ReadArchiveValue(reader, longForm, column, limits.MaxValueBytes, batch);
            }
            rowDone();
        }
        if (rows != preparedRows) {
            statement = connection.Prepare(InsertRowsSql(table, columns.size() + 1, rows));
            preparedRows = rows;
        }
        sqlite3_stmt* insert = statement.get();
        sqlite3_reset(insert);
        BindArchiveBatch(insert, batch);
        if (sqlite3_step(insert) != SQLITE_DONE) {
            throw EServerDatabaseError::FromSqlite(connection.LastError());
        }
    }
    for (const std::string& index : indices) {
        connection.Execute(index);
    }
}

} // namespace Velmoserver
