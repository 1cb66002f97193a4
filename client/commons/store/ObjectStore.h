#pragma once

#include "client/commons/connection/ServerConnection.h"
#include "shared/datacore/requests/DataObjectRequests.h"
#include "shared/protocol/ExtendedActions.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace Datacore {
class TBasicDataObject;
class TBasicObjectList;
class TSelectQuery;
} // namespace Datacore

// The one road from a window to the server: queries, loads, saves, deletions and extended actions
// go through the window's connection, so a test's recording connection sees every request. The data
// objects only give their requests and take their replies; the store sends them. Its single-object
// verbs refuse a list (Datacore::TBasicObjectList) with Velmocommons::Exception: a list has verbs of
// its own, which run its query through the same connection first. The connection's
// failures pass through (EDatabaseError for a refusal), and a reply that does not fit the object
// raises EInvalidResponse with the object left as it was. GUI thread only.
namespace Clientcommons {

// How a load takes the object: to read it; for editing (the server takes its edit lock and refuses
// an object another session holds); for editing when no other session holds it, else to read it.
enum class TLoadMode : std::uint32_t { Read = 0, Edit = 1, EditIfFree = 2 };

// What a save sends beside the object.
struct TSaveOptions
{
    // The server's duplicate check.
    std::optional<Datacore::TDuplicationParams> duplication{};
    // An insert only: the new object also joins its type's dictionary with this parameter.
    std::optional<std::uint32_t> dictionaryParam{};
    // An update only: the server releases the edit lock once it is stored.
    bool dismiss = false;
};

class TObjectStore
{
public:
    using TFields = std::vector<std::pair<std::string, std::string>>;

    explicit TObjectStore(TServerConnection& connection) : FConnection(connection) {}

    TServerConnection& Connection() const { return FConnection; }

    // Runs the query: its events, its request, and the reply into its result.
    void Select(Datacore::TSelectQuery& query);
    // The object of its type and id.
    void Load(Datacore::TBasicDataObject& object, TLoadMode mode);
    // Stores the object as new; its new id (also the object's).
    std::uint32_t Insert(Datacore::TBasicDataObject& object, const TSaveOptions& options = {});
    // Stores every item of the list as new in one request, in the list's order; they are then no
    // longer marked inserted.
    void InsertList(Datacore::TBasicObjectList& list);
    // The same for an ownerless list in as many requests as keep each body within maxRequestBytes
    // (one item alone may be larger: the server then refuses it), in the list's order; stored
    // (items stored so far, all items) after each request. A refusal leaves the items of the earlier
    // requests stored.
    void InsertListInBatches(Datacore::TBasicObjectList& list, std::size_t maxRequestBytes,
                             const std::function<void(int, int)>& stored);
    // The items the list's query names (or its present items not deleted) in the mode; nothing is
    // sent for a list without ids.
    void LoadList(Datacore::TBasicObjectList& list, TLoadMode mode);
    // Stores the list's items (the inserted and deleted ones too); they are then no longer marked
    // inserted. dismiss releases the edit locks.
    void UpdateList(Datacore::TBasicObjectList& list, bool dismiss);
    // Releases the edit locks of the list's items.
    void UnlockList(const Datacore::TBasicObjectList& list);
    // Stores the object's saved columns; a referential object is never updated.
    void Update(Datacore::TBasicDataObject& object, const TSaveOptions& options = {});
    // Stores only these columns of the object's tree, its own save range aside, so that a partial
    // store leaves nothing behind for the object's next save; a referential object is never
    // updated. Velmocommons::Exception for no column at all (the server would store every one).
    void UpdateColumns(Datacore::TBasicDataObject& object, std::span<const std::uint32_t> columns,
                       const TSaveOptions& options = {});
    // A referential object is never deleted.
    void Delete(const Datacore::TBasicDataObject& object);
    // The objects of one user action, deleted in their order in one batch post; the referential
    // ones are left out. A refusal leaves those before it deleted, it and those after it not.
    void Delete(std::span<const Datacore::TBasicDataObject* const> objects);
    // The requests of one user action as one batch post (TServerConnection::ExecuteBatch); the
    // lines of the batch's reply. A refusal leaves the requests before it done.
    std::vector<std::string> SendBatch(std::span<const Datacore::TRequest> requests);
    // Releases the edit lock a load for editing took.
    void Unlock(const Datacore::TBasicDataObject& object);
    // Whether the server holds the object of the type and id.
    bool Exists(unsigned typeId, std::uint32_t id);
    // Whether a session holds the object's edit lock; a referential object is never asked about.
    bool IsLocked(const Datacore::TBasicDataObject& object);
    // The reply lines of an extended action with its fields, in their order.
    std::vector<std::string> Extended(Protocol::TExtendedAction action, const TFields& fields);
    // Sends the requests the data model builds for its own look-ups (the rows' stock and fiscal
    // data); valid while the store lives.
    Datacore::TRequestSender Sender();

private:
    std::vector<std::string> Send(const Datacore::TRequest& request);

    TServerConnection& FConnection;
};

} // namespace Clientcommons
