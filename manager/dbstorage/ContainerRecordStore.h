/*
 * Declares the adapter that lets code written for TRecordStore work on a storage in memory.
 */
#pragma once

#include "manager/dbstorage/RecordStore.h"

namespace Dbstorage {

// Declaring the name is enough here, since the class holds only a reference.
class TDBStorageCore;

// The store over the containers of a storage in memory.
class TContainerRecordStore : public TRecordStore
{
public:
    explicit TContainerRecordStore(TDBStorageCore& storage) : FStorage(storage) {}

    bool HasType(std::uint32_t typeId) const override;
    std::string DataVersion(std::uint32_t typeId) const override;
    void ForEachRecord(std::uint32_t typeId, const TVisit& visit) override;
    const Datacore::TBasicDataObject* FindRecord(std::uint32_t typeId, std::uint32_t id) override;
    std::uint32_t InsertRecord(std::unique_ptr<Datacore::TBasicDataObject> record) override;

private:
    // Not owned: the storage must outlive this store.
    TDBStorageCore& FStorage;
};

} // namespace Dbstorage
