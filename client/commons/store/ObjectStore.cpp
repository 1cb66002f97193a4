/*
 * Turns calls on data objects into requests, sends them through one connection and hands the
 * replies back to the objects. Most methods follow the same path: refuse a list, build the
 * request, send it, then let the object take the reply. An object or list is changed only after
 * its request has come back, so an exception from the connection leaves its flags as they were.
 * Replies are read either as lines, through Send, or as one unsplit text.
 */
#include "client/commons/store/ObjectStore.h"

#include "client/commons/connection/ExtendedRequest.h"
#include "client/connection/requests/RequestForm.h"
#include "shared/datacore/objects/BasicDataObject.h"
#include "shared/datacore/objects/BasicObjectList.h"
#include "shared/datacore/requests/ObjectRequests.h"
#include "shared/datacore/requests/SelectQuery.h"
#include "shared/foundation/application/Exceptions.h"

#include <algorithm>

namespace Clientcommons {

namespace {

// A list's requests carry its items and run its query first: they stay with the list.
const Datacore::TBasicDataObject& Single(const Datacore::TBasicDataObject& object)
{
    // Returns its argument so that the check can wrap the object right where a request is built,
    // before anything is sent.
    if (object.IsObjectList()) {
        throw Velmocommons::Exception("The object store sends single objects, not the list of type " +
                                      std::to_string(object.GetTypeId()) + ".");
    }
    return object;
}

// The room the connection's own fields (session, language) take beside a request's.
constexpr std::size_t SessionFieldsRoom = 4096;

// The request's form body as the connection posts it.
std::size_t FormBytes(const Datacore::TRequest& request)
{
    std::vector<std::string> pairs;
    Network::WriteFields(request, pairs);
    std::size_t bytes = SessionFieldsRoom;
    for (const std::string& pair : pairs)
        bytes += pair.size() + 1;
    return bytes;
}

// The reply text of each request the connection sends, for the queries and the lists, whose rows
// it hands on unsplit.
Datacore::TSelectQuery::TSend TextThrough(TServerConnection& connection)
{
    return [&connection](const Datacore::TRequest& request) { return connection.ExecuteText(request); };
}

} // namespace

std::vector<std::string> TObjectStore::Send(const Datacore::TRequest& request)
{
    return FConnection.Execute(request);
}

void TObjectStore::Select(Datacore::TSelectQuery& query)
{
    query.RunThrough(TextThrough(FConnection));
}

// The mode goes to the server as its number, so the values of TLoadMode are part of the protocol
// and must not be renumbered.
void TObjectStore::Load(Datacore::TBasicDataObject& object, TLoadMode mode)
{
    const Datacore::TRequest request =
        Datacore::ObjectLoadRequest(Single(object), static_cast<std::uint32_t>(mode));
    Datacore::TakeLoadReply(object, FConnection.ExecuteText(request));
}

std::uint32_t TObjectStore::Insert(Datacore::TBasicDataObject& object, const TSaveOptions& options)
{
    const Datacore::TRequest request =
        Datacore::ObjectInsertRequest(Single(object), options.duplication, options.dictionaryParam);
    return Datacore::TakeInsertReply(object, Send(request));
}

void TObjectStore::InsertList(Datacore::TBasicObjectList& list)
{
    Send(Datacore::ListInsertRequest(list));
    // Only reached when the send did not throw; after a failure the items are still marked
    // inserted and can be sent again.
    list.ClearInsertedItems();
}

void TObjectStore::LoadList(Datacore::TBasicObjectList& list, TLoadMode mode)
{
    list.LoadThrough(static_cast<std::uint32_t>(mode), TextThrough(FConnection));
}

void TObjectStore::UpdateList(Datacore::TBasicObjectList& list, bool dismiss)
{
    Send(list.UpdateRequest(dismiss, std::nullopt));
    list.ClearInsertedItems();
}

void TObjectStore::UnlockList(const Datacore::TBasicObjectList& list)
{
    Send(list.UnlockRequest());
}

// The batch size only shrinks. Ten items with room for three try 10, 5 and 3, then go out as 3, 3,
// 3 and 1, reporting (3, 10), (6, 10), (9, 10) and (10, 10). An empty list sends and reports
// nothing.
void TObjectStore::InsertListInBatches(Datacore::TBasicObjectList& list, std::size_t maxRequestBytes,
                                       const std::function<void(int, int)>& stored)
{
    const int total = list.GetItemCount();
    int count = total;
    for (int first = 0; first < total; first += count) {
        // The last batch may have fewer items left than the size found so far.
        count = std::min(count, total - first);
        Datacore::TRequest request = Datacore::ListRangeInsertRequest(list, first, count);
        // Halved until it fits: the items of one list are much alike, so the next batch starts
        // at the size this one took.
        while (count > 1 && FormBytes(request) > maxRequestBytes) {
            // Rounds up, so the size never reaches zero; from 2 it goes to 1, where the loop ends
            // whatever the size of the body.
            count = (count + 1) / 2;
            request = Datacore::ListRangeInsertRequest(list, first, count);
        }
        Send(request);
        // Cleared batch by batch, so after a failure just the items not yet stored are still
        // marked inserted.
        for (int i = first; i < first + count; ++i)
            list.GetItem(i)->SetInserted(false);
        if (stored)
            stored(first + count, total);
    }
}

void TObjectStore::Update(Datacore::TBasicDataObject& object, const TSaveOptions& options)
{
    // A referential object returns before any request is made, so the dismiss option has no effect
    // for it.
    if (Single(object).IsReferential()) {
        return;
    }
    Datacore::TakeUpdateReply(
        object, Send(Datacore::ObjectUpdateRequest(object, options.dismiss, options.duplication)));
}

void TObjectStore::UpdateColumns(Datacore::TBasicDataObject& object, std::span<const std::uint32_t> columns,
                                 const TSaveOptions& options)
{
    // Checked first, so an empty column list throws even for a referential object.
    if (columns.empty()) {
        throw Velmocommons::Exception("An update of the object of type " +
                                      std::to_string(object.GetTypeId()) + " names no column to store.");
    }
    if (Single(object).IsReferential()) {
        return;
    }
    Datacore::TakeUpdateReply(object, Send(Datacore::ObjectColumnsUpdateRequest(
                                          object, columns, options.dismiss, options.duplication)));
}

// Goes through the batch form, so one object and several obey the same rules.
void TObjectStore::Delete(const Datacore::TBasicDataObject& object)
{
    const Datacore::TBasicDataObject* const objects[] = {&object};
    Delete(objects);
}

void TObjectStore::Delete(std::span<const Datacore::TBasicDataObject* const> objects)
{
    // All requests are built before the first is sent, so a list among the objects throws while
    // nothing has been deleted yet. The pointers must not be null.
    std::vector<Datacore::TRequest> requests;
    for (const Datacore::TBasicDataObject* object : objects) {
        if (!Single(*object).IsReferential()) {
            requests.push_back(Datacore::ObjectIdRequest(Protocol::ActionDeleteObjects, *object));
        }
    }
    SendBatch(requests);
}

std::vector<std::string> TObjectStore::SendBatch(std::span<const Datacore::TRequest> requests)
{
    // Happens when every object to delete was referential: no post is made and the reply is empty.
    if (requests.empty()) {
        return {};
    }
    return FConnection.ExecuteBatch(requests);
}

void TObjectStore::Unlock(const Datacore::TBasicDataObject& object)
{
    Send(Datacore::ObjectIdRequest(Protocol::ActionUnlockObjects, Single(object)));
}

bool TObjectStore::Exists(unsigned typeId, std::uint32_t id)
{
    // The request takes a range of ids, so the single id is wrapped in an array.
    const std::uint32_t ids[] = {id};
    return Datacore::IsYesReply(
        FConnection.ExecuteText(Datacore::ObjectIdsRequest(Protocol::ActionObjectExists, typeId, ids)));
}

bool TObjectStore::IsLocked(const Datacore::TBasicDataObject& object)
{
    if (Single(object).IsReferential()) {
        return false;
    }
    // Anything other than a plain no counts as locked, so an unclear reply errs towards leaving
    // the object alone.
    return !Datacore::IsNoReply(
        FConnection.ExecuteText(Datacore::ObjectIdRequest(Protocol::ActionIsObjectLocked, object)));
}

Datacore::TRequestSender TObjectStore::Sender()
{
    // Holds the store's address, not a copy of the store.
    return [this](const Datacore::TRequest& request) { return Send(request); };
}

std::vector<std::string> TObjectStore::Extended(Protocol::TExtendedAction action, const TFields& fields)
{
    Datacore::TRequest request = ExtendedRequest(action);
    for (const auto& [name, value] : fields) {
        request.AddValue(name, value);
    }
    return Send(request);
}

} // namespace Clientcommons
