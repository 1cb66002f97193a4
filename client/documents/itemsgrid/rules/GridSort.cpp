/*
 * Sorts a grid's items by name with an exchange sort, then finds the row object that shows the
 * selected row's values afterwards. SortItems first turns the selected object into a place (item
 * index and, for a correction, the side), because the objects stay put while their values move.
 * Each exchange moves that index along, and the final index is turned back into an object. Keys
 * are read from the items at every comparison, so they reflect the exchanges already made.
 */
#include "client/documents/itemsgrid/rules/GridSort.h"

#include "client/documents/itemsgrid/rules/GridRowObjects.h"
#include "shared/datacore/objects/BasicObjectList.h"
#include "shared/datamodel/corrections/CrtInvoiceRecord.h"
#include "shared/datamodel/corrections/CrtSubrecord.h"
#include "shared/datamodel/products/Product.h"
#include "shared/datamodel/stockrecords/StockManagingRecordBase.h"

namespace Clientdocuments {

using namespace Gxdataspace;

void ExchangeRecords(Datacore::TBasicObjectList& list, int a, int b)
{
    // The stock-moving rows' lists exchange the transient stock data with the values.
    list.SwapItemValues(a, b);
}

namespace {

// An item of an unexpected type, or a row without a product, gets the empty key instead of
// failing, so the comparison function decides where it lands.
std::string KeyOf(const Datacore::TBasicDataObject& item, TProductsGridMode mode)
{
    if (mode == TProductsGridMode::Correction) {
        const auto* correction = dynamic_cast<const TCrtInvoiceRecord*>(&item);
        return correction != nullptr ? correction->Prop<"name">().GetValue() : std::string();
    }
    const auto* row = dynamic_cast<const TStockManagingRecordBase*>(&item);
    return row != nullptr && row->GetProduct() != nullptr ? row->GetProduct()->Prop<"name">().GetValue()
                                                          : std::string();
}

// Where the selected row object lies: its item's index, and for a correction side which side.
struct TPlace
{
    // Stays -1 when nothing is selected, which can never equal a loop index in SortItems.
    int index = -1;
    bool side = false;
    bool before = false;
};

TPlace PlaceOf(const Datacore::TBasicObjectList& list, Datacore::TBasicDataObject* selected)
{
    if (selected == nullptr)
        return {};
    // A side is not itself in the list, so its correction item is looked up and the side is
    // remembered separately.
    if (const TCrtSubrecord* side = TGridRow(*selected).Side())
        return {list.IndexOfItem(side->GetCrtInvoiceRecord()), true, side->IsBeforeSide()};
    return {list.IndexOfItem(selected), false, false};
}

Datacore::TBasicDataObject* ObjectAt(const Datacore::TBasicObjectList& list, const TPlace& place)
{
    if (place.index < 0)
        return nullptr;
    Datacore::TBasicDataObject* item = list.GetItem(place.index);
    if (!place.side)
        return item;
    const auto* correction = dynamic_cast<const TCrtInvoiceRecord*>(item);
    if (correction == nullptr)
        return nullptr;
    // The item now at the index supplies the same side as was selected: a selected before side
    // yields another item's before side.
    return place.before ? static_cast<Datacore::TBasicDataObject*>(correction->GetBefore()) : correction->GetAfter();
}

} // namespace

Datacore::TBasicDataObject* SortItems(Datacore::TBasicObjectList& list, TProductsGridMode mode,
                                      const TTextCompare& compare, Datacore::TBasicDataObject* selected)
{
    TPlace place = PlaceOf(list, selected);
    const int count = list.GetItemCount();
    for (int i = 0; i < count; ++i) {
        if (list.GetItem(i)->IsDeleted())
            continue;
        for (int j = i + 1; j < count; ++j) {
            if (list.GetItem(j)->IsDeleted())
                continue;
            // Keys C, A, B: i=0 exchanges with j=1, giving A, C, B; i=1 then exchanges with j=2,
            // giving A, B, C. Equal keys are left alone.
            if (compare(KeyOf(*list.GetItem(i), mode), KeyOf(*list.GetItem(j), mode)) <= 0)
                continue;
            ExchangeRecords(list, i, j);
            // With the selection at 0, exchanging 0 and 2 makes the place 2. The else matters: a
            // second plain test would find 2 equal to j and set it back to 0.
            if (place.index == i)
                place.index = j;
            else if (place.index == j)
                place.index = i;
        }
    }
    return ObjectAt(list, place);
}

} // namespace Clientdocuments
