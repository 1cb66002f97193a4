#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Datacore {

class TBasicDataObject;
class TObjectProperty;

// One difference that CompareWith found.
struct TObjectComparisonItem
{
    static constexpr std::int32_t AddedItem = 0;
    static constexpr std::int32_t RemovedItem = 1;
    static constexpr std::int32_t ChangedValue = 2;

    const TBasicDataObject* object = nullptr;
    const TObjectProperty* property = nullptr;
    std::int32_t kind = ChangedValue;
    std::uint32_t column = 0;
    std::int32_t typeCode = 0;
    // Value texts; both empty for blobs.
    std::string otherValue;
    std::string value;
    std::uint32_t objectId = 0;
    std::uint32_t objectTypeId = 0;
};

// The differences between two object trees; the head describes the two top objects.
struct TObjectComparison
{
    const TBasicDataObject* object = nullptr;
    const TBasicDataObject* other = nullptr;
    std::uint32_t typeId = 0;
    std::uint32_t id = 0;
    std::uint32_t otherId = 0;
    std::vector<TObjectComparisonItem> items;
};

} // namespace Datacore
