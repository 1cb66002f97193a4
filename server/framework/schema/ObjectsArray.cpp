/*
 * Keeps one optional slot per type id, so lookup by id is a direct index, while lookup by position
 * or by main table walks the slots in ascending order. Fill adds the framework's types before
 * FillCustom runs, so a derived catalog can replace one by adding the same id.
 */
#include "server/framework/schema/ObjectsArray.h"

#include "shared/schema/CoreSchemaTables.h"

namespace Velmoserver {

void TObjectsArray::Fill()
{
    FillCore();
    FillCustom();
}

void TObjectsArray::FillCore()
{
    for (const Kvschema::TTypeTable& table : Kvschema::Core::Tables) {
        AddObject(table.TypeId, table.TableId, 0, TDBFieldSet(), false, false);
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
    // Only occupied slots count n down, because the null test comes first. A negative n moves away
    // from 0 and ends at nullptr.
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
        // Adding an id again destroys the earlier entry, and pointers to it from GetObject or
        // GetEntry end with it.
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
