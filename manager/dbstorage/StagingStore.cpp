/*
 * Keeps records as rows of one SQLite table and decodes them again when a walk, a look-up or a
 * read by position asks for them. LoadArchiveFromFile must come first: it lists the types, stages
 * the records, prepares the statements that walks and look-ups use, and runs the conversion over
 * this same store. FTypes carries each type's count and last id, from which a new row takes its
 * position and id. Decoded objects are reused, so a later call can overwrite one handed out
 * before.
 */
#include "manager/dbstorage/StagingStore.h"

#include "manager/dbstorage/Gxdbstorage.h"
#include "manager/dbstorage/PredecessorConversion.h"
#include "manager/dbstorage/StorageIndex.h"
#include "server/framework/backup/StorageErrors.h"
#include "server/framework/db/DatabaseErrors.h"
#include "shared/datacore/objects/DataObjectFactory.h"

#include <utility>

namespace Dbstorage {

namespace {

// A record's id and every column but the temporary ones; read back with no data version.
std::string Encode(const Datacore::TBasicDataObject& record)
{
    std::string body;
    Datacore::TStreamWriter stream(body);
    record.SaveToStream(stream);
    return body;
}

// The row's key: the type's place in container order, then the record's position among the type's
// records, so that a type's records lie together in their order and come in archive order.
std::int64_t KeyOf(std::size_t type, std::uint32_t position)
{
    // Type 2, position 5 gives 2 * 4294967296 + 5 = 8589934597, and KeyOf(type + 1, 0) is the open
    // end of a type's range.
    return static_cast<std::int64_t>(type) << 32 | position;
}

std::uint32_t PositionOf(std::int64_t key)
{
    return static_cast<std::uint32_t>(key & 0xFFFFFFFF);
}

// The view points into SQLite's memory and ends with the statement's next step or reset, so
// callers copy or decode it first.
std::string_view BlobColumn(sqlite3_stmt* statement, int column)
{
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement, column));
    return {bytes, static_cast<std::size_t>(sqlite3_column_bytes(statement, column))};
}

} // namespace

TStagingStore::TStagingStore()
{
    // An empty name is SQLite's private temporary file, deleted with the connection.
    sqlite3* connection = nullptr;
    const int opened = sqlite3_open_v2("", &connection, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    // SQLite can hand back a connection even when opening fails, so it is owned before the result
    // is checked.
    FDatabase.reset(connection);
    if (opened != SQLITE_OK) {
        throw Velmoserver::EServerDatabaseError::FromSqlite(connection == nullptr ? "out of memory"
                                                                                 : sqlite3_errmsg(connection));
    }
    // Nothing here outlives the process, so nothing is journalled or synced; one transaction
    // throughout keeps the writes in the page cache until it overflows to the file.
    Execute(("PRAGMA journal_mode=OFF; PRAGMA synchronous=OFF; PRAGMA temp_store=FILE; PRAGMA cache_size=-" +
             std::to_string(CacheKiB) + ";")
                .c_str());
    Execute("CREATE TABLE records(key INTEGER PRIMARY KEY, id INTEGER NOT NULL, body BLOB NOT NULL); BEGIN;");
    FInsert = Prepare("INSERT INTO records VALUES (?, ?, ?)");
}

void TStagingStore::RaiseFailure() const
{
    // Reads the connection's latest error, so it has to run before another SQLite call replaces
    // it.
    throw Velmoserver::EServerDatabaseError::FromSqlite(sqlite3_errmsg(FDatabase.get()));
}

void TStagingStore::Execute(const char* sql)
{
    if (sqlite3_exec(FDatabase.get(), sql, nullptr, nullptr, nullptr) != SQLITE_OK) {
        RaiseFailure();
    }
}

Velmoserver::TSqliteStatement TStagingStore::Prepare(const char* sql)
{
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(FDatabase.get(), sql, -1, &statement, nullptr) != SQLITE_OK) {
        RaiseFailure();
    }
    return Velmoserver::TSqliteStatement(statement);
}

void TStagingStore::Step(sqlite3_stmt* statement, int expected)
{
    if (sqlite3_step(statement) != expected) {
        RaiseFailure();
    }
}

// The pointer stays good because FTypes grows only at the start of LoadArchiveFromFile, before
// anything is staged.
TStagingStore::TStagedType* TStagingStore::Find(std::uint32_t typeId)
{
    const auto found = FTypeIndex.find(typeId);
    return found == FTypeIndex.end() ? nullptr : &FTypes[found->second];
}

const TStagingStore::TStagedType* TStagingStore::Find(std::uint32_t typeId) const
{
    const auto found = FTypeIndex.find(typeId);
    return found == FTypeIndex.end() ? nullptr : &FTypes[found->second];
}

void TStagingStore::Stage(TStagedType& type, const Datacore::TBasicDataObject& record)
{
    const std::string body = Encode(record);
    sqlite3_stmt* insert = FInsert.get();
    // A statement that has been stepped takes new bindings only after a reset.
    sqlite3_reset(insert);
    sqlite3_bind_int64(insert, 1, KeyOf(IndexOf(type), type.Count));
    sqlite3_bind_int64(insert, 2, record.GetId());
    // SQLITE_STATIC makes no copy, so body has to live until the step is done.
    sqlite3_bind_blob64(insert, 3, body.data(), body.size(), SQLITE_STATIC);
    Step(insert, SQLITE_DONE);
    // Counted once the row is in, so the first record gets position 0 and a failed insert leaves
    // no gap.
    ++type.Count;
}

// Works by address, so the type must be an element of FTypes and not a copy.
std::size_t TStagingStore::IndexOf(const TStagedType& type) const
{
    return static_cast<std::size_t>(&type - FTypes.data());
}

void TStagingStore::Decode(std::uint32_t typeId, std::string_view body,
                           std::unique_ptr<Datacore::TBasicDataObject>& record) const
{
    // Every column but the temporary ones is read, so a record of the type is reused as it is.
    if (!record || record->GetTypeId() != typeId) {
        record = Datacore::CreateDataObject(typeId, true);
    }
    if (!record) {
        throw Velmoserver::ECorruptedStorage();
    }
    Datacore::TStreamReader stream(body);
    record->LoadFromStream(stream, "");
}

void TStagingStore::LoadArchiveFromFile(const std::filesystem::path& path, const TArchiveLimits& limits)
{
    TDBStorage storage;
    storage.Limits = limits;
    // The types must be known before the archive is passed, as the callback looks each record's
    // type up.
    for (std::uint32_t i = 0; i < storage.GetContainerCount(); ++i) {
        FTypeIndex[storage.GetContainer(i)->TypeId()] = FTypes.size();
        FTypes.emplace_back().TypeId = storage.GetContainer(i)->TypeId();
    }
    storage.PassArchiveFromFile(path, [this](std::unique_ptr<Datacore::TBasicDataObject> record) {
        TStagedType* type = Find(record->GetTypeId());
        if (type == nullptr) {
            throw Velmoserver::ECorruptedStorage();
        }
        Stage(*type, *record);
    });
    // Needed before the conversion, which chooses its steps by Tag and numbers new records from
    // LastId.
    for (TStagedType& type : FTypes) {
        const TGlobalContainer* container = storage.FindContainer(type.TypeId);
        type.Tag = container->GetInformation().Tag;
        type.LastId = container->LastId();
    }
    // The index holds the key too: a look-up finds the type's last record of the id in it.
    Execute("CREATE INDEX records_by_id ON records(id)");
    FUpdate = Prepare("UPDATE records SET body = ? WHERE key = ?");
    FBatch = Prepare("SELECT key, body FROM records WHERE key >= ? AND key < ? ORDER BY key LIMIT ?");
    // Descending order with a limit of 1 picks the last of several equal ids: with id 7 at
    // positions 3 and 8, position 8.
    FLookUp = Prepare("SELECT body FROM records WHERE id = ? AND key >= ? AND key < ? ORDER BY key DESC LIMIT 1");
    ConvertToCurrentModel(*this);
}

bool TStagingStore::HasType(std::uint32_t typeId) const
{
    return Find(typeId) != nullptr;
}

std::string TStagingStore::DataVersion(std::uint32_t typeId) const
{
    const TStagedType* type = Find(typeId);
    // Inserts do not change the tag, so a type the conversion has added to stays due for its later
    // steps.
    return type == nullptr ? std::string() : type->Tag;
}

void TStagingStore::ForEachRecord(std::uint32_t typeId, const TVisit& visit)
{
    const TStagedType* type = Find(typeId);
    if (type == nullptr) {
        return;
    }
    const std::size_t index = IndexOf(*type);
    std::vector<std::pair<std::int64_t, std::string>> batch;
    std::unique_ptr<Datacore::TBasicDataObject> record;
    // 600 records come as 256, 256 and 88, with from at 0, 256 and 512. Count is read anew each
    // time, so records a visit adds to the same type are walked too.
    for (std::uint32_t from = 0; from < type->Count; from = PositionOf(batch.back().first) + 1) {
        // The batch is read whole before its visits, which may look records up and insert others.
        batch.clear();
        sqlite3_stmt* select = FBatch.get();
        sqlite3_reset(select);
        sqlite3_bind_int64(select, 1, KeyOf(index, from));
        sqlite3_bind_int64(select, 2, KeyOf(index + 1, 0));
        sqlite3_bind_int(select, 3, BatchRecords);
        int step = SQLITE_ROW;
        while ((step = sqlite3_step(select)) == SQLITE_ROW) {
            batch.emplace_back(sqlite3_column_int64(select, 0), BlobColumn(select, 1));
        }
        // Ends the read before the visits, which may write to the table or start a walk that uses
        // this statement.
        sqlite3_reset(select);
        if (step != SQLITE_DONE) {
            RaiseFailure();
        }
        // The loop's advance reads batch.back(), so an empty batch must leave here.
        if (batch.empty()) {
            return;
        }
        for (const auto& [key, body] : batch) {
            Decode(typeId, body, record);
            visit(*record);
            const std::string changed = Encode(*record);
            if (changed == body) {
                continue;
            }
            sqlite3_stmt* update = FUpdate.get();
            sqlite3_reset(update);
            sqlite3_bind_blob64(update, 1, changed.data(), changed.size(), SQLITE_STATIC);
            sqlite3_bind_int64(update, 2, key);
            Step(update, SQLITE_DONE);
        }
    }
}

const Datacore::TBasicDataObject* TStagingStore::FindRecord(std::uint32_t typeId, std::uint32_t id)
{
    const TStagedType* type = Find(typeId);
    if (type == nullptr) {
        return nullptr;
    }
    sqlite3_stmt* lookUp = FLookUp.get();
    sqlite3_reset(lookUp);
    sqlite3_bind_int64(lookUp, 1, id);
    sqlite3_bind_int64(lookUp, 2, KeyOf(IndexOf(*type), 0));
    sqlite3_bind_int64(lookUp, 3, KeyOf(IndexOf(*type) + 1, 0));
    const int step = sqlite3_step(lookUp);
    if (step == SQLITE_DONE) {
        sqlite3_reset(lookUp);
        return nullptr;
    }
    if (step != SQLITE_ROW) {
        RaiseFailure();
    }
    // One object per type: a customer found earlier survives a document look-up, but the next
    // customer found overwrites it.
    std::unique_ptr<Datacore::TBasicDataObject>& found = FFound[typeId];
    Decode(typeId, BlobColumn(lookUp, 0), found);
    sqlite3_reset(lookUp);
    return found.get();
}

std::uint32_t TStagingStore::InsertRecord(std::unique_ptr<Datacore::TBasicDataObject> record)
{
    TStagedType* type = Find(record->GetTypeId());
    if (type == nullptr) {
        return 0;
    }
    // The ids stay within what the storage's id index takes, as they do in memory.
    const std::uint32_t id = type->LastId + 1;
    // Checked before LastId moves, so a refusal changes nothing; 52428800 itself is still
    // accepted.
    if (id > MaxIndexKey) {
        throw EMaxIndexSizeExceeded();
    }
    // Set before staging, because both the id column and the body take it from the record.
    record->SetId(id);
    type->LastId = id;
    Stage(*type, *record);
    return id;
}

const Datacore::TBasicDataObject& TStagingStore::RecordAt(std::size_t type, std::uint32_t position)
{
    // Positions 0, 1, 2 of a type step one cursor; a jump, a repeat or another type prepares a new
    // one at the place asked for.
    if (!FCursor || type != FCursorType || position != FCursorNext) {
        FCursor = Prepare("SELECT key, body FROM records WHERE key >= ? AND key < ? ORDER BY key");
        sqlite3_bind_int64(FCursor.get(), 1, KeyOf(type, position));
        sqlite3_bind_int64(FCursor.get(), 2, KeyOf(type + 1, 0));
        FCursorType = type;
    }
    Step(FCursor.get(), SQLITE_ROW);
    // Positions have no gaps, so another key means the row asked for is missing.
    if (sqlite3_column_int64(FCursor.get(), 0) != KeyOf(type, position)) {
        throw Velmoserver::ECorruptedStorage();
    }
    Decode(FTypes[type].TypeId, BlobColumn(FCursor.get(), 1), FCursorRecord);
    FCursorNext = position + 1;
    return *FCursorRecord;
}

} // namespace Dbstorage
