#pragma once

#include <cstdint>

namespace Datacore {
class TBasicDataObject;
} // namespace Datacore

namespace Velmoserver {

// What TDatabaseStorage::ImportObjectList reads of the server manager's object storage: lists of data
// objects, each list of one object type, every object with its id and its values in column order.
class TBulkImportStorage
{
public:
    virtual ~TBulkImportStorage() = default;

    virtual int GetListCount() const = 0;
    virtual std::uint32_t GetListTypeId(int list) const = 0;
    virtual int GetObjectCount(int list) const = 0;
    virtual const Datacore::TBasicDataObject& GetObject(int list, int index) const = 0;
};

} // namespace Velmoserver
