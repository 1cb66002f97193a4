/*
 * Pure index arithmetic behind the row commands, with no state kept between calls. Correction rows
 * count as before/after pairs, so minimums, steps and refreshed ranges double there. RowsOfMove
 * checks no edges, so MoveTarget has to allow the move first.
 */
#include "client/documents/itemsgrid/rules/GridRowCommands.h"

#include <algorithm>

namespace Clientdocuments {

using M = TProductsGridMode;

std::string DeleteRefusalKey(TProductsGridMode mode, int rowCount, std::uint32_t documentKind)
{
    if (mode == M::FiscalReceipt || mode == M::Order)
        return {};
    // With 2 correction rows the single pair stays; a third row means a second pair, and the
    // delete may go.
    const int minimum = mode == M::Correction ? 3 : 2;
    if (rowCount >= minimum)
        return {};
    return documentKind >= 18 && documentKind <= 21 ? "ErrorOneGood" : "ErrorOneProduct";
}

int RowAfterDelete(TProductsGridMode mode, int deleted, int rowCountAfter)
{
    if (rowCountAfter <= 0)
        return -1;
    int row = deleted;
    // Deleting the last pair of 6 from row 5 leaves 4 rows, and 5 - 2 selects row 3, the same side
    // of the previous pair.
    if (row >= rowCountAfter)
        row = mode == M::Correction ? row - 2 : rowCountAfter - 1;
    return std::clamp(row, 0, rowCountAfter - 1);
}

std::optional<int> MoveTarget(TProductsGridMode mode, int selected, int direction, int rowCount)
{
    const int step = mode == M::Correction ? 2 : 1;
    // With 6 correction rows, row 1 cannot go up and row 4 cannot go down; a selection of -1 is
    // refused both ways.
    const bool allowed = direction < 0 ? selected > step - 1 : selected >= 0 && selected < rowCount - step;
    if (!allowed)
        return std::nullopt;
    return selected + direction * step;
}

std::pair<int, int> RowsOfMove(TProductsGridMode mode, int selected, int direction)
{
    if (mode != M::Correction)
        return direction < 0 ? std::pair{selected - 1, selected} : std::pair{selected, selected + 1};
    // The two pairs: the selected row's and the one two rows away.
    const int pairStart = selected - selected % 2;
    // Row 3 moving up gives rows 0 to 3, moving down rows 2 to 5.
    return direction < 0 ? std::pair{pairStart - 2, pairStart + 1} : std::pair{pairStart, pairStart + 3};
}

std::vector<std::uint32_t> StockMarkersOfLoaded(const std::vector<std::uint32_t>& pickedIds,
                                                const std::vector<std::uint32_t>& pickedMarkers,
                                                const std::vector<std::uint32_t>& loadedIds)
{
    std::vector<std::uint32_t> markers;
    for (const std::uint32_t id : loadedIds) {
        // A repeated id takes the marker of its first picked row.
        const auto picked = std::find(pickedIds.begin(), pickedIds.end(), id);
        const auto at = static_cast<std::size_t>(picked - pickedIds.begin());
        markers.push_back(picked != pickedIds.end() && at < pickedMarkers.size() ? pickedMarkers[at] : 0);
    }
    return markers;
}

} // namespace Clientdocuments
