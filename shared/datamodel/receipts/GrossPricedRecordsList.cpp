/*
 * Walks the rows that are not marked deleted to update prices, add up totals, check completeness
 * and collect names. Index access through GetGrossRecord still includes deleted rows, so the
 * skipping happens in the visitor and the summing helper.
 */
#include "shared/datamodel/receipts/GrossPricedRecordsList.h"

#include "shared/datamodel/invoices/VatLine.h"
#include "shared/datamodel/products/Product.h"
#include "shared/datamodel/receipts/ProductNames.h"
#include "shared/datamodel/stockrecords/RowValues.h"

namespace Gxdataspace {

using Velmocommons::Currency;

TGrossPricedRecordsList::TGrossPricedRecordsList(std::uint16_t itemType, Datacore::TBasicDataObject* owner,
                                                 std::uint16_t linkColumn, std::uint32_t queryId)
    : TStockManagingRecordsListBase(itemType, owner, linkColumn)
{
    GetQuery().SetQueryId(queryId);
}

TGrossPricedRecord* TGrossPricedRecordsList::GetGrossRecord(int index) const
{
    // Checked here so that callers may pass any index and get null back.
    if (index < 0 || index >= GetItemCount())
        return nullptr;
    return dynamic_cast<TGrossPricedRecord*>(GetItem(index));
}

void TGrossPricedRecordsList::ApplyPriceList(const TPriceList& priceList)
{
    ForEachActiveRecord([&priceList](TGrossPricedRecord& row) {
        TProduct* product = row.GetProduct();
        if (product == nullptr)
            return;
        product->ApplyPriceList(priceList);
        // Still 0 when the list gave no price and none had been chosen before. Gross then leads
        // and the net price is derived from it; a product already priced by net or gross keeps its
        // choice.
        if (product->Prop<"calc_by">().GetValue() == 0) {
            product->Prop<"calc_by">().SetValue(CalcByGross);
            product->RecalculateDependentPrice();
        }
    });
}

Currency TGrossPricedRecordsList::GetGrossTotal() const
{
    return SumOverLiveRows<TGrossPricedRecord>(*this, &TGrossPricedRecord::GetGrossValue);
}

Currency TGrossPricedRecordsList::GetConvertedGrossTotal() const
{
    return SumOverLiveRows<TGrossPricedRecord>(*this, &TGrossPricedRecord::GetConvertedGrossValue);
}

bool TGrossPricedRecordsList::AreAllRecordsComplete() const
{
    bool complete = true;
    // The visitor can't stop early, but once one row is incomplete the && keeps later rows from
    // being asked.
    ForEachActiveRecord(
        [&complete](const TGrossPricedRecord& row) { complete = complete && row.IsComplete(); });
    return complete;
}

void TGrossPricedRecordsList::ListProductNames(std::vector<std::string>& names, bool unique) const
{
    names.clear();
    ForEachActiveRecord([&](const TGrossPricedRecord& row) {
        // A row without a product adds an empty name; with unique, only the first such row does.
        AppendProductName(
            names, row.GetProduct() == nullptr ? std::string() : row.GetProduct()->Prop<"name">().GetValue(),
            unique);
    });
}

} // namespace Gxdataspace
