#pragma once

#include "shared/foundation/application/Exceptions.h"

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

namespace Dbstorage {

// The highest key either index takes; the tables hold one entry per key, so this bounds their memory.
inline constexpr std::uint32_t MaxIndexKey = 50 * 1048576;
inline constexpr std::size_t IndexGrowthStep = 1000;

// A key above the limit of the direct-address indices.
class EMaxIndexSizeExceeded : public Velmocommons::Exception
{
public:
    EMaxIndexSizeExceeded()
        : Velmocommons::Exception("Max index size (" + std::to_string(MaxIndexKey) + ") exceeded.")
    {
    }
};

// Checks the limit and grows the table in whole steps until the key is inside it.
template <typename TEntry> void GrowIndexTable(std::vector<TEntry>& table, std::uint32_t key)
{
    if (key > MaxIndexKey) {
        throw EMaxIndexSizeExceeded();
    }
    if (key >= table.size()) {
        const std::size_t steps = (key - table.size()) / IndexGrowthStep + 1;
        table.resize(table.size() + steps * IndexGrowthStep);
    }
}

// Key to at most one element, by direct address: an object id to its record, a type id to its
// container. Does not own the elements.
template <typename T> class TSimpleIndex
{
public:
    T* Get(std::uint32_t key) const { return key < FTable.size() ? FTable[key] : nullptr; }
    // EMaxIndexSizeExceeded for a key above the limit; the index is then unchanged.
    void Set(std::uint32_t key, T* element)
    {
        GrowIndexTable(FTable, key);
        FTable[key] = element;
    }
    void Remove(std::uint32_t key)
    {
        if (key < FTable.size()) {
            FTable[key] = nullptr;
        }
    }
    void Clear() { FTable.clear(); }
    void Resize(std::size_t count) { FTable.resize(count); }
    // The number of entries (keys below it have a place).
    std::size_t Size() const { return FTable.size(); }

private:
    std::vector<T*> FTable;
};

// Key to the elements added under it, in the order of adding (one may appear more than once): the
// value of an indexed column to the records that hold it. Owns its buckets, never the elements.
template <typename T> class TMultiIndex
{
public:
    explicit TMultiIndex(std::int32_t keyColumn) : FKeyColumn(keyColumn) {}

    T* Get(std::uint32_t key, std::size_t position) const
    {
        const TBucket* bucket = Bucket(key);
        return bucket != nullptr && position < bucket->size() ? (*bucket)[position] : nullptr;
    }
    // EMaxIndexSizeExceeded for a key above the limit; the index is then unchanged.
    void Add(std::uint32_t key, T* element)
    {
        GrowIndexTable(FBuckets, key);
        if (!FBuckets[key]) {
            FBuckets[key] = std::make_unique<TBucket>();
        }
        FBuckets[key]->push_back(element);
    }
    void RemoveKey(std::uint32_t key)
    {
        if (key < FBuckets.size()) {
            FBuckets[key].reset();
        }
    }
    void RemoveAt(std::uint32_t key, std::size_t position)
    {
        TBucket* bucket = Bucket(key);
        if (bucket != nullptr && position < bucket->size()) {
            bucket->erase(bucket->begin() + static_cast<std::ptrdiff_t>(position));
        }
    }
    // Every occurrence; an emptied bucket stays.
    void Remove(std::uint32_t key, T* element)
    {
        if (TBucket* bucket = Bucket(key)) {
            std::erase(*bucket, element);
        }
    }
    void Clear() { FBuckets.clear(); }
    void Resize(std::size_t count) { FBuckets.resize(count); }
    std::int32_t GetKeyColumn() const { return FKeyColumn; }
    std::size_t GetCount(std::uint32_t key) const
    {
        const TBucket* bucket = Bucket(key);
        return bucket == nullptr ? 0 : bucket->size();
    }
    std::size_t Size() const { return FBuckets.size(); }

private:
    using TBucket = std::deque<T*>;

    TBucket* Bucket(std::uint32_t key) const { return key < FBuckets.size() ? FBuckets[key].get() : nullptr; }

    std::int32_t FKeyColumn;
    std::vector<std::unique_ptr<TBucket>> FBuckets;
};

} // namespace Dbstorage
