/*
 * Finds the rows that own a given row, using the OwnerLinks table and the database. A link is kept
 * in one of two places: a member's row carries its owner's id, while for other parts the owner's
 * row carries the part's id. StoredOwners follows stored links upwards step by step; NamedOwner
 * works out the owner that an object's link columns will give once it is saved. In the helpers an
 * empty optional means a failed query and a zero id means no owner; keep them apart, since a
 * failure must refuse the write.
 */
#include "server/business/checks/RowOwners.h"

#include "server/business/request/GxRequest.h"
#include "server/business/sqlnames/SqlNames.h"
#include "server/catalog/objects/OwnerLinks.h"
#include "server/framework/db/SQLiteSelectQuery.h"

#include "shared/datacore/objects/BasicDataObject.h"
#include "shared/foundation/translation/GuiTransl.h"
#include "shared/protocol/BusinessErrors.h"
#include "shared/protocol/Errors.h"

#include <algorithm>
#include <charconv>
#include <string>

namespace Gxserver {

namespace {

using Gxserverdatabase::OwnerLinks;
using Gxserverdatabase::TOwnerLink;

// Deeper than any tree of the data model: a loop of damaged links ends here.
constexpr int MaxDepth = 32;

// The first column of the statement's first row; 0 without a row, none when it fails.
std::optional<std::int64_t> FirstNumber(TGxRequest& request, std::string sql, std::int64_t param)
{
    Velmoserver::TSQLiteSelectQuery query(&request.Database());
    query.SetSql(std::move(sql));
    query.SetParams({param});
    if (!query.Execute(Velmoserver::TOnFailure::Quiet)) {
        return std::nullopt;
    }
    return query.GetRowCount() > 0 ? query.GetRow(0).GetInt64(0) : 0;
}

// FirstNumber gives 0 when there is no row, so a zero id counts as absent.
std::optional<bool> RowExists(TGxRequest& request, TRowRef row)
{
    const std::optional<std::int64_t> found =
        FirstNumber(request, "SELECT id FROM " + TableById(row.TypeId) + " WHERE id = ?1", row.Id);
    return found ? std::optional<bool>(*found != 0) : std::nullopt;
}

// The stored owner of the row through one link; a zero id when the link holds none.
std::optional<TRowRef> OwnerThrough(TGxRequest& request, const TOwnerLink& link, TRowRef row)
{
    // Here the link column sits in the owner's table, so the search runs backwards: which owner
    // row points at this part.
    if (!link.Member) {
        const std::optional<std::int64_t> owner =
            FirstNumber(request,
                        "SELECT id FROM " + TableById(link.OwnerType) + " WHERE " +
                            BareColumnById(link.LinkColumn) + " = ?1 LIMIT 1",
                        row.Id);
        return owner ? std::optional<TRowRef>(TRowRef{link.OwnerType, static_cast<std::uint32_t>(*owner)})
                     : std::nullopt;
    }
    Velmoserver::TSQLiteSelectQuery query(&request.Database());
    // The parent type is selected only for links that have such a column, and the test below reads
    // the second value under the same condition.
    query.SetSql("SELECT " + BareColumnById(link.LinkColumn) +
                 (link.ParentTypeColumn != 0 ? ", " + BareColumnById(link.ParentTypeColumn) : std::string()) +
                 " FROM " + TableById(link.PartType) + " WHERE id = ?1");
    query.SetParams({std::int64_t{row.Id}});
    if (!query.Execute(Velmoserver::TOnFailure::Quiet)) {
        return std::nullopt;
    }
    // One id column can serve several owner types. A row with parent id 5 and a parent type other
    // than this link's owner type has no owner through this link, even if that owner table has a
    // row 5.
    if (query.GetRowCount() == 0 ||
        (link.ParentTypeColumn != 0 && query.GetRow(0).GetInt64(1) != std::int64_t{link.OwnerType})) {
        return TRowRef{link.OwnerType, 0};
    }
    const TRowRef owner{link.OwnerType, static_cast<std::uint32_t>(query.GetRow(0).GetInt64(0))};
    if (owner.Id == 0) {
        return owner;
    }
    // An id left pointing at a deleted row counts as no owner, so the search can go on with the
    // next link.
    const std::optional<bool> exists = RowExists(request, owner);
    return exists ? std::optional<TRowRef>(*exists ? owner : TRowRef{link.OwnerType, 0}) : std::nullopt;
}

// The row's stored owner; a zero id when none holds it.
std::optional<TRowRef> StoredOwner(TGxRequest& request, TRowRef row)
{
    // Several links may fit one row type. They are tried in table order, and the first that yields
    // an owner or fails ends the search.
    for (const TOwnerLink& link : OwnerLinks()) {
        if (link.PartType != row.TypeId) {
            continue;
        }
        const std::optional<TRowRef> owner = OwnerThrough(request, link, row);
        if (!owner || owner->Id != 0) {
            return owner;
        }
    }
    return TRowRef{};
}

// Reads the leading digits of the property's text: "42" gives 42. A missing property, text that
// starts with no digit, or a number too large for 32 bits leaves 0, which callers take as no
// owner.
std::uint32_t NumberOf(const Datacore::TBasicDataObject& object, std::uint32_t column)
{
    const Datacore::TObjectProperty* property = object.FindProperty(column);
    if (property == nullptr) {
        return 0;
    }
    const std::string text = property->AsString();
    std::uint32_t value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

// Column 0 stands for a column the link does not have, so it is not written even when the save
// covers all columns.
bool Writes(const Datacore::TBasicDataObject& object, std::uint32_t column)
{
    const Datacore::TSmartColsRange range = object.GetSaveColumns();
    return column != 0 && (range.Contains(Datacore::AllColumns) || range.Contains(column));
}

} // namespace

std::optional<std::vector<TRowRef>> StoredOwners(TGxRequest& request, TRowRef row, int& code)
{
    std::vector<TRowRef> owners;
    // The result starts with the direct owner and leaves out the row itself. Two rows that own
    // each other would yield 32 entries and then stop.
    for (int depth = 0; depth < MaxDepth; ++depth) {
        const std::optional<TRowRef> owner = StoredOwner(request, row);
        if (!owner) {
            code = Protocol::ERROR_DBQUERY_FAILED;
            return std::nullopt;
        }
        if (owner->Id == 0) {
            break;
        }
        owners.push_back(*owner);
        row = *owner;
    }
    return owners;
}

// Only member links count, because for other parts the link lies in the owner's row and saving the
// part cannot change it.
bool WritesOwnerLink(const Datacore::TBasicDataObject& object)
{
    return std::ranges::any_of(OwnerLinks(), [&](const TOwnerLink& link) {
        return link.PartType == object.GetTypeId() && link.Member &&
               (Writes(object, link.LinkColumn) || Writes(object, link.ParentTypeColumn));
    });
}

std::optional<TRowRef> NamedOwner(TGxRequest& request, const Datacore::TBasicDataObject& object, int& code)
{
    const auto writes = [&](std::uint32_t column) { return Writes(object, column); };
    // A column the save leaves alone keeps its stored value.
    const auto valueOf = [&](std::uint32_t column) -> std::optional<std::int64_t> {
        // For column 0 the value does not matter: the parent type is compared only when the link
        // has that column.
        if (column == 0 || writes(column)) {
            return NumberOf(object, column);
        }
        // If a save writes only the parent type, the id is read from the stored row, so the pair
        // is judged as it will stand after the save.
        return FirstNumber(request,
                           "SELECT " + BareColumnById(column) + " FROM " + TableById(object.GetTypeId()) +
                               " WHERE id = ?1",
                           object.GetId());
    };
    bool namesMissing = false;
    for (const TOwnerLink& link : OwnerLinks()) {
        if (link.PartType != object.GetTypeId() || !link.Member ||
            !(writes(link.LinkColumn) || writes(link.ParentTypeColumn))) {
            continue;
        }
        const std::optional<std::int64_t> id = valueOf(link.LinkColumn);
        const std::optional<std::int64_t> type = valueOf(link.ParentTypeColumn);
        if (!id || !type) {
            code = Protocol::ERROR_DBQUERY_FAILED;
            return std::nullopt;
        }
        const TRowRef owner{link.OwnerType, static_cast<std::uint32_t>(*id)};
        // A zero id or another parent type means this link names nobody; a later link may still
        // match.
        if (owner.Id == 0 || (link.ParentTypeColumn != 0 && *type != std::int64_t{link.OwnerType})) {
            continue;
        }
        const std::optional<bool> exists = RowExists(request, owner);
        if (!exists) {
            code = Protocol::ERROR_DBQUERY_FAILED;
            return std::nullopt;
        }
        if (*exists) {
            return owner;
        }
        // A missing owner does not end the loop, since another link may name a stored one. The
        // refusal follows only when none does.
        namesMissing = true;
    }
    if (namesMissing) {
        // The ids are AUTOINCREMENT: a row planted for the next one would join the next document
        // stored under it.
        code = Protocol::Code(Protocol::TBusinessError::GXERROR_OWNER_NOT_STORED);
        request.ReplyError(
            code, Velmocommons::GTL_LngStrW_2(request.Language(), "GXSERVER", "GXERROR_OWNER_NOT_STORED"));
        return std::nullopt;
    }
    return TRowRef{};
}

} // namespace Gxserver
