#include "manager/dbstorage/DBStorageCore.h"

#include "shared/datacore/objects/BasicObjectList.h"
#include "shared/datacore/objects/DataObjectFactory.h"

#include <algorithm>

namespace Dbstorage {

namespace {

using Datacore::TBasicDataObject;
using Datacore::TBasicObjectList;

// The unsigned-integer type code of the data core.
constexpr std::int32_t UnsignedIntegerType = 3;

void SetNumber(TBasicDataObject& object, std::uint32_t column, std::uint32_t value)
{
    if (Datacore::TObjectProperty* property = object.FindProperty(column)) {
        property->SetAsString(std::to_string(value));
    }
}

std::uint32_t NumberAt(const TBasicDataObject& object, std::uint32_t column)
{
    const Datacore::TObjectProperty* property = object.FindProperty(column);
    if (property == nullptr) {
        return 0;
    }
    try {
        return static_cast<std::uint32_t>(std::stoul(property->AsString()));
    } catch (const std::exception&) {
        return 0;
    }
}

std::uint32_t FirstNumber(const TBasicDataObject& record)
{
    if (record.GetPropertyCount() == 0) {
        return 0;
    }
    try {
        return static_cast<std::uint32_t>(std::stoul(record.GetProperty(0)->AsString()));
    } catch (const std::exception&) {
        return 0;
    }
}

// Every property by position, links included.
void CopyProperties(TBasicDataObject& target, const TBasicDataObject& source)
{
    const int count = std::min(target.GetPropertyCount(), source.GetPropertyCount());
    for (int i = 0; i < count; ++i) {
        target.GetProperty(i)->Assign(*source.GetProperty(i));
    }
}

template <typename TVisit> void ForEachPlainSubObject(const TBasicDataObject& object, TVisit visit)
{
    for (int i = 0; i < object.GetSubObjectCount(); ++i) {
        TBasicDataObject& sub = *object.GetSubObject(i);
        if (!sub.IsObjectList()) {
            visit(sub);
        }
    }
}

template <typename TVisit> void ForEachList(const TBasicDataObject& object, TVisit visit)
{
    for (int i = 0; i < object.GetSubObjectCount(); ++i) {
        if (auto* list = dynamic_cast<TBasicObjectList*>(object.GetSubObject(i))) {
            visit(*list);
        }
    }
}

// The item takes its owner's id and type id in the list's columns.
void LinkItem(const TBasicObjectList& list, const TBasicDataObject& owner, TBasicDataObject& item)
{
    if (list.GetLinkColumn() != 0) {
        SetNumber(item, list.GetLinkColumn(), owner.GetId());
    }
    if (list.GetParentTypeColumn() != 0) {
        SetNumber(item, list.GetParentTypeColumn(), owner.GetTypeId());
    }
}

bool InBucket(const TDataObjectsMultiIndex& index, std::uint32_t key, const TBasicDataObject* record)
{
    for (std::size_t i = 0; i < index.GetCount(key); ++i) {
        if (index.Get(key, i) == record) {
            return true;
        }
    }
    return false;
}

} // namespace

void TDBStorageCore::InsertObject(TBasicDataObject& object)
{
    if (object.IsReferential()) {
        return;
    }
    ForEachPlainSubObject(object, [&](TBasicDataObject& sub) {
        InsertObject(sub);
        SetNumber(object, sub.GetLinkColumn(), sub.GetId());
    });
    InsertRecord(object);
    ForEachList(object, [&](TBasicObjectList& list) {
        for (int i = 0; i < list.GetItemCount(); ++i) {
            LinkItem(list, object, *list.GetItem(i));
            InsertObject(*list.GetItem(i));
        }
    });
}

void TDBStorageCore::InsertRecord(TBasicDataObject& object)
{
    TGlobalContainer& container = ContainerOf(object.GetTypeId());
    std::unique_ptr<TBasicDataObject> record = Datacore::CreateDataObject(object.GetTypeId(), true);
    if (!record) {
        throw EStorageError(Protocol::ERROR_DBQUERY_FAILED);
    }
    CopyProperties(*record, object);
    TBasicDataObject& inserted = *record;
    container.Insert(std::move(record));
    object.SetId(inserted.GetId());
}

void TDBStorageCore::LoadObject(TBasicDataObject& object)
{
    const TGlobalContainer* container = FindContainer(object.GetTypeId());
    const TBasicDataObject* record = container == nullptr ? nullptr : container->GetObjectById(object.GetId());
    if (record == nullptr) {
        return;
    }
    CopyProperties(object, *record);
    ForEachPlainSubObject(object, [&](TBasicDataObject& sub) {
        sub.SetId(NumberAt(object, sub.GetLinkColumn()));
        LoadObject(sub);
    });
    ForEachList(object, [&](TBasicObjectList& list) {
        list.Clear();
        const TGlobalContainer* items = FindContainer(list.GetTypeId());
        if (items == nullptr) {
            return;
        }
        const auto addItem = [&](const TBasicDataObject& itemRecord) {
            TBasicDataObject* item = list.AddNew();
            item->SetId(itemRecord.GetId());
            LoadObject(*item);
        };
        const TDataObjectsMultiIndex* byLink = items->FindIndex(list.GetLinkColumn());
        const TDataObjectsMultiIndex* byParentType =
            list.GetParentTypeColumn() == 0 ? nullptr : items->FindIndex(static_cast<std::int32_t>(list.GetParentTypeColumn()));
        if (byLink != nullptr) {
            for (std::size_t i = 0; i < byLink->GetCount(object.GetId()); ++i) {
                const TBasicDataObject* itemRecord = byLink->Get(object.GetId(), i);
                if (byParentType == nullptr || InBucket(*byParentType, object.GetTypeId(), itemRecord)) {
                    addItem(*itemRecord);
                }
            }
            return;
        }
        const std::unique_ptr<TBasicDataObject> scratch = Datacore::CreateDataObject(list.GetTypeId(), true);
        const int position = scratch ? scratch->IndexOfProperty(list.GetLinkColumn()) : -1;
        if (position < 0) {
            return;
        }
        const std::string owner = std::to_string(object.GetId());
        for (std::uint32_t i = 0; i < items->GetCount(); ++i) {
            const TBasicDataObject& itemRecord = *items->GetObject(i);
            if (position < itemRecord.GetPropertyCount() && itemRecord.GetProperty(position)->AsString() == owner) {
                addItem(itemRecord);
            }
        }
    });
}

void TDBStorageCore::LoadRecord(TBasicDataObject& object)
{
    const TBasicDataObject* record = ContainerOf(object.GetTypeId()).GetObjectById(object.GetId());
    if (record != nullptr) {
        CopyProperties(object, *record);
    } else if (!object.IsReferential()) {
        throw EStorageError(Protocol::ERROR_OBJECT_DOESNT_EXIST);
    }
}

void TDBStorageCore::SaveObject(TBasicDataObject& object)
{
    if (object.IsReferential()) {
        return;
    }
    UpdateRecord(object);
    ForEachPlainSubObject(object, [&](TBasicDataObject& sub) {
        sub.SetId(NumberAt(object, sub.GetLinkColumn()));
        SaveObject(sub);
    });
    ForEachList(object, [&](TBasicObjectList& list) {
        for (int i = 0; i < list.GetItemCount(); ++i) {
            TBasicDataObject& item = *list.GetItem(i);
            if (item.IsInserted()) {
                LinkItem(list, object, item);
                InsertObject(item);
            } else if (item.IsDeleted()) {
                DeleteById(item.GetTypeId(), item.GetId());
            } else if (item.IsModified()) {
                SaveObject(item);
            }
        }
    });
}

void TDBStorageCore::UpdateRecord(TBasicDataObject& object)
{
    TGlobalContainer& container = ContainerOf(object.GetTypeId());
    TBasicDataObject* record = container.GetObjectById(object.GetId());
    if (record == nullptr) {
        throw EStorageError(Protocol::ERROR_OBJECT_DOESNT_EXIST);
    }
    if (record->IsReferential()) {
        return;
    }
    container.UnindexObject(*record);
    record->AssignValues(object, true, true);
    container.IndexObject(*record);
}

void TDBStorageCore::DeleteObject(TBasicDataObject& object)
{
    if (object.IsReferential()) {
        return;
    }
    ForEachPlainSubObject(object, [&](TBasicDataObject& sub) { DeleteObject(sub); });
    ForEachList(object, [&](TBasicObjectList& list) {
        for (int i = 0; i < list.GetItemCount(); ++i) {
            DeleteObject(*list.GetItem(i));
        }
    });
    TGlobalContainer& container = ContainerOf(object.GetTypeId());
    if (TBasicDataObject* record = container.GetObjectById(object.GetId())) {
        container.Delete(record);
    }
}

void TDBStorageCore::DeleteById(std::uint32_t typeId, std::uint32_t id)
{
    const TBasicDataObject* record = ContainerOf(typeId).GetObjectById(id);
    if (record == nullptr || record->IsReferential()) {
        return;
    }
    const std::unique_ptr<TBasicDataObject> scratch = Datacore::CreateDataObject(typeId, false);
    if (!scratch) {
        throw EStorageError(Protocol::ERROR_DBQUERY_FAILED);
    }
    scratch->SetId(id);
    LoadObject(*scratch);
    DeleteObject(*scratch);
}

void TDBStorageCore::AddDirectoryEntry(const TBasicDataObject& object, bool add)
{
    const TGlobalContainer* container = FindContainer(object.GetTypeId());
    if (!add || container == nullptr || !container->HasDirectory()) {
        return;
    }
    TGlobalContainer* directory = FindContainer(container->DirectoryTypeId());
    std::unique_ptr<TBasicDataObject> entry =
        directory == nullptr ? nullptr : Datacore::CreateDataObject(container->DirectoryTypeId(), true);
    if (!entry || entry->GetPropertyCount() == 0) {
        return;
    }
    entry->GetProperty(0)->SetAsString(std::to_string(object.GetId()));
    directory->Insert(std::move(entry));
}

void TDBStorageCore::ClearDirectoryObjects(std::uint32_t typeId)
{
    TGlobalContainer& container = ContainerOf(typeId);
    if (container.DirectoryTypeId() == 0) {
        container.Clear();
        return;
    }
    TGlobalContainer& directory = ContainerOf(container.DirectoryTypeId());
    for (std::uint32_t i = 0; i < directory.GetCount();) {
        if (TBasicDataObject* record = container.GetObjectById(FirstNumber(*directory.GetObject(i)))) {
            container.Delete(record);
            directory.DeleteAt(i);
        } else {
            ++i;
        }
    }
}

void TDBStorageCore::FindDuplicates(const TBasicDataObject& object, const TDuplicatePolicy& policy,
                                    std::vector<std::uint32_t>& ids)
{
    const TGlobalContainer* container = FindContainer(object.GetTypeId());
    if (container == nullptr) {
        return;
    }
    std::vector<const TBasicDataObject*> candidates;
    if (policy.Scope == 1 && container->DirectoryTypeId() != 0) {
        if (const TGlobalContainer* directory = FindContainer(container->DirectoryTypeId())) {
            for (std::uint32_t i = 0; i < directory->GetCount(); ++i) {
                if (const TBasicDataObject* record = container->GetObjectById(FirstNumber(*directory->GetObject(i)))) {
                    candidates.push_back(record);
                }
            }
        }
    } else {
        for (std::uint32_t i = 0; i < container->GetCount(); ++i) {
            candidates.push_back(container->GetObject(i));
        }
    }
    for (const TBasicDataObject* candidate : candidates) {
        if (candidate->GetId() != object.GetId() && object.IsDuplicateOf(*candidate)) {
            if (policy.Action == 1) {
                throw EStorageError(Protocol::ERROR_DUPLICATED_OBJECT);
            }
            ids.push_back(candidate->GetId());
        }
    }
}

std::uint32_t TDBStorageCore::ResolveDuplicates(const TBasicDataObject& object, const TDuplicatePolicy* policy)
{
    TGlobalContainer* container = FindContainer(object.GetTypeId());
    if (policy == nullptr || policy->Action == 0 || container == nullptr) {
        return 0;
    }
    std::vector<std::uint32_t> ids;
    FindDuplicates(object, *policy, ids);
    if (policy->Action == 2) {
        for (const std::uint32_t id : ids) {
            if (TBasicDataObject* record = container->GetObjectById(id)) {
                container->Delete(record);
            }
        }
        return 0;
    }
    if (policy->Action != 3) {
        return 0;
    }
    for (const std::uint32_t id : ids) {
        if (TBasicDataObject* record = container->GetObjectById(id)) {
            // Out of the indices and back, so that they follow the values copied.
            container->UnindexObject(*record);
            record->AssignValues(object, true, true);
            container->IndexObject(*record);
        }
    }
    return ids.empty() ? 0 : ids.front();
}

void TDBStorageCore::AddResultColumn(TStorageQuery& query, std::uint32_t columnId, std::int32_t typeCode,
                                     const std::string& alias)
{
    query.ColumnIds.push_back(std::to_string(columnId));
    query.ColumnTypes.push_back(std::to_string(typeCode));
    query.ColumnAliases.push_back(alias);
}

void TDBStorageCore::SelectIdsByIndex(TStorageQuery& query, std::uint32_t typeId, std::uint32_t columnId,
                                      std::uint32_t indexColumnId)
{
    if (query.Parameters.empty()) {
        throw EStorageError(Protocol::ERROR_INVALID_REQUEST);
    }
    const TGlobalContainer& container = ContainerOf(typeId);
    AddResultColumn(query, columnId, UnsignedIntegerType, "");
    std::uint32_t key = 0;
    try {
        key = static_cast<std::uint32_t>(std::stoul(query.Parameters.front()));
    } catch (const std::exception&) {
        return;
    }
    if (const TDataObjectsMultiIndex* index = container.FindIndex(static_cast<std::int32_t>(indexColumnId))) {
        for (std::size_t i = 0; i < index->GetCount(key); ++i) {
            query.Values.push_back(std::to_string(index->Get(key, i)->GetId()));
        }
    }
}

} // namespace Dbstorage
