#pragma once

// What document operations read and write of the item rows of a stock-moving document, whatever
// the row class: the row's product copy, its quantity, the JPK procedure of its item options and
// the stock item it was found to draw on. A row owns its product copy (TProduct), its quantity
// (TProductQuantity) and, on most documents, its item options as direct sub-objects; the stock
// item id is no column, so a row class tells it through TStockItemSource. Not thread-safe.

#include "shared/datacore/objects/BasicObjectList.h"

#include <cstdint>
#include <functional>

namespace Gxdataspace {

class TProduct;
class TProductQuantity;

// A row that knows the stock item of its product (0: not stock-managed or not looked up).
class TStockItemSource
{
public:
    virtual ~TStockItemSource() = default;
    virtual std::uint32_t GetStockItemId() const = 0;
};

// Null when the row has none (a light row).
TProduct* RowProduct(const Datacore::TBasicDataObject& row);
TProductQuantity* RowQuantity(const Datacore::TBasicDataObject& row);
// The procedure bit set of the row's item options; 0 without options.
std::uint32_t RowProcedure(const Datacore::TBasicDataObject& row);
// 0 for a row that does not tell.
std::uint32_t RowStockItemId(const Datacore::TBasicDataObject& row);

// A new row of the list, marked inserted, with the source row's product copy and quantity; null
// when the list cannot make one.
Datacore::TBasicDataObject* AppendRowCopy(Datacore::TBasicObjectList& rows, const Datacore::TBasicDataObject& source);

// Each item not marked deleted, in list order; nothing for a null list.
void ForEachActiveRow(const Datacore::TBasicObjectList* rows,
                      const std::function<void(Datacore::TBasicDataObject& row)>& visit);

} // namespace Gxdataspace
