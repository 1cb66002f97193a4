#pragma once

#include "shared/foundation/numbers/Currency.h"

#include <cstdint>
#include <string>

namespace Datacore {
class TBasicDataObject;
} // namespace Datacore

namespace Gxdataspace {
class TCrtInvoiceRecord;
class TCrtSubrecord;
class TProduct;
class TProductQuantity;
class TStockManagingRecordBase;
} // namespace Gxdataspace

// What the grid reaches through one row's object: an item of the list, or in a correction one side
// (before or after) of a correction item. Each answer is null or neutral for an object of another
// kind. Reads the data model only; GUI thread like the data objects.
namespace Clientsales {

Gxdataspace::TProduct* ProductOfRow(const Datacore::TBasicDataObject& row);
Gxdataspace::TProductQuantity* QuantityOfRow(const Datacore::TBasicDataObject& row);
// The side of a correction row, or null.
Gxdataspace::TCrtSubrecord* SideOfRow(const Datacore::TBasicDataObject& row);
// The correction item a side belongs to, or null.
Gxdataspace::TCrtInvoiceRecord* CorrectionOfRow(const Datacore::TBasicDataObject& row);
bool IsBeforeRow(const Datacore::TBasicDataObject& row);
// The row's item: itself, or the correction item of a side; null for neither.
Gxdataspace::TStockManagingRecordBase* ItemOfRow(const Datacore::TBasicDataObject& row);
// The stock item the row's item is tied to; 0 for none.
std::uint32_t StockLinkOfRow(const Datacore::TBasicDataObject& row);

// Prices with the product's price decimals (0 meaning 2), amounts with 2, both grouped.
std::string PriceText(Velmocommons::Currency price, unsigned priceResolution);
std::string AmountText(Velmocommons::Currency amount);

} // namespace Clientsales
