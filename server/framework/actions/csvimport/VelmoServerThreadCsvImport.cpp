// CSV import (ActionImportCsv): the records of one CSV text become objects of one directory type,
// written in one transaction by the import mode, with the hooks of the business request object on the
// way.
#include "server/framework/actions/csvimport/CsvImportFormat.h"
#include "server/framework/db/SQLiteSelectQuery.h"
#include "server/framework/dispatch/VelmoServerConst.h"
#include "server/framework/dispatch/VelmoServerThread.h"
#include "server/framework/http/RequestIntegers.h"
#include "server/framework/schema/CoreSchemaIds.h"
#include "server/framework/schema/ObjectsArray.h"
#include "server/framework/schema/SchemaCatalogs.h"
#include "server/framework/sessions/SessionTimeout.h"
#include "shared/datacore/objects/BasicObjectList.h"
#include "shared/datacore/objects/DataObjectFactory.h"
#include "shared/datacore/properties/StringProperties.h"
#include "shared/foundation/application/Exceptions.h"
#include "shared/foundation/text/StrConv.h"
#include "shared/foundation/text/StrUtils.h"
#include "shared/foundation/translation/GuiTransl.h"
#include "shared/foundation/values/DbValueUtils.h"
#include "shared/protocol/RequestFields.h"

#include <algorithm>

namespace Velmoserver {

using Datacore::TBasicDataObject;
namespace Fields = Protocol::RequestFields;

namespace {

// Counts lines of text, not records: a header and the empty line after a final CR LF are included.
// 5000 lines that each end with CR LF make 5001 and still pass.
constexpr std::size_t MaxImportLines = 5001;
// The last column id tested for being required; the loop in ImportCsv includes it.
constexpr std::uint32_t MaxRequiredColumn = 4096;

// The values arrive as numbers in the request, and ImportCsv accepts the range from ReplaceAll to
// InsertAndUpdate, so they must stay without gaps and in this order.
enum TImportMode : std::int32_t {
    // Empties the directory first, then inserts every record without looking for duplicates.
    ReplaceAll = 1,
    // Records that match a stored object are passed over.
    InsertNew = 2,
    // Records that match no stored object are passed over.
    UpdateExisting = 3,
    InsertAndUpdate = 4,
};

// A column of a directory items table.
constexpr std::string_view DirItemsObjectColumn = "object";

// Together with Updates this decides both which rights ImportCsv asks for and what
// WriteImportedObject does with a record. Mode 4 is true in both.
bool Inserts(std::int32_t mode)
{
    return mode == ReplaceAll || mode == InsertNew || mode == InsertAndUpdate;
}

bool Updates(std::int32_t mode)
{
    return mode == UpdateExisting || mode == InsertAndUpdate;
}

// The bytes a text property holds at most; 0 for a property of another kind.
std::size_t TextLimit(const Datacore::TObjectProperty& property)
{
    if (dynamic_cast<const Datacore::TVarcharProperty*>(&property) != nullptr) {
        return Datacore::TVarcharProperty::MaxBytes;
    }
    if (dynamic_cast<const Datacore::TTextProperty*>(&property) != nullptr) {
        return Datacore::TTextProperty::MaxBytes;
    }
    // The caller takes 0 as "no limit to test".
    return 0;
}

} // namespace

// Runs in three stages: it checks the request, turns the whole text into objects in memory, then
// writes them in one transaction. A fault in the last record is therefore found before anything is
// written. Each refusal replies and returns; the number of written objects is sent only after the
// commit.
void TVelmoServerThread::ImportCsv()
{
    const TAccessRightsRecord* rights = AccessRights();
    if (rights == nullptr) {
        ReplyError(ERROR_UNINITIALIZED_ACCESS_RIGHTS);
        return;
    }
    if (!rights->MayRunAction(ActionImportCsv)) {
        ReplyError(ERROR_NO_PRIVILEGES);
        return;
    }
    if (!FFields.HasField(Fields::CsvData) || !FFields.HasField(Fields::Columns) ||
        !FFields.HasField(Fields::ObjectType)) {
        ReplyError(ERROR_INVALID_REQUEST);
        return;
    }
    const std::optional<TCsvImportFormat> format = CsvImportFormatOf(FFields);
    if (!format) {
        ReplyError(ERROR_INVALID_REQUEST_PARAM);
        return;
    }
    const std::optional<std::int32_t> objectType = IntegerField(FFields, Fields::ObjectType);
    // A missing mode means ReplaceAll, but a mode that is present and unreadable is refused, so a
    // typing error never turns into a deletion.
    const std::optional<std::int32_t> mode =
        FFields.HasField(Fields::CsvImportMode) ? IntegerField(FFields, Fields::CsvImportMode) : ReplaceAll;
    if (!objectType || !mode || *mode < ReplaceAll || *mode > InsertAndUpdate) {
        ReplyError(ERROR_INVALID_REQUEST_PARAM);
        return;
    }
    TCsvImportParams params;
    params.Format = *format;
    params.ObjectType = static_cast<std::uint32_t>(*objectType);
    params.ImportMode = *mode;
    const TDBObject* entry = GetObjectsArray().GetObject(params.ObjectType);
    if (entry == nullptr) {
        ReplyError(ERROR_UNKNOWN_OBJECT_TYPE);
        return;
    }
    // The lock test, the deletion and the insertion further on all name the directory table, so a
    // type without one cannot be imported.
    if (entry->DirItemsTable == 0) {
        ReplyError(ERROR_OPERATION_FORBIDDEN);
        return;
    }
    // The imported objects belong to a list, so the writers would not test the type's rights.
    const int type = static_cast<int>(params.ObjectType);
    // ReplaceAll needs the rights to insert and delete, InsertAndUpdate those to insert and
    // update. Updating may also delete surplus duplicates; WriteImportedObject asks for that right
    // when it meets one.
    if ((Inserts(params.ImportMode) && !rights->MayAccessType(type, TObjectAccess::Insert)) ||
        (Updates(params.ImportMode) && !rights->MayAccessType(type, TObjectAccess::Update)) ||
        (params.ImportMode == ReplaceAll && !rights->MayAccessType(type, TObjectAccess::Delete))) {
        ReplyError(ERROR_NO_PRIVILEGES);
        return;
    }
    try {
        Velmocommons::SplitTextToNumbers(U';', FFields.GetRaw(Fields::Columns), params.Columns);
    } catch (const Velmocommons::EConvertError&) {
        ReplyError(ERROR_INVALID_REQUEST_PARAM);
        return;
    }
    // Each field of the type up to the limit must be named, in any order: for a type with fields
    // 1601 and 1602, "1602;1601" passes and "1601" is refused. Columns the type does not have are
    // not refused here; ReadCsvObjects offers them to the hook.
    for (std::uint32_t column = 1; column <= MaxRequiredColumn; ++column) {
        if (entry->Fields.Contains(column) &&
            std::find(params.Columns.begin(), params.Columns.end(), column) == params.Columns.end()) {
            ReplyError(ERROR_CSV_LACKS_REQUIRED_COLUMNS);
            return;
        }
    }
    // A text field ends at a NUL: the records after one would be lost without a word.
    if (FFields.GetRaw(Fields::CsvData).find('\0') != std::string::npos) {
        ReplyError(ERROR_INVALID_REQUEST_PARAM);
        return;
    }
    // Bytes that are no text in the request's character set are refused, never stored as U+FFFD.
    TCsvText text = DecodeCsvText(FFields.GetRaw(Fields::CsvData), params.Format.Charset);
    if (text.InvalidLine != 0) {
        ReplyError(ERROR_INVALID_REQUEST_PARAM,
                   Velmocommons::GTL_LngStr_2(Language(), DbServerSection, ErrorTextKey(ERROR_INVALID_REQUEST_PARAM)) +
                       " " +
                       Velmocommons::GTL_LngStr_2(
                           Language(), DbServerSection, "ERROR_CSV_INVALID_TEXT",
                           Velmocommons::GTL_StrArgsA(std::to_string(text.InvalidLine),
                                                      Velmocommons::CodeToCharset(params.Format.Charset)),
                           2));
        return;
    }
    params.Lines = std::move(text.Lines);
    if (params.Lines.size() > MaxImportLines) {
        ReplyError(ERROR_CSV_TO_MANY_IMPORT_LINES);
        return;
    }
    int errorCode = 0;
    // The hook sees the decoded lines and the settings, but no objects yet. When it returns false
    // it must have set errorCode, which goes straight into the reply.
    if (!CanImportCsv(params, errorCode)) {
        ReplyError(errorCode);
        return;
    }
    Datacore::TBasicObjectList list(static_cast<std::uint16_t>(params.ObjectType));
    if (!ReadCsvObjects(params, list)) {
        return;
    }
    std::optional<TTransaction> transaction = BeginTransaction(TOnFailure::ReplyError);
    if (!transaction) {
        return;
    }
    PrepareCsvImportList(list);
    // Tested inside the transaction that does the writing, because an answer from before it could
    // be out of date by the first write. One live lock on any object of the directory stops the
    // whole import in every mode, and the caller's own session is not left out.
    const std::optional<bool> locked = HasLiveDirectoryLocks(*entry);
    if (!locked) {
        ReplyError(ERROR_DBQUERY_FAILED);
        return;
    }
    if (*locked) {
        ReplyError(ERROR_OBJECT_IN_USE);
        return;
    }
    // Must come before the loop, or the newly inserted objects would be deleted with the old ones.
    if (params.ImportMode == ReplaceAll && !DeleteDirectoryObjects(*entry, TOnFailure::ReplyError)) {
        ReplyError(ERROR_DBQUERY_FAILED);
        return;
    }
    std::uint32_t count = 0;
    for (int i = 0; i < list.GetItemCount(); ++i) {
        // A failure has already been replied to, and returning here skips the commit for the
        // records written so far.
        if (!WriteImportedObject(*list.GetItem(i), params.ImportMode, *entry, count)) {
            return;
        }
    }
    if (CommitTransaction(*transaction, TOnFailure::ReplyError)) {
        ReplyLine(std::to_string(count));
    }
}

// Fills the list with one object per record and writes nothing to the database. For each record
// the hooks run in a fixed order: PrepareCsvObject, then ImportCsvValue and AfterCsvValue around
// each value, then FinishCsvObject. On false an error reply has been made.
bool TVelmoServerThread::ReadCsvObjects(const TCsvImportParams& params, Datacore::TBasicObjectList& list)
{
    // Serves only to find each column's property index once instead of for every record; this
    // relies on all objects of the type having their properties in the same order.
    const std::unique_ptr<TBasicDataObject> sample = Datacore::CreateDataObject(params.ObjectType, false);
    if (!sample) {
        ReplyError(ERROR_UNKNOWN_OBJECT_TYPE);
        return false;
    }
    std::vector<int> propertyIndexes;
    for (const std::uint32_t column : params.Columns) {
        // A negative index marks a column without a property: its value goes to ImportCsvValue and
        // is then dropped.
        propertyIndexes.push_back(column <= Datacore::MaxColumnId ? sample->IndexOfProperty(column) : -1);
    }
    const TCsvImportFormat& format = params.Format;
    bool firstRecord = true;
    std::vector<std::string> values;
    int errorCode = 0;
    for (std::size_t line = 0; line < params.Lines.size();) {
        const std::size_t recordLine = line;
        try {
            // Moves line past the record, which may span lines.
            Velmocommons::CSVDecodeValues(params.Lines, line, values, format.FieldSeparator);
        } catch (const Velmocommons::EConvertError& error) {
            const std::vector<std::string> details{error.what()};
            ReplyError(ERROR_INVALID_REQUEST_PARAM, {}, 0, &details);
            return false;
        }
        // Stands before the column count test, so a header may have another number of columns than
        // the data. The first record is taken as the header even when it is empty.
        if (firstRecord && format.IncludesHeaders) {
            firstRecord = false;
            continue;
        }
        if (values.empty()) {
            continue;
        }
        // From here on values, params.Columns and propertyIndexes have the same length and are
        // read by the same index.
        if (values.size() != params.Columns.size()) {
            ReplyError(ERROR_CSV_INVALID_COLUMN_COUNT);
            return false;
        }
        std::unique_ptr<TBasicDataObject> object = Datacore::CreateDataObject(params.ObjectType, false);
        if (!object) {
            ReplyError(ERROR_UNKNOWN_OBJECT_TYPE);
            return false;
        }
        if (!PrepareCsvObject(*object, params.Columns, values, format, errorCode)) {
            ReplyError(errorCode);
            return false;
        }
        for (std::size_t i = 0; i < values.size(); ++i) {
            bool handled = false;
            // A reference, so what the hook writes into the value is what gets converted and
            // stored below.
            std::string& value = values[i];
            if (!ImportCsvValue(*object, params.Columns[i], value, format, handled, errorCode)) {
                ReplyError(errorCode);
                return false;
            }
            // A value the hook has handled skips the conversion, the length test and
            // AfterCsvValue.
            if (handled || propertyIndexes[i] < 0) {
                continue;
            }
            Datacore::TObjectProperty& property = *object->GetProperty(propertyIndexes[i]);
            // Also applies to a value the hook has changed but not handled, so the hook must leave
            // dates and numbers in the request's own format.
            switch (property.GetType()) {
            case Velmocommons::ctDate:
                value = format.DateValue(value);
                break;
            case Velmocommons::ctDouble:
            case Velmocommons::ctCurrency:
                value = format.NumberValue(value);
                break;
            default:
                break;
            }
            // A value the column cannot hold whole is refused rather than cut without a word.
            if (const std::size_t limit = TextLimit(property); limit > 0 && value.size() > limit) {
                ReplyError(ERROR_INVALID_REQUEST_PARAM,
                           Velmocommons::GTL_LngStr_2(Language(), DbServerSection,
                                                      ErrorTextKey(ERROR_INVALID_REQUEST_PARAM)) +
                               " CSV: line " + std::to_string(recordLine + 1) + ", column " +
                               std::to_string(params.Columns[i]) + ": over " + std::to_string(limit) +
                               " bytes.");
                return false;
            }
            try {
                property.SetAsString(value);
            } catch (const Velmocommons::EConvertError& error) {
                const std::vector<std::string> details{"CSV line " + std::to_string(recordLine + 1) +
                                                       ", column " + std::to_string(params.Columns[i]) +
                                                       ": " + error.what()};
                ReplyError(ERROR_INVALID_REQUEST_PARAM, {}, 0, &details);
                return false;
            }
            if (!AfterCsvValue(*object, params.Columns[i], errorCode)) {
                ReplyError(errorCode);
                return false;
            }
        }
        if (!FinishCsvObject(*object, params.Columns, errorCode)) {
            ReplyError(errorCode);
            return false;
        }
        // The list gets a plain pointer and owns the object only if it accepts it. Releasing
        // before the test would leak a refused object; not releasing after it would delete the
        // object twice.
        if (!list.AddItem(object.get())) {
            ReplyError(ERROR_UNKNOWN_OBJECT_TYPE);
            return false;
        }
        object.release();
    }
    return true;
}

// Counts the lock rows of this type whose object stands in the directory and whose session was
// last active at or after the oldest time still alive. Locks left behind by expired sessions do
// not block an import. No value means that the query failed, which the caller must keep apart from
// false.
std::optional<bool> TVelmoServerThread::HasLiveDirectoryLocks(const TDBObject& entry)
{
    using namespace CoreSchema;
    const TFieldsArray& fields = GetFieldsArray();
    const TTablesArray& tables = GetTablesArray();
    TSQLiteSelectQuery query(this);
    // A lock counts while the session that took it is alive.
    query.SetSql("SELECT COUNT(" + fields.GetField(ObjectLockId) + ") FROM " +
                 tables.GetTableName(ObjectsTable) + " WHERE " + fields.GetField(ObjectLockType) +
                 " = ?1 AND EXISTS (SELECT id FROM " + tables.GetTableName(entry.DirItemsTable) + " WHERE " +
                 std::string(DirItemsObjectColumn) + " = " + fields.GetField(ObjectLockObjectId) +
                 ") AND EXISTS (SELECT * FROM " + tables.GetTableName(SessionsTable) + " WHERE " +
                 fields.GetField(SessionSessionId) + " = " + fields.GetField(ObjectSessionId) + " AND " +
                 fields.GetField(SessionLastAccess) + " >= ?2)");
    query.SetParams({std::int64_t{entry.Id}, OldestLiveAccess(GetSessionTimeout(), ClockNow())});
    // COUNT gives one row even when nothing matches, so a result without rows is treated as a
    // failure, not as "no locks".
    if (!query.Execute(TOnFailure::ReplyError) || query.GetRowCount() == 0) {
        return std::nullopt;
    }
    return query.GetRow(0).GetInt64(0) > 0;
}

// Writes one record by the mode and the number of stored duplicates. A record the mode passes over
// returns true without raising count; false means that an error reply has been made and the import
// must stop.
bool TVelmoServerThread::WriteImportedObject(TBasicDataObject& object, std::int32_t mode,
                                             const TDBObject& entry, std::uint32_t& count)
{
    int errorCode = 0;
    std::vector<std::uint32_t> ids;
    // For ReplaceAll the search is skipped and ids stays empty, so each record takes the insert
    // branch.
    if (mode != ReplaceAll && !FindDuplicateIds(object, 0, ids, errorCode)) {
        ReplyError(errorCode);
        return false;
    }
    if (ids.empty()) {
        if (!Inserts(mode)) {
            return true;
        }
        if (InsertImportedObject(object, errorCode) == 0) {
            ReplyError(errorCode);
            return false;
        }
        ++count;
        return true;
    }
    if (!Updates(mode)) {
        return true;
    }
    bool updated = false;
    // The first duplicate that still exists is updated and the later ones are deleted. With ids 5,
    // 9 and 12 object 5 takes the new values, 9 and 12 go, and count rises by one; if 5 is not
    // found, 9 is updated instead.
    for (const std::uint32_t id : ids) {
        const std::unique_ptr<TBasicDataObject> existing =
            Datacore::CreateDataObject(object.GetTypeId(), false);
        if (!existing) {
            ReplyError(ERROR_UNKNOWN_OBJECT_TYPE);
            return false;
        }
        existing->SetId(id);
        bool found = false;
        if (!LoadObjectStructure(*existing, found, true)) {
            ReplyError(ERROR_DBQUERY_FAILED);
            return false;
        }
        if (!found) {
            continue;
        }
        if (updated) {
            // A further duplicate goes, with its directory entry.
            if (!AccessRights()->MayAccessType(object.GetTypeId(), TObjectAccess::Delete)) {
                ReplyError(ERROR_NO_PRIVILEGES);
                return false;
            }
            if (!DeleteObjectTree(*existing, errorCode, false)) {
                ReplyError(errorCode);
                return false;
            }
            if (!ExecuteSql("DELETE FROM " + GetTablesArray().GetTableName(entry.DirItemsTable) + " WHERE " +
                                std::string(DirItemsObjectColumn) + " = ?1",
                            {std::int64_t{id}}, TOnFailure::ReplyError)) {
                return false;
            }
            continue;
        }
        // All columns are loaded before the imported values are laid over them, since all columns
        // are saved again below.
        Datacore::TRetrieveColsRange allColumns;
        allColumns.Include(Datacore::AllColumns);
        existing->SetRetrieveColumns(allColumns);
        if (!LoadObjectValues(*existing, errorCode, false)) {
            ReplyError(errorCode);
            return false;
        }
        existing->AssignValuesDeep(object, false);
        existing->SetSaveColumns(allColumns);
        if (!CheckUpdate(*existing, errorCode) || !UpdateObjectRecord(*existing, errorCode, false)) {
            ReplyError(errorCode);
            return false;
        }
        ++count;
        updated = true;
    }
    return true;
}

// Lets each import through. An override that returns false must set errorCode, as the caller sends
// it to the client; the same holds for the other hooks below that have one.
bool TVelmoServerThread::CanImportCsv(const TCsvImportParams&, int& errorCode)
{
    errorCode = 0;
    return true;
}

// Called for each value before its conversion. Leaving handled false sends the value on the usual
// way through conversion and SetAsString.
bool TVelmoServerThread::ImportCsvValue(TBasicDataObject&, std::uint32_t, std::string&,
                                        const TCsvImportFormat&, bool& handled, int& errorCode)
{
    handled = false;
    errorCode = 0;
    return true;
}

// Called once per record, after the column count test and before any value is set, with the values
// as decoded from the text.
bool TVelmoServerThread::PrepareCsvObject(TBasicDataObject&, const std::vector<std::uint32_t>&,
                                          const std::vector<std::string>&, const TCsvImportFormat&,
                                          int& errorCode)
{
    errorCode = 0;
    return true;
}

// Called after a value has been stored in its property, so an override can read it there already
// converted.
bool TVelmoServerThread::AfterCsvValue(TBasicDataObject&, std::uint32_t, int& errorCode)
{
    errorCode = 0;
    return true;
}

// Called when all values of a record have been dealt with and before the object joins the list,
// which makes it the place for tests across several columns.
bool TVelmoServerThread::FinishCsvObject(TBasicDataObject&, const std::vector<std::uint32_t>&, int& errorCode)
{
    errorCode = 0;
    return true;
}

// SQLite keeps the last AUTOINCREMENT number of a table in sqlite_sequence, so removing that row
// makes numbering start afresh. The sqlite_sequence table exists only in a database that has an
// AUTOINCREMENT table; without it the second statement fails. A table name cannot be bound as a
// parameter and is put into the text, while in the second statement it is an ordinary value.
bool TVelmoServerThread::ClearImportTable(std::string_view tableName, TOnFailure onFailure)
{
    const std::string table(tableName);
    return ExecuteSql("DELETE FROM " + table, onFailure) &&
           ExecuteSql("DELETE FROM sqlite_sequence WHERE name == ?1", {table}, onFailure);
}

// The order matters: the first statement finds the objects through the directory, so clearing the
// directory first would leave them all in place. Objects of the main table that are not in the
// directory stay.
bool TVelmoServerThread::DeleteDirectoryObjects(const TDBObject& entry, TOnFailure onFailure)
{
    const std::string& main = GetTablesArray().GetTableName(entry.MainTable);
    const std::string& directory = GetTablesArray().GetTableName(entry.DirItemsTable);
    return ExecuteSql("DELETE FROM " + main + " WHERE EXISTS (SELECT * FROM " + directory + " WHERE " +
                          std::string(DirItemsObjectColumn) + " = " + main + ".id)",
                      onFailure) &&
           ClearImportTable(directory, onFailure);
}

// Returns the new id, or 0 on failure. Rows may already have been written when it returns 0, for
// example when AfterInsert refuses, so the caller must not commit then.
std::uint32_t TVelmoServerThread::InsertImportedObject(TBasicDataObject& object, int& errorCode)
{
    const TDBObject* entry = GetObjectsArray().GetObject(object.GetTypeId());
    if (entry == nullptr) {
        errorCode = ERROR_UNKNOWN_OBJECT_TYPE;
        return 0;
    }
    if (!CheckInsert(object, errorCode)) {
        return 0;
    }
    // The directory row needs this id, so the object is saved first. The insert below gives two
    // values without naming columns, so a directory table must have exactly two.
    const std::uint32_t id = SaveObjectRecords(object, errorCode, false);
    if (id == 0) {
        return 0;
    }
    // An object missing from its directory would be lost to the dictionary: the failure counts.
    if (!ExecuteSql("INSERT INTO " + GetTablesArray().GetTableName(entry->DirItemsTable) +
                        " VALUES (NULL, ?1)",
                    {std::int64_t{id}}, TOnFailure::ReplyError)) {
        errorCode = ERROR_DBQUERY_FAILED;
        return 0;
    }
    if (!AfterInsert(object, errorCode)) {
        return 0;
    }
    return id;
}

// Loads the structure before the values, as LoadOneObject does, but takes no locks and sends no
// reply: the outcome is left in errorCode for the caller.
bool TVelmoServerThread::LoadStoredObject(TBasicDataObject& object, int& errorCode)
{
    bool found = false;
    if (!LoadObjectStructure(object, found, true)) {
        errorCode = ERROR_DBQUERY_FAILED;
        return false;
    }
    if (!found) {
        errorCode = ERROR_OBJECT_DOESNT_EXIST;
        return true;
    }
    return LoadObjectValues(object, errorCode, false);
}

// Called once inside the transaction, after all records have been read and before the lock test
// and the first write, so an override can still change the list.
void TVelmoServerThread::PrepareCsvImportList(Datacore::TBasicObjectList&) {}

} // namespace Velmoserver
