/*
 * Implements the common base of a tree of typed data objects, which carry an id, state flags,
 * properties addressed by column number, and sub-objects. Copying checks the type id, pairs
 * sub-objects by position through CopySubObjects and asks CopiesColumn about the properties. Four
 * column ranges, handed down the tree by their setters, decide what CollectSaveColumns and
 * CollectRetrieveColumns gather. Link columns, which tie an object to its parts or its list, get
 * their own treatment in copying and clearing. Properties are streamed and paired by position, so
 * their order must be the same on both sides.
 */
#include "shared/datacore/objects/BasicDataObject.h"

#include "shared/datacore/objects/DataObjectFactory.h"

#include <algorithm>
#include <utility>

namespace Datacore {

namespace {

// The filter of CollectSaveColumns and CollectRetrieveColumns: an empty range, or one holding
// AllColumns, takes every column (else an update of all columns but the skipped ones would send an
// empty column list and store nothing).
bool PassesRanges(const TSmartColsRange& include, const TSmartColsRange& skip, unsigned column)
{
    // An empty skip range skips nothing, and skipping beats including: with 5 and 6 included and 6
    // skipped, 5 alone passes.
    return (include.IsEmpty() || include.Contains(AllColumns) || include.Contains(column)) &&
           (skip.IsEmpty() || !skip.Contains(column));
}

bool AlreadySeen(std::vector<unsigned>& seenTypes, unsigned typeId)
{
    if (std::find(seenTypes.begin(), seenTypes.end(), typeId) != seenTypes.end())
        return true;
    seenTypes.push_back(typeId);
    return false;
}

} // namespace

TBasicDataObject::TBasicDataObject(std::uint16_t typeId, TBasicDataObject* owner, std::uint16_t linkColumn,
                                   bool referential)
    : m_owner(owner), m_typeId(typeId), m_referential(referential)
{
    m_properties.SetOwnsObjects(false);
    // Without a link column the owner is remembered but does not list this object as a part.
    // AddSubObject has to be called for that, since SetOwner returns early when the owner is
    // unchanged.
    if (owner != nullptr && linkColumn != 0) {
        owner->AddSubObject(this);
        m_linkColumn = linkColumn;
    }
}

TBasicDataObject::~TBasicDataObject() = default;

void TBasicDataObject::GetFields(TDBFields& fields) const
{
    for (int i = 0; i < GetPropertyCount(); ++i) {
        const TObjectProperty* property = GetProperty(i);
        fields.push_back({property->GetColumnId(), property->AsString(), 0});
    }
}

void TBasicDataObject::SetFields(const TDBFields& fields)
{
    // Fields mostly come in property order, one per column; then field i is the first of its
    // column and each property finds its field in one step.
    TColsRange seen;
    // With a repeated column the shortcut would pick the wrong field: for properties 10 and 20 and
    // fields 20=a and 20=b, it would take b at index 1, while the search takes a, the first.
    bool distinct = true;
    for (const TDBField& field : fields) {
        distinct = distinct && !seen.Contains(field.column);
        seen.Include(field.column);
    }
    for (int i = 0; i < GetPropertyCount(); ++i) {
        TObjectProperty* property = GetProperty(i);
        const auto index = static_cast<std::size_t>(i);
        if (distinct && index < fields.size() && fields[index].column == property->GetColumnId()) {
            property->SetAsString(fields[index].value);
            continue;
        }
        const auto field = std::find_if(fields.begin(), fields.end(), [&](const TDBField& candidate) {
            return candidate.column == property->GetColumnId();
        });
        // A property without a field keeps its value.
        if (field != fields.end())
            property->SetAsString(field->value);
    }
}

// The same property object is entered once and its old index returned. Two objects with the same
// column are both kept, and look-ups by column find the first.
int TBasicDataObject::AddProperty(TObjectProperty* property)
{
    const int index = m_properties.IndexOf(property);
    return index >= 0 ? index : m_properties.Add(property);
}

TObjectProperty* TBasicDataObject::FindProperty(unsigned column) const
{
    const int index = IndexOfProperty(column);
    return index >= 0 ? GetProperty(index) : nullptr;
}

int TBasicDataObject::IndexOfProperty(unsigned column) const
{
    // Straight over the list, not through the accessors: every look-up by column walks it.
    for (int i = 0; i < m_properties.Count(); ++i)
        if (m_properties[static_cast<std::uint32_t>(i)]->GetColumnId() == column)
            return i;
    return -1;
}

void TBasicDataObject::WritePropertiesToStream(TStreamWriter& stream) const
{
    // Temporary columns are never read from a stream, so they are not written either: the reader
    // would take their bytes for the next column's.
    for (int i = 0; i < GetPropertyCount(); ++i)
        if (GetProperty(i)->ExistsInDataVersion({}))
            GetProperty(i)->WriteToStream(stream);
}

void TBasicDataObject::ReadPropertiesFromStream(TStreamReader& stream, std::string_view dataVersion)
{
    // Columns share a few since tags: the factory is asked once per tag, not once per column.
    std::vector<std::pair<std::string_view, bool>> exists;
    for (int i = 0; i < GetPropertyCount(); ++i) {
        TObjectProperty* property = GetProperty(i);
        const std::string_view since = property->GetSinceVersion();
        auto known = std::find_if(exists.begin(), exists.end(),
                                  [&](const auto& entry) { return entry.first == since; });
        if (known == exists.end())
            known = exists.insert(exists.end(), {since, IsDataVersionAtLeast(since, dataVersion)});
        // A column newer than the data has no bytes in the stream. Reading it would shift the
        // columns after it, so it is passed over and keeps its value.
        if (known->second)
            property->ReadValueFromStream(stream);
    }
}

// The id comes first, then the properties; LoadFromStream must read in the same order. Flags,
// column ranges and sub-objects are not written here.
void TBasicDataObject::SaveToStream(TStreamWriter& stream) const
{
    stream.WriteInt(m_id);
    WritePropertiesToStream(stream);
}

void TBasicDataObject::LoadFromStream(TStreamReader& stream, std::string_view dataVersion)
{
    m_id = stream.ReadInt<std::uint32_t>();
    ReadPropertiesFromStream(stream, dataVersion);
}

void TBasicDataObject::SetOwner(TBasicDataObject* newOwner)
{
    if (newOwner == m_owner)
        return;
    // The old owner lets go before the new one takes the object, so the two never list it
    // together. A null owner just detaches it.
    if (m_owner != nullptr)
        m_owner->RemoveSubObject(this);
    m_owner = newOwner;
    if (newOwner != nullptr)
        newOwner->AddSubObject(this);
}

void TBasicDataObject::AddSubObject(TBasicDataObject* object)
{
    // An object with parts has a few (a product its three lists, an item row its product, quantity
    // and options): room for them at once spares the growth.
    if (m_subObjects.Count() == 0)
        m_subObjects.Reserve(4);
    m_subObjects.Add(object);
}

void TBasicDataObject::RemoveSubObject(TBasicDataObject* object)
{
    m_subObjects.Extract(object);
}

void TBasicDataObject::SetSaveColumns(const TSmartColsRange& range)
{
    m_saveColumns = range;
    // Referential sub-objects keep their own save range, while the three setters below pass their
    // range to them as well.
    ForEachColumnRangeChild(true, [&range](TBasicDataObject& child) { child.SetSaveColumns(range); });
}

void TBasicDataObject::SetSkipSaveColumns(const TSmartColsRange& range)
{
    m_skipSaveColumns = range;
    ForEachColumnRangeChild(false, [&range](TBasicDataObject& child) { child.SetSkipSaveColumns(range); });
}

void TBasicDataObject::SetRetrieveColumns(const TSmartColsRange& range)
{
    m_retrieveColumns = range;
    ForEachColumnRangeChild(false, [&range](TBasicDataObject& child) { child.SetRetrieveColumns(range); });
}

void TBasicDataObject::SetSkipRetrieveColumns(const TSmartColsRange& range)
{
    m_skipRetrieveColumns = range;
    ForEachColumnRangeChild(false,
                            [&range](TBasicDataObject& child) { child.SetSkipRetrieveColumns(range); });
}

void TBasicDataObject::ForEachColumnRangeChild(bool ownedOnly,
                                               const std::function<void(TBasicDataObject&)>& visit)
{
    for (int i = 0; i < GetSubObjectCount(); ++i)
        if (!ownedOnly || !GetSubObject(i)->IsReferential())
            visit(*GetSubObject(i));
}

// A plain union of the own range and those of sub-objects that are not lists; the skip range is
// not taken off.
TSmartColsRange TBasicDataObject::GetSaveColumns() const
{
    TSmartColsRange columns(m_saveColumns);
    for (int i = 0; i < GetSubObjectCount(); ++i)
        if (!GetSubObject(i)->IsObjectList())
            columns.Union(GetSubObject(i)->GetSaveColumns());
    return columns;
}

// The seen types are shared by the whole walk, so a type adds its columns once, by the ranges of
// the first object met. With two sub-objects of type 9, the second adds nothing, and its own parts
// are not visited either.
void TBasicDataObject::CollectSaveColumns(std::vector<unsigned>& columns,
                                          std::vector<unsigned>& seenTypes) const
{
    if (AlreadySeen(seenTypes, m_typeId))
        return;
    for (int i = 0; i < GetPropertyCount(); ++i)
        if (PassesRanges(m_saveColumns, m_skipSaveColumns, GetProperty(i)->GetColumnId()))
            columns.push_back(GetProperty(i)->GetColumnId());
    for (int i = 0; i < GetSubObjectCount(); ++i)
        GetSubObject(i)->CollectSaveColumns(columns, seenTypes);
}

void TBasicDataObject::CollectRetrieveColumns(std::vector<unsigned>& columns,
                                              std::vector<unsigned>& seenTypes) const
{
    if (AlreadySeen(seenTypes, m_typeId))
        return;
    for (int i = 0; i < GetPropertyCount(); ++i)
        if (PassesRanges(m_retrieveColumns, m_skipRetrieveColumns, GetProperty(i)->GetColumnId()))
            columns.push_back(GetProperty(i)->GetColumnId());
    for (int i = 0; i < GetSubObjectCount(); ++i)
        GetSubObject(i)->CollectRetrieveColumns(columns, seenTypes);
}

// Partners are matched by index alone. With different counts no sub-object is copied and the
// caller is not told; it still copies its own values.
template <typename Copy> void TBasicDataObject::CopySubObjects(const TBasicDataObject& other, Copy copy)
{
    if (GetSubObjectCount() != other.GetSubObjectCount())
        return;
    for (int i = 0; i < GetSubObjectCount(); ++i)
        copy(*GetSubObject(i), *other.GetSubObject(i));
}

// Decides by the ranges of the source, not of the target. Without withLinks a link column is held
// back, unless a referential sub-object uses it. Unlike in PassesRanges, an empty save range does
// not stand for all columns: with useRanges it lets none through.
bool TBasicDataObject::CopiesColumn(const TBasicDataObject& other, unsigned column, bool useRanges,
                                    bool withLinks) const
{
    if (!withLinks && IsSubObjectLinkColumn(column) && !IsReferentialLinkColumn(column))
        return false;
    if (useRanges && ((!other.m_saveColumns.Contains(column) && !other.m_saveColumns.Contains(AllColumns)) ||
                      other.m_skipSaveColumns.Contains(column)))
        return false;
    return true;
}

bool TBasicDataObject::Assign(const TBasicDataObject& other, bool useRanges)
{
    if (m_typeId != other.m_typeId)
        return false;
    // Takes over identity and state but not the owner or the link column, so the copy stays where
    // it is in its own tree. Results of the sub-objects' copies are dropped; false means that this
    // object's type differs.
    m_id = other.m_id;
    m_inserted = other.m_inserted;
    m_deleted = other.m_deleted;
    m_modified = other.m_modified;
    m_saveColumns = other.m_saveColumns;
    m_skipSaveColumns = other.m_skipSaveColumns;
    m_retrieveColumns = other.m_retrieveColumns;
    m_skipRetrieveColumns = other.m_skipRetrieveColumns;
    m_readOnly = other.m_readOnly;
    m_referential = other.m_referential;
    m_tag = other.m_tag;
    CopySubObjects(other, [&](TBasicDataObject& mine, const TBasicDataObject& theirs) {
        mine.Assign(theirs, useRanges);
    });
    return AssignValues(other, useRanges, true);
}

bool TBasicDataObject::AssignValues(const TBasicDataObject& other, bool useRanges, bool withLinks)
{
    if (m_typeId != other.m_typeId)
        return false;
    // Objects of one type have the same properties; generic ones built from XML need not.
    const int count = std::min(GetPropertyCount(), other.GetPropertyCount());
    // Properties pair by index and the column is taken from the target, so both sides must list
    // their columns in the same order; the surplus of the longer one is left alone.
    for (int i = 0; i < count; ++i) {
        TObjectProperty* property = GetProperty(i);
        if (CopiesColumn(other, property->GetColumnId(), useRanges, withLinks))
            property->Assign(*other.GetProperty(i));
    }
    CopySubObjects(other, [&](TBasicDataObject& mine, const TBasicDataObject& theirs) {
        mine.AssignValues(theirs, useRanges, withLinks);
    });
    return true;
}

bool TBasicDataObject::AssignAsNew(const TBasicDataObject& other, bool useRanges)
{
    if (m_typeId != other.m_typeId)
        return false;
    // A new record has no id or state yet. Clearing the ranges here does not change what is
    // copied, as CopiesColumn looks at the source's. The modified flag and the tag are left as
    // they are.
    m_id = 0;
    m_inserted = false;
    m_deleted = false;
    m_saveColumns.Clear();
    m_skipSaveColumns.Clear();
    m_skipRetrieveColumns.Clear();
    m_retrieveColumns.Reset();
    m_readOnly = false;
    m_referential = other.m_referential;
    CopySubObjects(other, [&](TBasicDataObject& mine, const TBasicDataObject& theirs) {
        mine.AssignAsNew(theirs, useRanges);
    });
    return AssignValues(other, useRanges, true);
}

bool TBasicDataObject::AssignValuesDeep(const TBasicDataObject& other, bool useRanges)
{
    if (m_typeId != other.m_typeId)
        return false;
    CopySubObjects(other, [&](TBasicDataObject& mine, const TBasicDataObject& theirs) {
        mine.AssignValuesDeep(theirs, useRanges);
    });
    // Passing false for the links keeps the target's own link values, except referential ones, so
    // its parts and list stay tied to it. Id, flags and ranges are untouched too.
    return AssignValues(other, useRanges, false);
}

std::unique_ptr<TBasicDataObject> TBasicDataObject::CreateSameType() const
{
    std::unique_ptr<TBasicDataObject> copy = CreateDataObject(m_typeId, false);
    if (copy)
        copy->Assign(*this, false);
    return copy;
}

// Two ties count: the column by which a sub-object that is no list hangs on this object, and, for
// an item of a list, the link column of that list.
bool TBasicDataObject::IsSubObjectLinkColumn(unsigned column) const
{
    for (int i = 0; i < GetSubObjectCount(); ++i) {
        const TBasicDataObject* sub = GetSubObject(i);
        if (!sub->IsObjectList() && sub->m_linkColumn == column)
            return true;
    }
    return m_owner != nullptr && m_owner->IsObjectList() && m_owner->m_linkColumn == column;
}

bool TBasicDataObject::IsReferentialLinkColumn(unsigned column) const
{
    for (int i = 0; i < GetSubObjectCount(); ++i) {
        const TBasicDataObject* sub = GetSubObject(i);
        if (!sub->IsObjectList() && sub->m_linkColumn == column && sub->m_referential)
            return true;
    }
    return false;
}

bool TBasicDataObject::IsDuplicateOf(const TBasicDataObject&) const
{
    return false;
}

int TBasicDataObject::CompareByColumn(const TBasicDataObject&, unsigned) const
{
    return 0;
}

// True means that the two trees could be walked side by side, not that they are equal: differences
// are found in comparison.items. On false the entries gathered so far remain.
bool TBasicDataObject::CompareWith(const TBasicDataObject& other, TObjectComparison& comparison) const
{
    if (m_typeId != other.m_typeId)
        return false;
    // The root alone fills in the header, so a comparison started at an object with an owner
    // leaves it unset.
    if (m_owner == nullptr) {
        comparison.object = this;
        comparison.other = &other;
        comparison.typeId = m_typeId;
        comparison.id = m_id;
        comparison.otherId = other.m_id;
    }
    const int count = std::min(GetPropertyCount(), other.GetPropertyCount());
    for (int i = 0; i < count; ++i) {
        const TObjectProperty* property = GetProperty(i);
        const TObjectProperty* theirs = other.GetProperty(i);
        if (theirs->AsUtf8() == property->AsUtf8())
            continue;
        TObjectComparisonItem item;
        item.object = this;
        item.property = property;
        item.kind = TObjectComparisonItem::ChangedValue;
        item.column = property->GetColumnId();
        item.typeCode = property->GetType();
        // An entry of type code 11 names the column but carries neither value.
        if (item.typeCode != 11) {
            item.otherValue = theirs->AsString();
            item.value = property->AsString();
        }
        item.objectId = m_id;
        item.objectTypeId = m_typeId;
        comparison.items.push_back(std::move(item));
    }
    if (GetSubObjectCount() != other.GetSubObjectCount())
        return false;
    for (int i = 0; i < GetSubObjectCount(); ++i)
        if (!GetSubObject(i)->CompareWith(*other.GetSubObject(i), comparison))
            return false;
    return true;
}

void TBasicDataObject::ClearFlags(unsigned mask)
{
    if ((mask & FlagInserted) != 0)
        m_inserted = false;
    if ((mask & FlagDeleted) != 0)
        m_deleted = false;
    if ((mask & FlagModified) != 0)
        m_modified = false;
    for (int i = 0; i < GetSubObjectCount(); ++i)
        GetSubObject(i)->ClearFlags(mask);
}

void TBasicDataObject::ClearAllFlags()
{
    ClearFlags(FlagInserted | FlagDeleted | FlagModified);
}

int TBasicDataObject::ClearValues()
{
    for (int i = 0; i < GetPropertyCount(); ++i) {
        const unsigned column = GetProperty(i)->GetColumnId();
        // Link values survive, so the emptied object stays tied to its parts and list; those of
        // referential sub-objects are cleared.
        if (!IsSubObjectLinkColumn(column) || IsReferentialLinkColumn(column))
            GetProperty(i)->Clear();
    }
    for (int i = 0; i < GetSubObjectCount(); ++i)
        GetSubObject(i)->ClearValues();
    return GetSubObjectCount();
}

// Depth first: a sub-object's own tree is searched before its next sibling. The index is passed
// down unreduced and counted afresh among the sub-objects of each object. With one childless
// sub-object of type 9 followed by one of another type that holds two of type 9, index 1 returns
// the second of those two, not the first.
TBasicDataObject* TBasicDataObject::FindSubObject(unsigned typeId, int index, bool recursive) const
{
    int counter = 0;
    for (int i = 0; i < GetSubObjectCount(); ++i) {
        TBasicDataObject* sub = GetSubObject(i);
        if (sub->m_typeId == typeId) {
            if (counter == index)
                return sub;
            ++counter;
        }
        if (recursive)
            if (TBasicDataObject* found = sub->FindSubObject(typeId, index, true))
                return found;
    }
    return nullptr;
}

// Appends to the list without clearing it, parents before their parts. The object itself is not
// tested.
void TBasicDataObject::CollectSubObjectsOfType(unsigned typeId, std::vector<TBasicDataObject*>& list) const
{
    // A list is not tested itself: its own override hands in its items that are not deleted.
    for (int i = 0; i < GetSubObjectCount(); ++i) {
        TBasicDataObject* sub = GetSubObject(i);
        if (!sub->IsObjectList() && sub->m_typeId == typeId)
            list.push_back(sub);
        sub->CollectSubObjectsOfType(typeId, list);
    }
}

} // namespace Datacore
