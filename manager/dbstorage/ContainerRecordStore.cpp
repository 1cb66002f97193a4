/*
 * Answers the record store's calls from the containers of a storage in memory, finding the
 * container by type id each time. A type without a container is no error here: it reads as empty.
 */
#include "manager/dbstorage/ContainerRecordStore.h"

#include "manager/dbstorage/DBStorageCore.h"

namespace Dbstorage {

bool TContainerRecordStore::HasType(std::uint32_t typeId) const
{
    return FStorage.FindContainer(typeId) != nullptr;
}

std::string TContainerRecordStore::DataVersion(std::uint32_t typeId) const
{
    const TGlobalContainer* container = FStorage.FindContainer(typeId);
    return container == nullptr ? std::string() : container->GetInformation().Tag;
}

void TContainerRecordStore::ForEachRecord(std::uint32_t typeId, const TVisit& visit)
{
    TGlobalContainer* container = FStorage.FindContainer(typeId);
    if (container == nullptr) {
        return;
    }
    // The visitor gets the stored object itself, so its changes take effect in the container
    // directly.
    for (std::uint32_t i = 0; i < container->GetCount(); ++i) {
        visit(*container->GetObject(i));
    }
}

const Datacore::TBasicDataObject* TContainerRecordStore::FindRecord(std::uint32_t typeId, std::uint32_t id)
{
    const TGlobalContainer* container = FStorage.FindContainer(typeId);
    return container == nullptr ? nullptr : container->GetObjectById(id);
}

std::uint32_t TContainerRecordStore::InsertRecord(std::unique_ptr<Datacore::TBasicDataObject> record)
{
    TGlobalContainer* container = FStorage.FindContainer(record->GetTypeId());
    if (container == nullptr) {
        // The record is destroyed on this path, as the store has already taken ownership of it.
        return 0;
    }
    // The reference is taken before the move, which leaves the pointer null; the id is read only
    // after Insert, from the object the container then holds.
    Datacore::TBasicDataObject& inserted = *record;
    container->Insert(std::move(record));
    return inserted.GetId();
}

} // namespace Dbstorage
