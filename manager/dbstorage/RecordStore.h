#pragma once

#include "shared/datacore/objects/BasicDataObject.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace Dbstorage {

// The flat records of an archive by object type, as the conversion and the currency mapping walk and
// change them: in memory (the storage's containers) or on disk (the import's staging file).
class TRecordStore
{
public:
    using TVisit = std::function<void(Datacore::TBasicDataObject&)>;

    virtual ~TRecordStore() = default;

    // Whether the store keeps records of the type.
    virtual bool HasType(std::uint32_t typeId) const = 0;
    // The data version the archive gave the type's records; empty for a type it did not hold.
    virtual std::string DataVersion(std::uint32_t typeId) const = 0;
    // Each record of the type in order; what visit changes is kept. Nothing for a type the store lacks.
    virtual void ForEachRecord(std::uint32_t typeId, const TVisit& visit) = 0;
    // The last record of the type with the id, valid until the next look-up of the type; null for none.
    virtual const Datacore::TBasicDataObject* FindRecord(std::uint32_t typeId, std::uint32_t id) = 0;
    // The record, of a type the store keeps, under the next id of its type; the id.
    virtual std::uint32_t InsertRecord(std::unique_ptr<Datacore::TBasicDataObject> record) = 0;
};

} // namespace Dbstorage
