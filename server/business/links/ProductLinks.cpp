/*
 * Keeps the dictionary_ref of product rows in step with product names as objects are saved and
 * deleted. RelinkProductCopies changes the copies inside an object in memory, while the three
 * other entry points update stored rows with SQL. Statements run quietly, and a failure goes
 * through QueryFailed, which gives the false result and the code for the caller. The moment of
 * each call matters: RelinkRenamedProduct compares with the name still stored, and
 * LinkRowsToNewProduct needs the id of the new product.
 */
#include "server/business/links/ProductLinks.h"

#include "server/business/checks/StoredObjects.h"
#include "server/business/links/ProductNames.h"
#include "server/business/request/GxRequest.h"
#include "server/business/sqlnames/SqlNames.h"
#include "server/framework/db/SQLiteSelectQuery.h"

#include "shared/datamodel/products/Product.h"
#include "shared/protocol/Errors.h"

#include <optional>
#include <vector>

namespace Gxserver {

using Datacore::TBasicDataObject;
using Gxdataspace::TProduct;
using Velmoserver::TOnFailure;
using Velmoserver::TSQLiteSelectQuery;

namespace {

// The name of the dictionary product with the id; "" with found false when it is none; nullopt when
// the query fails.
std::optional<std::string> DictionaryName(TGxRequest& request, std::uint32_t id, bool& found)
{
    TSQLiteSelectQuery query(&request.Database());
    query.SetSql("SELECT " + Column<TProduct, "name">() + FromDictionaryWhere(Column<TProduct, "id">() + " = ?1"));
    query.SetParams({std::int64_t{id}});
    if (!query.Execute(TOnFailure::Quiet)) {
        return std::nullopt;
    }
    // No row means the id is no dictionary product, which the caller must tell apart from a
    // product with an empty name.
    found = query.GetRowCount() > 0;
    return found ? query.GetRow(0).GetString(0) : std::string();
}

// The id of the first dictionary product of the name, 0 when none; nullopt when the query fails.
std::optional<std::uint32_t> DictionaryIdOfName(TGxRequest& request, const std::string& name)
{
    TSQLiteSelectQuery query(&request.Database());
    query.SetSql("SELECT " + Column<TProduct, "id">() +
                 FromDictionaryWhere("LOWER(TRIM(" + Column<TProduct, "name">() + ")) == LOWER(TRIM(?1))"));
    query.SetParams({name});
    if (!query.Execute(TOnFailure::Quiet)) {
        return std::nullopt;
    }
    return query.GetRowCount() > 0 ? static_cast<std::uint32_t>(query.GetRow(0).GetInt64(0)) : 0u;
}

// Every other row of the name points at the product.
bool LinkRowsOfName(TGxRequest& request, std::uint32_t productId, const std::string& name)
{
    // ?1 serves both as the new link and as the row to leave out, so the product never points at
    // itself.
    return request.Database().ExecuteSql("UPDATE " + Table<TProduct>() + " SET " + BareColumn<TProduct, "dictionary_ref">() +
                                  " = ?1 WHERE TRIM(LOWER(" + Column<TProduct, "name">() + ")) == TRIM(LOWER(?2)) AND " +
                                  Column<TProduct, "id">() + " <> ?1",
                              {std::int64_t{productId}, name}, TOnFailure::Quiet);
}

bool UnlinkCopiesOf(TGxRequest& request, std::uint32_t productId)
{
    return request.Database().ExecuteSql("UPDATE " + Table<TProduct>() + " SET " + BareColumn<TProduct, "dictionary_ref">() +
                                  " = 0 WHERE " + Column<TProduct, "dictionary_ref">() + " = ?1",
                              {std::int64_t{productId}}, TOnFailure::Quiet);
}

} // namespace

bool RelinkProductCopies(TGxRequest& request, TBasicDataObject& object, bool onUpdate, int& code)
{
    if (object.GetTypeId() == TProduct::TypeId) {
        return true;
    }
    std::vector<TBasicDataObject*> copies;
    object.CollectSubObjectsOfType(TProduct::TypeId, copies);
    for (TBasicDataObject* item : copies) {
        auto* copy = dynamic_cast<TProduct*>(item);
        if (copy == nullptr || copy->IsReferential()) {
            continue;
        }
        const std::string name = copy->Prop<"name">().GetValue();
        auto& reference = copy->Prop<"dictionary_ref">();
        // A link of 0 goes straight to the lookup by name. A copy linked to 7 "Bolt" but now named
        // "Nut" fails the check and gets 12 if that is the id of the dictionary's "Nut".
        if (reference.GetValue() != 0) {
            bool found = false;
            const std::optional<std::string> linkedName = DictionaryName(request, reference.GetValue(), found);
            if (!linkedName) {
                return QueryFailed(code);
            }
            // A correctly linked copy stays as it is; the copies after it are still examined.
            if (found && SameProductName(name, *linkedName)) {
                continue;
            }
        }
        const std::optional<std::uint32_t> dictionaryId = DictionaryIdOfName(request, name);
        if (!dictionaryId) {
            return QueryFailed(code);
        }
        // Only the object in memory changes here, so this must happen before the object is
        // written.
        if (*dictionaryId != 0 || onUpdate) {
            reference.SetValue(*dictionaryId);
        }
    }
    return true;
}

bool LinkRowsToNewProduct(TGxRequest& request, TBasicDataObject& product, int& code)
{
    const auto* stored = dynamic_cast<const TProduct*>(&product);
    if (stored == nullptr) {
        return true;
    }
    return LinkRowsOfName(request, stored->GetId(), stored->Prop<"name">().GetValue()) || QueryFailed(code);
}

bool RelinkRenamedProduct(TGxRequest& request, TBasicDataObject& product, int& code)
{
    const auto* changed = dynamic_cast<const TProduct*>(&product);
    if (changed == nullptr) {
        return true;
    }
    const std::string newName = changed->Prop<"name">().GetValue();
    TSQLiteSelectQuery query(&request.Database());
    // Reads the old name, so the changed product must not have been written yet; otherwise both
    // names would agree and the copies would keep their stale links.
    query.SetSql("SELECT " + Column<TProduct, "name">() + " FROM " + Table<TProduct>() + " WHERE " + Column<TProduct, "id">() +
                 " = ?1");
    query.SetParams({std::int64_t{changed->GetId()}});
    if (!query.Execute(TOnFailure::Quiet)) {
        return QueryFailed(code);
    }
    // A change in letter case alone keeps the links. A missing row counts as a rename and goes on.
    if (query.GetRowCount() > 0 && SameProductName(query.GetRow(0).GetString(0), newName)) {
        return true;
    }
    // Unlinking must come first: it clears every row that points at this id, so run second it
    // would undo the links just made for the new name.
    return (UnlinkCopiesOf(request, changed->GetId()) && LinkRowsOfName(request, changed->GetId(), newName)) ||
           QueryFailed(code);
}

bool UnlinkProductCopies(TGxRequest& request, const TBasicDataObject& product, int& code)
{
    // The type is not checked here, so the caller must pass a product: the id of another kind of
    // object would clear the links to the product with the same number.
    return UnlinkCopiesOf(request, product.GetId()) || QueryFailed(code);
}

} // namespace Gxserver
