#include "shared/datacore/objects/BasicObjectList.h"

#include "shared/datacore/requests/DataObjectRequests.h"
#include "shared/protocol/RequestFields.h"

#include <algorithm>

namespace Datacore {

namespace Fields = Protocol::RequestFields;

namespace {

void AddMembers(TRequest& request, std::string_view name, const TSmartColsRange& range)
{
    std::vector<unsigned> members;
    range.GetMembers(members);
    request.AddValue(name, JoinIds(std::vector<std::uint32_t>(members.begin(), members.end())));
}

// "columns" with the include range's members, else "skipcolumns" with the skip range's.
void AddColumnRanges(TRequest& request, const TSmartColsRange& include, const TSmartColsRange& skip)
{
    if (!include.IsEmpty())
        AddMembers(request, Fields::Columns, include);
    else if (!skip.IsEmpty())
        AddMembers(request, Fields::SkipColumns, skip);
}

} // namespace

void TBasicObjectList::CollectIds(std::vector<std::uint32_t>& ids, std::vector<std::uint32_t>* types,
                                  bool skipDeleted) const
{
    for (int i = 0; i < GetItemCount(); ++i) {
        const TBasicDataObject& item = *Item(i);
        if (skipDeleted && item.IsDeleted())
            continue;
        ids.push_back(item.GetId());
        if (types != nullptr)
            types->push_back(item.GetTypeId());
    }
}

void TBasicObjectList::ClearInsertedItems()
{
    for (int i = 0; i < GetItemCount(); ++i)
        Item(i)->SetInserted(false);
}

TRequest TBasicObjectList::UnlockRequest() const
{
    std::vector<std::uint32_t> ids;
    std::vector<std::uint32_t> types;
    CollectIds(ids, &types, false);
    TRequest request = TypeRequest(Protocol::ActionUnlockObjects, m_typeId);
    request.AddValue(Fields::Id, JoinIds(ids));
    if (IsMixed())
        request.AddValue(Fields::Type, JoinIds(types));
    return request;
}

TSelectQuery* TBasicObjectList::ItemsQuery()
{
    return (m_query ? m_query->GetQueryId() : m_listingQueryId) != 0 ? &GetQuery() : nullptr;
}

std::optional<TRequest> TBasicObjectList::LoadRequest(std::uint32_t mode) const
{
    std::vector<std::uint32_t> ids;
    std::vector<std::uint32_t> types;
    if (m_query && m_query->GetQueryId() != 0) {
        const TSelectResult& result = m_query->result;
        for (int i = 0; i < result.GetRecordCount(); ++i) {
            const TSelectRecord& row = *result.GetRecord(i);
            ids.push_back(row.GetField(0) != nullptr ? row.GetField(0)->AsUnsigned() : 0);
            if (IsMixed())
                types.push_back(row.GetField(1) != nullptr ? row.GetField(1)->AsUnsigned() : 0);
        }
    } else {
        CollectIds(ids, &types, true);
    }
    if (ids.empty())
        return std::nullopt;

    TRequest request = TypeRequest(Protocol::ActionLoadObject, m_typeId);
    AddNumberValue(request, Fields::Mode, mode);
    request.AddValue(Fields::Id, JoinIds(ids));
    if (IsMixed())
        request.AddValue(Fields::Type, JoinIds(types));
    AddNumberValue(request, Fields::ListCount, static_cast<std::uint64_t>(GetItemCount()));
    AddColumnRanges(request, m_retrieveColumns, m_skipRetrieveColumns);
    return request;
}

void TBasicObjectList::TakeLoadReply(std::string_view reply)
{
    // The former items stay sub-objects through the rebuild, so a reply that cannot be applied
    // puts them back and drops what the rebuild made.
    std::vector<TBasicDataObject*> before;
    for (int i = 0; i < GetItemCount(); ++i)
        before.push_back(Item(i));
    if (UpdateFromXmlText(reply, false))
        return;
    for (int i = GetItemCount() - 1; i >= 0; --i)
        if (std::find(before.begin(), before.end(), Item(i)) == before.end())
            RemoveItem(Item(i));
    Clear();
    for (TBasicDataObject* item : before)
        m_items.Add(item);
    RaiseInvalidResponse("The reply does not fit the list of type " + std::to_string(m_typeId) + ".");
}

void TBasicObjectList::LoadThrough(std::uint32_t mode, const TSelectQuery::TSend& send)
{
    if (TSelectQuery* query = ItemsQuery()) {
        query->RunThrough(send);
        TakeItemsQueryRows();
    }
    if (const std::optional<TRequest> request = LoadRequest(mode))
        TakeLoadReply(send(*request));
}

TRequest TBasicObjectList::UpdateRequest(bool dismiss,
                                         std::optional<TDuplicationParams> duplicationParams) const
{
    TRequest request = TypeRequest(Protocol::ActionUpdateObject, m_typeId);
    request.AddValue(Fields::ListCount, "0");
    request.AddValue(Fields::ObjectXml, ObjectXmlValue(*this, true));
    AddDuplication(request, duplicationParams);
    // A list asks for the release with "1".
    if (dismiss)
        request.AddValue(Fields::Dismiss, "1");
    AddColumnRanges(request, m_saveColumns, m_skipSaveColumns);
    return request;
}

} // namespace Datacore
