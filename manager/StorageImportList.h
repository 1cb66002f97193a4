#pragma once

#include "manager/dbstorage/DBStorageCore.h"
#include "server/framework/backup/BulkImport.h"

namespace Kvmanager {

// The predecessor storage's containers as the lists of the server's object import, in container
// order; the storage must outlive the view.
class TStorageImportList : public Velmoserver::TBulkImportStorage
{
public:
    explicit TStorageImportList(const Dbstorage::TDBStorageCore& storage) : FStorage(storage) {}

    int GetListCount() const override { return static_cast<int>(FStorage.GetContainerCount()); }
    std::uint32_t GetListTypeId(int list) const override { return Container(list).TypeId(); }
    int GetObjectCount(int list) const override { return static_cast<int>(Container(list).GetCount()); }
    const Datacore::TBasicDataObject& GetObject(int list, int index) const override
    {
        return *Container(list).GetObject(static_cast<std::uint32_t>(index));
    }

private:
    const Dbstorage::TGlobalContainer& Container(int list) const
    {
        return *FStorage.GetContainer(static_cast<std::uint32_t>(list));
    }

    const Dbstorage::TDBStorageCore& FStorage;
};

} // namespace Kvmanager
