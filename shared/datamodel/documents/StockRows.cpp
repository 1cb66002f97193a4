/*
 * Reads and copies the parts of an item row without knowing its class, by searching its
 * sub-objects by C++ type or by fixed type and column numbers. Absent parts come back as null or
 * 0, and AppendRowCopy uses this to skip whatever either row lacks.
 */
#include "shared/datamodel/documents/StockRows.h"

#include "shared/datamodel/documents/ProductQuantity.h"
#include "shared/datamodel/products/Product.h"

namespace Gxdataspace {

namespace {

// The item options of a row (type 119) and their procedure column.
constexpr unsigned ItemOptionsTypeId = 119;
constexpr unsigned ProcedureColumn = 2666;

// Returns the match with the lowest index, including classes derived from T. A null sub-object is
// passed over, since dynamic_cast of null gives null.
template <typename T> T* FirstSubObjectOf(const Datacore::TBasicDataObject& row)
{
    for (int i = 0; i < row.GetSubObjectCount(); ++i)
        if (auto* found = dynamic_cast<T*>(row.GetSubObject(i)))
            return found;
    return nullptr;
}

} // namespace

TProduct* RowProduct(const Datacore::TBasicDataObject& row)
{
    return FirstSubObjectOf<TProduct>(row);
}

TProductQuantity* RowQuantity(const Datacore::TBasicDataObject& row)
{
    return FirstSubObjectOf<TProductQuantity>(row);
}

std::uint32_t RowProcedure(const Datacore::TBasicDataObject& row)
{
    const Datacore::TBasicDataObject* options = row.FindSubObject(ItemOptionsTypeId, 0, false);
    const Datacore::TObjectProperty* procedure =
        options == nullptr ? nullptr : options->FindProperty(ProcedureColumn);
    // The cast also accepts null, so missing options, a missing column and a column of another
    // kind all end in 0 through the one test below.
    const auto* number = dynamic_cast<const Datacore::TUnsignedIntegerProperty*>(procedure);
    return number == nullptr ? 0 : number->GetValue();
}

std::uint32_t RowStockItemId(const Datacore::TBasicDataObject& row)
{
    // A cast across to an interface, which succeeds only if the row's class also derives from
    // TStockItemSource.
    const auto* source = dynamic_cast<const TStockItemSource*>(&row);
    return source == nullptr ? 0 : source->GetStockItemId();
}

void ForEachActiveRow(const Datacore::TBasicObjectList* rows,
                      const std::function<void(Datacore::TBasicDataObject& row)>& visit)
{
    if (rows == nullptr)
        return;
    // The count is read again before each step, so the loop follows a list whose length the
    // visitor changes.
    for (int i = 0; i < rows->GetItemCount(); ++i)
        if (Datacore::TBasicDataObject* row = rows->GetItem(i); row->IsNotDeleted())
            visit(*row);
}

Datacore::TBasicDataObject* AppendRowCopy(Datacore::TBasicObjectList& rows, const Datacore::TBasicDataObject& source)
{
    Datacore::TBasicDataObject* row = rows.AddNew();
    if (row == nullptr)
        return nullptr;
    row->SetInserted(true);
    // Copying is optional for each part: the new row stays in the list even if neither product nor
    // quantity can be copied.
    TProduct* product = RowProduct(*row);
    const TProduct* sourceProduct = RowProduct(source);
    if (product != nullptr && sourceProduct != nullptr)
        product->AssignValuesDeep(*sourceProduct, false);
    TProductQuantity* quantity = RowQuantity(*row);
    const TProductQuantity* sourceQuantity = RowQuantity(source);
    if (quantity != nullptr && sourceQuantity != nullptr)
        quantity->AssignValuesDeep(*sourceQuantity, false);
    return row;
}

} // namespace Gxdataspace
