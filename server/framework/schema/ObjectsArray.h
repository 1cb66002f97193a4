#pragma once

#include "shared/datacore/objects/LargeSet.h"

#include <array>
#include <cstdint>
#include <memory>

namespace Velmoserver {

using TDBFieldSet = Datacore::TLargeSet<unsigned int, 0, 4096>;

struct TDBObject
{
    std::uint32_t Id = 0;        // the data object's type id
    std::uint32_t MainTable = 0; // the table with one row per object of the type
    // 0, or the table that receives a row (NULL, new id) whenever the protocol inserts an object.
    std::uint32_t DirItemsTable = 0;
    TDBFieldSet Fields; // the field ids reported for the type (ActionObjectFieldIds)
    // Inserting, changing or deleting an object of the type raises the request's first
    // (dictionaries) or second (lists) data-changed flag, which puts the refresh block into the reply.
    bool FirstChangeFlag = false;
    bool SecondChangeFlag = false;
};

// The object catalog: object types by type id 0..512. FillCore adds the framework's types; the
// business catalog derives and adds its own in FillCustom.
class TObjectsArray
{
public:
    static constexpr std::uint32_t MaxId = 512;

    TObjectsArray() = default;
    TObjectsArray(const TObjectsArray&) = delete;
    TObjectsArray& operator=(const TObjectsArray&) = delete;
    virtual ~TObjectsArray() = default;

    void Fill();

    int GetEntryCount() const;
    // The n-th type present, from 0 in ascending id order; nullptr for n out of range.
    const TDBObject* GetEntry(int n) const;
    // Ignored for an id above MaxId.
    void AddObject(std::uint32_t id, std::uint32_t mainTable, std::uint32_t dirItemsTable,
                   const TDBFieldSet& fields, bool firstChangeFlag, bool secondChangeFlag);
    // nullptr for an id without a type.
    const TDBObject* GetObject(std::uint32_t id) const;
    // The type of lowest id whose main table is that table; nullptr when there is none.
    const TDBObject* FindObjectOfTable(std::uint32_t tableId) const;

protected:
    virtual void FillCore();
    virtual void FillCustom() = 0;

private:
    std::array<std::unique_ptr<TDBObject>, MaxId + 1> FEntries;
};

} // namespace Velmoserver
