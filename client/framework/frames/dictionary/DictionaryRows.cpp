/*
 * Keeps the entries of a dictionary choice, their order, the chosen row and the link to the
 * objects that get saved. FDictionary owns the items, FRows lists them in display order, and
 * FSources maps an item to its object in FList. FRows and FSources hold plain pointers, so they
 * are cleared before what they point to goes away. The fillings end with the first row chosen.
 * Edits change the item, the row and, if there is one, the object; SaveChanges then sends FList,
 * unless it is borrowed from the owner.
 */
#include "client/framework/frames/dictionary/DictionaryRows.h"

#include "shared/datacore/properties/ObjectProperty.h"
#include "shared/datacore/requests/SelectQuery.h"
#include "shared/foundation/application/Exceptions.h"

#include <algorithm>

namespace Velmocommons {

namespace {

using Datacore::TBasicDataObject;
using Datacore::TBasicObjectList;
using Datacore::TDictionary;
using Datacore::TDictionaryItem;

// Property 0 holds an entry's text in every dictionary object.
std::string TextOf(const TBasicDataObject& object)
{
    return object.GetPropertyCount() > 0 ? object.GetProperty(0)->AsUtf8() : std::string();
}

void SetTextOf(TBasicDataObject& object, const std::string& text)
{
    if (object.GetPropertyCount() > 0)
        object.GetProperty(0)->SetAsUtf8(text);
}

} // namespace

// The pointers go first, then the items, then the list, which is deleted only if it is not
// borrowed.
TDictionaryRows::~TDictionaryRows()
{
    FSources.clear();
    FDictionary.reset();
    DropOwnedList();
}

// fill only puts items into the new FDictionary; the rows are made here, so sorting and the empty
// row work alike for each source.
template <typename Fill> void TDictionaryRows::Rebuild(std::uint16_t typeId, Fill fill)
{
    StartRows();
    FDictionary = std::make_unique<TDictionary>(typeId);
    fill();
    for (int index = 0; index < FDictionary->GetItemCount(); ++index) {
        TDictionaryItem* item = FDictionary->ItemAt(index);
        if (item)
            PlaceRow({item->text, item});
    }
    SelectFirst();
}

void TDictionaryRows::StartRows()
{
    FRows.clear();
    FSources.clear();
    FSelected = -1;
    FShownText.clear();
    // The empty row is the only one without an item, and the other methods recognise it by that.
    if (ShowEmpty)
        FRows.push_back({FEmptyText, nullptr});
}

// Unlike StartRows this adds no empty row, so a load that fails after it leaves no rows at all.
void TDictionaryRows::ClearEntries()
{
    FRows.clear();
    FSources.clear();
    FSelected = -1;
    FShownText.clear();
    if (FDictionary)
        FDictionary = std::make_unique<TDictionary>(FDictionary->GetTypeId());
}

void TDictionaryRows::DropOwnedList()
{
    if (!FBorrowed)
        delete FList;
    FList = nullptr;
    FBorrowed = false;
}

// Needs an existing FDictionary and makes no row: the caller places it, or Rebuild does so for all
// items at once.
TDictionaryItem* TDictionaryRows::NewItem(std::uint32_t id, const std::string& text)
{
    TDictionaryItem* item = FDictionary->AddNew();
    item->SetId(id);
    item->text = text;
    item->textColumn = TextColumn;
    return item;
}

void TDictionaryRows::AddObjectItems(const TBasicObjectList& list, bool withSource)
{
    for (int index = 0; index < list.GetItemCount(); ++index) {
        TBasicDataObject* object = list.GetItem(index);
        TDictionaryItem* item = NewItem(object->GetId(), TextOf(*object));
        // Without a source the items are mere copies: renaming or deleting them leaves the given
        // list untouched.
        if (withSource)
            FSources[item] = object;
    }
}

void TDictionaryRows::LoadItems(Clientcommons::TObjectStore& store, std::uint16_t typeId)
{
    // A load by query needs both columns. If one is 0, the call returns quietly and the present
    // rows stay.
    if (FBorrowed || (typeId == 0 && (IdColumn == 0 || TextColumn == 0)))
        return;
    if (typeId == 0 && QueryId == 0)
        throw Exception("The dictionary has no query to load its entries from.");
    // The entries may point into the old list: they go first, whatever the load does.
    ClearEntries();
    if (typeId != 0) {
        DropOwnedList();
        // The list belongs to the local pointer until the load has succeeded. If LoadList throws,
        // it is freed and FList stays null.
        auto list = std::make_unique<TBasicObjectList>(typeId);
        list->GetQuery().SetQueryId(QueryId);
        store.LoadList(*list, Editable ? Clientcommons::TLoadMode::Edit : Clientcommons::TLoadMode::Read);
        FList = list.release();
        Rebuild(typeId, [this] { AddObjectItems(*FList, true); });
        return;
    }
    // A query gives rows but no list, so such entries have no objects and SaveChanges has nothing
    // to send.
    Datacore::TSelectQuery query;
    query.SetQueryId(QueryId);
    store.Select(query);
    DropOwnedList();
    Rebuild(0, [this, &query] {
        for (int index = 0; index < query.result.GetRecordCount(); ++index) {
            Datacore::TSelectRecord& record = *query.result.GetRecord(index);
            const Datacore::TSelectField* id = record.FindFieldBySymbol(static_cast<std::uint32_t>(IdColumn));
            const Datacore::TSelectField* text =
                record.FindFieldBySymbol(static_cast<std::uint32_t>(TextColumn));
            // A record lacking a column still gets a row, with id 0 or an empty text.
            NewItem(id ? static_cast<std::uint32_t>(id->AsInteger()) : 0,
                    text ? text->AsUtf8() : std::string());
        }
    });
}

void TDictionaryRows::SetTypeId(std::uint16_t typeId)
{
    if (FBorrowed)
        return;
    StartRows();
    FDictionary = std::make_unique<TDictionary>(typeId);
    DropOwnedList();
    // Type 0 gets no list: AddEntry then returns null, while AddItem still works on the dictionary
    // alone.
    if (typeId != 0)
        FList = new TBasicObjectList(typeId);
    SelectFirst();
}

void TDictionaryRows::AssignDictionary(const TDictionary& dictionary)
{
    if (FBorrowed)
        return;
    Rebuild(dictionary.GetTypeId(), [this, &dictionary] { FDictionary->Assign(dictionary, false); });
}

void TDictionaryRows::LoadFromList(const TBasicObjectList& list)
{
    Rebuild(list.GetTypeId(), [this, &list] { AddObjectItems(list, false); });
}

bool TDictionaryRows::SetList(TBasicObjectList& list)
{
    // The own list must go before FBorrowed is set, since DropOwnedList does not delete a borrowed
    // one. The caller's list has to stay alive until DetachList.
    DropOwnedList();
    FBorrowed = true;
    FList = &list;
    Rebuild(list.GetTypeId(), [this, &list] { AddObjectItems(list, true); });
    return true;
}

void TDictionaryRows::DetachList()
{
    if (!FBorrowed)
        return;
    // Both are reset before SetTypeId, which would return at once while the list counts as
    // borrowed.
    FList = nullptr;
    FBorrowed = false;
    SetTypeId(0);
}

void TDictionaryRows::Show(int row)
{
    FSelected = row;
    FShownText = row >= 0 ? FRows[static_cast<std::size_t>(row)].text : std::string();
}

// In sorted mode the row goes before the first one with a greater text, so equal texts keep their
// order of arrival; the empty row is skipped and stays on top. The choice moves along: with empty,
// A, C and C chosen at 2, inserting B at 2 makes the choice 3, still C.
void TDictionaryRows::PlaceRow(TRow row)
{
    auto place = FRows.end();
    if (Sorted) {
        const QString text = QString::fromStdString(row.text);
        place = std::find_if(FRows.begin(), FRows.end(), [&text](const TRow& present) {
            return present.item && QString::fromStdString(present.text).localeAwareCompare(text) > 0;
        });
    }
    // Taken before the insert, which invalidates the iterator.
    const int index = static_cast<int>(place - FRows.begin());
    FRows.insert(place, std::move(row));
    if (FSelected >= index)
        ++FSelected;
}

void TDictionaryRows::SelectById(std::uint32_t id)
{
    const auto found = std::find_if(FRows.begin(), FRows.end(),
                                    [id](const TRow& row) { return row.item && row.item->GetId() == id; });
    if (found != FRows.end())
        Show(static_cast<int>(found - FRows.begin()));
    else
        Show(ShowEmpty && !FRows.empty() ? 0 : -1);
}

// An unknown text selects the empty row if there is one. Otherwise the index is -1 but the text is
// kept for display: ShownText gives it back while SelectedText stays empty.
void TDictionaryRows::SelectByText(const std::string& text)
{
    if (FBorrowed)
        return;
    const auto found = std::find_if(FRows.begin(), FRows.end(),
                                    [&text](const TRow& row) { return row.item && row.item->text == text; });
    if (found != FRows.end()) {
        Show(static_cast<int>(found - FRows.begin()));
    } else if (ShowEmpty) {
        FSelected = FRows.empty() ? -1 : 0;
        FShownText.clear();
    } else {
        FSelected = -1;
        FShownText = text;
    }
}

void TDictionaryRows::SelectFirst()
{
    Show(FRows.empty() ? -1 : 0);
}

void TDictionaryRows::Select(int row)
{
    Show(row >= 0 && row < Count() ? row : -1);
}

// Without an empty row the text is only remembered, and the next StartRows uses it.
void TDictionaryRows::SetEmptyText(std::string text)
{
    FEmptyText = std::move(text);
    const auto empty = std::find_if(FRows.begin(), FRows.end(), [](const TRow& row) { return !row.item; });
    if (empty != FRows.end()) {
        empty->text = FEmptyText;
        if (FSelected == static_cast<int>(empty - FRows.begin()))
            FShownText = FEmptyText;
    }
}

// 0 covers three situations: nothing chosen, the empty row, and an entry made by AddEntry, whose
// item has the id 0.
std::uint32_t TDictionaryRows::SelectedId() const
{
    const TDictionaryItem* item = FSelected >= 0 ? Row(FSelected).item : nullptr;
    return item ? item->GetId() : 0;
}

std::string TDictionaryRows::SelectedText() const
{
    const TDictionaryItem* item = FSelected >= 0 ? Row(FSelected).item : nullptr;
    return item ? item->text : std::string();
}

TBasicDataObject* TDictionaryRows::AddEntry(const std::string& text)
{
    if (!FList || !FDictionary)
        return nullptr;
    // The object first: without one there is nothing to save, so no row either.
    TBasicDataObject* object = FList->AddNew();
    if (!object)
        return nullptr;
    object->SetInserted(true);
    SetTextOf(*object, text);
    TDictionaryItem* item = NewItem(0, text);
    FSources[item] = object;
    PlaceRow({text, item});
    // An existing choice stays where it is; the new entry does not take it over.
    if (FSelected < 0)
        SelectFirst();
    return object;
}

// The row keeps its place even when Sorted is on; only a new filling orders the rows again.
bool TDictionaryRows::RenameSelected(const std::string& text)
{
    if (FSelected < 0 || !Row(FSelected).item)
        return false;
    TRow& row = FRows[static_cast<std::size_t>(FSelected)];
    row.item->text = text;
    row.text = text;
    // Entries of a query or a copy have no object: only the shown text changes.
    if (TBasicDataObject* source = SourceOf(row.item))
        SetTextOf(*source, text);
    Show(FSelected);
    return true;
}

TDictionaryItem* TDictionaryRows::AddItem(std::uint32_t id, const std::string& text)
{
    if (FBorrowed || !FDictionary)
        return nullptr;
    for (int index = 0; index < FDictionary->GetItemCount(); ++index) {
        const TDictionaryItem* present = FDictionary->ItemAt(index);
        // An entry marked as deleted does not block its id, so an id can be added again after its
        // entry was deleted.
        if (present && !present->IsDeleted() && present->GetId() == id)
            return nullptr;
    }
    TDictionaryItem* item = NewItem(id, text);
    PlaceRow({text, item});
    if (FList) {
        if (TBasicDataObject* object = FList->AddNew()) {
            object->SetInserted(true);
            SetTextOf(*object, text);
            FSources[item] = object;
        }
    }
    SelectFirst();
    return item;
}

void TDictionaryRows::DeleteById(std::uint32_t id)
{
    if (FBorrowed)
        return;
    const auto found = std::find_if(FRows.begin(), FRows.end(),
                                    [id](const TRow& row) { return row.item && row.item->GetId() == id; });
    if (found != FRows.end())
        DeleteItem(found->item);
}

// The source is looked up and erased from the map while the item is certainly still there, since
// the dictionary may remove it below. For the same reason the row is searched for beforehand.
void TDictionaryRows::DeleteItem(TDictionaryItem* item)
{
    if (!item || !FDictionary)
        return;
    if (TBasicDataObject* source = SourceOf(item); source && FList)
        FList->MarkDeletedOrRemove(source);
    FSources.erase(item);
    const auto found =
        std::find_if(FRows.begin(), FRows.end(), [item](const TRow& row) { return row.item == item; });
    FDictionary->MarkDeletedOrRemove(item);
    if (found == FRows.end())
        return;
    const int row = static_cast<int>(found - FRows.begin());
    FRows.erase(found);
    // With row 2 chosen, deleting row 1 moves the choice to 1, the same entry. Deleting row 2
    // itself leaves -1, and the first remaining row is chosen instead.
    if (FSelected == row)
        FSelected = -1;
    else if (FSelected > row)
        --FSelected;
    if (FSelected < 0 && !FRows.empty())
        SelectFirst();
    else
        Show(FSelected);
}

void TDictionaryRows::DeleteSelected()
{
    if (FSelected >= 0 && Row(FSelected).item)
        DeleteItem(Row(FSelected).item);
}

void TDictionaryRows::SaveChanges(Clientcommons::TObjectStore& store)
{
    // Saving a borrowed list is left to its owner, and rows without a list have nothing to save.
    if (FBorrowed || !FList)
        return;
    store.UpdateList(*FList, true);
}

void TDictionaryRows::ReleaseList(Clientcommons::TObjectStore& store)
{
    if (FBorrowed || !FList)
        return;
    store.UnlockList(*FList);
}

TBasicDataObject* TDictionaryRows::SourceOf(const TDictionaryItem* item) const
{
    const auto found = FSources.find(item);
    return found == FSources.end() ? nullptr : found->second;
}

} // namespace Velmocommons
