/*
 * Gives the receipt's rows their calculation mode, the names to print and the way back to their
 * receipt.
 */
#include "shared/datamodel/fiscalreceipts/FiscalReceiptRecordsList.h"

#include "shared/datamodel/fiscalreceipts/FiscalReceipt.h"
#include "shared/datamodel/receipts/ProductNames.h"

namespace Gxdataspace {

unsigned TFiscalReceiptRecordsList::GetCalculationMode() const
{
    return static_cast<unsigned>(TCalculationMode::FromGrossPerRate);
}

void TFiscalReceiptRecordsList::ListProductNames(std::vector<std::string>& names, bool unique) const
{
    names.clear();
    ForEachActiveRecord([&](const TRegInvoiceRecordBase& record) {
        const TProduct* product = record.GetProduct();
        // A row without a product passes on an empty name and is not skipped here.
        AppendProductName(
            names, product == nullptr ? std::string() : product->Prop<"fiscal_name">().GetValue(), unique);
    });
}

TFiscalReceipt* TFiscalReceiptRecordsList::GetFiscalReceipt() const
{
    // The list's direct owner is the data level, and the receipt is one step above. An owner of
    // another type ends in null through the cast.
    return GetOwner() == nullptr ? nullptr : dynamic_cast<TFiscalReceipt*>(GetOwner()->GetOwner());
}

} // namespace Gxdataspace
