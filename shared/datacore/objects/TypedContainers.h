#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

namespace Datacore {

template <typename T> class CommonContainer;

// A position inside one CommonContainer. It holds a plain index, so after entries are inserted or
// removed it designates whatever entry then stands there. It must not outlive its container.
// Reads and writes at a position outside the list do nothing and read null.
template <typename T> class CommonIterator
{
public:
    CommonIterator(CommonContainer<T>& container, int position)
        : m_container(&container), m_position(position)
    {
    }
    CommonIterator(const CommonIterator&) = default;
    CommonIterator& operator=(const CommonIterator&) = default;
    virtual ~CommonIterator() = default;

    // Stores the other iterator's current item at this position: changes the list, not the iterator.
    virtual CommonIterator& Assign(CommonIterator other) { return Store(other.Current()); }
    // Replaces the entry at this position; the item it held is not deleted.
    virtual CommonIterator& SetCurrent(T* item) { return Store(item); }
    // Null for an empty container.
    virtual T* Current() { return Entry(); }
    virtual T* Item() { return Entry(); }
    virtual bool Next()
    {
        CheckPosition();
        if (m_container->LastIndex() > m_position) {
            ++m_position;
            return true;
        }
        return false;
    }
    virtual bool Prev()
    {
        if (m_position > 0) {
            --m_position;
            return true;
        }
        return false;
    }

    // Comparisons look at the positions only, not at the containers.
    virtual bool operator==(const CommonIterator& other) const { return m_position == other.m_position; }
    virtual bool operator!=(const CommonIterator& other) const { return m_position != other.m_position; }
    virtual bool operator>(const CommonIterator& other) const { return m_position > other.m_position; }
    virtual bool operator<(const CommonIterator& other) const { return m_position < other.m_position; }
    virtual bool operator>=(const CommonIterator& other) const { return m_position >= other.m_position; }
    virtual bool operator<=(const CommonIterator& other) const { return m_position <= other.m_position; }

    virtual bool IsFirst() const { return m_position == 0; }
    virtual bool IsLast() const { return m_position == m_container->LastIndex(); }
    virtual int GetIndex() const { return m_position; }

private:
    // An empty container moves the position to -1, a negative one to 0; one past the end stays.
    void CheckPosition()
    {
        if (m_container->Count() == 0) {
            m_position = -1;
        } else if (m_position < 0) {
            m_position = 0;
        }
    }
    bool InList() const { return m_position >= 0 && m_position < m_container->Count(); }
    T* Entry()
    {
        CheckPosition();
        return InList() ? (*m_container)[static_cast<std::uint32_t>(m_position)] : nullptr;
    }
    CommonIterator& Store(T* item)
    {
        CheckPosition();
        if (InList()) {
            m_container->Put(static_cast<std::uint32_t>(m_position), item);
        }
        return *this;
    }

    CommonContainer<T>* m_container;
    int m_position;
};

// An ordered list of pointers to T (null entries and duplicates allowed) that deletes the items it
// removes, deletes or clears while OwnsObjects is set. Failure is reported by result (-1, false,
// null), never by exception. Every composite operation goes through the virtual operations, so a
// derived container that overrides one changes the others with it. An owning container must hold
// each item once and share none with another owning container: it does not check this.
// Not thread-safe.
template <typename T> class CommonContainer
{
public:
    CommonContainer() = default;
    // Copying would make two owners of the same items.
    CommonContainer(const CommonContainer&) = delete;
    CommonContainer& operator=(const CommonContainer&) = delete;
    // Derived parts are gone by now, so this container's own Clear runs.
    virtual ~CommonContainer() { CommonContainer::Clear(); }

    // Unchecked: the index must be below Count.
    T* operator[](std::uint32_t index) const { return m_items[index]; }

    // The first entry holding the pointer; -1 when absent.
    virtual int IndexOf(const T* item) const { return Find(item); }
    virtual int GetIndex(const T* item) const { return IndexOf(item); }

    // Moves the item to newIndex, the others keeping their order; an index beyond the end moves it
    // to the end. False when the item is absent.
    virtual bool Move(const T* item, std::uint32_t newIndex)
    {
        const int found = IndexOf(item);
        if (found < 0) {
            return false;
        }
        const auto from = m_items.begin() + found;
        const auto to = m_items.begin() + std::min<std::int64_t>(newIndex, Count() - 1);
        if (to > from) {
            std::rotate(from, from + 1, to + 1);
        } else {
            std::rotate(to, from, from + 1);
        }
        return true;
    }

    // Iterators at position 0 (even when empty) and at LastIndex.
    virtual CommonIterator<T> First() { return CommonIterator<T>(*this, 0); }
    virtual CommonIterator<T> Last() { return CommonIterator<T>(*this, LastIndex()); }

    virtual int Count() const { return static_cast<int>(m_items.size()); }
    // Room for that many entries without growing again.
    void Reserve(std::size_t count) { m_items.reserve(count); }
    virtual int LastIndex() const { return Count() - 1; }

    virtual void SetOwnsObjects(bool owns) { m_ownsObjects = owns; }
    virtual bool GetOwnsObjects() const { return m_ownsObjects; }

    // Appends and returns the new item's index.
    virtual int Add(T* item)
    {
        m_items.push_back(item);
        return LastIndex();
    }
    // Inserts before the entry at index; an index not below Count (a negative one too) appends.
    virtual void Insert(T* item, std::uint32_t index)
    {
        if (index < static_cast<std::uint32_t>(Count())) {
            m_items.insert(m_items.begin() + index, item);
        } else {
            m_items.push_back(item);
        }
    }

    // Takes the first entry holding the item out, deleting the item first when owning.
    virtual bool Remove(const T* item)
    {
        const int found = Find(item);
        if (found < 0) {
            return false;
        }
        Take(static_cast<std::uint32_t>(found), m_ownsObjects);
        return true;
    }
    virtual bool Delete(std::uint32_t index)
    {
        if (!IsIndex(index)) {
            return false;
        }
        Take(index, m_ownsObjects);
        return true;
    }
    // As Remove and Delete, but never deleting the item.
    virtual bool Extract(const T* item)
    {
        const int found = Find(item);
        if (found < 0) {
            return false;
        }
        Take(static_cast<std::uint32_t>(found), false);
        return true;
    }
    virtual bool ExtractAt(std::uint32_t index)
    {
        if (!IsIndex(index)) {
            return false;
        }
        Take(index, false);
        return true;
    }
    // Nulls the entry without deleting its item; the count stays.
    virtual bool ClearAt(std::uint32_t index)
    {
        if (!IsIndex(index)) {
            return false;
        }
        m_items[index] = nullptr;
        return true;
    }

    // Places the item immediately before another one; false when either is absent.
    virtual bool MoveTo(const T* item, const T* before)
    {
        const int from = IndexOf(item);
        const int to = IndexOf(before);
        return from >= 0 && to >= 0 &&
               MoveIndex(static_cast<std::uint32_t>(from), static_cast<std::uint32_t>(to));
    }
    virtual bool MoveTo(const T* item, std::uint32_t beforeIndex)
    {
        const int from = IndexOf(item);
        return from >= 0 && MoveIndex(static_cast<std::uint32_t>(from), beforeIndex);
    }
    // Places the entry at fromIndex immediately before the entry at beforeIndex, which cannot put it
    // last (Move does). False for equal indexes, an index outside the list or a null entry at either.
    virtual bool MoveIndex(std::uint32_t fromIndex, std::uint32_t beforeIndex)
    {
        if (fromIndex == beforeIndex || !IsIndex(fromIndex) || !IsIndex(beforeIndex) ||
            m_items[fromIndex] == nullptr || m_items[beforeIndex] == nullptr) {
            return false;
        }
        Insert(m_items[fromIndex], beforeIndex);
        ExtractAt(fromIndex < beforeIndex ? fromIndex : fromIndex + 1);
        return true;
    }

    // Swaps the entries of two items; false when either is absent.
    virtual bool Exchange(const T* a, const T* b)
    {
        const int first = IndexOf(a);
        const int second = IndexOf(b);
        if (first < 0 || second < 0) {
            return false;
        }
        std::swap(m_items[first], m_items[second]);
        return true;
    }

    // Appends the other container's entries; at most one of the two may own them afterwards. A
    // container added to itself appends its entries once instead of chasing its own growth.
    virtual void AddAll(const CommonContainer& other)
    {
        const int ownCount = Count();
        for (int i = 0; i < (&other == this ? ownCount : other.Count()); ++i) {
            Add(other[static_cast<std::uint32_t>(i)]);
        }
    }

    // Deletes the items from index 0 upwards while the list still holds them all (when owning),
    // then empties the list, keeping its capacity.
    virtual void Clear()
    {
        if (m_ownsObjects) {
            for (std::size_t i = 0; i < m_items.size(); ++i) {
                delete m_items[i];
            }
        }
        m_items.clear();
    }

private:
    friend class CommonIterator<T>;

    int Find(const T* item) const
    {
        const auto found = std::find(m_items.begin(), m_items.end(), item);
        return found == m_items.end() ? -1 : static_cast<int>(found - m_items.begin());
    }
    bool IsIndex(std::uint32_t index) const { return index < m_items.size(); }
    void Put(std::uint32_t index, T* item) { m_items[index] = item; }
    // The item is deleted before its entry leaves the list.
    void Take(std::uint32_t index, bool free)
    {
        if (free) {
            delete m_items[index];
        }
        m_items.erase(m_items.begin() + index);
    }

    std::vector<T*> m_items;
    bool m_ownsObjects = true;
};

} // namespace Datacore
