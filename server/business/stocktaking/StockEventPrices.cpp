#include "server/business/stocktaking/StockEventPrices.h"

#include "server/business/checks/StoredObjects.h"
#include "server/business/request/GxRequest.h"
#include "server/business/sqlnames/SqlNames.h"
#include "server/framework/db/DbValueConversions.h"
#include "server/framework/db/SQLiteSelectQuery.h"

#include "shared/datamodel/invoices/RegInvoiceRecordBase.h"
#include "shared/datamodel/orders/Order.h"
#include "shared/datamodel/products/Product.h"
#include "shared/datamodel/products/ProductsDirItem.h"
#include "shared/datamodel/sales/RegularInvoice.h"
#include "shared/datamodel/stockrecords/StockManagingRecordBase.h"
#include "shared/datamodel/supplies/Supply.h"
#include "shared/datamodel/supplies/SupplyItem.h"
#include "shared/datamodel/warehouse/GoodsDispatchedNote.h"
#include "shared/datamodel/warehouse/GoodsReceivedNote.h"
#include "shared/datamodel/warehouse/StockItem.h"
#include "shared/datamodel/warehouse/StockItemEvent.h"
#include "shared/foundation/numbers/VatRateTexts.h"
#include "shared/foundation/values/DbValueUtils.h"
#include "shared/protocol/Codes.h"
#include "shared/protocol/DocumentKinds.h"
#include "shared/protocol/Errors.h"

#include <optional>
#include <string>

namespace Gxserver {

using Datacore::TBasicDataObject;
using Gxdataspace::TProduct;
using Gxdataspace::TProductsDirItem;
using Gxdataspace::TStockItem;
using Gxdataspace::TStockItemEvent;
using Velmocommons::Currency;

namespace {

constexpr std::uint32_t VatInvoiceKind = Protocol::Code(Protocol::TDocumentKind::Vat);
constexpr std::uint32_t DispatchedNoteKind = Gxdataspace::TGoodsDispatchedNote::Kind;
constexpr std::uint32_t DispatchedCorrectionKind = Gxdataspace::TGoodsDispatchedNote::CorrectionKind;
constexpr std::uint32_t ReceivedNoteKind = Gxdataspace::TGoodsReceivedNote::Kind;
constexpr std::uint32_t ReceivedCorrectionKind = Gxdataspace::TGoodsReceivedNote::CorrectionKind;

struct TPrice
{
    Currency Value{};
    unsigned Resolution = 2;
};

enum class TRead { Found, Missing, Failed };

// Reads a stored object by id (0 and a missing row: Missing); a failure has been replied.
TRead Read(TGxRequest& request, TBasicDataObject& object, std::uint32_t id)
{
    if (id == 0) {
        return TRead::Missing;
    }
    object.SetId(id);
    int code = 0;
    switch (LoadStoredTree(request, object, code)) {
    case TStoredLoad::Loaded:
        return TRead::Found;
    case TStoredLoad::Missing:
        return TRead::Missing;
    case TStoredLoad::Unreadable:
    case TStoredLoad::ValuesFailed:
        request.ReplyError(code);
        return TRead::Failed;
    }
    return TRead::Failed;
}

const TProduct* RowProduct(const TBasicDataObject& row)
{
    if (const auto* stockRow = dynamic_cast<const Gxdataspace::TStockManagingRecordBase*>(&row)) {
        return stockRow->GetProduct();
    }
    if (const auto* invoiceRow = dynamic_cast<const Gxdataspace::TRegInvoiceRecordBase*>(&row)) {
        return invoiceRow->GetProduct();
    }
    return nullptr;
}

// The source row of the product: the first live row of the document whose product has its name
// (letter case and surrounding blanks aside), when it is of the row type and priced above 0.
const TBasicDataObject* SourceRow(const Datacore::TBasicObjectList* rows, const std::string& name,
                                  std::uint16_t rowType)
{
    if (rows == nullptr) {
        return nullptr;
    }
    const std::string wanted = Velmocommons::AnsiTrimText(Velmocommons::AnsiLowerText(name));
    for (int i = 0; i < rows->GetItemCount(); ++i) {
        const TBasicDataObject& row = *rows->GetItem(i);
        const TProduct* product = row.IsDeleted() ? nullptr : RowProduct(row);
        if (product == nullptr || Velmocommons::AnsiTrimText(Velmocommons::AnsiLowerText(
                                      product->Prop<"name">().GetValue())) != wanted) {
            continue;
        }
        return row.GetTypeId() == rowType && product->Prop<"net_price">().GetValue() > Currency{} ? &row
                                                                                                  : nullptr;
    }
    return nullptr;
}

std::optional<TPrice> NetPriceOf(const TBasicDataObject* row)
{
    if (row == nullptr) {
        return std::nullopt;
    }
    const TProduct& product = *RowProduct(*row);
    return TPrice{product.Prop<"net_price">().GetValue(), product.Prop<"price_resolution">().GetValue()};
}

// A document's price for the product; Missing when the document is gone.
template <class TDocument, class TRowPrice>
TRead DocumentPrice(TGxRequest& request, std::uint32_t id, const std::string& name, std::uint16_t rowType,
                    TRowPrice rowPrice, std::optional<TPrice>& price)
{
    TDocument document;
    const TRead read = Read(request, document, id);
    if (read == TRead::Found) {
        price = rowPrice(document, SourceRow(document.GetRecords(), name, rowType));
    }
    return read;
}

std::optional<TPrice> SalePriceRow(const TBasicDataObject&, const TBasicDataObject* row)
{
    return NetPriceOf(row);
}

std::optional<TPrice> SupplyPrice(const TBasicDataObject&, const TBasicDataObject* row)
{
    const auto* item = dynamic_cast<const Gxdataspace::TSupplyItem*>(row);
    if (item == nullptr) {
        return std::nullopt;
    }
    return TPrice{item->Prop<"purchase_price">().GetValue(),
                  item->Prop<"purchase_price_resolution">().GetValue()};
}

std::optional<TPrice> ReceivedNotePrice(const TBasicDataObject& note, const TBasicDataObject* row)
{
    const auto& received = static_cast<const Gxdataspace::TGoodsReceivedNote&>(note);
    if (received.GetNoteData() == nullptr ||
        !received.GetNoteData()->Prop<"include_purchase_prices">().GetValue()) {
        return std::nullopt;
    }
    return NetPriceOf(row);
}

// The sale price of an event from its order or document; Missing skips the event unchanged.
TRead SalePrice(TGxRequest& request, const TStockItemEvent& event, const std::string& name, bool outgoing,
                std::optional<TPrice>& price)
{
    const std::uint32_t order = event.Prop<"order_id">().GetValue();
    const std::uint32_t kind = event.Prop<"document_type">().GetValue();
    const std::uint32_t document = event.Prop<"document_id">().GetValue();
    const bool fromDocument = document != 0 && (!outgoing || event.Prop<"supply">().GetValue() == 0);
    if (order != 0) {
        return DocumentPrice<Gxdataspace::TOrder>(request, order, name, 93, SalePriceRow, price);
    }
    if (outgoing && fromDocument && kind == VatInvoiceKind) {
        return DocumentPrice<Gxdataspace::TRegularInvoice>(request, document, name, 27, SalePriceRow, price);
    }
    if (fromDocument && (kind == DispatchedCorrectionKind || (outgoing && kind == DispatchedNoteKind))) {
        return DocumentPrice<Gxdataspace::TGoodsDispatchedNote>(request, document, name, 79, SalePriceRow,
                                                                price);
    }
    return TRead::Found;
}

// The purchase price that goods coming in bring; Missing skips the event unchanged.
TRead PurchasePrice(TGxRequest& request, const TStockItemEvent& event, const std::string& name,
                    std::optional<TPrice>& price)
{
    const std::uint32_t supply = event.Prop<"supply">().GetValue();
    const std::uint32_t kind = event.Prop<"document_type">().GetValue();
    const std::uint32_t document = event.Prop<"document_id">().GetValue();
    if (supply != 0) {
        return DocumentPrice<Gxdataspace::TSupply>(request, supply, name, 98, SupplyPrice, price);
    }
    if ((kind == ReceivedNoteKind || kind == ReceivedCorrectionKind) && document != 0 &&
        event.Prop<"order_id">().GetValue() == 0) {
        return DocumentPrice<Gxdataspace::TGoodsReceivedNote>(request, document, name, 82, ReceivedNotePrice,
                                                              price);
    }
    return TRead::Found;
}

void SetPrice(TStockItemEvent& event, bool purchase, const TPrice& price)
{
    if (purchase) {
        event.Prop<"purchase_price">().SetValue(price.Value);
        event.Prop<"purchase_price_resolution">().SetValue(price.Resolution);
    } else {
        event.Prop<"sale_price">().SetValue(price.Value);
        event.Prop<"sale_price_resolution">().SetValue(price.Resolution);
    }
}

// One event with the running price; false once the request has replied an error.
bool RepriceEvent(TGxRequest& request, std::uint32_t id, const std::string& name, TPrice& running)
{
    TStockItemEvent event;
    const TRead read = Read(request, event, id);
    if (read != TRead::Found) {
        return read == TRead::Missing;
    }
    if (!request.IsTreeNotLockedByOther(event)) {
        request.ReplyError(Protocol::ERROR_OBJECT_IN_USE);
        return false;
    }
    const double change = event.GetQuantityChange()->Prop<"value">().GetValue();
    if (change != 0) {
        std::optional<TPrice> price;
        TRead step = change > 0 ? PurchasePrice(request, event, name, price) : TRead::Found;
        if (step != TRead::Found) {
            return step == TRead::Missing;
        }
        if (price) {
            running = *price;
        }
        SetPrice(event, true, running);
        price.reset();
        step = SalePrice(request, event, name, change < 0, price);
        if (step != TRead::Found) {
            return step == TRead::Missing;
        }
        if (price) {
            SetPrice(event, false, *price);
        }
    }
    Datacore::TSmartColsRange prices;
    for (const std::uint32_t column :
         {TStockItemEvent::ColumnId<"purchase_price">(),
          TStockItemEvent::ColumnId<"purchase_price_resolution">(), TStockItemEvent::ColumnId<"sale_price">(),
          TStockItemEvent::ColumnId<"sale_price_resolution">()}) {
        prices.Include(column);
    }
    event.SetSaveColumns(prices);
    int code = 0;
    if (!request.UpdateObjectRecord(event, code, true)) {
        request.ReplyError(code);
        return false;
    }
    return true;
}

// The events of the stock item before the cut-off, oldest first; false once replied.
bool RepriceStockItem(TGxRequest& request, std::uint32_t productId, std::uint32_t stockItemId,
                      std::int64_t cutOff)
{
    Gxdataspace::TStockItem item;
    TRead read = Read(request, item, stockItemId);
    if (read != TRead::Found) {
        return read == TRead::Missing;
    }
    TProduct product;
    read = Read(request, product, productId);
    if (read != TRead::Found) {
        return read == TRead::Missing;
    }
    Velmoserver::TSQLiteSelectQuery events(&request.Database());
    events.SetSql("SELECT " + Column<TStockItemEvent, "id">() + " FROM " + Table<TStockItemEvent>() +
                  " WHERE " + Column<TStockItemEvent, "stock_item">() + " = ?1 AND " +
                  Column<TStockItemEvent, "time">() + " < ?2 ORDER BY 1");
    events.SetParams({std::int64_t{stockItemId}, cutOff});
    if (!events.Execute(Velmoserver::TOnFailure::ReplyError)) {
        return false;
    }
    TPrice running{item.Prop<"purchase_price">().GetValue(),
                   item.Prop<"purchase_price_resolution">().GetValue()};
    const std::string name = product.Prop<"name">().GetValue();
    for (int i = 0; i < events.GetRowCount(); ++i) {
        if (!RepriceEvent(request, static_cast<std::uint32_t>(events.GetRow(i).GetInt64(0)), name, running)) {
            return false;
        }
    }
    return true;
}

} // namespace

void RecalculateStockEventPrices(TGxRequest& request, int)
{
    if (!request.Fields().HasField("date")) {
        request.ReplyError(Protocol::ERROR_INVALID_REQUEST);
        return;
    }
    const std::int64_t cutOff =
        Velmoserver::DateTimeToUnixSeconds(Velmocommons::SqlTextToDate(request.Fields().GetText("date")));
    std::optional<Velmoserver::TTransaction> transaction =
        request.Database().BeginTransaction(Velmoserver::TOnFailure::ReplyError);
    if (!transaction) {
        return;
    }
    Velmoserver::TSQLiteSelectQuery stock(&request.Database());
    const std::string& productId = Column<TProduct, "id">();
    const std::string& dictionaryItem = Column<TProductsDirItem, "object">();
    stock.SetSql("SELECT " + productId + ", " + Column<TStockItem, "id">() + " FROM " +
                 Table<TProductsDirItem>() + " LEFT JOIN " + Table<TProduct>() + " ON " + dictionaryItem +
                 " = " + productId + " LEFT JOIN " + Table<TStockItem>() + " ON " +
                 Column<TStockItem, "product_id">() + " = " + productId + " WHERE EXISTS (SELECT * FROM " +
                 Table<TProduct>() + " WHERE " + dictionaryItem + " = " + productId + ")");
    if (!stock.Execute(Velmoserver::TOnFailure::ReplyError)) {
        return;
    }
    for (int i = 0; i < stock.GetRowCount(); ++i) {
        const Velmoserver::TSQLiteSelectRow& row = stock.GetRow(i);
        if (!RepriceStockItem(request, static_cast<std::uint32_t>(row.GetInt64(0)),
                              static_cast<std::uint32_t>(row.GetInt64(1)), cutOff)) {
            return;
        }
    }
    if (request.Database().CommitTransaction(*transaction, Velmoserver::TOnFailure::ReplyError)) {
        request.ReplyOk();
    }
}

} // namespace Gxserver
