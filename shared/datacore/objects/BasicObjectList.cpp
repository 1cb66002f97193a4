/*
 * Keeps an ordered list of records as a data object of its own, with two containers at work: the
 * item container gives the order and owns nothing, while the inherited sub-objects hold ownership.
 * Insertion joins an object to both and removal takes it from both before deleting it, but
 * extraction for undo touches only the order, so that undo can put the same object back. Deleting
 * a stored item normally just flags it, so code that walks the list must decide whether flagged
 * items count. Copying, comparing and column collection work item by item, with new items coming
 * from an item maker or the object factory.
 */
#include "shared/datacore/objects/BasicObjectList.h"

#include "shared/datacore/objects/DataObjectFactory.h"
#include "shared/datacore/undo/Undo.h"

#include <algorithm>

namespace Datacore {

namespace {

template <typename Predicate>
int CountItems(const CommonContainer<TBasicDataObject>& items, Predicate predicate)
{
    int count = 0;
    for (int i = 0; i < items.Count(); ++i)
        if (predicate(*items[static_cast<std::uint32_t>(i)]))
            ++count;
    return count;
}

// Runs a recording list operation inside an undo group of the project, which keeps the group when
// the operation succeeded and drops it otherwise.
template <typename Operation>
auto InUndoGroup(TVelmoProject* project, std::int32_t groupArgument, Operation operation)
{
    // Without a project there is nothing to group, so the operation runs plainly and its result is
    // passed on.
    if (project == nullptr)
        return operation();
    project->OpenUndoGroup(groupArgument);
    try {
        auto result = operation();
        // The result is tested as a truth value, which lets the same helper serve operations that
        // answer an item pointer (null cancels) and those that answer a bool.
        if (result)
            project->CloseUndoGroup();
        else
            project->CancelUndoGroup();
        return result;
    } catch (...) {
        // An exception must not leave the group open, or later actions would be recorded into it;
        // the group is dropped before the exception goes on to the caller.
        project->CancelUndoGroup();
        throw;
    }
}

} // namespace

TBasicObjectList::TBasicObjectList(std::uint16_t typeId, TBasicDataObject* owner, std::uint16_t linkColumn,
                                   std::uint32_t parentTypeColumn)
    : TBasicDataObject(typeId, owner, linkColumn, false), m_parentTypeColumn(parentTypeColumn)
{
    // The sub-objects already delete the items, so a second owning container would delete them
    // twice.
    m_items.SetOwnsObjects(false);
}

// The query is created on first use, and the listing query id is handed over only at that moment;
// a later call returns the same query with whatever has been set on it since.
TSelectQuery& TBasicObjectList::GetQuery()
{
    if (!m_query) {
        m_query = std::make_unique<TSelectQuery>();
        m_query->SetQueryId(m_listingQueryId);
    }
    return *m_query;
}

// A list offers no values of its own in the flat form, so both directions do nothing; the values
// belong to the items.
void TBasicObjectList::GetFields(TDBFields&) const {}

void TBasicObjectList::SetFields(const TDBFields&) {}

// The owned-only argument is ignored, so a save range set on the list reaches each item, deleted
// ones included. Objects that were extracted but are still sub-objects are not visited.
void TBasicObjectList::ForEachColumnRangeChild(bool, const std::function<void(TBasicDataObject&)>& visit)
{
    for (int i = 0; i < GetItemCount(); ++i)
        visit(*Item(i));
}

// The requested type matters only in a mixed list; otherwise the item maker, or failing that the
// factory with the list's own type id, decides. The result may be null and belongs to the caller
// until it is inserted.
std::unique_ptr<TBasicDataObject> TBasicObjectList::NewItemOfType(unsigned typeId) const
{
    if (IsMixed())
        return CreateDataObject(typeId, false);
    return m_itemMaker != nullptr ? m_itemMaker() : CreateDataObject(m_typeId, false);
}

// Replaces the items with full copies of the other list's items, flagged ones too, as each item's
// Assign also carries id and flags. The list's own flags, id and ranges stay as they were. A plain
// object is refused even when its type id matches, because only a list has items to copy.
bool TBasicObjectList::Assign(const TBasicDataObject& other, bool useRanges)
{
    const auto* source = dynamic_cast<const TBasicObjectList*>(&other);
    if (source == nullptr || source->m_typeId != m_typeId)
        return false;
    Clear();
    for (int i = 0; i < source->GetItemCount(); ++i) {
        const TBasicDataObject& item = *source->Item(i);
        std::unique_ptr<TBasicDataObject> copy = NewItemOfType(item.GetTypeId());
        if (!copy)
            break;
        copy->Assign(item, useRanges);
        AddItem(copy.release());
    }
    return true;
}

// Copies the list's own properties and leaves the items alone. Properties are paired by position,
// not by column, so both objects must declare them in the same order; the shorter count limits the
// loop.
bool TBasicObjectList::AssignValues(const TBasicDataObject& other, bool useRanges, bool withLinks)
{
    if (other.GetTypeId() != m_typeId)
        return false;
    // The other's save range here is the union over its sub-objects.
    const TSmartColsRange saved = useRanges ? other.GetSaveColumns() : TSmartColsRange();
    const int count = std::min(GetPropertyCount(), other.GetPropertyCount());
    for (int i = 0; i < count; ++i) {
        const unsigned column = GetProperty(i)->GetColumnId();
        if (!withLinks && IsSubObjectLinkColumn(column) && !IsReferentialLinkColumn(column))
            continue;
        // A column passes when the save range names it or holds AllColumns, and the skip range
        // overrules both.
        if (useRanges && ((!saved.Contains(column) && !saved.Contains(AllColumns)) ||
                          other.SkipSaveColumns().Contains(column)))
            continue;
        GetProperty(i)->Assign(*other.GetProperty(i));
    }
    return true;
}

// Fills the list with copies meant to be stored as new records: deleted items are left out and
// each copy is marked inserted.
bool TBasicObjectList::AssignAsNew(const TBasicDataObject& other, bool useRanges)
{
    const auto* source = dynamic_cast<const TBasicObjectList*>(&other);
    if (source == nullptr || source->m_typeId != m_typeId)
        return false;
    Clear();
    for (int i = 0; i < source->GetItemCount(); ++i) {
        const TBasicDataObject& item = *source->Item(i);
        if (item.IsDeleted())
            continue;
        std::unique_ptr<TBasicDataObject> copy = NewItemOfType(item.GetTypeId());
        if (!copy)
            break;
        copy->AssignAsNew(item, useRanges);
        copy->SetInserted(true);
        // The link column of an item holds the id of the source list's owner. It is reset to 0 so
        // that the copy does not stay tied to that owner.
        if (source->m_linkColumn != 0)
            if (TObjectProperty* link = copy->FindProperty(source->m_linkColumn))
                link->SetAsString("0");
        AddItem(copy.release());
    }
    return true;
}

// Unlike Assign, this keeps the record of what was there. With a stored item A and an unsaved item
// B here, and X in the other list, the result is A flagged as deleted and a copy of X flagged as
// inserted, while B is gone.
bool TBasicObjectList::AssignValuesDeep(const TBasicDataObject& other, bool useRanges)
{
    const auto* source = dynamic_cast<const TBasicObjectList*>(&other);
    if (source == nullptr || source->m_typeId != m_typeId)
        return false;
    MarkAllDeletedOrRemove();
    for (int i = 0; i < source->GetItemCount(); ++i) {
        const TBasicDataObject& item = *source->Item(i);
        if (item.IsDeleted())
            continue;
        std::unique_ptr<TBasicDataObject> copy = NewItemOfType(item.GetTypeId());
        if (!copy)
            break;
        copy->AssignValuesDeep(item, useRanges);
        copy->SetInserted(true);
        AddItem(copy.release());
    }
    return true;
}

// Reports changes in three passes: inserted items, deleted items, then value differences of items
// paired by id. The first two passes rely on the flags of this list alone, so an item found only
// in the other list is not reported. On false, the entries added so far remain in the comparison.
bool TBasicObjectList::CompareWith(const TBasicDataObject& other, TObjectComparison& comparison) const
{
    const auto* source = dynamic_cast<const TBasicObjectList*>(&other);
    if (source == nullptr || source->m_typeId != m_typeId)
        return false;
    // Added items are reported with id 0, removed ones with their own id.
    auto addItemChange = [&](const TBasicDataObject& item, std::int32_t kind, std::uint32_t id) {
        TObjectComparisonItem change;
        change.object = &item;
        change.kind = kind;
        change.objectId = id;
        change.objectTypeId = item.GetTypeId();
        comparison.items.push_back(std::move(change));
    };
    for (int i = 0; i < GetItemCount(); ++i)
        if (Item(i)->IsInserted())
            addItemChange(*Item(i), TObjectComparisonItem::AddedItem, 0);
    for (int i = 0; i < GetItemCount(); ++i)
        if (Item(i)->IsDeleted())
            addItemChange(*Item(i), TObjectComparisonItem::RemovedItem, Item(i)->GetId());
    for (int i = 0; i < GetItemCount(); ++i) {
        const TBasicDataObject& item = *Item(i);
        // New items have id 0 and would wrongly pair with each other, and deleted items are
        // already reported, so neither is compared by value.
        if (item.GetId() == 0 || item.IsDeleted())
            continue;
        for (int j = 0; j < source->GetItemCount(); ++j)
            if (source->Item(j)->GetId() == item.GetId() && !item.CompareWith(*source->Item(j), comparison))
                return false;
    }
    return true;
}

// Clears the chosen flags here and in each item's tree; mask 6, for instance, clears inserted and
// deleted but keeps modified. Clearing the deleted flag brings flagged items back into the visible
// count.
void TBasicObjectList::ClearFlags(unsigned mask)
{
    if ((mask & FlagInserted) != 0)
        m_inserted = false;
    if ((mask & FlagDeleted) != 0)
        m_deleted = false;
    if ((mask & FlagModified) != 0)
        m_modified = false;
    for (int i = 0; i < GetItemCount(); ++i)
        Item(i)->ClearFlags(mask);
}

// Clears the items' values but keeps the items; the answer is their number, deleted ones included.
int TBasicObjectList::ClearValues()
{
    for (int i = 0; i < GetItemCount(); ++i)
        Item(i)->ClearValues();
    return GetItemCount();
}

void TBasicObjectList::CollectSubObjectsOfType(unsigned typeId, std::vector<TBasicDataObject*>& list) const
{
    for (int i = 0; i < GetItemCount(); ++i) {
        TBasicDataObject* item = Item(i);
        // Skipping here also leaves out everything below a deleted item, even objects that are not
        // flagged themselves.
        if (item->IsDeleted())
            continue;
        if (item->GetTypeId() == typeId)
            list.push_back(item);
        item->CollectSubObjectsOfType(typeId, list);
    }
}

// Reverses a recorded list change: a removed item returns to its old index, an added one leaves
// the order. Ownership is untouched in both cases, since the object stays among the sub-objects
// throughout; deleting it here would leave the action with a dangling pointer.
void TBasicObjectList::ApplyUndoAction(TUndoAction& action)
{
    if (action.object == nullptr)
        return;
    if (action.kind == TUndoAction::KindRemovedItem)
        m_items.Insert(action.object, static_cast<std::uint32_t>(std::max(action.index, 0)));
    else if (action.kind == TUndoAction::KindAddedItem)
        m_items.Extract(action.object);
}

// The columns come from a temporary model object of the list's type rather than from the items, so
// an empty list yields the same columns as a full one. For a mixed list, too, only the list's own
// type is asked.
void TBasicObjectList::CollectSaveColumns(std::vector<unsigned>& columns,
                                          std::vector<unsigned>& seenTypes) const
{
    const std::unique_ptr<TBasicDataObject> model = CreateDataObject(m_typeId, false);
    if (!model)
        return;
    model->SetSaveColumns(m_saveColumns);
    // The skipped columns must stay out of the items' part of an update as well.
    model->SetSkipSaveColumns(m_skipSaveColumns);
    model->CollectSaveColumns(columns, seenTypes);
}

void TBasicObjectList::CollectRetrieveColumns(std::vector<unsigned>& columns,
                                              std::vector<unsigned>& seenTypes) const
{
    // A type that was already collected is left early, before a model is built for nothing.
    if (std::find(seenTypes.begin(), seenTypes.end(), m_typeId) != seenTypes.end())
        return;
    const std::unique_ptr<TBasicDataObject> model = CreateDataObject(m_typeId, false);
    if (!model)
        return;
    // The model's own collection takes over the list's part: its type, its columns through the
    // list's ranges, then its sub-objects.
    if (!m_retrieveColumns.IsEmpty())
        model->SetRetrieveColumns(m_retrieveColumns);
    if (!m_skipRetrieveColumns.IsEmpty())
        model->SetSkipRetrieveColumns(m_skipRetrieveColumns);
    model->CollectRetrieveColumns(columns, seenTypes);
}

int TBasicObjectList::CountNotDeleted() const
{
    return CountItems(m_items, [](const TBasicDataObject& item) { return !item.IsDeleted(); });
}

// Finds the n-th item that is not deleted, counting from 0. The countdown runs only for visible
// items because the deleted test comes first: with A, deleted B and C, n = 1 drops to 0 at A,
// skips B and matches at C. Null when n is negative or too large.
TBasicDataObject* TBasicObjectList::GetVisibleItem(int n) const
{
    for (int i = 0; i < GetItemCount(); ++i)
        if (!Item(i)->IsDeleted() && n-- == 0)
            return Item(i);
    return nullptr;
}

int TBasicObjectList::CountInserted() const
{
    return CountItems(m_items, [](const TBasicDataObject& item) { return item.IsInserted(); });
}

int TBasicObjectList::CountDeleted() const
{
    return CountItems(m_items, [](const TBasicDataObject& item) { return item.IsDeleted(); });
}

// An item with several flags counts once. Objects start out as modified, so a fresh item counts
// until its flag is cleared.
int TBasicObjectList::CountChanged() const
{
    return CountItems(m_items, [](const TBasicDataObject& item) {
        return item.IsDeleted() || item.IsInserted() || item.IsModified();
    });
}

// A quicksort over the inclusive range, which must be valid and not empty. It exchanges positions,
// not values, and equal items may change their relative order. For 3, 1, 2 the pivot is 1: the
// first exchange gives 1, 3, 2, and the call for the last two places gives 1, 2, 3.
void TBasicObjectList::SortRange(int first, int last, unsigned sortColumn)
{
    int i = first;
    int j = last;
    // A copy, so that exchanging items never moves the pivot.
    std::unique_ptr<TBasicDataObject> pivot = CreateDataObject(m_typeId, false);
    if (!pivot)
        return;
    pivot->AssignAsNew(*Item((first + last) / 2), false);
    while (i <= j) {
        // The scans have no bounds check. They stop because the pivot's value occurs in the range
        // and the comparison is strict, so CompareByColumn must give a consistent order, also
        // against a copy made by AssignAsNew.
        while (Item(i)->CompareByColumn(*pivot, sortColumn) < 0)
            ++i;
        while (pivot->CompareByColumn(*Item(j), sortColumn) < 0)
            --j;
        if (i <= j) {
            if (i != j)
                ExchangeItems(i, j);
            ++i;
            --j;
        }
    }
    // Freed before the recursion, so that nested calls do not each keep a pivot alive.
    pivot.reset();
    if (j > first)
        SortRange(first, j, sortColumn);
    if (i < last)
        SortRange(i, last, sortColumn);
}

int TBasicObjectList::CountSelected() const
{
    return CountItems(m_items, [](const TBasicDataObject& item) { return item.IsSelected(); });
}

int TBasicObjectList::CountSelectedNotDeleted() const
{
    return CountItems(m_items,
                      [](const TBasicDataObject& item) { return item.IsSelected() && !item.IsDeleted(); });
}

// Hands ownership over to the list and returns the plain pointer for the caller to fill; null when
// no item could be created.
TBasicDataObject* TBasicObjectList::InsertCreated(std::unique_ptr<TBasicDataObject> item, int index)
{
    if (!item)
        return nullptr;
    TBasicDataObject* created = item.release();
    InsertItem(created, index);
    return created;
}

TBasicDataObject* TBasicObjectList::AddNew()
{
    return InsertCreated(NewItemOfType(m_typeId), GetItemCount());
}

bool TBasicObjectList::AddItem(TBasicDataObject* object)
{
    return InsertItem(object, GetItemCount());
}

// Records one list change for undo, with this list as the target that later applies it. Without a
// project, or when the project gives no action, the change itself still stands but cannot be
// undone.
void TBasicObjectList::RecordItemAction(std::int32_t kind, TBasicDataObject* item, int index)
{
    TVelmoProject* project = GetProject();
    TUndoAction* action = project != nullptr ? project->CreateUndoAction() : nullptr;
    if (action == nullptr)
        return;
    action->kind = kind;
    action->object = item;
    action->target = this;
    action->index = index;
}

TBasicDataObject* TBasicObjectList::AddNewWithUndo()
{
    return InsertNewWithUndo(GetItemCount());
}

TBasicDataObject* TBasicObjectList::AddNewInUndoGroup(std::int32_t groupArgument)
{
    return InUndoGroup(GetProject(), groupArgument, [this] { return AddNewWithUndo(); });
}

TBasicDataObject* TBasicObjectList::InsertNew(int index)
{
    return InsertCreated(NewItemOfType(m_typeId), index);
}

// The index is looked up after the insertion instead of taken from the argument, because
// InsertItem moves a negative index to the front.
TBasicDataObject* TBasicObjectList::InsertNewWithUndo(int index)
{
    TBasicDataObject* item = InsertNew(index);
    if (item != nullptr)
        RecordItemAction(TUndoAction::KindAddedItem, item, IndexOfItem(item));
    return item;
}

TBasicDataObject* TBasicObjectList::InsertNewInUndoGroup(std::int32_t groupArgument, int index)
{
    return InUndoGroup(GetProject(), groupArgument, [this, index] { return InsertNewWithUndo(index); });
}

// Refuses null, and a foreign type unless the list is mixed; the caller then still owns the
// object. On success the list owns it, and a negative index inserts at the front.
bool TBasicObjectList::InsertItem(TBasicDataObject* object, int index)
{
    if (object == nullptr || (object->GetTypeId() != m_typeId && !IsMixed()))
        return false;
    // An object made with the list as owner but without a link column is not yet a sub-object.
    if (object->GetOwner() == this)
        object->SetOwner(nullptr);
    object->SetOwner(this);
    m_items.Insert(object, static_cast<std::uint32_t>(std::max(index, 0)));
    return true;
}

// The object must leave the sub-objects before it is deleted, because it does not detach itself
// and the list's destructor would delete it again. An object that is not in the list is left
// untouched.
bool TBasicObjectList::RemoveItem(TBasicDataObject* object)
{
    if (!m_items.Extract(object))
        return false;
    RemoveSubObject(object);
    delete object;
    return true;
}

bool TBasicObjectList::DeleteItem(int index)
{
    return index >= 0 && index < GetItemCount() && RemoveItem(Item(index));
}

// The index is taken before the extraction, since undo needs the old place. The object is not
// deleted and remains a sub-object, which keeps it alive for the undo action.
bool TBasicObjectList::ExtractItemWithUndo(TBasicDataObject* object)
{
    const int index = IndexOfItem(object);
    if (index < 0)
        return false;
    m_items.Extract(object);
    RecordItemAction(TUndoAction::KindRemovedItem, object, index);
    return true;
}

bool TBasicObjectList::ExtractItemInUndoGroup(std::int32_t groupArgument, TBasicDataObject* object)
{
    return InUndoGroup(GetProject(), groupArgument, [this, object] { return ExtractItemWithUndo(object); });
}

// An inserted item is deleted at once, so the caller's pointer is invalid afterwards. Any other
// item stays in the list with its flag, which lets CompareWith report the removal with its id.
bool TBasicObjectList::MarkDeletedOrRemove(TBasicDataObject* object)
{
    if (object->IsInserted())
        RemoveItem(object);
    else
        object->SetDeleted(true);
    return true;
}

// Empties the order only; the objects remain among the sub-objects and live until those are
// deleted.
void TBasicObjectList::Clear()
{
    m_items.Clear();
}

void TBasicObjectList::MarkAllDeletedOrRemove()
{
    for (int i = 0; i < GetItemCount();) {
        const int before = GetItemCount();
        MarkDeletedOrRemove(Item(i));
        // When an item was really removed, the next one has moved into its place, so the index
        // advances only if the count is unchanged. With an inserted A before a stored B, A goes,
        // the index stays 0 and B is flagged next.
        if (GetItemCount() == before)
            ++i;
    }
}

// Exchanges contents while both objects keep their place, id and tag, unlike ExchangeItems, which
// moves the objects themselves. Indexes out of range do nothing.
void TBasicObjectList::SwapItemValues(int a, int b)
{
    if (a < 0 || b < 0 || a >= GetItemCount() || b >= GetItemCount())
        return;
    TBasicDataObject* first = Item(a);
    TBasicDataObject* second = Item(b);
    const std::unique_ptr<TBasicDataObject> temporary = NewItemOfType(first->GetTypeId());
    if (!temporary)
        return;
    temporary->AssignValuesDeep(*first, false);
    first->AssignValuesDeep(*second, false);
    second->AssignValuesDeep(*temporary, false);
}

void TBasicObjectList::ExchangeItems(int a, int b)
{
    if (a < 0 || b < 0 || a >= GetItemCount() || b >= GetItemCount())
        return;
    m_items.Exchange(Item(a), Item(b));
}

// Moves the values of the earlier block behind the later one, with anything between them shifting
// forward; the objects stay in place. For A B C D E with blocks (0, 2) and (3, 1) the result is C
// D A B E. Empty, overlapping or out-of-range blocks change nothing.
void TBasicObjectList::MoveItems(int firstStart, int firstCount, int secondStart, int secondCount)
{
    const int count = GetItemCount();
    auto outside = [count](int start, int length) {
        return start < 0 || length <= 0 || start + length > count;
    };
    if (count == 0 || outside(firstStart, firstCount) || outside(secondStart, secondCount))
        return;
    // The blocks may be given in either order; from here on the first one starts no later than the
    // second.
    if (secondStart < firstStart) {
        std::swap(firstStart, secondStart);
        std::swap(firstCount, secondCount);
    }
    if (secondStart < firstStart + firstCount)
        return;
    // All copies are made before any item is written, so a failed creation leaves the list as it
    // was.
    std::vector<std::unique_ptr<TBasicDataObject>> moved;
    for (int p = firstStart; p < firstStart + firstCount; ++p) {
        moved.push_back(NewItemOfType(Item(p)->GetTypeId()));
        if (!moved.back())
            return;
        moved.back()->AssignValuesDeep(*Item(p), false);
    }
    const int end = secondStart + secondCount;
    // Going upwards is essential: each target lies before its source, and its old value has by
    // then been saved or already moved on.
    for (int p = firstStart + firstCount; p < end; ++p)
        Item(p - firstCount)->AssignValuesDeep(*Item(p), false);
    for (int k = 0; k < firstCount; ++k)
        Item(end - firstCount + k)->AssignValuesDeep(*moved[static_cast<std::size_t>(k)], false);
}

void TBasicObjectList::Sort(unsigned sortColumn)
{
    if (GetItemCount() > 0)
        SortRange(0, GetItemCount() - 1, sortColumn);
}

// Counts only items that are not deleted. An object that is deleted or absent gets the last
// visible index, or -1 when nothing is visible.
int TBasicObjectList::VisibleIndexOf(const TBasicDataObject* object) const
{
    int visible = 0;
    for (int i = 0; i < GetItemCount(); ++i) {
        if (Item(i)->IsDeleted())
            continue;
        if (Item(i) == object)
            return visible;
        ++visible;
    }
    return visible - 1;
}

// Deleted items are found too. New items share id 0, so a search for 0 gives the first of them.
TBasicDataObject* TBasicObjectList::FindById(std::uint32_t id) const
{
    for (int i = 0; i < GetItemCount(); ++i)
        if (Item(i)->GetId() == id)
            return Item(i);
    return nullptr;
}

TBasicDataObject* TBasicObjectList::FindByTag(std::int32_t tag) const
{
    for (int i = 0; i < GetItemCount(); ++i)
        if (Item(i)->GetTag() == tag)
            return Item(i);
    return nullptr;
}

// One more than the greatest tag, deleted items included: tags 3 and 7 give 8. The search starts
// from 0, so an empty list, or one with only negative tags, gives 1.
std::int32_t TBasicObjectList::NextTag() const
{
    std::int32_t greatest = 0;
    for (int i = 0; i < GetItemCount(); ++i)
        greatest = std::max(greatest, Item(i)->GetTag());
    return greatest + 1;
}

// Tags follow the current order from 1 upwards and count deleted items, so they can differ from
// visible positions.
void TBasicObjectList::RenumberTags()
{
    for (int i = 0; i < GetItemCount(); ++i)
        Item(i)->SetTag(i + 1);
}

void TBasicObjectList::SelectAll()
{
    for (int i = 0; i < GetItemCount(); ++i)
        Item(i)->SetSelected(true);
}

void TBasicObjectList::UnselectAll()
{
    for (int i = 0; i < GetItemCount(); ++i)
        Item(i)->SetSelected(false);
}

} // namespace Datacore
