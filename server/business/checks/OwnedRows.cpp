/*
 * Decides whether one row may be written apart from the document whose tree holds it. The three
 * entry points share Check, which takes the row's chain of owners from RowOwners and looks for a
 * document in it. Without a document the row passes; a row that is no document itself, or one that
 * changes its owner, is refused. A document listed by another goes to ServeOwnRoad, which applies
 * the change to each owning document's stored tree in memory and has the KSeF seal judge the
 * result.
 */
#include "server/business/checks/OwnedRows.h"

#include "server/business/captions/DocumentCaptions.h"
#include "server/business/checks/KsefSeals.h"
#include "server/business/checks/RowOwners.h"
#include "server/business/checks/StoredObjects.h"
#include "server/business/request/GxRequest.h"
#include "server/business/sqlnames/SqlNames.h"
#include "server/catalog/objects/OwnerLinks.h"
#include "server/framework/db/SQLiteSelectQuery.h"

#include "shared/datacore/objects/BasicObjectList.h"
#include "shared/datacore/objects/DataObjectFactory.h"
#include "shared/datamodel/documents/BasicDocument.h"
#include "shared/datamodel/documents/BasicDocumentData.h"
#include "shared/foundation/translation/GuiTransl.h"
#include "shared/protocol/BusinessErrors.h"
#include "shared/protocol/Errors.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Gxserver {

namespace {

using Datacore::TBasicDataObject;
using Datacore::TBasicObjectList;
using Gxdataspace::TBasicDocument;
using Gxdataspace::TBasicDocumentData;
using Gxserverdatabase::IsDocumentType;

enum class TWrite { Insert, Update, Delete };

// The stored document's kind and number.
std::string DocumentName(TGxRequest& request, TRowRef document)
{
    const std::string& table = TableById(document.TypeId);
    Velmoserver::TSQLiteSelectQuery query(&request.Database());
    query.SetSql("SELECT " + Column<TBasicDocumentData, "document_type">() + ", " +
                 Column<TBasicDocumentData, "serial_no">() + " FROM " + table + ", " +
                 Table<TBasicDocumentData>() + " WHERE " + table + ".id = ?1 AND " +
                 Column<TBasicDocumentData, "id">() + " = " + table + "." +
                 BareColumn<TBasicDocument, "basic_document_data">());
    query.SetParams({std::int64_t{document.Id}});
    // A failed query or a vanished row gives an empty name, so the refusal that asks for it still
    // goes out with its code.
    if (!query.Execute(Velmoserver::TOnFailure::Quiet) || query.GetRowCount() == 0) {
        return {};
    }
    return DocumentTitle(request.Language(), query.GetRow(0).GetInt64(0), query.GetRow(0).GetString(1));
}

bool Refuse(TGxRequest& request, TRowRef document, int& code)
{
    code = Protocol::Code(Protocol::TBusinessError::GXERROR_DOCUMENT_OWNS_ROW);
    request.ReplyError(code, Velmocommons::GTL_LngStrW_2(request.Language(), "GXSERVER",
                                                         "GXERROR_DOCUMENT_OWNS_ROW",
                                                         DocumentName(request, document)));
    return false;
}

// Owners run from the direct one upwards, so the first hit is the closest document: for a customer
// copy held by invoice 7 the result is invoice 7.
std::optional<TRowRef> NearestDocument(const std::vector<TRowRef>& owners)
{
    const auto found =
        std::ranges::find_if(owners, [](const TRowRef& owner) { return IsDocumentType(owner.TypeId); });
    return found != owners.end() ? std::optional<TRowRef>(*found) : std::nullopt;
}

TBasicDataObject* FindInTree(TBasicDataObject& tree, TRowRef row)
{
    // A list reports the type of its members, as ListOf relies on, so it is excluded here;
    // otherwise it could be taken for the row itself.
    if (tree.GetTypeId() == row.TypeId && tree.GetId() == row.Id && !tree.IsObjectList()) {
        return &tree;
    }
    for (int i = 0; i < tree.GetSubObjectCount(); ++i) {
        TBasicDataObject& sub = *tree.GetSubObject(i);
        // Referential objects are not entered: the tree only refers to them and does not hold
        // them.
        if (TBasicDataObject* found = sub.IsReferential() ? nullptr : FindInTree(sub, row)) {
            return found;
        }
    }
    return nullptr;
}

// Looks only at the owner's direct sub-objects; a list deeper down belongs to another holder,
// which FindInTree has to find first.
TBasicObjectList* ListOf(TBasicDataObject& owner, std::uint32_t memberType)
{
    for (int i = 0; i < owner.GetSubObjectCount(); ++i) {
        auto* list = dynamic_cast<TBasicObjectList*>(owner.GetSubObject(i));
        if (list != nullptr && list->GetTypeId() == memberType && !list->IsReferential()) {
            return list;
        }
    }
    return nullptr;
}

// The document's stored tree with the write applied to its member, as the document's own save
// would send it; null, with code, when it cannot be read or does not hold the member.
std::unique_ptr<TBasicDataObject> TreeWithWrite(TGxRequest& request, TRowRef document, TRowRef owner,
                                                const TBasicDataObject& object, TWrite write, int& code)
{
    std::unique_ptr<TBasicDataObject> tree = Datacore::CreateDataObject(document.TypeId, false);
    if (tree == nullptr) {
        code = Protocol::ERROR_UNKNOWN_OBJECT_TYPE;
        return nullptr;
    }
    tree->SetId(document.Id);
    if (LoadStoredTree(request, *tree, code) != TStoredLoad::Loaded) {
        // A load can fail with code still zero, as for a missing document; the fallback keeps the
        // refusal from going out without a reason.
        code = code != 0 ? code : Protocol::ERROR_OBJECT_DOESNT_EXIST;
        return nullptr;
    }
    // With all columns marked for saving, the tree stands for a full save of the document when the
    // seal check reads it.
    Datacore::TSmartColsRange allColumns;
    allColumns.Include(Datacore::AllColumns);
    tree->SetSaveColumns(allColumns);
    TBasicDataObject* member = nullptr;
    // A new row is not in the stored tree yet, so it is placed through its owner: the owner is
    // found first, then its list for the row's type. An update or a deletion finds the stored row
    // by its own type and id.
    if (write == TWrite::Insert) {
        TBasicDataObject* holder = FindInTree(*tree, owner);
        TBasicObjectList* list = holder != nullptr ? ListOf(*holder, object.GetTypeId()) : nullptr;
        member = list != nullptr ? list->AddNew() : nullptr;
        if (member != nullptr) {
            member->AssignValuesDeep(object, false);
            member->SetInserted(true);
        }
    } else {
        member = FindInTree(*tree, {object.GetTypeId(), object.GetId()});
        if (member != nullptr && write == TWrite::Delete) {
            member->SetDeleted(true);
        } else if (member != nullptr) {
            member->AssignValuesDeep(object, true);
        }
    }
    if (member == nullptr) {
        code = Protocol::ERROR_OBJECT_DOESNT_EXIST;
        return nullptr;
    }
    return tree;
}

// A document that another one lists (an invoice's KP, KW or remittance form) is written in its own
// window and deleted from its own list: served while it stays with its owner and every document
// above it lets it change as their own saves would.
bool ServeOwnRoad(TGxRequest& request, const TBasicDataObject& object, TWrite write,
                  const std::vector<TRowRef>& owners, int& code)
{
    // Each document in the chain is tried, not just the nearest. With owners A and B, both
    // documents, the change is applied first in A's tree and then in a fresh tree of B, both times
    // under the direct owner A. One refusal ends the loop.
    for (const TRowRef& document : owners) {
        if (!IsDocumentType(document.TypeId)) {
            continue;
        }
        const std::unique_ptr<TBasicDataObject> tree =
            TreeWithWrite(request, document, owners.front(), object, write, code);
        if (tree == nullptr || !CheckKsefSealOnUpdate(request, *tree, code)) {
            return false;
        }
    }
    return true;
}

bool Check(TGxRequest& request, const TBasicDataObject& object, TWrite write, int& code)
{
    std::vector<TRowRef> owners;
    // An inserted row has no stored owners; its chain comes from the link columns it names,
    // further down.
    if (write != TWrite::Insert) {
        std::optional<std::vector<TRowRef>> stored =
            StoredOwners(request, {object.GetTypeId(), object.GetId()}, code);
        if (!stored) {
            return false;
        }
        owners = std::move(*stored);
    }
    // A new member joins the owner its link columns name; a stored one that names another moves.
    std::vector<TRowRef> named;
    if (write != TWrite::Delete) {
        const std::optional<TRowRef> owner = NamedOwner(request, object, code);
        if (!owner) {
            return false;
        }
        if (owner->Id != 0) {
            std::optional<std::vector<TRowRef>> above = StoredOwners(request, *owner, code);
            if (!above) {
                return false;
            }
            // The named owner goes first and its own owners follow, the same order StoredOwners
            // gives, so the front of either list is the direct owner.
            named.push_back(*owner);
            named.insert(named.end(), above->begin(), above->end());
        }
    }
    // A move is a change of direct owner: from invoice 7 to invoice 9, from no owner to one, or
    // from one to none. WritesOwnerLink has to hold first, because an update that leaves the link
    // columns alone also yields an empty named list and would otherwise look like a row leaving
    // its owner.
    const bool moves = write == TWrite::Update && WritesOwnerLink(object) &&
                       (named.empty() ? !owners.empty() : owners.empty() || named.front() != owners.front());
    // From here on owners holds the chain to check for all three writes. Moves is false for an
    // insert, so the emptied named list is not read again.
    if (write == TWrite::Insert) {
        owners = std::move(named);
    }
    const std::optional<TRowRef> document = NearestDocument(owners);
    const std::optional<TRowRef> target = moves ? NearestDocument(named) : std::nullopt;
    if (!document && !target) {
        return true;
    }
    // A move is refused even for a row that is a document, and also when a free row would join a
    // document. The reply names the document that holds the row now, or the one it would join if
    // none does.
    if (moves || !IsDocumentType(object.GetTypeId())) {
        return Refuse(request, document ? *document : *target, code);
    }
    return ServeOwnRoad(request, object, write, owners, code);
}

} // namespace

bool CheckOwnedRowOnInsert(TGxRequest& request, const TBasicDataObject& object, int& code)
{
    return Check(request, object, TWrite::Insert, code);
}

bool CheckOwnedRowOnUpdate(TGxRequest& request, const TBasicDataObject& object, int& code)
{
    return Check(request, object, TWrite::Update, code);
}

bool CheckOwnedRowOnDelete(TGxRequest& request, const TBasicDataObject& object, int& code)
{
    return Check(request, object, TWrite::Delete, code);
}

} // namespace Gxserver
