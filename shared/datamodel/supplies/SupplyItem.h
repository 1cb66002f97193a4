#pragma once

#include "shared/datamodel/stockrecords/StockRecordObject.h"

namespace Gxdataspace {

class TSupply;

inline constexpr TColumn SupplyItemColumns[] = {
    {2232, "supply", TColumnKind::UnsignedInteger},
    {2233, "product", TColumnKind::UnsignedInteger},
    // The ordered quantity.
    {2234, "quantity", TColumnKind::UnsignedInteger},
    // Accepted over all acceptances, less what was returned.
    {2235, "accepted_quantity", TColumnKind::Double},
    {2236, "purchase_price", TColumnKind::Currency},
    {2237, "purchase_price_resolution", TColumnKind::Byte, "2"},
};

// A product ordered from a supplier (tb_supplyitems) with the quantity accepted so far. Its quantity
// as a goods-moving row is the operation quantity: the part being accepted or returned now.
class TSupplyItem : public TStockRecordObject<98, SupplyItemColumns>
{
public:
    explicit TSupplyItem(Datacore::TBasicDataObject* owner = nullptr, std::uint16_t linkColumn = 0,
                         bool light = false, bool referential = false)
        : TStockRecordObject(owner, linkColumn, referential)
    {
        if (!light)
            CreateParts(ColumnId<"product">(), ColumnId<"quantity">());
    }

    double GetQuantity() const override { return m_operationQuantity; }
    void SetQuantity(double quantity) override { m_operationQuantity = quantity; }
    // An item without a purchase price takes the stock's.
    void TakeStockPurchasePrice() override;

    // Item -> list -> supply data -> supply; null outside a supply.
    virtual TSupply* GetSupply() const;
    // Ordered minus accepted, or 0.
    virtual double GetRemainingQuantity() const;
    // Accepted, or 0 when not above 0.
    virtual double GetAcceptedQuantity() const;
    virtual bool IsProductComplete() const;
    // Purchase price times ordered quantity, to 2 decimals.
    virtual Velmocommons::Currency GetPurchaseValue() const;
    // -1 nothing ordered or nothing accepted, 0 partly accepted, 1 fully accepted (or more).
    virtual int GetAcceptanceState() const;
    // The operation quantity, clamped to what remains, is accepted.
    virtual void AcceptOperationQuantity();
    // The operation quantity, clamped to what was accepted, goes back.
    virtual void ReturnOperationQuantity();
    virtual void UndoAcceptOperationQuantity();
    virtual void UndoReturnOperationQuantity();
    virtual void SetOperationQuantityToRemaining(bool set);
    virtual void SetOperationQuantityToAccepted(bool set);

    double GetOrderedQuantity() const { return TStockManagingRecordBase::GetQuantity(); }
};

} // namespace Gxdataspace
