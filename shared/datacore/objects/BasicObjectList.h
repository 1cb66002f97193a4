#pragma once

#include "shared/datacore/objects/BasicDataObject.h"
#include "shared/datacore/requests/SelectQuery.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace Datacore {

// A repeating part of a business object (invoice lines, payments, bank accounts) or a standalone
// list filled from a predefined query: an ordered sequence of data objects of one type id, saved,
// loaded and deleted on the server as one unit.
//
// Every item is also a sub-object of the list, which owns it. Clear and the reloads only empty the
// sequence, so pointers to former items stay valid until the list dies; RemoveItem and DeleteItem
// destroy the item.
class TBasicObjectList : public TBasicDataObject
{
public:
    // Items of any type; each item then names its own type.
    static constexpr std::uint16_t MixedTypeId = 0xFFFF;

    // typeId is the items' type id; linkColumn the items' column that holds the owner's id;
    // parentTypeColumn the items' column that holds the owner's type id (0: none).
    explicit TBasicObjectList(std::uint16_t typeId, TBasicDataObject* owner = nullptr,
                              std::uint16_t linkColumn = 0, std::uint32_t parentTypeColumn = 0);

    std::uint32_t GetParentTypeColumn() const { return m_parentTypeColumn; }
    bool IsMixed() const { return m_typeId == MixedTypeId; }

    // A list has no flat values.
    void GetFields(TDBFields& fields) const override;
    void SetFields(const TDBFields& fields) override;

    // The list's own range, then the same range on every item.

    // Copies between lists of one type id (false otherwise, nothing changed). The new items come
    // from the factory, each of its source item's type; creating stops at the first failure.
    bool Assign(const TBasicDataObject& other, bool useRanges) override;
    // The list's own property values; the items are not copied.
    bool AssignValues(const TBasicDataObject& other, bool useRanges, bool withLinks) override;
    // The items that are not deleted, as new inserted items with their link to the owner cleared.
    bool AssignAsNew(const TBasicDataObject& other, bool useRanges) override;
    // The present items marked deleted (or removed when never stored), then copies of the other's
    // items that are not deleted, inserted.
    bool AssignValuesDeep(const TBasicDataObject& other, bool useRanges) override;
    // Inserted and deleted items, then the differences of the stored items that have a partner of
    // the same id in the other list.
    bool CompareWith(const TBasicDataObject& other, TObjectComparison& comparison) const override;

    void ClearFlags(unsigned mask) override;
    // The items' values; the number of items.
    int ClearValues() override;
    void CollectSubObjectsOfType(unsigned typeId, std::vector<TBasicDataObject*>& list) const override;
    bool IsObjectList() const override { return true; }
    // Put back an item taken out (removed-item action) or take out an added one; values actions are
    // not the list's.
    void ApplyUndoAction(TUndoAction& action) override;

    // The columns of an item of the list's type (through a template, as the list may be empty).
    void CollectSaveColumns(std::vector<unsigned>& columns, std::vector<unsigned>& seenTypes) const override;
    void CollectRetrieveColumns(std::vector<unsigned>& columns,
                                std::vector<unsigned>& seenTypes) const override;

    // The requests of all items at once, built without being sent: a client's object store sends
    // them over its connection.
    // The query whose rows name the items a load takes; null: the present items not deleted.
    virtual TSelectQuery* ItemsQuery();
    // Makes the list's items of the items query's rows, before the load request is built; the plain
    // list reads the ids from the rows themselves.
    virtual void TakeItemsQueryRows() {}
    // Empty when there are no ids to load.
    std::optional<TRequest> LoadRequest(std::uint32_t mode) const;
    // A reply that cannot be applied raises EInvalidResponse and leaves the items as they were.
    void TakeLoadReply(std::string_view reply);
    // The load in the mode with the requests handed to send: the items query first, then the load
    // request (nothing without ids), its reply taken.
    void LoadThrough(std::uint32_t mode, const TSelectQuery::TSend& send);
    TRequest UpdateRequest(bool dismiss, std::optional<TDuplicationParams> duplicationParams) const;
    TRequest UnlockRequest() const;
    // Once the server has the list's insert or update.
    void ClearInsertedItems();

    // List XML: a record with the item count (and in the full form type, link column and parent type
    // column) holding the items' records, deleted ones included.
    void WriteXml(std::string& text, bool withWrapper, bool fullForm) const override;
    // The same XML in two halves around items written apart (the short form, wrapped), for a reply
    // that writes each item as it is read and keeps none: the start names count items.
    void WriteXmlStart(std::string& text, std::size_t count) const;
    static void WriteXmlEnd(std::string& text);
    // Builds a generic list; EInvalidResponse without a "type".
    void ReadFromXml(Velmocommons::XmlElement record) override;
    // In place: each record updates the item at its place (nothing when the counts differ).
    // Otherwise the items are rebuilt from the records.
    void UpdateFromXml(Velmocommons::XmlElement record, bool skipSubRecordsWhenNew, bool inPlace) override;

    // Counts include deleted items unless said otherwise.
    virtual int GetItemCount() const { return m_items.Count(); }
    virtual int CountNotDeleted() const;
    // Made when first asked for: most lists of a loaded tree never run theirs.
    virtual TSelectQuery& GetQuery();
    // Unchecked: the index must be below GetItemCount.
    virtual TBasicDataObject* GetItem(int index) const { return m_items[static_cast<std::uint32_t>(index)]; }
    // The n-th item (from 0) that is not deleted; null when there are fewer.
    virtual TBasicDataObject* GetVisibleItem(int n) const;
    virtual int CountInserted() const;
    virtual int CountDeleted() const;
    // Items deleted, inserted or modified.
    virtual int CountChanged() const;
    // Must stay false: the list itself destroys its items.
    virtual bool GetOwnsItems() const { return m_items.GetOwnsObjects(); }
    virtual void SetOwnsItems(bool owns) { m_items.SetOwnsObjects(owns); }
    // Quicksort by the items' CompareByColumn; not stable.
    virtual void SortRange(int first, int last, unsigned sortColumn);
    virtual int CountSelected() const;
    virtual int CountSelectedNotDeleted() const;

    // A new item of the list's type appended; null when the factory cannot create one.
    virtual TBasicDataObject* AddNew();
    // Takes the object when its type is the list's (or the list is mixed); otherwise the object
    // stays with the caller and the answer is false.
    virtual bool AddItem(TBasicDataObject* object);
    virtual TBasicDataObject* AddNewWithUndo();
    virtual TBasicDataObject* AddNewInUndoGroup(std::int32_t groupArgument);
    // Appended when the index is not below the count.
    virtual TBasicDataObject* InsertNew(int index);
    virtual TBasicDataObject* InsertNewWithUndo(int index);
    virtual TBasicDataObject* InsertNewInUndoGroup(std::int32_t groupArgument, int index);
    virtual bool InsertItem(TBasicDataObject* object, int index);
    // Destroys the item; false when the object is no item.
    virtual bool RemoveItem(TBasicDataObject* object);
    virtual bool DeleteItem(int index);
    // Takes the item out of the sequence (it stays a sub-object) and records the removal.
    virtual bool ExtractItemWithUndo(TBasicDataObject* object);
    virtual bool ExtractItemInUndoGroup(std::int32_t groupArgument, TBasicDataObject* object);
    // An item never stored is removed, any other marked deleted.
    virtual bool MarkDeletedOrRemove(TBasicDataObject* object);
    // Empties the sequence; the items stay alive as sub-objects.
    virtual void Clear();
    virtual void MarkAllDeletedOrRemove();
    // The items keep their places; only their values move. Indexes outside the list do nothing.
    virtual void SwapItemValues(int a, int b);
    virtual void ExchangeItems(int a, int b);
    // The values of the first block move behind the second one (the blocks must not overlap).
    virtual void MoveItems(int firstStart, int firstCount, int secondStart, int secondCount);
    virtual void Sort(unsigned sortColumn);
    // -1 when absent.
    virtual int IndexOfItem(const TBasicDataObject* object) const { return m_items.IndexOf(object); }
    // The place among the items that are not deleted (for other objects: their count minus one).
    virtual int VisibleIndexOf(const TBasicDataObject* object) const;
    virtual TBasicDataObject* FindById(std::uint32_t id) const;
    virtual TBasicDataObject* FindByTag(std::int32_t tag) const;
    // 1 + the greatest tag, at least 1.
    virtual std::int32_t NextTag() const;
    // Tags 1..n in list order.
    virtual void RenumberTags();
    virtual void SelectAll();
    virtual void UnselectAll();

protected:
    void ForEachColumnRangeChild(bool ownedOnly,
                                 const std::function<void(TBasicDataObject&)>& visit) override;

    // A new item of the list's own type without asking the factory; a list whose class knows its
    // items' class sets it (the factory's tests hold it to make what the factory makes).
    using TItemMaker = std::unique_ptr<TBasicDataObject> (*)();
    void SetItemMaker(TItemMaker maker) { m_itemMaker = maker; }
    // The query id the list's query gets when it is made.
    void SetListingQueryId(std::uint32_t queryId) { m_listingQueryId = queryId; }

    std::uint32_t m_parentTypeColumn;
    CommonContainer<TBasicDataObject> m_items;
    std::unique_ptr<TSelectQuery> m_query;

private:
    TItemMaker m_itemMaker = nullptr;
    std::uint32_t m_listingQueryId = 0;

    // The list's own code reads its items here, never through the overridable accessors.
    TBasicDataObject* Item(int index) const { return m_items[static_cast<std::uint32_t>(index)]; }
    // A new object for the list of the given type (the list's own when not mixed); null when the
    // factory cannot create it.
    std::unique_ptr<TBasicDataObject> NewItemOfType(unsigned typeId) const;
    TBasicDataObject* InsertCreated(std::unique_ptr<TBasicDataObject> item, int index);
    void RecordItemAction(std::int32_t kind, TBasicDataObject* item, int index);
    void WriteStart(std::string& text, std::uint64_t count, bool wrapper, bool fullForm) const;
    static void WriteEnd(std::string& text, bool wrapper);
    // The ids (and type ids) of the items for requests.
    void CollectIds(std::vector<std::uint32_t>& ids, std::vector<std::uint32_t>* types, bool skipDeleted) const;
};

} // namespace Datacore
