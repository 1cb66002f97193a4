#pragma once

// The store a test seeds its data through and reads the server's state back with: the object store
// over the connection of the test's logged-in server, so that the test's own requests go the road
// a window's go. The fixture that logs in holds one; while it lives, Seed() is that one (the
// innermost, when fixtures nest), so that a test's static helpers reach it too.
#include "client/commons/store/ObjectStore.h"
#include "shared/datacore/objects/BasicObjectList.h"

#include <stdexcept>

namespace ConnectionTest {

class TSeedStore
{
public:
    using TLoadMode = Clientcommons::TLoadMode;

    explicit TSeedStore(Clientcommons::TServerConnection& connection)
        : FStore(connection), FPrevious(Current())
    {
        Current() = this;
    }
    ~TSeedStore() { Current() = FPrevious; }
    TSeedStore(const TSeedStore&) = delete;
    TSeedStore& operator=(const TSeedStore&) = delete;

    // The seed store of the fixture that lives now; std::logic_error outside one.
    static TSeedStore& Active()
    {
        if (Current() == nullptr) {
            throw std::logic_error("no logged-in test server to seed");
        }
        return *Current();
    }

    Clientcommons::TObjectStore& Store() { return FStore; }

    // The new id.
    std::uint32_t Save(Datacore::TBasicDataObject& object, const Clientcommons::TSaveOptions& options = {})
    {
        return FStore.Insert(object, options);
    }
    void Save(Datacore::TBasicObjectList& list) { FStore.InsertList(list); }
    void Update(Datacore::TBasicDataObject& object, const Clientcommons::TSaveOptions& options = {})
    {
        FStore.Update(object, options);
    }
    void Update(Datacore::TBasicObjectList& list, bool dismiss = false) { FStore.UpdateList(list, dismiss); }
    void Load(Datacore::TBasicDataObject& object, TLoadMode mode = TLoadMode::Read)
    {
        FStore.Load(object, mode);
    }
    void Load(Datacore::TBasicObjectList& list, TLoadMode mode = TLoadMode::Read)
    {
        FStore.LoadList(list, mode);
    }
    void Unlock(const Datacore::TBasicDataObject& object) { FStore.Unlock(object); }
    void Unlock(const Datacore::TBasicObjectList& list) { FStore.UnlockList(list); }
    void Delete(const Datacore::TBasicDataObject& object) { FStore.Delete(object); }
    bool Exists(const Datacore::TBasicDataObject& object)
    {
        return FStore.Exists(object.GetTypeId(), object.GetId());
    }
    bool IsLocked(const Datacore::TBasicDataObject& object) { return FStore.IsLocked(object); }
    void Select(Datacore::TSelectQuery& query) { FStore.Select(query); }
    // For the data model's own look-ups (the rows' stock and fiscal data).
    Datacore::TRequestSender Sender() { return FStore.Sender(); }

private:
    static TSeedStore*& Current()
    {
        static TSeedStore* current = nullptr;
        return current;
    }

    Clientcommons::TObjectStore FStore;
    TSeedStore* FPrevious;
};

// The seed store of the fixture that lives now.
inline TSeedStore& Seed()
{
    return TSeedStore::Active();
}

} // namespace ConnectionTest
