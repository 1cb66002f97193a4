#pragma once

#include "client/documents/itemsgrid/rules/GridColumnSet.h"
#include "client/documents/itemsgrid/rules/ItemsGridTypes.h"

#include <vector>

namespace Clientdocuments {
class TGridRow;
} // namespace Clientdocuments

// What one edited cell recomputes in its row once the row was written back: the price that
// follows the edited one (the edited price becomes the product's base price, calc_by), the row's
// values, and the texts of the dependent cells to rewrite, in the order they are written. Only
// the after row of a correction pair is recomputed. Works on the data model; GUI thread.
namespace Clientdocuments {

std::vector<TCellWrite> RecalculateRow(const TGridRow& row, TGridColumn edited, TProductsGridMode mode,
                                       const TGridColumnSet& columns);

// The price cell holding the base price of the row's product (painted apart).
bool IsCalculationBasis(const TGridRow& row, TGridColumn column, TProductsGridMode mode);

} // namespace Clientdocuments
