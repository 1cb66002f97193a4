/*
 * Keeps first-time stock entries in memory, values them and flattens a list of them into three
 * parallel strings. An insertion makes its own product and quantity and starts them at zero, the
 * list sums the insertions' net values, and InitialStocksOf turns the live insertions into text
 * for sending.
 */
#include "shared/datamodel/warehouse/InventoryInsertion.h"

#include "shared/datamodel/documents/ProductQuantity.h"
#include "shared/datamodel/products/Product.h"
#include "shared/datamodel/stockrecords/RowValues.h"
#include "shared/foundation/values/DbValueUtils.h"

namespace Gxdataspace {

namespace {

// The separator goes in front of a value once the list has text: 3 and then 8 give 3;8, with no
// trailing semicolon.
void Append(std::string& list, const std::string& value)
{
    if (!list.empty())
        list += ';';
    list += value;
}

} // namespace

// The light flag does not apply: an insertion is nothing without its product and quantity.
TInventoryInsertion::TInventoryInsertion(Datacore::TBasicDataObject* owner, std::uint16_t linkColumn, bool,
                                         bool referential)
    : TStockManagingRecordBase(TypeId, owner, linkColumn, referential)
{
    // Hung on no column, so they are added as sub-objects by hand.
    m_product = new TProduct(this);
    AddSubObject(m_product);
    m_quantity = new TProductQuantity(this);
    AddSubObject(m_quantity);
    // A new insertion starts at price 0 with 2 decimals and quantity 0, so it adds nothing to the
    // total until it is filled in.
    m_product->Prop<"net_price">().SetValue(Velmocommons::Currency());
    m_product->Prop<"price_resolution">().SetValue(2);
    m_quantity->Prop<"value">().SetValue(0);
}

Velmocommons::Currency TInventoryInsertion::GetNetValue() const
{
    return PriceTimesQuantity(m_product->Prop<"net_price">().GetValue(), GetQuantity());
}

Velmocommons::Currency TInventoryInsertionsList::GetTotalNetValue() const
{
    return SumOverLiveRows<TInventoryInsertion>(*this, &TInventoryInsertion::GetNetValue);
}

TInitialStocks InitialStocksOf(const TInventoryInsertionsList& insertions)
{
    TInitialStocks stocks;
    // The first null ends the loop. One pass appends to all three strings, so the entries at the
    // same position belong to the same insertion.
    for (int i = 0; const TInventoryInsertion* insertion = insertions.GetVisibleItem(i); ++i) {
        Append(stocks.ids, std::to_string(insertion->GetProduct()->GetId()));
        Append(stocks.quantities, Velmocommons::FloatToSqlText(insertion->GetQuantity(), -1));
        Append(stocks.prices, insertion->GetProduct()->Prop<"net_price">().AsString());
    }
    return stocks;
}

} // namespace Gxdataspace
