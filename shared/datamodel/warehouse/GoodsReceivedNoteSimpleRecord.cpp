/*
 * Gives received-goods rows a purchase price from stock, values them as price times quantity and
 * sums the live ones for the list. Price and resolution live in the row's product, so a row
 * without one is worth zero and takes no price.
 */
#include "shared/datamodel/warehouse/GoodsReceivedNoteSimpleRecord.h"

#include "shared/datamodel/stockrecords/RowValues.h"
#include "shared/datamodel/warehouse/GoodsReceivedNote.h"

namespace Gxdataspace {

void TGoodsReceivedNoteSimpleRecord::TakeStockPurchasePrice()
{
    // A zero price means not yet set: any other price is kept, so a second call cannot overwrite
    // it.
    if (m_product == nullptr || m_product->Prop<"net_price">().GetValue() != Velmocommons::Currency())
        return;
    m_product->Prop<"net_price">().SetValue(stockPurchasePrice);
    // Copied along with the price, so that the two stay in step.
    m_product->Prop<"price_resolution">().SetValue(stockPurchasePriceDecimals);
}

TGoodsReceivedNote* TGoodsReceivedNoteSimpleRecord::GetNote() const
{
    return dynamic_cast<TGoodsReceivedNote*>(GetDocument());
}

bool TGoodsReceivedNoteSimpleRecord::IsProductComplete() const
{
    // The namespace must be spelled out: a plain IsProductComplete would find this method, not the
    // free function.
    return Gxdataspace::IsProductComplete(m_product);
}

Velmocommons::Currency TGoodsReceivedNoteSimpleRecord::GetNetValue() const
{
    return m_product == nullptr ? Velmocommons::Currency() : PriceTimesQuantity(m_product->Prop<"net_price">().GetValue(), GetQuantity());
}

TGoodsReceivedNote* TGoodsReceivedNoteSimpleRecordsList::GetNote() const
{
    return dynamic_cast<TGoodsReceivedNote*>(GetDocument());
}

TGoodsReceivedNoteSimpleRecord* TGoodsReceivedNoteSimpleRecordsList::GetNotDeletedItem(int index) const
{
    // A null or a row of another type comes out of the cast as null, so callers must check.
    return dynamic_cast<TGoodsReceivedNoteSimpleRecord*>(GetVisibleItem(index));
}

TGoodsReceivedNoteSimpleRecord* TGoodsReceivedNoteSimpleRecordsList::GetRow(int index) const
{
    return dynamic_cast<TGoodsReceivedNoteSimpleRecord*>(GetRecordAt(index));
}

Velmocommons::Currency TGoodsReceivedNoteSimpleRecordsList::GetTotalNetValue() const
{
    return SumOverLiveRows<TGoodsReceivedNoteSimpleRecord>(*this, &TGoodsReceivedNoteSimpleRecord::GetNetValue);
}

} // namespace Gxdataspace
