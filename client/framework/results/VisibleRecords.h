#pragma once

#include "client/framework/results/ResultRowFilter.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace Datacore {
class TSelectRecord;
class TSelectResult;
} // namespace Datacore

// The records a result frame shows, in shown order: those of the query's result that every filter
// passes, then ordered on the client. The records stay in the result; running the query again frees
// them, so the owner fills this again after every run. Filling again reuses the storage, so a
// re-filter allocates nothing per row. GUI thread only.
namespace Velmocommons {

class TVisibleRecords
{
public:
    // Every record of the result that all filters pass, in result order; each filter is bound first.
    void Fill(const Datacore::TSelectResult& result, const std::vector<TResultRowFilter*>& filters);
    void Clear() { m_records.clear(); }

    int Count() const { return static_cast<int>(m_records.size()); }
    // Null out of range.
    Datacore::TSelectRecord* At(int position) const;
    // -1 when not shown.
    int IndexOf(const Datacore::TSelectRecord* record) const;
    const std::vector<Datacore::TSelectRecord*>& Records() const { return m_records; }

    // Orders by the field at the column index by its type's value order: numbers and dates by
    // value (a missing date first), texts by the Polish collation ignoring case. Equal records keep
    // their order. A value that does not read as its type counts as 0 or empty.
    void Sort(int columnIndex, std::uint32_t columnType, bool ascending);
    // Below, equal to or above 0 for two records in ascending order.
    using TCompare = std::function<int(const Datacore::TSelectRecord&, const Datacore::TSelectRecord&)>;
    // Orders by the owner's comparison, inverted when descending; equal records keep their order.
    void SortBy(const TCompare& compare, bool ascending);
    // The new position of each old position after the last Sort (empty before any).
    const std::vector<int>& LastMoves() const { return m_moves; }

    // Drops the record from the shown ones; false when it was not shown.
    bool Remove(const Datacore::TSelectRecord* record);
    // False, nothing changed, when a position is out of range.
    bool Swap(int first, int second);

private:
    // Takes the positions in their new order and remembers where each old one went.
    void ApplyOrder(const std::vector<int>& order);

    std::vector<Datacore::TSelectRecord*> m_records;
    std::vector<int> m_moves;
};

} // namespace Velmocommons
