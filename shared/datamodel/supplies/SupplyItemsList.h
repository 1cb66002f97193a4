#pragma once

#include "shared/datamodel/stockrecords/StockManagingRecordsListBase.h"
#include "shared/datamodel/supplies/SupplyItem.h"

namespace Gxdataspace {

// The items of a supply. Setting operation quantities acts on every item; accepting, returning and
// undoing on the items not deleted.
class TSupplyItemsList : public TStockManagingRecordsListBase
{
public:
    explicit TSupplyItemsList(Datacore::TBasicDataObject* owner = nullptr, std::uint16_t linkColumn = 0)
        : TStockManagingRecordsListBase(TSupplyItem::TypeId, owner, linkColumn)
    {
    }

    // List -> supply data -> supply; null outside a supply.
    virtual TSupply* GetSupply() const;
    // Null when the index is out of range or the item is no supply item.
    virtual TSupplyItem* GetSupplyItem(int index) const;
    virtual TSupplyItem* GetNotDeletedItem(int index) const;
    virtual bool AllItemsComplete() const { return AllProductsComplete(); }
    virtual Velmocommons::Currency GetTotalPurchaseValue() const;
    virtual void SetOperationQuantitiesToRemaining(bool set);
    virtual void SetOperationQuantitiesToAccepted(bool set);
    virtual void AcceptOperationQuantities();
    virtual void ReturnOperationQuantities();
    virtual void UndoAcceptOperationQuantities();
    virtual void UndoReturnOperationQuantities();

private:
    template <typename Operation> void ForEachItem(bool liveOnly, Operation operation);
};

} // namespace Gxdataspace
