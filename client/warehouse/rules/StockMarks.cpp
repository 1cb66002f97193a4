/*
 * Chooses one translated label from two independent facts: whether the record refers to a stock
 * item and whether its product is fiscal.
 */
#include "client/warehouse/rules/StockMarks.h"

#include "shared/datamodel/products/Product.h"
#include "shared/datamodel/stockrecords/StockManagingRecordBase.h"
#include "shared/foundation/translation/GuiTransl.h"

namespace Clientwarehouse {

std::string StockMarksText(const Gxdataspace::TStockManagingRecordBase& record)
{
    const bool stock = record.stockItemId != 0;
    const bool fiscal = record.GetProduct() != nullptr && record.GetProduct()->Prop<"fiscal">().GetValue();
    // The combined case is tested first; otherwise a record with both marks would show only one.
    const char* key = stock && fiscal ? "InventoryFiscalAbbr" : stock ? "InventoryAbbr" : fiscal ? "FiscalAbbr" : nullptr;
    return key == nullptr ? std::string() : Velmocommons::GTL_LngStr("PRODUCTSGRIDFRAME", key);
}

} // namespace Clientwarehouse
