#pragma once

#include "shared/datacore/objects/LargeSet.h"

#include <memory>
#include <vector>

namespace Datacore {

// Column ids run from 0 to 4096, one space for all tables.
inline constexpr unsigned int MaxColumnId = 4096;
// In a data object's save and retrieve ranges this member stands for all columns.
inline constexpr unsigned int AllColumns = 0;

using TColsRange = TLargeSet<unsigned int, 0, MaxColumnId>;

// A set of column ids that allocates its set only when an operation needs one; without a set the
// range is empty. Copies own their own set. Include and Exclude report false for an id above
// MaxColumnId and leave the range's members unchanged (the set is still created).
class TSmartColsRange
{
public:
    TSmartColsRange() = default;
    TSmartColsRange(const TSmartColsRange& other);
    TSmartColsRange(TSmartColsRange&& other) noexcept = default;
    explicit TSmartColsRange(const TColsRange& set);
    virtual ~TSmartColsRange() = default;

    TSmartColsRange& operator=(const TSmartColsRange& other);
    TSmartColsRange& operator=(TSmartColsRange&& other) noexcept = default;
    TSmartColsRange& operator=(const TColsRange& set);

    // Takes over the other range's members; a range without a set drops this one's set.
    virtual void Assign(const TSmartColsRange& other);
    virtual void AssignSet(const TColsRange& set);
    // Drops the set.
    virtual void Clear();
    virtual bool Contains(unsigned int column) const;
    // Replaces the list's content with the members in ascending order.
    virtual void GetMembers(std::vector<unsigned int>& members) const;
    virtual bool IsEmpty() const;
    // Replaces an existing set by a new one from CreateSet; a range without a set stays so.
    virtual void Reset();
    virtual bool Include(unsigned int column);
    virtual bool Exclude(unsigned int column);
    // Adds the other range's members; nothing when the other range has no set.
    virtual void Union(const TSmartColsRange& other);

protected:
    // Makes a new empty set the range's set.
    virtual void CreateSet();
    TColsRange& EnsureSet();

private:
    std::unique_ptr<TColsRange> m_set;
};

// The columns to load. Its new sets hold AllColumns, so a range that gets its set on the way
// (Include, Union, Reset) keeps asking for all columns until AllColumns is excluded.
class TRetrieveColsRange : public TSmartColsRange
{
public:
    TRetrieveColsRange() = default;
    TRetrieveColsRange(const TRetrieveColsRange& other) = default;
    TRetrieveColsRange(TRetrieveColsRange&& other) noexcept = default;
    ~TRetrieveColsRange() override = default;

    TRetrieveColsRange& operator=(const TSmartColsRange& other);
    TRetrieveColsRange& operator=(const TRetrieveColsRange& other);
    TRetrieveColsRange& operator=(TRetrieveColsRange&& other) noexcept = default;

protected:
    void CreateSet() override;
};

} // namespace Datacore
