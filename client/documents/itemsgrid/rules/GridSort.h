#pragma once

#include "client/documents/itemsgrid/rules/ItemsGridTypes.h"

#include <functional>
#include <string>

namespace Datacore {
class TBasicDataObject;
class TBasicObjectList;
} // namespace Datacore

// Sorting and moving the items of a grid without moving the item objects: two items exchange their
// stored values and their transient stock data, so every object keeps its place, id and flags and
// a saved document updates its existing rows. The sort key is the product's name, or a correction
// item's own name. GUI thread like the data objects.
namespace Clientdocuments {

// Negative, zero or positive as the first text sorts before, with or after the second.
using TTextCompare = std::function<int(const std::string&, const std::string&)>;

// Items a and b of the list exchange values and stock data; nothing for an index out of range.
void ExchangeRecords(Datacore::TBasicObjectList& list, int a, int b);

// The exchange sort of the items not marked deleted (deleted ones keep their places): for every
// pair i < j whose keys compare greater than 0 the two exchange. Not stable. selected, a row
// object of the grid (an item, or a correction item's side) or null, follows its values; the
// object now showing them is returned.
Datacore::TBasicDataObject* SortItems(Datacore::TBasicObjectList& list, TProductsGridMode mode,
                                      const TTextCompare& compare, Datacore::TBasicDataObject* selected);

} // namespace Clientdocuments
