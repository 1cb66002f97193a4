/*
 * Turns the items of one document into rows of a goods note. ForEachItemForNote picks the items
 * and hands each to the visitor, and AppendNoteRow can then make a row from it.
 */
#include "shared/datamodel/stockrecords/NoteRows.h"

#include "shared/datamodel/documents/ProductQuantity.h"
#include "shared/datamodel/products/Product.h"
#include "shared/foundation/numbers/VatRateTexts.h"

namespace Gxdataspace {

void ForEachItemForNote(const TStockManagingRecordsListBase& items,
                        const std::function<void(const TStockManagingRecordBase& item)>& visit)
{
    // Counted once, before the loop. With three live items and one selected only that one can be
    // visited; with none selected all three can, provided they have a stock item.
    const bool someSelected = items.CountSelectedNotDeleted() > 0;
    for (int i = 0; i < items.GetItemCount(); ++i) {
        const TStockManagingRecordBase* item = items.GetRecordAt(i);
        if (item == nullptr || !item->IsNotDeleted() || (someSelected && !item->IsSelected()) || item->stockItemId == 0)
            continue;
        visit(*item);
    }
}

TStockManagingRecordBase* AppendNoteRow(TStockManagingRecordsListBase& noteRows, const TStockManagingRecordBase& item)
{
    auto* row = dynamic_cast<TStockManagingRecordBase*>(noteRows.AddNew());
    if (row == nullptr || row->GetProduct() == nullptr || item.GetProduct() == nullptr)
        return nullptr;
    row->SetInserted(true);
    row->GetProduct()->AssignValuesDeep(*item.GetProduct(), false);
    // GetQuantity is virtual, so a row that moves its quantity in parts gives the part under way,
    // not its whole quantity.
    const double quantity = item.GetQuantity();
    TProductQuantity& rowQuantity = *row->GetQuantityObject();
    rowQuantity.Prop<"is_decimal">().SetValue(true);
    rowQuantity.Prop<"value">().SetValue(quantity);
    // The resolution follows the value just set: 2.5 needs one decimal.
    rowQuantity.Prop<"resolution">().SetValue(Velmocommons::CountDecimalPlaces(quantity));
    return row;
}

} // namespace Gxdataspace
