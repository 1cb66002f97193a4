#pragma once

#include "manager/dbstorage/ArchiveFile.h"
#include "manager/dbstorage/RecordStore.h"
#include "server/framework/db/SqliteConnection.h"

#include <sqlite3.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Dbstorage {

// The records of a predecessor archive staged on disk instead of in memory, so that an import's
// peak stays within a fixed budget whatever the archive's size. The file is SQLite's private
// temporary database, which SQLite unlinks as it makes it, so it goes with the store on every path
// (a crash included); it holds each record in its stream form with all its columns. Types come in
// the predecessor's container order. One thread. SQLite's failures (a full disk) are
// Velmoserver::EServerDatabaseError.
class TStagingStore : public TRecordStore
{
public:
    // Bounds SQLite's page cache of the staging file.
    static constexpr int CacheKiB = 8192;
    // Records a walk holds at a time.
    static constexpr int BatchRecords = 256;

    TStagingStore();
    TStagingStore(const TStagingStore&) = delete;
    TStagingStore& operator=(const TStagingStore&) = delete;
    ~TStagingStore() override = default;

    // The archive's records staged with the refusals of TDBStorage::LoadArchiveFromFile, then
    // brought up to the current data model. Once, on a new store.
    void LoadArchiveFromFile(const std::filesystem::path& path, const TArchiveLimits& limits);

    std::size_t GetTypeCount() const { return FTypes.size(); }
    std::uint32_t GetTypeId(std::size_t type) const { return FTypes[type].TypeId; }
    std::uint32_t GetRecordCount(std::size_t type) const { return FTypes[type].Count; }
    // The record at the position among the type's records, valid until the next call; records
    // asked for in order come from one cursor.
    const Datacore::TBasicDataObject& RecordAt(std::size_t type, std::uint32_t position);

    bool HasType(std::uint32_t typeId) const override;
    std::string DataVersion(std::uint32_t typeId) const override;
    void ForEachRecord(std::uint32_t typeId, const TVisit& visit) override;
    const Datacore::TBasicDataObject* FindRecord(std::uint32_t typeId, std::uint32_t id) override;
    std::uint32_t InsertRecord(std::unique_ptr<Datacore::TBasicDataObject> record) override;

private:
    struct TStagedType
    {
        std::uint32_t TypeId = 0;
        std::string Tag;
        std::uint32_t Count = 0;
        std::uint32_t LastId = 0;
    };

    TStagedType* Find(std::uint32_t typeId);
    const TStagedType* Find(std::uint32_t typeId) const;
    void Execute(const char* sql);
    Velmoserver::TSqliteStatement Prepare(const char* sql);
    [[noreturn]] void RaiseFailure() const;
    void Stage(TStagedType& type, const Datacore::TBasicDataObject& record);
    void Step(sqlite3_stmt* statement, int expected);
    std::size_t IndexOf(const TStagedType& type) const;
    // The body read into the record, made anew unless it is one of the type already.
    void Decode(std::uint32_t typeId, std::string_view body, std::unique_ptr<Datacore::TBasicDataObject>& record) const;

    // Closed last, once the statements are finalized, whatever step of the constructor failed.
    struct TCloser
    {
        void operator()(sqlite3* connection) const { sqlite3_close_v2(connection); }
    };
    std::unique_ptr<sqlite3, TCloser> FDatabase;
    std::vector<TStagedType> FTypes;
    std::map<std::uint32_t, std::size_t> FTypeIndex;
    Velmoserver::TSqliteStatement FInsert;
    Velmoserver::TSqliteStatement FUpdate;
    Velmoserver::TSqliteStatement FBatch;
    Velmoserver::TSqliteStatement FLookUp;
    std::map<std::uint32_t, std::unique_ptr<Datacore::TBasicDataObject>> FFound;
    Velmoserver::TSqliteStatement FCursor;
    std::size_t FCursorType = 0;
    std::uint32_t FCursorNext = 0;
    std::unique_ptr<Datacore::TBasicDataObject> FCursorRecord;
};

} // namespace Dbstorage
