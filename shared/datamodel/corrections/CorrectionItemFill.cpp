/*
 * Turns rows of an already issued invoice into the before and after sides of correction items.
 * CorrectedRowOf condenses one row into a TCorrectedRow, which borrows the row's objects by
 * pointer. RefillCorrectionItems then clears the item list and adds one item per usable row, and
 * the helpers in the unnamed namespace fill both sides from the same row. Each side gets its
 * product and quantity first and its amounts last.
 */
#include "shared/datamodel/corrections/CorrectionItemFill.h"

#include "shared/datamodel/corrections/CrtInvoiceRecord.h"
#include "shared/datamodel/corrections/CrtInvoiceRecordsList.h"
#include "shared/datamodel/corrections/CrtSubrecord.h"
#include "shared/datamodel/documents/ProductQuantity.h"
#include "shared/datamodel/invoiceparts/InvoiceItemOptions.h"
#include "shared/datamodel/invoices/RegInvoiceRecordBase.h"
#include "shared/datamodel/products/Product.h"
#include "shared/datamodel/products/TranslatedValuesList.h"

namespace Gxdataspace {

namespace {

// The side's product and quantity take the row's; the copy names no new means of transport.
void CopyRowInto(TCrtSubrecord& side, const TCorrectedRow& row)
{
    // The row's product and quantity are dereferenced unchecked here; RefillCorrectionItems has
    // already skipped rows that lack either.
    TProduct& product = *side.GetProduct();
    product.AssignValues(*row.product, false, false);
    if (product.GetNewMeansOfTransport() != nullptr)
        product.GetNewMeansOfTransport()->MarkAllDeletedOrRemove();
    side.GetQuantityObject()->AssignValues(*row.quantity, false, false);
    side.SetProductDiscount(row.discount);
}

void StoreRowAmounts(TCrtSubrecord& side, const TCorrectedRow& row)
{
    side.Prop<"tax_amount">().SetValue(row.amounts.vat);
    side.Prop<"net_value">().SetValue(row.amounts.net);
    side.Prop<"gross_value">().SetValue(row.amounts.gross);
}

void FillCorrectionItem(TCrtInvoiceRecord& item, const TCorrectedRow& row, bool zeroAfter)
{
    // An item lacking either side stays in the list unfilled, without even a name.
    TCrtSubrecord* before = item.GetBefore();
    TCrtSubrecord* after = item.GetAfter();
    if (before == nullptr || after == nullptr)
        return;
    item.Prop<"name">().SetValue(row.product->Prop<"name">().GetValue());

    CopyRowInto(*before, row);
    // Only the before side's prices are replaced by the shown ones; the after side keeps those
    // copied with the product, next to the same discount.
    before->GetProduct()->Prop<"net_price">().SetValue(row.netPrice);
    before->GetProduct()->Prop<"gross_price">().SetValue(row.grossPrice);
    if (row.options != nullptr && item.GetItemOptions() != nullptr)
        item.GetItemOptions()->AssignValues(*row.options, false, false);
    // Written after prices and quantity, so the before side ends with the amounts the row
    // recorded.
    StoreRowAmounts(*before, row);

    CopyRowInto(*after, row);
    if (row.product->GetTranslatedValues() != nullptr && item.GetTranslatedValues() != nullptr) {
        const TTranslatedValuesList& names = *row.product->GetTranslatedValues();
        // The product has one unit translation while the item stores one per side, so the same
        // column is copied under two keys.
        const std::uint32_t unitColumn = TProduct::ColumnId<"unit_type">();
        item.GetTranslatedValues()->CopyColumnValues(names, TProduct::ColumnId<"name">(),
                                                     TCrtInvoiceRecord::ColumnId<"name">());
        item.GetTranslatedValues()->CopyColumnValues(names, unitColumn, TCrtInvoiceRecord::BeforeUnitKey);
        item.GetTranslatedValues()->CopyColumnValues(names, unitColumn, TCrtInvoiceRecord::AfterUnitKey);
    }
    // For a row with net 30.00, a zeroed after side is recomputed at quantity 0, while otherwise
    // it also stores 30.00 and the item's net difference starts at 0.
    if (zeroAfter) {
        after->GetQuantityObject()->Prop<"value">().SetValue(0.0);
        after->Recalculate();
    } else {
        StoreRowAmounts(*after, row);
    }
}

} // namespace

TCorrectedRow CorrectedRowOf(const TRegInvoiceRecordBase& row)
{
    const TVatLine shown =
        CorrectionBeforeSide(row.GetVatLine(), static_cast<TCalculationMode>(row.GetCalculationMode()));
    // The values follow the member order of TCorrectedRow. The pointers stay owned by the row,
    // which must outlive the result; the amounts are the row's own, not taken from the shown line.
    return {row.GetProduct(),
            row.GetQuantityObject(),
            dynamic_cast<const TInvoiceItemOptions*>(row.FindSubObject(TInvoiceItemOptions::TypeId, 0, false)),
            row.GetDiscount(),
            shown.netPrice,
            shown.grossPrice,
            {row.GetNetValue(), row.GetVatValue(), row.GetGrossValue()}};
}

void RefillCorrectionItems(TCrtInvoiceRecordsList& items, const std::vector<TCorrectedRow>& rows, bool zeroAfter)
{
    // Clearing comes first, as afterwards it would hit the new items too.
    items.MarkAllDeletedOrRemove();
    for (const TCorrectedRow& row : rows) {
        if (row.product == nullptr || row.quantity == nullptr)
            continue;
        TCrtInvoiceRecord* item = items.AddNew();
        item->SetInserted(true);
        FillCorrectionItem(*item, row, zeroAfter);
    }
}

} // namespace Gxdataspace
