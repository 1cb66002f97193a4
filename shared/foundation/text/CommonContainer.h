#pragma once

#include <algorithm>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Velmocommons {

// An ordered list of item pointers that, while Owns() is set, deletes the items it deletes or
// clears. Slots are allocated in steps of 100. Failure is reported by result (nullptr, -1, false),
// never by exception. Not thread-safe: a container belongs to one thread.
//
// The same item may be held more than once, and nullptr may be held. An owned item is deleted only
// when its last slot goes, so holding it twice never deletes it twice.
template <typename T> class TCommonContainer
{
public:
    static constexpr int GrowthStep = 100;

    explicit TCommonContainer(bool owns = true) : m_owns(owns) { m_records.reserve(m_capacity); }
    // Copying would make two owners of the same items.
    TCommonContainer(const TCommonContainer&) = delete;
    TCommonContainer& operator=(const TCommonContainer&) = delete;
    virtual ~TCommonContainer() { Clear(); }

    bool Owns() const { return m_owns; }
    void SetOwns(bool owns) { m_owns = owns; }

    int getCount() const { return static_cast<int>(m_records.size()); }
    // The index of the last item; -1 when empty.
    int getZeroCount() const { return getCount() - 1; }
    // Number of slots allocated.
    int Capacity() const { return m_capacity; }

    // nullptr when the index is outside 0..count-1.
    T* getPointer(int index) const { return InRange(index) ? m_records[index] : nullptr; }
    T* getFirst() const { return getPointer(0); }
    T* getLast() const { return getPointer(getZeroCount()); }
    // The first slot holding the item; -1 when absent.
    int getIndex(const T* item) const
    {
        const auto found = std::find(m_records.begin(), m_records.end(), item);
        return found == m_records.end() ? -1 : static_cast<int>(found - m_records.begin());
    }

    void Add(T* item)
    {
        if (getCount() == m_capacity) {
            m_capacity += GrowthStep;
            m_records.reserve(m_capacity);
        }
        m_records.push_back(item);
    }

    // Takes the first occurrence of the item out, closing the gap; deletes it when free is set.
    // False when the item is absent.
    bool Remove(T* item, bool free)
    {
        const int index = getIndex(item);
        if (index < 0) {
            return false;
        }
        m_records.erase(m_records.begin() + index);
        if (free && getIndex(item) < 0) {
            delete item;
        }
        return true;
    }

    bool Delete(T* item) { return Remove(item, m_owns); }
    // False when the index is outside 0..count-1. With the item held twice, its first slot goes.
    bool Delete(int index) { return InRange(index) && Delete(m_records[index]); }
    // Takes the item out without deleting it, whoever owns it.
    bool RemovePointer(T* item) { return Remove(item, false); }

    // Does nothing unless both indexes lie within 0..count-1.
    void Swap(int index1, int index2)
    {
        if (InRange(index1) && InRange(index2)) {
            std::swap(m_records[index1], m_records[index2]);
        }
    }
    void Swap(const T* item1, const T* item2) { Swap(getIndex(item1), getIndex(item2)); }

    // Deletes the items when owning; leaves no slots allocated.
    void Clear()
    {
        std::vector<T*> items = TakeAll();
        if (!m_owns) {
            return;
        }
        std::sort(items.begin(), items.end(), std::less<>());
        items.erase(std::unique(items.begin(), items.end()), items.end());
        for (T* item : items) {
            delete item;
        }
    }
    // Empties the container without deleting any item.
    void ClearPointers() { TakeAll(); }

private:
    bool InRange(int index) const { return index >= 0 && index < getCount(); }

    // The container is empty before any item is deleted, so an item's destructor sees it so.
    std::vector<T*> TakeAll()
    {
        m_capacity = 0;
        return std::exchange(m_records, {});
    }

    std::vector<T*> m_records;
    int m_capacity = GrowthStep;
    bool m_owns = true;
};

// A container that its derived class can write to and read from a stream of bytes.
template <typename T> class StreamedContainer : public TCommonContainer<T>
{
public:
    using TCommonContainer<T>::TCommonContainer;

    // Reads items from the bytes of the stream.
    virtual void LoadFromStream(std::string_view stream) = 0;
    // Appends the container's bytes to the stream.
    virtual void SaveToStream(std::string& stream) const = 0;
};

} // namespace Velmocommons
