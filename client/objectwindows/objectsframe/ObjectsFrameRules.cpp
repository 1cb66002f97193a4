/*
 * Three free functions that work from their arguments alone and keep nothing between calls, so the
 * frame's decisions can be tried with plain numbers and no window.
 */
#include "client/objectwindows/objectsframe/ObjectsFrameRules.h"

#include <algorithm>

namespace Velmocommons {

std::optional<std::vector<int>> ColumnWidthsOf(const std::vector<double>& layout, int columnCount,
                                               int usableWidth)
{
    if (static_cast<int>(layout.size()) < columnCount) {
        return std::nullopt;
    }
    std::vector<int> widths;
    for (int column = 0; column < columnCount; ++column) {
        // 500 * 0.333 = 166.5 becomes 166. The cut fraction goes to no other column, so the widths
        // can add up to less than the usable width.
        widths.push_back(static_cast<int>(usableWidth * layout[static_cast<std::size_t>(column)]));
    }
    return widths;
}

bool CanMoveRow(int row, int direction, int rowCount, bool rowHasObject, bool otherHasObject)
{
    const int other = row + direction;
    return row >= 0 && row < rowCount && other >= 0 && other < rowCount && rowHasObject && otherHasObject;
}

std::vector<std::optional<int>> PairPickedById(const std::vector<std::uint32_t>& pickedIds,
                                               const std::vector<std::uint32_t>& loadedIds)
{
    std::vector<std::optional<int>> pairs;
    // A loaded index is handed out once: picked {4, 4} over loaded {4} gives {0, none}, not the
    // same object twice.
    std::vector<bool> used(loadedIds.size(), false);
    for (const std::uint32_t id : pickedIds) {
        std::optional<int> found;
        for (std::size_t index = 0; index < loadedIds.size(); ++index) {
            if (!used[index] && loadedIds[index] == id) {
                used[index] = true;
                found = static_cast<int>(index);
                break;
            }
        }
        pairs.push_back(found);
    }
    return pairs;
}

} // namespace Velmocommons
