// Action 6: stored objects sent to the client as object XML, read-only or for editing; for editing
// the session takes edit locks on each object's whole tree.
#include "server/framework/actions/objects/ObjectParts.h"
#include "server/framework/actions/objects/TreeValues.h"
#include "server/framework/dispatch/ReadSnapshot.h"
#include "server/framework/dispatch/ReplySizeHints.h"
#include "server/framework/dispatch/VelmoServer.h"
#include "server/framework/dispatch/VelmoServerConst.h"
#include "server/framework/dispatch/VelmoServerThread.h"
#include "server/framework/schema/SchemaCatalogs.h"

#include "shared/datacore/objects/BasicObjectList.h"
#include "shared/datacore/objects/DataObjectFactory.h"
#include "shared/foundation/text/StrUtils.h"
#include "shared/foundation/translation/GuiTransl.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Velmoserver {

using Datacore::TBasicDataObject;
using Datacore::TBasicObjectList;

namespace {

// Each id names its own type in the field "type".
constexpr std::int32_t MixedObjectType = 65535;

constexpr int LoadReadOnly = 0;
constexpr int LoadForEditing = 1;
constexpr int LoadForEditingIfFree = 2;

TReplySizeHints& LoadReplySizeHints()
{
    static TReplySizeHints hints;
    return hints;
}

// Whether the reply of a read-only load of these types may be kept.
bool MayKeepReply(std::int32_t objectType, const std::vector<std::uint32_t>& types)
{
    if (objectType != MixedObjectType) {
        return TObjectReplyCache::MayKeep(static_cast<std::uint32_t>(objectType));
    }
    return std::all_of(types.begin(), types.end(), TObjectReplyCache::MayKeep);
}

// Whether an owned record of the tree is missing (its link holds 0), which only a load under the
// write lock repairs.
bool NeedsRepair(TBasicDataObject& object)
{
    const auto sound = [](TBasicDataObject& part) { return !NeedsRepair(part); };
    return !ForEachPlainPart(object, [&](TBasicDataObject& sub) {
        return sub.GetId() == 0 ? sub.IsReferential() : sound(sub);
    }) || !ForEachListMember(object, [&](const TBasicObjectList&, TBasicDataObject& member) {
        return sound(member);
    });
}

// The request's "columns" as a range: all columns without the field, none when it lists none.
std::optional<Datacore::TSmartColsRange> RequestedColumns(const TPostArray& fields)
{
    Datacore::TSmartColsRange range;
    if (!fields.HasField("columns")) {
        range.Include(Datacore::AllColumns);
        return range;
    }
    std::vector<std::uint32_t> columns;
    if (Velmocommons::SplitTextToNumbers(U';', fields.GetText("columns"), columns) == 0) {
        return std::nullopt;
    }
    for (std::uint32_t column : columns) {
        range.Include(column);
    }
    return range;
}

} // namespace

void TVelmoServerThread::ApplyRequestedColumns(TBasicDataObject& object)
{
    const std::optional<Datacore::TSmartColsRange> range = RequestedColumns(FFields);
    if (range) {
        object.SetRetrieveColumns(*range);
        object.SetSaveColumns(*range);
    }
}

void TVelmoServerThread::LoadObject()
{
    const TAccessRightsRecord* rights = AccessRights();
    if (rights == nullptr) {
        ReplyError(ERROR_UNINITIALIZED_ACCESS_RIGHTS);
        return;
    }
    if (!rights->MayRunAction(ActionLoadObject)) {
        ReplyError(ERROR_NO_PRIVILEGES);
        return;
    }
    if (!FFields.HasField(RequestFields::ObjectType) || !FFields.HasField("id") ||
        !FFields.HasField("mode")) {
        ReplyError(ERROR_INVALID_REQUEST);
        return;
    }
    const std::int32_t objectType = FFields.GetInteger(RequestFields::ObjectType);
    const bool mixed = objectType == MixedObjectType;
    if (mixed && (!FFields.HasField("type") || !FFields.HasField("listcount"))) {
        ReplyError(ERROR_INVALID_REQUEST);
        return;
    }
    if (!mixed && GetObjectsArray().GetObject(static_cast<std::uint32_t>(objectType)) == nullptr) {
        ReplyError(ERROR_UNKNOWN_OBJECT_TYPE);
        return;
    }
    // Counted before anything is split or read: a load's reply memory grows with its ids.
    const std::string idText = FFields.GetText("id");
    if (static_cast<std::size_t>(std::ranges::count(idText, ';')) >= MaxLoadIds) {
        ReplyError(ERROR_INVALID_REQUEST_PARAM);
        return;
    }
    std::vector<std::uint32_t> ids;
    std::vector<std::uint32_t> types;
    Velmocommons::SplitTextToNumbers(U';', idText, ids);
    if (mixed) {
        Velmocommons::SplitTextToNumbers(U';', FFields.GetText("type"), types);
    }
    if (ids.empty() || (mixed && types.size() != ids.size())) {
        ReplyError(ERROR_INVALID_REQUEST_PARAM);
        return;
    }
    // Only who may save may edit.
    const std::int32_t mode =
        rights->MayRunAction(ActionUpdateObject) ? FFields.GetInteger("mode") : LoadReadOnly;
    // A load that writes nothing (no edit locks; access stamps wait in the server's queue) reads one
    // snapshot without the write lock, so that readers never queue behind each other; should a tree
    // need a repair, it is read again under the write lock.
    const bool writes = mode == LoadForEditing || mode == LoadForEditingIfFree;
    // Replies of plain read-only loads are kept until a commit to a table they read; other modes mark
    // the records.
    const bool keep = mode == LoadReadOnly && MayKeepReply(objectType, types);
    const std::string key = keep ? ReadOnlyReplyKey(objectType) : std::string();
    if (keep) {
        // Commits that this program's hooks did not count (another program's) end the kept replies.
        std::shared_ptr<const TPreparedReply> kept;
        if (NoticeCommitsOfOthers()) {
            kept = Server().ObjectReplies().Find(key);
        }
        if (kept) {
            SendKeptReply(std::move(kept), objectType, ids, types, *rights);
            return;
        }
    }
    // Read before the snapshot opens (the request's, or the load's own): a commit after it to a table
    // the load reads makes the reply too old to keep.
    const std::optional<std::uint64_t> generation = ReadGeneration();
    TTableSet tablesRead;
    std::optional<TTablesReadScope> recording;
    if (keep) {
        recording.emplace(*this, tablesRead);
    }
    if (writes || !LoadObjects(objectType, ids, types, mode, false)) {
        LoadObjects(objectType, ids, types, mode, true);
    } else if (keep && generation && ReplySent() && !ErrorReplied()) {
        recording.reset();
        Server().ObjectReplies().Store(key, *generation, std::move(tablesRead), PrepareReply());
    }
}

std::string TVelmoServerThread::ReadOnlyReplyKey(std::int32_t objectType) const
{
    // Each part with its length, so that no two requests share a key.
    std::string key;
    const auto append = [&key](std::string_view part) {
        key += std::to_string(part.size());
        key += ':';
        key += part;
    };
    append(std::to_string(objectType));
    append(FFields.GetText("id"));
    append(objectType == MixedObjectType ? FFields.GetText("type") : std::string());
    append(FFields.HasField("listcount") ? "list" : "");
    append(FFields.HasField("columns") ? "columns " + FFields.GetText("columns") : std::string());
    return key;
}

void TVelmoServerThread::SendKeptReply(std::shared_ptr<const TPreparedReply> reply, std::int32_t objectType,
                                       const std::vector<std::uint32_t>& ids,
                                       const std::vector<std::uint32_t>& types,
                                       const TAccessRightsRecord& rights)
{
    // As a load would: without a list only the first id counts.
    const std::size_t count = FFields.HasField("listcount") ? ids.size() : 1;
    for (std::size_t i = 0; i < count; ++i) {
        const std::uint32_t typeId = types.empty() ? static_cast<std::uint32_t>(objectType) : types[i];
        if (!rights.MayAccessType(typeId, TObjectAccess::Load)) {
            ReplyError(ERROR_NO_PRIVILEGES);
            return;
        }
    }
    for (std::size_t i = 0; i < count; ++i) {
        RecordObjectAccessed(types.empty() ? static_cast<std::uint32_t>(objectType) : types[i], ids[i]);
    }
    SendPreparedReply(std::move(reply));
}

bool TVelmoServerThread::LoadObjects(std::int32_t objectType, const std::vector<std::uint32_t>& ids,
                                     const std::vector<std::uint32_t>& types, std::int32_t mode,
                                     bool underWriteLock)
{
    std::unique_ptr<TBasicObjectList> result;
    if (FFields.HasField("listcount")) {
        result = std::make_unique<TBasicObjectList>(static_cast<std::uint16_t>(objectType));
    }
    std::optional<TTransaction> transaction =
        underWriteLock ? BeginTransaction(TOnFailure::ReplyError) : std::nullopt;
    TReadSnapshot snapshot(*this, !underWriteLock, TOnFailure::ReplyError);
    if (underWriteLock ? !transaction : !snapshot.IsOpen()) {
        return true;
    }
    // Each object goes into the reply as soon as it is read, and none is kept: a reply's memory is
    // its text, which the settings cap. It reserves the size of the last load of its type and form.
    const std::size_t maxBytes = MaxReplyBytes();
    const std::int32_t replyKind = objectType * 2 + (result ? 1 : 0);
    std::string xml;
    xml.reserve(LoadReplySizeHints().Hint(replyKind, maxBytes));
    if (result) {
        result->WriteXmlStart(xml, ids.size());
    }
    // Every object of the tree reads the same columns; a field that lists none leaves a new
    // object's range, which reads all.
    const Datacore::TSmartColsRange columns = RequestedColumns(FFields).value_or(Datacore::TSmartColsRange());
    // Without a list only the first id is read.
    const std::size_t count = result ? ids.size() : 1;
    for (std::size_t i = 0; i < count; ++i) {
        const std::uint32_t typeId = types.empty() ? static_cast<std::uint32_t>(objectType) : types[i];
        std::unique_ptr<TBasicDataObject> object = Datacore::CreateDataObject(typeId, false);
        if (!object) {
            ReplyError(ERROR_UNKNOWN_OBJECT_TYPE);
            return true;
        }
        object->SetId(ids[i]);
        bool found = false;
        TTreeValues values;
        values.Columns = columns;
        if (!LoadObjectTree(*object, found, underWriteLock, &values)) {
            ReplyError(ERROR_DBQUERY_FAILED);
            return true;
        }
        if (!found) {
            ReplyError(ERROR_OBJECT_DOESNT_EXIST);
            return true;
        }
        if (!underWriteLock && NeedsRepair(*object)) {
            return false;
        }
        if (!LoadOneObject(*object, mode, values)) {
            return true;
        }
        if (ReplySent()) {
            continue;
        }
        // Nothing of a user's stored password, not even its hash, reaches a client.
        ClearUserPasswords(*object);
        if (result) {
            TBasicDataObject* item = object.release();
            result->AddItem(item);
            item->WriteXml(xml, false, false);
            result->RemoveItem(item);
        } else {
            object->WriteXml(xml, true, false);
        }
        if (xml.size() > maxBytes) {
            ReplyTooLarge();
            return true;
        }
    }
    if (ReplySent() || (transaction && !CommitTransaction(*transaction, TOnFailure::ReplyError))) {
        return true;
    }
    // The load's own snapshot ends here; the request's goes on to the reply's meta block.
    snapshot.End();
    if (result) {
        TBasicObjectList::WriteXmlEnd(xml);
    }
    // Object XML ends each of its lines with CR LF and holds no other break (texts carry theirs as
    // character references): it goes out as the reply's text, neither scanned nor copied.
    if (!xml.ends_with("\r\n")) {
        xml += "\r\n";
    }
    LoadReplySizeHints().Remember(replyKind, xml.size());
    // A reply may be kept, and the kept replies' budget counts their bytes: none holds much more
    // room than it fills, as one reserved at a much larger load's size would.
    if (xml.capacity() - xml.size() > xml.size() / 2) {
        xml.shrink_to_fit();
    }
    SendReplyText(std::move(xml));
    return true;
}

std::size_t TVelmoServerThread::MaxReplyBytes() const
{
    const TVelmoServerSettings* settings = Server().Settings();
    const std::int32_t megabytes = settings != nullptr ? settings->MaxReplyMB : TVelmoServerSettings().MaxReplyMB;
    return static_cast<std::size_t>(std::max(megabytes, 1)) * 1024 * 1024;
}

void TVelmoServerThread::ReplyTooLarge()
{
    ReplyError(ERROR_INVALID_REQUEST_PARAM,
               Velmocommons::GTL_LngStr_2(Language(), DbServerSection, ReplyTooLargeTextKey,
                            std::to_string(MaxReplyBytes() / (1024 * 1024))));
}

bool TVelmoServerThread::LoadOneObject(TBasicDataObject& object, std::int32_t mode, TTreeValues& values)
{
    FLoadMode = mode;
    if (FLoadMode == LoadForEditing || FLoadMode == LoadForEditingIfFree) {
        if (IsTreeNotLockedByOther(object)) {
            FLoadMode = LoadForEditing;
            if (!LockTree(object)) {
                ReplyError(ERROR_DBQUERY_FAILED);
                return false;
            }
        } else if (FLoadMode == LoadForEditing) {
            ReplyError(ERROR_OBJECT_IN_USE);
            return false;
        } else {
            FLoadMode = LoadReadOnly;
        }
    }
    int code = 0;
    if (!SettleTreeValues(object, values, code)) {
        ReplyError(code);
        return false;
    }
    RecordObjectAccessed(object.GetTypeId(), object.GetId());
    return true;
}

} // namespace Velmoserver
