/*
 * Finds stored records that duplicate a given customer, product, assistant or price list and
 * returns their ids. The entry point picks the query by the object's type id, a helper fills in
 * its SQL and values, and the entry point runs it and collects the rows. What counts as equal is
 * decided within the SQL, so no candidates are loaded as objects. In every query ?1 is the
 * object's own id, which keeps a stored record from being reported as its own duplicate.
 */
#include "server/business/duplicates/DuplicateSearch.h"

#include "server/business/checks/StoredObjects.h"
#include "server/business/request/GxRequest.h"
#include "server/business/sqlnames/SqlNames.h"
#include "server/framework/db/SQLiteSelectQuery.h"

#include "shared/datamodel/dictionaries/CustomerAssistant.h"
#include "shared/datamodel/parties/ActualRecipientsList.h"
#include "shared/datamodel/parties/Customer.h"
#include "shared/datamodel/parties/CustomersDirItem.h"
#include "shared/datamodel/products/PriceList.h"
#include "shared/datamodel/products/Product.h"
#include "shared/datamodel/products/ProductsDirItem.h"
#include "shared/protocol/Errors.h"

#include <optional>
#include <string>

namespace Gxserver {

using Datacore::TBasicDataObject;
using Gxdataspace::TCustomer;
using Gxdataspace::TCustomerAssistant;
using Gxdataspace::TCustomersDirItem;
using Gxdataspace::TPriceList;
using Gxdataspace::TProduct;
using Gxdataspace::TProductsDirItem;

namespace {

// A column the object does not have reads as empty text, so the queries always get a value to
// bind.
std::string Text(const TBasicDataObject& object, std::uint32_t column)
{
    const Datacore::TObjectProperty* property = object.FindProperty(column);
    return property != nullptr ? property->AsString() : std::string();
}

// The name of the customer's receiver, empty without one.
std::string ReceiverName(const TBasicDataObject& object)
{
    // The cast gives null for an object that is no customer, and the list and the party may be
    // missing too; each case ends in an empty name, which the query takes as "no receiver".
    const auto* customer = dynamic_cast<const Gxdataspace::TCustomer*>(&object);
    if (customer == nullptr || customer->GetActualRecipients() == nullptr) {
        return {};
    }
    const Gxdataspace::TActualRecipient* receiver = customer->GetActualRecipients()->FindReceiver();
    return receiver != nullptr && receiver->GetParty() != nullptr ? receiver->GetParty()->Prop<"name">().GetValue()
                                                                   : std::string();
}

// ?1 the object's id, ?2.. the values; a NIP match needs equal receivers when either side has one,
// without NIPs a PESEL match, without both equal names.
void CustomerQuery(const TBasicDataObject& object, Velmoserver::TSQLiteSelectQuery& query)
{
    const std::string nip = Column<TCustomer, "nip">();
    const std::string pesel = Column<TCustomer, "pesel">();
    const std::string receiver = FieldById(ComputedFieldId<"customer_receiver_name">());
    // EXISTS limits the search to customers that a directory item refers to. The nested CASE picks
    // one criterion: as soon as either side has a NIP, that comparison decides and neither PESEL
    // nor name is looked at. With equal NIPs, receivers "Shop A" and "shop a" match, "Shop A" and
    // none do not, and none on both sides do.
    query.SetSql("SELECT " + Column<TCustomer, "id">() + " FROM " + Table<TCustomer>() + " WHERE EXISTS (SELECT * FROM " + Table<TCustomersDirItem>() +
                 " WHERE " + Column<TCustomersDirItem, "object">() + " = " + Column<TCustomer, "id">() + ") AND (CASE TRIM(?2) != '' OR TRIM(" + nip +
                 ") != '' WHEN 1 THEN (CASE COMPARENIPS(TRIM(?2), TRIM(" + nip + ")) WHEN 1 THEN (CASE LOWER(?3) != '' OR LOWER(" +
                 receiver + ") != '' WHEN 1 THEN LOWER(?3) == LOWER(" + receiver +
                 ") ELSE 1 END) ELSE 0 END) ELSE (CASE TRIM(?4) != '' OR TRIM(" + pesel +
                 ") != '' WHEN 1 THEN COMPAREPESELS(TRIM(?4), TRIM(" + pesel + ")) ELSE LOWER(?5) == LOWER(" +
                 Column<TCustomer, "name">() + ") END) END) AND " + Column<TCustomer, "id">() + " <> ?1");
    // The order must follow the numbers in the SQL: id, NIP, receiver, PESEL, name. Numbered
    // placeholders let one value be used several times.
    query.SetParams({std::int64_t{object.GetId()}, Text(object, TCustomer::ColumnId<"nip">()), ReceiverName(object),
                     Text(object, TCustomer::ColumnId<"pesel">()), Text(object, TCustomer::ColumnId<"name">())});
}

// Matches on the name or, failing that, on the fiscal name, trimmed and without regard to letter
// case: "Milk " equals "milk". Fiscal names count only when both are filled in, since otherwise
// all products without one would be duplicates of each other. As with customers, a directory item
// must refer to the product.
void ProductQuery(const TBasicDataObject& object, Velmoserver::TSQLiteSelectQuery& query)
{
    const std::string name = Column<TProduct, "name">();
    const std::string fiscal = Column<TProduct, "fiscal_name">();
    query.SetSql("SELECT " + Column<TProduct, "id">() + " FROM " + Table<TProduct>() + " WHERE EXISTS (SELECT * FROM " + Table<TProductsDirItem>() +
                 " WHERE " + Column<TProductsDirItem, "object">() + " = " + Column<TProduct, "id">() + ") AND (CASE TRIM(LOWER(?2)) == TRIM(LOWER(" + name +
                 ")) WHEN 1 THEN 1 ELSE (CASE TRIM(LOWER(?3)) != '' AND TRIM(LOWER(" + fiscal +
                 ")) != '' WHEN 1 THEN TRIM(LOWER(?3)) == TRIM(LOWER(" + fiscal + ")) ELSE 0 END) END) AND " +
                 Column<TProduct, "id">() + " <> ?1");
    query.SetParams({std::int64_t{object.GetId()}, Text(object, TProduct::ColumnId<"name">()),
                     Text(object, TProduct::ColumnId<"fiscal_name">())});
}

// The rows of Object's table whose name column equals the object's value, trimmed and letter case
// aside.
template <typename Object, Gxdataspace::TColumnName Name>
void SameNameQuery(const TBasicDataObject& object, Velmoserver::TSQLiteSelectQuery& query)
{
    const std::string& id = Column<Object, "id">();
    // Unlike the customer and product queries this one asks for no directory item, so the whole
    // table is searched.
    query.SetSql("SELECT " + id + " FROM " + Table<Object>() + " WHERE TRIM(LOWER(?2)) == TRIM(LOWER(" +
                 Column<Object, Name>() + ")) AND " + id + " <> ?1");
    // The word template is required, because Object is a template parameter and the compiler could
    // not otherwise read the angle bracket as an argument list.
    query.SetParams({std::int64_t{object.GetId()}, Text(object, Object::template ColumnId<Name>())});
}

} // namespace

// False means that the query failed, and code is set in that case alone. Duplicates are no
// failure: the result is true and ids tells whether there are any.
bool FindDictionaryDuplicates(TGxRequest& request, const TBasicDataObject& object,
                              std::vector<std::uint32_t>& ids, int& code)
{
    // Cleared before anything can return, so the caller does not see ids of an earlier search.
    ids.clear();
    Velmoserver::TSQLiteSelectQuery query(&request.Database());
    switch (object.GetTypeId()) {
    case TCustomer::TypeId:
        CustomerQuery(object, query);
        break;
    case TProduct::TypeId:
        ProductQuery(object, query);
        break;
    case TCustomerAssistant::TypeId:
        SameNameQuery<TCustomerAssistant, "full_name">(object, query);
        break;
    case TPriceList::TypeId:
        SameNameQuery<TPriceList, "name">(object, query);
        break;
    // Other types have no rule for duplicates, so they succeed with an empty list and without a
    // query.
    default:
        return true;
    }
    // Quiet, because the error is handed back in code and the reply is left to the caller.
    if (!query.Execute(Velmoserver::TOnFailure::Quiet)) {
        code = Protocol::ERROR_DBQUERY_FAILED;
        return false;
    }
    for (int i = 0; i < query.GetRowCount(); ++i) {
        ids.push_back(static_cast<std::uint32_t>(query.GetRow(i).GetInt64(0)));
    }
    return true;
}

} // namespace Gxserver
