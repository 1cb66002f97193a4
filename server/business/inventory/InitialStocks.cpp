/*
 * Gives products their first stock item, and an opening event where there is a quantity to record.
 * SetInitialStocks first turns the three parallel lists of the request into rows, before it opens
 * a transaction, and then stores them one by one inside a single transaction. Each helper that
 * fails has already sent the error reply, so its caller only returns, and the commit and the "OK"
 * are reached only when every row was stored.
 */
#include "server/business/inventory/InitialStocks.h"

#include "server/business/request/GxRequest.h"
#include "server/framework/db/SQLiteSelectQuery.h"
#include "shared/datamodel/warehouse/StockItem.h"
#include "shared/datamodel/warehouse/StockItemEvent.h"
#include "shared/foundation/numbers/Currency.h"
#include "shared/foundation/numbers/VatRateTexts.h"
#include "shared/foundation/text/StrUtils.h"
#include "shared/protocol/BusinessErrors.h"
#include "shared/protocol/Errors.h"

#include <cstdint>
#include <exception>
#include <optional>
#include <vector>

namespace Gxserver {

namespace {

using Protocol::TBusinessError;
// Written next to the purchase price in both the stock item and its event, so the two records
// describe the same price in the same way.
constexpr std::uint8_t PriceResolution = 2;
// Stored as data in the event's description, so changing it affects new events only.
constexpr const char* OpeningDescription = "Stan początkowy";

// One position of the three lists: ids "4;9", quantities "2.5;0" and prices "10;3" give product 4
// with 2.5 at 10 and product 9 with 0 at 3.
struct TOpeningStock
{
    std::uint32_t ProductId = 0;
    double Quantity = 0;
    Velmocommons::Currency Price;
};

// The rows of the request; none once an error is replied.
std::optional<std::vector<TOpeningStock>> ReadOpeningStocks(TGxRequest& request)
{
    const Velmoserver::TPostArray& fields = request.Fields();
    // Presence is checked first, so a missing field and an unreadable one get different errors.
    if (!fields.HasField("id") || !fields.HasField("initialstocks") || !fields.HasField("initial_stock_prices")) {
        request.ReplyError(Protocol::ERROR_INVALID_REQUEST);
        return std::nullopt;
    }
    std::vector<std::uint32_t> ids;
    std::vector<double> quantities;
    std::vector<double> prices;
    // One try covers the three lists, as a bad number in any of them refuses the whole request.
    try {
        Velmocommons::SplitTextToNumbers(U';', fields.GetText("id"), ids);
        Velmocommons::SplitTextToFloats(U';', fields.GetText("initialstocks"), quantities);
        Velmocommons::SplitTextToFloats(U';', fields.GetText("initial_stock_prices"), prices);
    } catch (const std::exception&) {
        request.ReplyError(Protocol::ERROR_INVALID_REQUEST_PARAM);
        return std::nullopt;
    }
    // The price list is read by index too: a shorter one is refused like the quantities.
    if (ids.empty() || ids.size() != quantities.size() || ids.size() != prices.size()) {
        request.ReplyError(Code(TBusinessError::GXERROR_INVALID_REQUEST));
        return std::nullopt;
    }
    std::vector<TOpeningStock> stocks;
    for (std::size_t i = 0; i < ids.size(); ++i) {
        // The conversion to Currency may throw as well, and this must still end in an error reply.
        try {
            stocks.push_back({ids[i], quantities[i], Velmocommons::Currency::FromDouble(prices[i])});
        } catch (const std::exception&) {
            request.ReplyError(Protocol::ERROR_INVALID_REQUEST_PARAM);
            return std::nullopt;
        }
    }
    return stocks;
}

// False once an error is replied: the product has a stock item, or the look-up failed.
bool HasNoStockItem(TGxRequest& request, std::uint32_t productId)
{
    Velmoserver::TSQLiteSelectQuery query(&request.Database());
    // Only existence matters, hence the limit of one row. The query runs inside the open
    // transaction, so a product listed twice in one request is refused at its second row, which
    // finds the stock item just inserted for the first.
    query.SetSql("SELECT tb_stockitems.id FROM tb_stockitems WHERE tb_stockitems.product_id = ?1 LIMIT 0, 1");
    query.SetParams({static_cast<std::int64_t>(productId)});
    if (!query.Execute(Velmoserver::TOnFailure::ReplyError)) {
        return false;
    }
    if (query.GetRowCount() > 0) {
        request.ReplyError(Code(TBusinessError::GXERROR_STOCK_ITEM_ALREADY_EXISTS));
        return false;
    }
    return true;
}

// Value and resolution are set together, so the stored number of decimals follows the quantity
// itself.
void SetQuantity(Gxdataspace::TProductQuantity& quantity, double value)
{
    quantity.Prop<"value">().SetValue(value);
    quantity.Prop<"resolution">().SetValue(Velmocommons::CountDecimalPlaces(value));
}

// False once an error is replied.
bool Insert(TGxRequest& request, Datacore::TBasicDataObject& object)
{
    int code = 0;
    // An id of 0 from the save means failure, and code then holds the error to send.
    if (request.SaveObjectRecords(object, code, false) == 0) {
        request.ReplyError(code);
        return false;
    }
    return true;
}

// False once an error is replied.
bool StoreOpeningStock(TGxRequest& request, const TOpeningStock& stock)
{
    if (!HasNoStockItem(request, stock.ProductId)) {
        return false;
    }
    Gxdataspace::TStockItem item;
    item.Prop<"product_id">().SetValue(stock.ProductId);
    // With 0 or less the product still gets its stock item, but without quantity or price, and no
    // event follows.
    const bool opening = stock.Quantity > 0;
    if (opening) {
        SetQuantity(*item.GetQuantity(), stock.Quantity);
        item.Prop<"purchase_price">().SetValue(stock.Price);
        item.Prop<"purchase_price_resolution">().SetValue(PriceResolution);
    }
    if (!Insert(request, item)) {
        return false;
    }
    if (!opening) {
        return true;
    }
    Gxdataspace::TStockItemEvent event;
    // The item must be saved before this point, because the event refers to it by the id it has
    // after the save.
    event.Prop<"stock_item">().SetValue(item.GetId());
    event.Prop<"description">().SetValue(OpeningDescription);
    SetQuantity(*event.GetQuantityChange(), stock.Quantity);
    // Change and resulting level are equal, since the stock item is new and starts from nothing.
    SetQuantity(*event.GetUpdatedQuantity(), stock.Quantity);
    event.Prop<"purchase_price">().SetValue(stock.Price);
    event.Prop<"purchase_price_resolution">().SetValue(PriceResolution);
    return Insert(request, event);
}

} // namespace

void SetInitialStocks(TGxRequest& request, int)
{
    const std::optional<std::vector<TOpeningStock>> stocks = ReadOpeningStocks(request);
    if (!stocks) {
        return;
    }
    std::optional<Velmoserver::TTransaction> transaction = request.Database().BeginTransaction(Velmoserver::TOnFailure::ReplyError);
    if (!transaction) {
        return;
    }
    for (const TOpeningStock& stock : *stocks) {
        if (!StoreOpeningStock(request, stock)) {
            // Leaves without a commit, so rows stored earlier in the loop do not remain.
            return;
        }
    }
    // "OK" is sent only after a successful commit; a failed one has already been answered through
    // ReplyError.
    if (request.Database().CommitTransaction(*transaction, Velmoserver::TOnFailure::ReplyError)) {
        request.ReplyOk();
    }
}

} // namespace Gxserver
