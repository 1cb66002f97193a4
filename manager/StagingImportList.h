#pragma once

#include "manager/dbstorage/StagingStore.h"
#include "server/framework/backup/BulkImport.h"

namespace Kvmanager {

// The staged records as the lists of the server's object import, in container order, each read from
// the staging file as the import comes to it; the store must outlive the view.
class TStagingImportList : public Velmoserver::TBulkImportStorage
{
public:
    explicit TStagingImportList(Dbstorage::TStagingStore& store) : FStore(store) {}

    int GetListCount() const override { return static_cast<int>(FStore.GetTypeCount()); }
    std::uint32_t GetListTypeId(int list) const override { return FStore.GetTypeId(static_cast<std::size_t>(list)); }
    int GetObjectCount(int list) const override
    {
        return static_cast<int>(FStore.GetRecordCount(static_cast<std::size_t>(list)));
    }
    const Datacore::TBasicDataObject& GetObject(int list, int index) const override
    {
        return FStore.RecordAt(static_cast<std::size_t>(list), static_cast<std::uint32_t>(index));
    }

private:
    Dbstorage::TStagingStore& FStore;
};

} // namespace Kvmanager
