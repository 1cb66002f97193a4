#include "datamodel/corrections/CorrectionItemFill.h"

#include "datamodel/corrections/CrtInvoiceRecord.h"
#include "datamodel/corrections/CrtSubrecord.h"
#include "datamodel/documents/ProductQuantity.h"
#include "datamodel/invoiceparts/InvoiceItemOptions.h"
#include "datamodel/invoices/RegInvoiceRecordBase.h"
#include "datamodel/products/Product.h"
#include "datamodel/products/TranslatedValuesList.h"

namespace Gxdataspace {

namespace {

// The side's product and quantity take the row's; the copy names no new means of transport.
void CopyRowInto(TCrtSubrecord& side, const TRegInvoiceRecordBase& row)
{
    TProduct& product = *side.GetProduct();
    product.AssignValues(*row.GetProduct(), false, false);
    if (product.GetNewMeansOfTransport() != nullptr)
        product.GetNewMeansOfTransport()->MarkAllDeletedOrRemove();
    side.GetQuantityObject()->AssignValues(*row.GetQuantityObject(), false, false);
    side.SetProductDiscount(row.GetDiscount());
}

void StoreRowAmounts(TCrtSubrecord& side, const TRegInvoiceRecordBase& row)
{
    side.Prop<"tax_amount">().SetValue(row.GetVatValue());
    side.Prop<"net_value">().SetValue(row.GetNetValue());
    side.Prop<"gross_value">().SetValue(row.GetGrossValue());
}

} // namespace

void FillCorrectionItem(TCrtInvoiceRecord& item, const TRegInvoiceRecordBase& row, bool zeroAfter)
{
    const TProduct* rowProduct = row.GetProduct();
    TCrtSubrecord* before = item.GetBefore();
    TCrtSubrecord* after = item.GetAfter();
    if (rowProduct == nullptr || row.GetQuantityObject() == nullptr || before == nullptr || after == nullptr)
        return;
    item.Prop<"name">().SetValue(rowProduct->Prop<"name">().GetValue());

    CopyRowInto(*before, row);
    const TVatLine shown =
        CorrectionBeforeSide(row.GetVatLine(), static_cast<TCalculationMode>(row.GetCalculationMode()));
    before->GetProduct()->Prop<"net_price">().SetValue(shown.netPrice);
    before->GetProduct()->Prop<"gross_price">().SetValue(shown.grossPrice);
    const auto* rowOptions =
        dynamic_cast<const TInvoiceItemOptions*>(row.FindSubObject(TInvoiceItemOptions::TypeId, 0, false));
    if (rowOptions != nullptr && item.GetItemOptions() != nullptr)
        item.GetItemOptions()->AssignValues(*rowOptions, false, false);
    StoreRowAmounts(*before, row);

    CopyRowInto(*after, row);
    if (rowProduct->GetTranslatedValues() != nullptr && item.GetTranslatedValues() != nullptr) {
        const TTranslatedValuesList& names = *rowProduct->GetTranslatedValues();
        const std::uint32_t unitColumn = TProduct::ColumnId<"unit_type">();
        item.GetTranslatedValues()->CopyColumnValues(names, TProduct::ColumnId<"name">(),
                                                     TCrtInvoiceRecord::ColumnId<"name">());
        item.GetTranslatedValues()->CopyColumnValues(names, unitColumn, TCrtInvoiceRecord::BeforeUnitKey);
        item.GetTranslatedValues()->CopyColumnValues(names, unitColumn, TCrtInvoiceRecord::AfterUnitKey);
    }
    if (zeroAfter) {
        after->GetQuantityObject()->Prop<"value">().SetValue(0.0);
        after->Recalculate();
    } else {
        StoreRowAmounts(*after, row);
    }
}

} // namespace Gxdataspace
