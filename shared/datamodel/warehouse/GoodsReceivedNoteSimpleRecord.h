#pragma once

#include "shared/datamodel/stockrecords/StockManagingRecordsListBase.h"
#include "shared/datamodel/stockrecords/StockRecordObject.h"

namespace Gxdataspace {

class TGoodsReceivedNote;

inline constexpr TColumn GoodsReceivedNoteSimpleRecordColumns[] = {
    {1732, "product", TColumnKind::UnsignedInteger},
    {1733, "quantity", TColumnKind::UnsignedInteger},
    {1734, "note", TColumnKind::UnsignedInteger},
};

// A row of a goods received note (tb_grnsimplerecords): a product copy, whose net price is the
// row's price, and a quantity.
class TGoodsReceivedNoteSimpleRecord : public TStockRecordObject<82, GoodsReceivedNoteSimpleRecordColumns>
{
public:
    explicit TGoodsReceivedNoteSimpleRecord(Datacore::TBasicDataObject* owner = nullptr,
                                            std::uint16_t linkColumn = 0, bool light = false,
                                            bool referential = false)
        : TStockRecordObject(owner, linkColumn, referential)
    {
        if (!light)
            CreateParts(ColumnId<"product">(), ColumnId<"quantity">());
    }

    // A product without a net price takes the stock's purchase price and its decimals.
    void TakeStockPurchasePrice() override;

    // Row -> list -> note data -> note; null outside a note.
    virtual TGoodsReceivedNote* GetNote() const;
    virtual bool IsProductComplete() const;
    // Net price times quantity, to 2 decimals.
    virtual Velmocommons::Currency GetNetValue() const;
};

// The rows of a goods received note (query 87).
class TGoodsReceivedNoteSimpleRecordsList : public TStockManagingRecordsListBase
{
public:
    explicit TGoodsReceivedNoteSimpleRecordsList(Datacore::TBasicDataObject* owner = nullptr,
                                                 std::uint16_t linkColumn = 0)
        : TStockManagingRecordsListBase(TGoodsReceivedNoteSimpleRecord::TypeId, owner, linkColumn)
    {
        GetQuery().SetQueryId(87);
    }

    virtual TGoodsReceivedNote* GetNote() const;
    // Null past the end.
    virtual TGoodsReceivedNoteSimpleRecord* GetNotDeletedItem(int index) const;
    virtual TGoodsReceivedNoteSimpleRecord* GetRow(int index) const;
    virtual bool AllItemsComplete() const { return AllProductsComplete(); }
    // The sum of the net values of the rows not deleted.
    virtual Velmocommons::Currency GetTotalNetValue() const;
};

} // namespace Gxdataspace
