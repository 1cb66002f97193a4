#pragma once

#include "client/documents/itemsgrid/rules/ItemsGridTypes.h"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// The row commands' rules: the last item stays, where the selection goes after a delete, which
// row a move exchanges with and which rows it refreshes; a correction's rows move as before/after
// pairs. And the stock markers of picked products, paired with the loaded products by id. No Qt;
// any thread.
namespace Clientdocuments {

// The key of section PRODUCTSGRIDFRAME that refuses deleting a row, or empty when it may go: one
// item (two rows of a correction) must stay, except on fiscal receipts and orders.
std::string DeleteRefusalKey(TProductsGridMode mode, int rowCount, std::uint32_t documentKind);
// The row to select after a delete from row `deleted`; -1 without rows.
int RowAfterDelete(TProductsGridMode mode, int deleted, int rowCountAfter);
// The row the selected row exchanges with (direction -1 up, 1 down); none at the edges.
std::optional<int> MoveTarget(TProductsGridMode mode, int selected, int direction, int rowCount);
// The first and last rows written back before and refilled after a move.
std::pair<int, int> RowsOfMove(TProductsGridMode mode, int selected, int direction);

// For each loaded product, in the loaded order, the stock marker its picked row carried; 0 for a
// product no picked row names. The server may answer in its own order and leave out products.
std::vector<std::uint32_t> StockMarkersOfLoaded(const std::vector<std::uint32_t>& pickedIds,
                                                const std::vector<std::uint32_t>& pickedMarkers,
                                                const std::vector<std::uint32_t>& loadedIds);

} // namespace Clientdocuments
