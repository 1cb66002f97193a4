#pragma once

#include "shared/datamodel/core/TableDataObject.h"
#include "shared/datamodel/documents/ProductQuantity.h"
#include "shared/datamodel/products/Product.h"
#include "shared/datamodel/stockrecords/StockManagingRecordBase.h"

#include <cstdint>

namespace Gxdataspace {

// A goods-moving row whose columns are Table, with its own type id. The concrete row builds its
// parts (unless light) in its constructor through CreateParts.
template <std::uint16_t Id, const auto& Table>
class TStockRecordObject : public TTableDataObject<Table, TStockManagingRecordBase>
{
public:
    static constexpr std::uint16_t TypeId = Id;

protected:
    TStockRecordObject(Datacore::TBasicDataObject* owner, std::uint16_t linkColumn, bool referential)
        : TTableDataObject<Table, TStockManagingRecordBase>(Id, owner, linkColumn, referential)
    {
    }
};

} // namespace Gxdataspace
