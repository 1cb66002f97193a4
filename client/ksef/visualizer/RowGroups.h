#pragma once

// Rows of a table grouped by their row number, in the order in which the numbers first occur: the
// current row and the row before the correction of one number make a pair. A row whose slot in its
// group is taken already (a second current row, or a second row before, of the same number) opens
// a group of its own, so no row of a document is lost from the page. Linear in the rows.

#include <unordered_map>
#include <vector>

namespace Ksefvisualizer {

// TInfo has Row, RowBefore and RowNumber; numberOf(row) gives the number, isBefore(row) the state.
template <class TInfo, class TRow, class TNumberOf, class TIsBefore>
std::vector<TInfo> GroupRows(const std::vector<const TRow*>& rows, TNumberOf numberOf, TIsBefore isBefore)
{
    std::vector<TInfo> groups;
    // The latest group of each number.
    std::unordered_map<int, std::size_t> latest;
    groups.reserve(rows.size());
    latest.reserve(rows.size());
    for (const TRow* row : rows) {
        const int number = numberOf(*row);
        const bool before = isBefore(*row);
        const auto found = latest.find(number);
        if (found != latest.end()) {
            TInfo& group = groups[found->second];
            const TRow*& slot = before ? group.RowBefore : group.Row;
            if (slot == nullptr) {
                slot = row;
                continue;
            }
        }
        TInfo group;
        group.RowNumber = number;
        (before ? group.RowBefore : group.Row) = row;
        latest[number] = groups.size();
        groups.push_back(group);
    }
    // A row before the correction without a current row is shown as a single line.
    for (TInfo& group : groups)
        if (group.Row == nullptr) {
            group.Row = group.RowBefore;
            group.RowBefore = nullptr;
        }
    return groups;
}

} // namespace Ksefvisualizer
