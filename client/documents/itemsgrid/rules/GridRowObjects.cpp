/*
 * Resolves a grid row's object once, by casts in the constructor, into the record, product and
 * quantity the mapping reads and writes, and formats prices and amounts for the cells. A
 * correction side and a stock-managing record take separate paths. StockState gives a snapshot of
 * a row that ScopeOfStockChange compares with a later one to decide how many cells need a refresh.
 */
#include "client/documents/itemsgrid/rules/GridRowObjects.h"

#include "shared/datamodel/corrections/CrtInvoiceRecord.h"
#include "shared/datamodel/corrections/CrtSubrecord.h"
#include "shared/datamodel/documents/ProductQuantity.h"
#include "shared/datamodel/invoices/RegInvoiceRecordBase.h"
#include "shared/datamodel/orders/OrderItem.h"
#include "shared/datamodel/products/Product.h"
#include "shared/datamodel/receipts/GrossPricedRecord.h"
#include "shared/datamodel/stockrecords/StockManagingRecordBase.h"
#include "shared/foundation/numbers/VatRateTexts.h"

namespace Clientdocuments {

using namespace Gxdataspace;

// The grid edits the rows it shows: the one place a row's object is taken as writable.
TGridRow::TGridRow(const Datacore::TBasicDataObject& object)
    : m_object(const_cast<Datacore::TBasicDataObject*>(&object))
{
    // A correction side is tried first, as its product and quantity belong to the side and not to
    // the correction record that serves as the item.
    if ((m_side = dynamic_cast<TCrtSubrecord*>(m_object)) != nullptr) {
        m_correction = m_side->GetCrtInvoiceRecord();
        m_item = m_correction;
        m_before = m_side->IsBeforeSide();
        m_product = m_side->GetProduct();
        m_quantity = m_side->GetQuantityObject();
        return;
    }
    m_item = dynamic_cast<TStockManagingRecordBase*>(m_object);
    // An object of neither kind gets no product, which the mapping treats as a row to leave alone.
    if (m_item == nullptr)
        return;
    m_product = m_item->GetProduct();
    m_quantity = m_item->GetQuantityObject();
    m_vatRow = dynamic_cast<TRegInvoiceRecordBase*>(m_item);
    m_grossRow = dynamic_cast<TGrossPricedRecord*>(m_item);
    m_orderItem = dynamic_cast<TOrderItem*>(m_item);
}

std::uint32_t TGridRow::StockLink() const
{
    return m_item != nullptr ? m_item->stockItemId : 0;
}

TRowStockState TGridRow::StockState() const
{
    TRowStockState state;
    state.stockLink = StockLink();
    if (m_product != nullptr)
        state.unit = m_product->Prop<"unit_type">().GetValue();
    if (m_quantity != nullptr) {
        state.quantity = m_quantity->Prop<"value">().GetValue();
        state.quantityDecimals = m_quantity->Prop<"resolution">().GetValue();
        state.decimalQuantity = m_quantity->Prop<"is_decimal">().GetValue();
    }
    return state;
}

TCellScope ScopeOfStockChange(const TRowStockState& shown, const TRowStockState& now)
{
    // Quantities are not compared: with the same link and unit the answer is the quantity scope
    // even when nothing changed.
    return shown.stockLink == now.stockLink && shown.unit == now.unit ? TCellScope::Quantity : TCellScope::Stock;
}

std::string PriceText(Velmocommons::Currency price, unsigned priceResolution)
{
    // A resolution of 0 falls back to 2 decimals, while 4 is passed on as 4.
    return Velmocommons::CurrencyToText(price, priceResolution == 0 ? 2 : priceResolution);
}

std::string AmountText(Velmocommons::Currency amount)
{
    return Velmocommons::CurrencyToText(amount, 2);
}

} // namespace Clientdocuments
