#include "client/commons/requests/InventoryRequests.h"

#include "client/commons/connection/ExtendedRequest.h"
#include "shared/datacore/requests/InvalidResponse.h"
#include "shared/datamodel/warehouse/InventoryInsertion.h"
#include "shared/foundation/text/StrConv.h"
#include "shared/protocol/BusinessFields.h"
#include "shared/protocol/RequestFields.h"

#include <memory>

namespace Clientcommons {

using Protocol::TExtendedAction;
namespace Fields = Protocol::RequestFields;

namespace {

constexpr const char* StockOut = "1";
constexpr const char* StockIn = "2";

std::string ObjectXmlBase64(const Datacore::TBasicDataObject& object, bool withWrapper = false)
{
    std::string xml;
    object.WriteXml(xml, withWrapper, false);
    return Velmocommons::StrConv_Base64Encode(xml);
}

// The reply's object into the object, tried on a fresh one first so that an answer that cannot be
// read changes nothing.
void TakeObjectReply(Datacore::TBasicDataObject& object, const std::string& reply, const char* what)
{
    std::unique_ptr<Datacore::TBasicDataObject> trial = object.CreateSameType();
    if (!trial || !trial->UpdateFromXmlText(reply, false) || !object.UpdateFromXmlText(reply, false)) {
        throw Datacore::EInvalidResponse(what);
    }
}

} // namespace

std::uint32_t RequestStockItemId(TServerConnection& connection, std::uint32_t productId)
{
    if (productId == 0) {
        return 0;
    }
    Datacore::TRequest request = ExtendedRequest(TExtendedAction::GetStockItemIdOfProduct);
    request.AddValue(Fields::Id, std::to_string(productId));
    const std::int32_t id = ReadCount(ExecuteText(connection, request));
    return id > 0 ? static_cast<std::uint32_t>(id) : 0;
}

std::optional<TDateRange> RequestStockEventsDateRange(TServerConnection& connection, std::uint32_t stockItemId)
{
    if (stockItemId == 0) {
        return std::nullopt;
    }
    Datacore::TRequest request = ExtendedRequest(TExtendedAction::GetStockItemEventsDateRange);
    request.AddValue(Fields::Id, std::to_string(stockItemId));
    return ReadDateRange(connection.Execute(request));
}

void SendInventoryOperation(TServerConnection& connection, Datacore::TBasicDataObject& document,
                            const TInventoryOperation& operation)
{
    Datacore::TRequest request = ExtendedRequest(TExtendedAction::SaveInventoryOperation);
    request.AddValue(Fields::ObjectType, std::to_string(document.GetTypeId()));
    request.AddValue(Protocol::BusinessFields::InventoryOperation, operation.stockIn ? StockIn : StockOut);
    request.AddValue(Fields::ObjectXml, ObjectXmlBase64(document));
    if (operation.storeDocument) {
        request.AddValue(Protocol::BusinessFields::InventoryOperationStoreDoc, "1");
    }
    if (operation.supply != nullptr) {
        request.AddValue(Protocol::BusinessFields::InventoryOperationSupplyXml, ObjectXmlBase64(*operation.supply));
    }
    if (operation.order != nullptr) {
        request.AddValue(Protocol::BusinessFields::InventoryOperationOrderXml, ObjectXmlBase64(*operation.order));
    }
    TakeObjectReply(document, ExecuteText(connection, request), "The document in the reply of the stock operation cannot be read");
}

void AddProductsToInventory(TServerConnection& connection, const Gxdataspace::TInventoryInsertionsList& insertions)
{
    const Gxdataspace::TInitialStocks stocks = Gxdataspace::InitialStocksOf(insertions);
    if (stocks.ids.empty()) {
        return;
    }
    Datacore::TRequest request = ExtendedRequest(TExtendedAction::SetInitialStocks);
    request.AddValue(Fields::Id, stocks.ids);
    request.AddValue("initialstocks", stocks.quantities);
    request.AddValue("initial_stock_prices", stocks.prices);
    ExecuteText(connection, request);
}

void SendStockTaking(TServerConnection& connection, Datacore::TBasicDataObject& stockTaking)
{
    Datacore::TRequest request = ExtendedRequest(TExtendedAction::AcceptStockTaking);
    // Wrapped, as the server writes its answer.
    request.AddValue(Fields::ObjectXml, ObjectXmlBase64(stockTaking, true));
    TakeObjectReply(stockTaking, ExecuteText(connection, request), "The stocktaking in the reply cannot be read");
}

} // namespace Clientcommons
