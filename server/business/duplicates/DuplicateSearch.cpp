#include "server/business/duplicates/DuplicateSearch.h"

#include "server/business/checks/StoredObjects.h"
#include "server/business/request/GxRequest.h"
#include "server/framework/db/SQLiteSelectQuery.h"

#include "shared/datamodel/parties/ActualRecipientsList.h"
#include "shared/datamodel/parties/Customer.h"
#include "shared/protocol/Errors.h"

#include <optional>
#include <string>

namespace Gxserver {

using Datacore::TBasicDataObject;

namespace {

constexpr std::uint16_t CustomerType = 16;
constexpr std::uint16_t ProductType = 17;
constexpr std::uint16_t PriceListType = 101;
constexpr std::uint16_t CustomerAssistantType = 105;

std::string Text(const TBasicDataObject& object, std::uint32_t column)
{
    const Datacore::TObjectProperty* property = object.FindProperty(column);
    return property != nullptr ? property->AsString() : std::string();
}

// The name of the customer's receiver, empty without one.
std::string ReceiverName(const TBasicDataObject& object)
{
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
    const std::string nip = Column(424);
    const std::string pesel = Column(432);
    const std::string receiver = Column(2541);
    query.SetSql("SELECT " + Column(421) + " FROM " + Table(16) + " WHERE EXISTS (SELECT * FROM " + Table(18) +
                 " WHERE " + Column(52) + " = " + Column(421) + ") AND (CASE TRIM(?2) != '' OR TRIM(" + nip +
                 ") != '' WHEN 1 THEN (CASE COMPARENIPS(TRIM(?2), TRIM(" + nip + ")) WHEN 1 THEN (CASE LOWER(?3) != '' OR LOWER(" +
                 receiver + ") != '' WHEN 1 THEN LOWER(?3) == LOWER(" + receiver +
                 ") ELSE 1 END) ELSE 0 END) ELSE (CASE TRIM(?4) != '' OR TRIM(" + pesel +
                 ") != '' WHEN 1 THEN COMPAREPESELS(TRIM(?4), TRIM(" + pesel + ")) ELSE LOWER(?5) == LOWER(" +
                 Column(422) + ") END) END) AND " + Column(421) + " <> ?1");
    query.SetParams({std::int64_t{object.GetId()}, Text(object, 424), ReceiverName(object), Text(object, 432),
                     Text(object, 422)});
}

void ProductQuery(const TBasicDataObject& object, Velmoserver::TSQLiteSelectQuery& query)
{
    const std::string name = Column(462);
    const std::string fiscal = Column(472);
    query.SetSql("SELECT " + Column(461) + " FROM " + Table(17) + " WHERE EXISTS (SELECT * FROM " + Table(19) +
                 " WHERE " + Column(2272) + " = " + Column(461) + ") AND (CASE TRIM(LOWER(?2)) == TRIM(LOWER(" + name +
                 ")) WHEN 1 THEN 1 ELSE (CASE TRIM(LOWER(?3)) != '' AND TRIM(LOWER(" + fiscal +
                 ")) != '' WHEN 1 THEN TRIM(LOWER(?3)) == TRIM(LOWER(" + fiscal + ")) ELSE 0 END) END) AND " +
                 Column(461) + " <> ?1");
    query.SetParams({std::int64_t{object.GetId()}, Text(object, 462), Text(object, 472)});
}

// The rows of the table whose column equals the object's value, trimmed and letter case aside.
void SameNameQuery(const TBasicDataObject& object, std::uint32_t table, std::uint32_t idColumn,
                   std::uint32_t nameColumn, Velmoserver::TSQLiteSelectQuery& query)
{
    query.SetSql("SELECT " + Column(idColumn) + " FROM " + Table(table) + " WHERE TRIM(LOWER(?2)) == TRIM(LOWER(" +
                 Column(nameColumn) + ")) AND " + Column(idColumn) + " <> ?1");
    query.SetParams({std::int64_t{object.GetId()}, Text(object, nameColumn)});
}

} // namespace

bool FindDictionaryDuplicates(TGxRequest& request, const TBasicDataObject& object,
                              std::vector<std::uint32_t>& ids, int& code)
{
    ids.clear();
    Velmoserver::TSQLiteSelectQuery query(&request.Database());
    switch (object.GetTypeId()) {
    case CustomerType:
        CustomerQuery(object, query);
        break;
    case ProductType:
        ProductQuery(object, query);
        break;
    case CustomerAssistantType:
        SameNameQuery(object, 105, 2351, 2352, query);
        break;
    case PriceListType:
        SameNameQuery(object, 101, 2291, 2292, query);
        break;
    default:
        return true;
    }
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
