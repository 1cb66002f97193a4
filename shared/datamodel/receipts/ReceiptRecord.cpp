/*
 * Supplies the receipt row's parts, the way back to its receipt and its unit prices after discount
 * and conversion.
 */
#include "shared/datamodel/receipts/ReceiptRecord.h"

#include "shared/datamodel/receipts/ReceiptRecordsList.h"
#include "shared/foundation/numbers/InvoiceArithmetic.h"

namespace Gxdataspace {

using Velmocommons::Currency;

TReceiptRecord::TReceiptRecord(Datacore::TBasicDataObject* owner, std::uint16_t linkColumn, bool light,
                               bool referential)
    : TTableDataObject(TypeId, owner, linkColumn, referential)
{
    if (!light)
        CreateParts(ColumnId<"product">(), ColumnId<"quantity">());
}

TReceipt* TReceiptRecord::GetReceipt() const
{
    // A row standing alone or in another kind of list has no receipt and answers null.
    const auto* list = dynamic_cast<const TReceiptRecordsList*>(GetOwner());
    return list == nullptr ? nullptr : list->GetReceipt();
}

Currency TReceiptRecord::GetGrossPriceAfterDiscount() const
{
    // Without a discount the price is returned as stored, with no rounding to the price decimals.
    if (GetTerms().discountType == static_cast<unsigned>(TDiscountType::None))
        return GetGrossPrice();
    return Velmocommons::DiscountedAmount(GetGrossPrice(), GetPriceDecimals(), GetDiscount());
}

Currency TReceiptRecord::GetConvertedGrossUnitPrice() const
{
    const TVatRowTerms terms = GetTerms();
    if (!terms.recalculation.active)
        return GetGrossPrice();
    const double quantity = GetQuantity();
    // The unit price is derived from the converted row value and the quantity, so a quantity of 0
    // gives no usable price and the answer is 0.
    if (quantity == 0)
        return {};
    return Velmocommons::ConvertCurrencyAmount(GetConvertedGrossValue(), quantity, GetPriceDecimals());
}

} // namespace Gxdataspace
