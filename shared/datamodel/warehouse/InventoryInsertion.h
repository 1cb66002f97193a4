#pragma once

#include "shared/datacore/objects/ItemsListBase.h"
#include "shared/datamodel/stockrecords/StockManagingRecordBase.h"

#include <string>

namespace Gxdataspace {

// One dictionary product put into the stock for the first time, with its initial quantity and
// purchase price (the product's net price). Never stored: type 104 has no table, and its product
// and quantity hang on no column.
class TInventoryInsertion : public TStockManagingRecordBase
{
public:
    static constexpr std::uint16_t TypeId = 104;

    explicit TInventoryInsertion(Datacore::TBasicDataObject* owner = nullptr, std::uint16_t linkColumn = 0,
                                 bool light = false, bool referential = false);

    // Purchase price times quantity, to 2 decimals.
    virtual Velmocommons::Currency GetNetValue() const;
};

// The insertions of the products list window, without an owner.
class TInventoryInsertionsList : public Datacore::TItemsListBase<TInventoryInsertion, 104, 0>
{
public:
    using TItemsListBase::TItemsListBase;

    // The sum of the net values of the insertions not deleted.
    virtual Velmocommons::Currency GetTotalNetValue() const;
};

// What extended action 57 sends of the insertions not deleted, each joined by ";": their product
// ids, initial quantities and purchase prices; all empty when none is left.
struct TInitialStocks
{
    std::string ids;
    std::string quantities;
    std::string prices;
};
TInitialStocks InitialStocksOf(const TInventoryInsertionsList& insertions);

} // namespace Gxdataspace
