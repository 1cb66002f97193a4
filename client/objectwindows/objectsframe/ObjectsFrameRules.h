#pragma once

#include <cstdint>
#include <optional>
#include <vector>

// What the sub-object list frame decides without widgets: the column widths of a layout, whether
// a row may move, and which loaded object belongs to which picked record. No Qt.
namespace Velmocommons {

// Each column's share of the usable width, cut toward zero; none when the layout has fewer shares
// than there are columns (more are allowed: the extra ones are kept, not applied).
std::optional<std::vector<int>> ColumnWidthsOf(const std::vector<double>& layout, int columnCount,
                                               int usableWidth);

// A row may move up from row 1 on, and down up to the row before the last; both rows need objects.
bool CanMoveRow(int row, int direction, int rowCount, bool rowHasObject, bool otherHasObject);

// For each picked id, in pick order, the index of the loaded object with that id; none for a record
// the server no longer holds. Loaded objects come in the server's order, which need not be the
// pick's, and a missing one must not shift the others onto the wrong records.
std::vector<std::optional<int>> PairPickedById(const std::vector<std::uint32_t>& pickedIds,
                                               const std::vector<std::uint32_t>& loadedIds);

} // namespace Velmocommons
