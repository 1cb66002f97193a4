#include "server/framework/schema/ObjectsArray.h"

namespace Velmoserver {

namespace {

struct TCoreObject
{
    std::uint32_t id;
    std::uint32_t mainTable;
};

constexpr TCoreObject CoreObjects[] = {
    {1, 1}, {2, 2}, {3, 4}, {4, 5}, {5, 6}, {6, 7}, {8, 8}, {9, 9}, {11, 10},
};

} // namespace

void TObjectsArray::Fill()
{
    FillCore();
    FillCustom();
}

void TObjectsArray::FillCore()
{
    for (const TCoreObject& object : CoreObjects) {
        AddObject(object.id, object.mainTable, 0, TDBFieldSet(), false, false);
    }
}

int TObjectsArray::GetEntryCount() const
{
    int count = 0;
    for (const auto& entry : FEntries) {
        count += entry ? 1 : 0;
    }
    return count;
}

const TDBObject* TObjectsArray::GetEntry(int n) const
{
    for (const auto& entry : FEntries) {
        if (entry && n-- == 0) {
            return entry.get();
        }
    }
    return nullptr;
}

void TObjectsArray::AddObject(std::uint32_t id, std::uint32_t mainTable, std::uint32_t dirItemsTable,
                              const TDBFieldSet& fields, bool firstChangeFlag, bool secondChangeFlag)
{
    if (id <= MaxId) {
        FEntries[id] = std::make_unique<TDBObject>(
            TDBObject{id, mainTable, dirItemsTable, fields, firstChangeFlag, secondChangeFlag});
    }
}

const TDBObject* TObjectsArray::GetObject(std::uint32_t id) const
{
    return id <= MaxId ? FEntries[id].get() : nullptr;
}

const TDBObject* TObjectsArray::FindObjectOfTable(std::uint32_t tableId) const
{
    for (const auto& entry : FEntries) {
        if (entry && entry->MainTable == tableId) {
            return entry.get();
        }
    }
    return nullptr;
}

} // namespace Velmoserver
