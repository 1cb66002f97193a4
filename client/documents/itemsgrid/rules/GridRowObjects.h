#pragma once

#include "client/documents/itemsgrid/rules/ItemsGridTypes.h"
#include "shared/foundation/numbers/Currency.h"

#include <cstdint>
#include <string>

namespace Datacore {
class TBasicDataObject;
} // namespace Datacore

namespace Gxdataspace {
class TCrtInvoiceRecord;
class TCrtSubrecord;
class TGrossPricedRecord;
class TOrderItem;
class TProduct;
class TProductQuantity;
class TRegInvoiceRecordBase;
class TStockManagingRecordBase;
} // namespace Gxdataspace

// One grid row's object with what the grid reaches through it, resolved once when the row is
// taken: an item of the list (a VAT row with net and gross values, a gross-priced row of a receipt
// or margin invoice, an order item), or one side (before or after) of a correction item. What the
// object is not answers null or neutral. Reads the data model only; GUI thread like the data
// objects.
namespace Clientdocuments {

// What the stock data and check change in a row: its stock link, its product's unit and its
// quantity. A row keeps showing its stock cells as they are while this state stays the same.
struct TRowStockState
{
    std::uint32_t stockLink = 0;
    std::string unit;
    double quantity = 0;
    std::int32_t quantityDecimals = -1;
    bool decimalQuantity = true;
    bool operator==(const TRowStockState&) const = default;
};

// The cells a row shown with one stock state must build again to show another: a new quantity
// alone leaves the marker and the unit as they are.
TCellScope ScopeOfStockChange(const TRowStockState& shown, const TRowStockState& now);

class TGridRow
{
public:
    // object outlives the row; the grid writes through it.
    explicit TGridRow(const Datacore::TBasicDataObject& object);

    Datacore::TBasicDataObject& Object() const { return *m_object; }
    Gxdataspace::TProduct* Product() const { return m_product; }
    Gxdataspace::TProductQuantity* Quantity() const { return m_quantity; }
    // The row's item: itself, or the correction item of a side; null for neither.
    Gxdataspace::TStockManagingRecordBase* Item() const { return m_item; }
    Gxdataspace::TRegInvoiceRecordBase* VatRow() const { return m_vatRow; }
    Gxdataspace::TGrossPricedRecord* GrossRow() const { return m_grossRow; }
    Gxdataspace::TOrderItem* OrderItem() const { return m_orderItem; }
    // The side of a correction row and the correction item it belongs to.
    Gxdataspace::TCrtSubrecord* Side() const { return m_side; }
    Gxdataspace::TCrtInvoiceRecord* Correction() const { return m_correction; }
    bool IsBefore() const { return m_before; }
    // The stock item the row's item is tied to; 0 for none.
    std::uint32_t StockLink() const;
    TRowStockState StockState() const;

private:
    Datacore::TBasicDataObject* m_object;
    Gxdataspace::TProduct* m_product = nullptr;
    Gxdataspace::TProductQuantity* m_quantity = nullptr;
    Gxdataspace::TStockManagingRecordBase* m_item = nullptr;
    Gxdataspace::TRegInvoiceRecordBase* m_vatRow = nullptr;
    Gxdataspace::TGrossPricedRecord* m_grossRow = nullptr;
    Gxdataspace::TOrderItem* m_orderItem = nullptr;
    Gxdataspace::TCrtSubrecord* m_side = nullptr;
    Gxdataspace::TCrtInvoiceRecord* m_correction = nullptr;
    bool m_before = false;
};

// Prices with the product's price decimals (0 meaning 2), amounts with 2, both grouped.
std::string PriceText(Velmocommons::Currency price, unsigned priceResolution);
std::string AmountText(Velmocommons::Currency amount);

} // namespace Clientdocuments
