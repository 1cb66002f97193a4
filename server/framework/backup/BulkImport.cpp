/*
 * Replaces table contents in bulk, from lists of data objects or from CSV text. Both ways turn an
 * object's properties into column texts and run prepared inserts in one transaction that also
 * clears the old rows, so the earlier data stays unless Commit is reached. Object lists keep the
 * ids of their objects and have the auxiliary indices updated at the end; CSV records get new ids,
 * and the sessions are flagged.
 */
#include "server/framework/backup/DatabaseStorage.h"

#include "shared/datacore/objects/BasicDataObject.h"
#include "shared/datacore/objects/DataObjectFactory.h"
#include "shared/foundation/application/Exceptions.h"
#include "shared/foundation/text/StrConv.h"
#include "shared/foundation/text/StrUtils.h"
#include "shared/foundation/translation/GuiTransl.h"
#include "server/framework/db/DatabaseErrors.h"
#include "server/framework/db/DatabaseLifecycle.h"
#include "server/framework/db/DbValueConversions.h"
#include "server/framework/db/Transaction.h"
#include "server/framework/schema/CoreSchemaIds.h"
#include "server/framework/schema/SchemaCatalogs.h"

#include <istream>
#include <iterator>
#include <map>
#include <utility>

namespace Velmoserver {

namespace {

// "INSERT INTO table VALUES (first, ?, ...)" with a parameter for each of count values.
TSqliteStatement PrepareInsert(TSqliteConnection& connection, const std::string& table,
                               std::string_view first, int count)
{
    // For two values, first as "?" gives "VALUES (?,?,?)" and first as "NULL" gives "VALUES
    // (NULL,?,?)", so the values start at parameter 2 or 1. Without a column list the table must
    // have exactly count + 1 columns, the id first and the rest in property order, or the
    // statement does not prepare.
    std::string sql = "INSERT INTO " + table + " VALUES (" + std::string(first);
    for (int i = 0; i < count; ++i) {
        sql += ",?";
    }
    return connection.Prepare(sql + ")");
}

// The column forms of a row's values, in property order.
using TRowValues = std::vector<std::string>;

// Binds the values to the parameters from the first on and runs the insert.
void RunInsert(TSqliteConnection& connection, sqlite3_stmt* insert, const TRowValues& values, int first)
{
    sqlite3_reset(insert);
    for (std::size_t i = 0; i < values.size(); ++i) {
        const std::string& text = values[i];
        // SQLITE_STATIC means SQLite keeps the pointer and makes no copy, so the values must stay
        // unchanged until the step below has run. An empty string is bound as empty text, not as
        // NULL.
        if (sqlite3_bind_text64(insert, first + static_cast<int>(i), text.data(), text.size(), SQLITE_STATIC,
                                SQLITE_UTF8) != SQLITE_OK) {
            throw EServerDatabaseError::FromSqlite(connection.LastError());
        }
    }
    if (sqlite3_step(insert) != SQLITE_DONE) {
        throw EServerDatabaseError::FromSqlite(connection.LastError());
    }
}

TRowValues ColumnValues(const Datacore::TBasicDataObject& object)
{
    TRowValues values;
    values.reserve(static_cast<std::size_t>(object.GetPropertyCount()));
    for (int i = 0; i < object.GetPropertyCount(); ++i) {
        values.push_back(PropertyToColumnText(*object.GetProperty(i)));
    }
    return values;
}

const std::string& MainTableOf(std::uint32_t typeId)
{
    const TDBObject* type = GetObjectsArray().GetObject(typeId);
    // An unknown type is looked up as table 0. An empty name is an error here, while
    // ImportObjectList passes over a list whose type has no table.
    const std::string& table = GetTablesArray().GetTableName(type == nullptr ? 0 : type->MainTable);
    if (table.empty()) {
        throw Velmocommons::Exception("The object type " + std::to_string(typeId) + " has no table.");
    }
    return table;
}

} // namespace

void TDatabaseStorage::ImportObjectList(const TBulkImportStorage& storage)
{
    const std::unique_ptr<TSqliteConnection> connection = FDatabase.OpenConnection();
    TTransaction transaction(*connection);
    // Cleared inside the transaction, so an abort or an exception further down brings the old rows
    // back.
    FDatabase.ClearDataTables(*connection);

    std::uint64_t total = 0;
    for (int list = 0; list < storage.GetListCount(); ++list) {
        // A negative count is taken as 0; cast directly, -1 would add 18,446,744,073,709,551,615
        // to the total. Lists that are skipped below are counted too, so done need not reach
        // total.
        total += static_cast<std::uint64_t>(std::max(storage.GetObjectCount(list), 0));
    }
    std::uint64_t done = 0;
    // One prepared insert per object type and number of values.
    std::map<std::pair<std::uint32_t, int>, TSqliteStatement> inserts;
    for (int list = 0; list < storage.GetListCount(); ++list) {
        const TDBObject* type = GetObjectsArray().GetObject(storage.GetListTypeId(list));
        // A preserved table keeps what the scripts put in it.
        if (type == nullptr || GetTablesArray().GetTableName(type->MainTable).empty() ||
            FDatabase.IsTablePreservedOnClear(type->MainTable)) {
            continue;
        }
        for (int index = 0; index < storage.GetObjectCount(list); ++index) {
            const Datacore::TBasicDataObject& object = storage.GetObject(list, index);
            const TRowValues values = ColumnValues(object);
            // The key uses the object's own type id, not that of its list, and the number of
            // values because the statement's text depends on it. An object with another number of
            // values gets its own statement.
            const std::pair key{object.GetTypeId(), static_cast<int>(values.size())};
            auto insert = inserts.find(key);
            if (insert == inserts.end()) {
                insert = inserts
                             .emplace(key, PrepareInsert(*connection, MainTableOf(object.GetTypeId()), "?",
                                                         static_cast<int>(values.size())))
                             .first;
            }
            // SQLite refuses to bind to a statement that has run and was not reset. The second
            // reset, in RunInsert, comes after the id is bound but does no harm: sqlite3_reset
            // keeps the bindings.
            sqlite3_reset(insert->second.get());
            if (sqlite3_bind_int64(insert->second.get(), 1, object.GetId()) != SQLITE_OK) {
                throw EServerDatabaseError::FromSqlite(connection->LastError());
            }
            RunInsert(*connection, insert->second.get(), values, 2);
            bool abort = false;
            // The handler runs after each inserted object, starting with done at 1, and can stop
            // the import by setting abort. Without a handler nothing is counted and abort stays
            // false.
            if (OnImportProgress) {
                OnImportProgress(++done, total, abort);
            }
            if (abort) {
                // Ends without an error; the transaction goes back with it.
                return;
            }
        }
    }
    // The statements are finalized before the index update and the commit. On an early exit the
    // reverse order of declaration does the same: statements first, then the transaction, then the
    // connection.
    inserts.clear();
    FDatabase.UpdateAuxiliaryIndices(*connection, false);
    transaction.Commit();
}

void TDatabaseStorage::ImportCsvTable(std::uint32_t typeId, std::istream& stream)
{
    const std::string& table = MainTableOf(typeId);
    // The whole text is read and checked before anything changes.
    const std::string text{std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
    const std::vector<std::string> lines = Velmocommons::ResourceBytesToLines(text);
    std::vector<TRowValues> rows;
    std::vector<std::string> values;
    // The loop has no step of its own: CSVDecodeValues moves index past the lines it has taken. A
    // record without values is skipped.
    for (std::size_t index = 0; index < lines.size();) {
        Velmocommons::CSVDecodeValues(lines, index, values, ',');
        if (values.empty()) {
            continue;
        }
        const std::unique_ptr<Datacore::TBasicDataObject> object = Datacore::CreateDataObject(typeId, false);
        if (!object) {
            throw Velmocommons::Exception("The object type " + std::to_string(typeId) +
                                          " has no data object.");
        }
        // A record holds one value per property and no id. For a type with three properties
        // "a,b,c" passes, while "a,b" refuses the whole text with the table still untouched.
        if (static_cast<std::size_t>(object->GetPropertyCount()) != values.size()) {
            throw EServerDatabaseError(
                Velmocommons::GTL_LngStr("DBSERVER", "ERROR_CSV_INVALID_COLUMN_COUNT"));
        }
        for (int i = 0; i < object->GetPropertyCount(); ++i) {
            // Going through the property gives the value the same column form as an imported
            // object's, instead of storing the CSV text as it stands.
            object->GetProperty(i)->SetAsString(values[static_cast<std::size_t>(i)]);
        }
        rows.push_back(ColumnValues(*object));
    }
    // Refused before the table is cleared, so an empty text cannot empty it.
    if (rows.empty()) {
        throw EServerDatabaseError(Velmocommons::GTL_LngStr("DBSERVER", "ERROR_NO_DATA_FOUND"));
    }

    const std::unique_ptr<TSqliteConnection> connection = FDatabase.OpenConnection();
    TTransaction transaction(*connection);
    FDatabase.ClearTable(*connection, table);
    {
        // The ids start again at 1, in record order.
        const TSqliteStatement insert =
            PrepareInsert(*connection, table, "NULL", static_cast<int>(rows.front().size()));
        for (const TRowValues& row : rows) {
            RunInsert(*connection, insert.get(), row, 1);
        }
    }
    // Every open session reloads its dictionaries.
    connection->Execute("UPDATE " + GetTablesArray().GetTableName(CoreSchema::SessionsTable) + " SET " +
                        GetFieldsArray().GetColumnName(CoreSchema::SessionUpdateDicts) + " = 1");
    // The new rows and the sessions' flag become visible together, so no session is told to reload
    // before the rows are there.
    transaction.Commit();
}

} // namespace Velmoserver
