#pragma once

#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <vector>

namespace Datacore {

// A short list of values in insertion order that never holds a value twice. Look-ups scan the
// list: the sets it serves hold a few dozen column ids at most.
template <typename T> class TOrderedSet
{
public:
    using const_iterator = typename std::vector<T>::const_iterator;

    TOrderedSet() = default;
    TOrderedSet(std::initializer_list<T> values)
    {
        for (const T& value : values)
            Add(value);
    }

    // Appends the value unless it is there already; the set itself, so that adds can be chained.
    TOrderedSet& Add(const T& value)
    {
        if (!Contains(value))
            m_values.push_back(value);
        return *this;
    }
    bool Contains(const T& value) const
    {
        return std::find(m_values.begin(), m_values.end(), value) != m_values.end();
    }
    void Clear() { m_values.clear(); }

    const std::vector<T>& Values() const { return m_values; }
    std::size_t Size() const { return m_values.size(); }
    bool IsEmpty() const { return m_values.empty(); }
    const_iterator begin() const { return m_values.begin(); }
    const_iterator end() const { return m_values.end(); }

    bool operator==(const TOrderedSet&) const = default;

private:
    std::vector<T> m_values;
};

} // namespace Datacore
