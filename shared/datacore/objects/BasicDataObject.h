#pragma once

#include "shared/datacore/catalogue/ColumnSets.h"
#include "shared/datacore/objects/ObjectComparison.h"
#include "shared/datacore/objects/TypedContainers.h"
#include "shared/datacore/properties/ObjectProperty.h"
#include "shared/datacore/requests/DataObjectRequests.h"
#include "shared/datacore/wire/BinaryStream.h"
#include "shared/foundation/files/XmlUtils.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Datacore {

class TUndoAction;
class TVelmoProject;

// The one generic record of the system: a type id (the table id), an id, typed properties (one per
// column), owned sub-objects (single objects and lists), the column ranges that steer saving and
// loading, and state flags. A business class derives from it (usually through TDataObjectOfType)
// and declares its properties as members, which attach themselves in declaration order.
// An object and its tree belong to one thread at a time.
class TBasicDataObject
{
public:
    // The flat form of one value.
    struct TDBField
    {
        std::uint32_t column = 0;
        std::string value;
        // A property type code; 0 when not given.
        std::int32_t type = 0;
    };
    using TDBFields = std::vector<TDBField>;

    static constexpr unsigned FlagInserted = 2;
    static constexpr unsigned FlagDeleted = 4;
    static constexpr unsigned FlagModified = 8;

    // With an owner and a non-zero link column the object becomes one of the owner's sub-objects;
    // otherwise it only remembers the owner.
    explicit TBasicDataObject(std::uint16_t typeId, TBasicDataObject* owner = nullptr,
                              std::uint16_t linkColumn = 0, bool referential = false);
    TBasicDataObject(const TBasicDataObject&) = delete;
    TBasicDataObject& operator=(const TBasicDataObject&) = delete;
    // Deletes the sub-objects (and the properties when the object owns them, as XML-built ones do).
    // An object does not detach itself from its owner.
    virtual ~TBasicDataObject();

    std::uint32_t GetId() const { return m_id; }
    void SetId(std::uint32_t id) { m_id = id; }
    std::uint16_t GetTypeId() const { return m_typeId; }
    TBasicDataObject* GetOwner() const { return m_owner; }
    std::uint16_t GetLinkColumn() const { return m_linkColumn; }
    bool IsReferential() const { return m_referential; }
    bool IsReadOnly() const { return m_readOnly; }
    void SetReadOnly(bool readOnly) { m_readOnly = readOnly; }
    bool IsInserted() const { return m_inserted; }
    void SetInserted(bool inserted) { m_inserted = inserted; }
    bool IsDeleted() const { return m_deleted; }
    void SetDeleted(bool deleted) { m_deleted = deleted; }
    bool IsModified() const { return m_modified; }
    void SetModified(bool modified) { m_modified = modified; }
    bool IsSelected() const { return m_selected; }
    void SetSelected(bool selected) { m_selected = selected; }
    std::int32_t GetTag() const { return m_tag; }
    void SetTag(std::int32_t tag) { m_tag = tag; }
    // This object's own ranges; the setters below also pass them down the tree.
    const TSmartColsRange& SaveColumns() const { return m_saveColumns; }
    const TSmartColsRange& SkipSaveColumns() const { return m_skipSaveColumns; }
    const TRetrieveColsRange& RetrieveColumns() const { return m_retrieveColumns; }
    const TSmartColsRange& SkipRetrieveColumns() const { return m_skipRetrieveColumns; }

    // One field per property: column id and value text (type code 0).
    virtual void GetFields(TDBFields& fields) const;
    // Each property takes the value of the first field of its column; the rest is left alone.
    virtual void SetFields(const TDBFields& fields);

    virtual int GetPropertyCount() const { return m_properties.Count(); }
    // Unchecked: the index must be below GetPropertyCount.
    virtual TObjectProperty* GetProperty(int index) const
    {
        return m_properties[static_cast<std::uint32_t>(index)];
    }
    // Appends the property unless it is there already; its index.
    virtual int AddProperty(TObjectProperty* property);
    // Room for that many properties more, for a class that knows how many it attaches.
    void ReserveProperties(std::size_t count)
    {
        m_properties.Reserve(static_cast<std::size_t>(m_properties.Count()) + count);
    }
    // The first property of the column; null or -1 when none.
    virtual TObjectProperty* FindProperty(unsigned column) const;
    virtual int IndexOfProperty(unsigned column) const;

    // Every property's stream form, in order; temporary ("TMP") columns are left out.
    virtual void WritePropertiesToStream(TStreamWriter& stream) const;
    // Each property reads its form when its column exists in the stream's data version.
    virtual void ReadPropertiesFromStream(TStreamReader& stream, std::string_view dataVersion);
    // The id (4 bytes) and the properties; type, flags, ranges and sub-objects are the holder's.
    virtual void SaveToStream(TStreamWriter& stream) const;
    // EStreamError for a stream that ends early or holds a damaged value.
    virtual void LoadFromStream(TStreamReader& stream, std::string_view dataVersion);

    // Leaves the old owner's sub-objects and joins the new owner's (whatever the link column).
    virtual void SetOwner(TBasicDataObject* newOwner);
    virtual void AddSubObject(TBasicDataObject* object);
    // Takes the object out of the sub-objects without deleting it.
    virtual void RemoveSubObject(TBasicDataObject* object);
    virtual int GetSubObjectCount() const { return m_subObjects.Count(); }
    // Unchecked: the index must be below GetSubObjectCount.
    virtual TBasicDataObject* GetSubObject(int index) const
    {
        return m_subObjects[static_cast<std::uint32_t>(index)];
    }
    virtual bool HasSubObjects() const { return GetSubObjectCount() != 0; }

    // Sets the range here and on the children that ForEachColumnRangeChild visits (the save range
    // only on those that are not referential).
    void SetSaveColumns(const TSmartColsRange& range);
    void SetSkipSaveColumns(const TSmartColsRange& range);
    void SetRetrieveColumns(const TSmartColsRange& range);
    void SetSkipRetrieveColumns(const TSmartColsRange& range);
    // The save range united with those of the sub-objects that are not lists.
    virtual TSmartColsRange GetSaveColumns() const;
    // The columns that pass the ranges, each object type once, from its first place in the tree.
    virtual void CollectSaveColumns(std::vector<unsigned>& columns, std::vector<unsigned>& seenTypes) const;
    virtual void CollectRetrieveColumns(std::vector<unsigned>& columns,
                                        std::vector<unsigned>& seenTypes) const;

    // The copies refuse (false, nothing changed) an object of another type id. Sub-objects are copied
    // pair by pair only when both objects have as many.
    // Flags, ranges, id and tag, the sub-objects, then the values.
    virtual bool Assign(const TBasicDataObject& other, bool useRanges);
    // The values only. Without links the link columns of owned sub-objects keep their values; with
    // ranges only the columns the other object saves and does not skip are copied.
    virtual bool AssignValues(const TBasicDataObject& other, bool useRanges, bool withLinks);
    // A copy that is to be stored as a new object: id 0, not inserted or deleted, ranges reset.
    virtual bool AssignAsNew(const TBasicDataObject& other, bool useRanges);
    // The values of the whole tree, sparing the link columns of owned sub-objects.
    virtual bool AssignValuesDeep(const TBasicDataObject& other, bool useRanges);
    // A new object of the same type from the factory, filled by Assign; null when the factory
    // cannot create the type.
    virtual std::unique_ptr<TBasicDataObject> CreateSameType() const;

    // A column that holds the id of a single sub-object, or the owner's id in an item of a list.
    virtual bool IsSubObjectLinkColumn(unsigned column) const;
    // A column that holds the id of a referential single sub-object.
    virtual bool IsReferentialLinkColumn(unsigned column) const;

    // Hooks for business classes: same business key; three-way order by one column.
    virtual bool IsDuplicateOf(const TBasicDataObject& other) const;
    virtual int CompareByColumn(const TBasicDataObject& other, unsigned column) const;
    // Records the values that differ; false when the types differ or the trees differ in shape.
    virtual bool CompareWith(const TBasicDataObject& other, TObjectComparison& comparison) const;

    // Mask bits FlagInserted, FlagDeleted and FlagModified, on the whole tree.
    virtual void ClearFlags(unsigned mask);
    virtual void ClearAllFlags();
    // Clears every value but the link columns of owned sub-objects, on the whole tree; the number
    // of direct sub-objects.
    virtual int ClearValues();
    // The index-th direct sub-object of the type (counting from 0); with recursive each sub-object
    // is searched as well, with the same index. Null when none.
    virtual TBasicDataObject* FindSubObject(unsigned typeId, int index, bool recursive) const;
    // Every object of the type below this one, depth first; deleted list items and what is below
    // them are skipped.
    virtual void CollectSubObjectsOfType(unsigned typeId, std::vector<TBasicDataObject*>& list) const;
    virtual bool IsNotDeleted() const { return !m_deleted; }
    // Lists answer true.
    virtual bool IsObjectList() const { return false; }

    // Undo (see Undo.h). A values action holds this object's values in its copy; a plain object
    // ignores the item kinds, which lists apply.
    virtual void ApplyUndoAction(TUndoAction& action);
    virtual void StoreUndoCopy(TUndoAction& action);
    virtual void RestoreUndoValues(TUndoAction& action);
    // Records this object's values in the project's open group; nothing without a project or when
    // it records nothing.
    virtual void RecordUndoState();
    // Opens a group, records and closes it; what the closing answers (false without a project).
    virtual bool RecordUndoStateInGroup(std::int32_t groupArgument);
    // The nearest owner up the chain, this object excluded, that is a project; null when none.
    TVelmoProject* GetProject() const;

    // Object XML. The document's lines are appended to text, each ended by CR LF. The wrapper (XML
    // declaration and "object" element) is written when asked for and always for a top object; the
    // full form adds the field types and the records' "referential" and "linkcolumn".
    virtual void WriteXml(std::string& text, bool withWrapper, bool fullForm) const;
    // Builds a generic tree (properties of the fields' types, generic sub-objects) from a full-form
    // document; false for a malformed document or one that cannot be read.
    virtual bool ReadFromXmlText(std::string_view text);
    // Updates this tree from a document of either form; false when it cannot be applied (what was
    // updated before the failure keeps its new values).
    virtual bool UpdateFromXmlText(std::string_view text, bool inPlace);
    // EInvalidResponse for a record that cannot be read.
    virtual void ReadFromXml(Velmocommons::XmlElement record);
    virtual void UpdateFromXml(Velmocommons::XmlElement record, bool skipSubRecordsWhenNew, bool inPlace);

protected:
    // The objects that take this object's column ranges: its sub-objects (ownedOnly: only those
    // that are not referential); a list's items instead.
    virtual void ForEachColumnRangeChild(bool ownedOnly, const std::function<void(TBasicDataObject&)>& visit);

    CommonContainer<TObjectProperty> m_properties;
    CommonContainer<TBasicDataObject> m_subObjects;
    TBasicDataObject* m_owner;
    std::uint32_t m_id = 0;
    std::uint16_t m_typeId;
    std::uint16_t m_linkColumn = 0;
    bool m_readOnly = false;
    bool m_inserted = false;
    bool m_deleted = false;
    bool m_modified = true;
    bool m_referential;
    bool m_selected = false;
    std::int32_t m_tag = 0;
    TSmartColsRange m_saveColumns;
    TSmartColsRange m_skipSaveColumns;
    TRetrieveColsRange m_retrieveColumns;
    TSmartColsRange m_skipRetrieveColumns;

private:
    friend class TObjectProperty;

    // A property under construction cannot be listed yet, so it is appended without a search.
    void AttachProperty(TObjectProperty& property) { m_properties.Add(&property); }
    // Whether property i of this object takes part in a copy from other.
    bool CopiesColumn(const TBasicDataObject& other, unsigned column, bool useRanges, bool withLinks) const;
    // Applies a copy operation to the sub-objects pair by pair when both have as many.
    template <typename Copy> void CopySubObjects(const TBasicDataObject& other, Copy copy);
    void WriteRecordStart(std::string& text, bool fullForm) const;
    void ReadCommonAttributes(Velmocommons::XmlElement record);
};

} // namespace Datacore
