/*
 * Posts a stock-moving document: it saves what comes with it, flags the document as posted and
 * changes the levels of the stock items its rows refer to. SaveInventoryOperation reads and checks
 * the request, describes the document in a TStockMovingDocument and runs PostDocument in one
 * transaction. There the rows become items, each item is tied to a stock item by product name, the
 * stock items are loaded and locked once each, moved in memory, then written and unlocked. Helpers
 * reply with their own error and return false or null, so callers just leave, and the document is
 * sent back only after the commit.
 */
#include "server/business/inventory/InventoryOperation.h"

#include "server/business/inventory/OrderSupplySave.h"
#include "server/business/inventory/PostedObject.h"
#include "server/business/inventory/StockMovement.h"
#include "server/business/inventory/StockObjectLoad.h"
#include "server/business/request/GxRequest.h"
#include "server/catalog/registries/GxServerDatabase.h"
#include "server/framework/db/SQLiteSelectQuery.h"
#include "shared/datacore/catalogue/ColumnSets.h"
#include "shared/datacore/objects/DataObjectFactory.h"
#include "shared/datamodel/documents/BasicInvoice.h"
#include "shared/datamodel/documents/BasicInvoiceData.h"
#include "shared/datamodel/documents/StockRows.h"
#include "shared/datamodel/products/Product.h"
#include "shared/datamodel/warehouse/GoodsDispatchedNote.h"
#include "shared/datamodel/warehouse/GoodsReceivedNote.h"
#include "shared/datamodel/warehouse/InventoryDocument.h"
#include "shared/datamodel/warehouse/StockItem.h"
#include "shared/foundation/numbers/VatRateTexts.h"
#include "shared/protocol/BusinessErrors.h"
#include "shared/protocol/Errors.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Gxserver {

namespace {

using Protocol::TBusinessError;
// The values accepted in "inventoryoperation". The direction comes from this field and not from
// the document's type.
constexpr std::int64_t OperationIssue = 1;
constexpr std::int64_t OperationReceipt = 2;

using TStockItems = std::vector<std::unique_ptr<Gxdataspace::TStockItem>>;

// 1 or 2; none once an error is replied.
std::optional<std::int64_t> RequestedOperation(TGxRequest& request)
{
    const Velmoserver::TPostArray& fields = request.Fields();
    if (!fields.HasField("objectxml") || !fields.HasField("objecttype") || !fields.HasField("inventoryoperation")) {
        request.ReplyError(Protocol::ERROR_INVALID_REQUEST);
        return std::nullopt;
    }
    try {
        const std::int64_t operation = fields.GetInteger("inventoryoperation");
        // Any other number drops out of the try block and gets the same error as text that is not
        // a number.
        if (operation == OperationIssue || operation == OperationReceipt) {
            return operation;
        }
    } catch (const Velmocommons::EConvertError&) {
        // Not a number is no operation either.
    }
    request.ReplyError(Code(TBusinessError::GXERROR_INVALID_REQUEST));
    return std::nullopt;
}

// The posted document; null once an error is replied.
std::unique_ptr<Datacore::TBasicDataObject> RequestedDocument(TGxRequest& request)
{
    std::uint32_t typeId = 0;
    try {
        typeId = static_cast<std::uint32_t>(request.Fields().GetInteger("objecttype"));
    } catch (const Velmocommons::EConvertError&) {
    }
    // A typeId left at 0 by a failed conversion ends here too, so unreadable and unregistered
    // types share one error.
    if (typeId == 0 || Gxserverdatabase::GetGxObjectsArray().GetObject(typeId) == nullptr) {
        request.ReplyError(Protocol::ERROR_UNKNOWN_OBJECT_TYPE);
        return nullptr;
    }
    // The type may be registered and still yield no object, hence a second check with the same
    // error.
    std::unique_ptr<Datacore::TBasicDataObject> document = Datacore::CreateDataObject(typeId, false);
    if (!document) {
        request.ReplyError(Protocol::ERROR_UNKNOWN_OBJECT_TYPE);
        return nullptr;
    }
    if (!ReadPostedObject(request, "objectxml", *document)) {
        return nullptr;
    }
    return document;
}

// The posted document's flag that says it moved stock.
Datacore::TBooleanProperty& PostedFlag(const TStockMovingDocument& moving)
{
    // The static casts rely on IsInvoice, which SaveInventoryOperation sets from a dynamic_cast; a
    // wrong value would cast to an unrelated class.
    if (moving.IsInvoice) {
        return static_cast<const Gxdataspace::TBasicInvoice&>(moving.Document)
            .GetBasicInvoiceData()
            ->Prop<"stocks_updated">();
    }
    return static_cast<const Gxdataspace::TInventoryDocument&>(moving.Document)
        .GetInventoryDocumentData()
        ->Prop<"accepted">();
}

// Stores a new document when asked, then flags a stored one. False once an error is replied.
bool WriteDocument(TGxRequest& request, const TStockMovingDocument& moving, Datacore::TBasicDataObject& document)
{
    int code = 0;
    // Only a document without an id is inserted, and only if the field is present; its value is
    // not read. The order matters: CheckInsert may still set the number that SaveObjectRecords
    // then stores, and AfterInsert needs the stored document. The first step to fail leaves its
    // error in code.
    if (document.GetId() == 0 && request.Fields().HasField("inventoryoperationstoredoc")) {
        // The save checks give a new document the next number or refuse a number already taken.
        if (!request.CheckInsert(document, code) || request.SaveObjectRecords(document, code, false) == 0 ||
            !request.AfterInsert(document, code)) {
            request.ReplyError(code);
            return false;
        }
        request.RecordObjectCreated(document.GetTypeId(), document.GetId());
    }
    // Still without an id means the document was not to be stored, so there is no record to flag.
    // The stock is moved all the same.
    if (document.GetId() == 0) {
        return true;
    }
    // From here on the document has an id, either just given or posted by the client. The latter
    // may name a record that is gone or that another session holds.
    if (!request.ObjectIdExists(document)) {
        request.ReplyError(Protocol::ERROR_OBJECT_DOESNT_EXIST);
        return false;
    }
    if (!request.IsTreeNotLockedByOther(document)) {
        request.ReplyError(Protocol::ERROR_OBJECT_IN_USE);
        return false;
    }
    Datacore::TBooleanProperty& flag = PostedFlag(moving);
    flag.SetValue(true);
    // Restricts the update to the flag's column, so the other values posted by the client do not
    // overwrite those of a stored document.
    Datacore::TSmartColsRange flagOnly;
    flagOnly.Include(flag.GetColumnId());
    document.SetSaveColumns(flagOnly);
    if (!request.UpdateObjectRecord(document, code, false)) {
        request.ReplyError(code);
        return false;
    }
    return true;
}

// The items hold plain pointers into the document's rows, so the document must outlive them and
// its rows must not change meanwhile.
std::vector<TStockMovingItem> LiveItems(const Gxdataspace::TStockManagingDocument& document)
{
    std::vector<TStockMovingItem> items;
    Gxdataspace::ForEachActiveRow(document.GetRecords(), [&items](Datacore::TBasicDataObject& row) {
        const Gxdataspace::TProduct* product = Gxdataspace::RowProduct(row);
        const Gxdataspace::TProductQuantity* quantity = Gxdataspace::RowQuantity(row);
        // Rows lacking a product or a quantity cannot move stock and are left out without an
        // error.
        if (product != nullptr && quantity != nullptr) {
            items.push_back({product, quantity});
        }
    });
    return items;
}

// Each item of a dictionary product that has a stock item gets that stock item's id (0 for the
// others). False once an error is replied.
bool ResolveStockItems(TGxRequest& request, std::vector<TStockMovingItem>& items)
{
    for (TStockMovingItem& item : items) {
        const std::string name = item.Product->Prop<"name">().GetValue();
        // The trim only decides whether the name is blank; the query gets the name as posted.
        // Blank names are skipped, as they would otherwise match any dictionary product with the
        // same blank name.
        if (Velmocommons::AnsiTrimText(name).empty()) {
            continue;
        }
        // LOWER is the server's Unicode lower-casing, applied to both sides alike.
        Velmoserver::TSQLiteSelectQuery query(&request.Database());
        // The product is found by name and not by the id in the row. The EXISTS part admits only
        // products listed in the dictionary, so a copy of the product kept outside it does not
        // count.
        query.SetSql("SELECT tb_stockitems.id FROM tb_stockitems, tb_products WHERE LOWER(tb_products.name) == "
                     "LOWER(?1) AND tb_stockitems.product_id = tb_products.id AND EXISTS (SELECT * FROM "
                     "tb_productsdiritems WHERE tb_products.id = tb_productsdiritems.object) LIMIT 0, 1");
        query.SetParams({name});
        if (!query.Execute(Velmoserver::TOnFailure::ReplyError)) {
            return false;
        }
        // No row is not an error: the id stays 0 and the item is passed over by the steps that
        // follow.
        if (query.GetRowCount() > 0) {
            item.StockItemId = static_cast<std::uint32_t>(query.GetRow(0).GetInt64(0));
        }
    }
    return true;
}

// The distinct stock items of the items, loaded and locked for this session. False once an error
// is replied.
bool LockStockItems(TGxRequest& request, const std::vector<TStockMovingItem>& items, TStockItems& stockItems)
{
    for (const TStockMovingItem& item : items) {
        const std::uint32_t id = item.StockItemId;
        // Two rows of the same product must share one loaded object. With separate copies, rows of
        // 3 and 4 taken from a stock of 10 would each start from 10, and the copy written last
        // would undo the other.
        if (id == 0 || std::ranges::any_of(stockItems, [id](const auto& s) { return s->GetId() == id; })) {
            continue;
        }
        auto stockItem = std::make_unique<Gxdataspace::TStockItem>();
        stockItem->SetId(id);
        bool found = false;
        if (!LoadStockObject(request, *stockItem, found)) {
            return false;
        }
        // LoadStockObject reports a missing record through found and not through its result, so
        // both have to be checked.
        if (!found) {
            request.ReplyError(Protocol::ERROR_OBJECT_DOESNT_EXIST);
            return false;
        }
        if (!request.LockTree(*stockItem)) {
            request.ReplyError(Protocol::ERROR_DBQUERY_FAILED);
            return false;
        }
        // Added only once locked, so StoreStockItems unlocks exactly the items locked here.
        stockItems.push_back(std::move(stockItem));
    }
    return true;
}

// The id must be that of an item LockStockItems has put in the list. The search result is
// dereferenced unchecked, so neither 0 nor an unknown id may be passed.
Gxdataspace::TStockItem& StockItemOf(const TStockItems& stockItems, std::uint32_t id)
{
    return **std::ranges::find_if(stockItems, [id](const auto& s) { return s->GetId() == id; });
}

// Writes the new levels and releases the locks. False once an error is replied.
bool StoreStockItems(TGxRequest& request, const TStockItems& stockItems)
{
    for (const auto& stockItem : stockItems) {
        // The level is written before the lock is released, so another session cannot take the
        // item while its new level is still unsaved.
        if (!UpdateStockObject(request, *stockItem)) {
            return false;
        }
        if (!request.UnlockTree(*stockItem)) {
            request.ReplyError(Protocol::ERROR_DBQUERY_FAILED);
            return false;
        }
    }
    return true;
}

// The whole operation inside the transaction. False once an error is replied.
bool PostDocument(TGxRequest& request, const TStockMovingDocument& moving, Datacore::TBasicDataObject& document,
                  TOrderAndSupply& carried, bool issue)
{
    // The carried order and supply are saved first, then the document, and stock is touched only
    // when both have succeeded.
    if (!SaveOrderAndSupply(request, carried) || !WriteDocument(request, moving, document)) {
        return false;
    }
    // Gathered after the document is written, from the rows of the posted object and not from the
    // database.
    std::vector<TStockMovingItem> items = LiveItems(moving.Document);
    TStockItems stockItems;
    if (!ResolveStockItems(request, items) || !LockStockItems(request, items, stockItems)) {
        return false;
    }
    // Movements change only the loaded objects, so several rows can act on one stock item before
    // it is written once. Items without a stock item are skipped, which lets a document mix
    // stocked goods with other rows.
    for (const TStockMovingItem& item : items) {
        if (item.StockItemId != 0 &&
            !MoveItemStock(request, moving, item, StockItemOf(stockItems, item.StockItemId), issue)) {
            return false;
        }
    }
    return StoreStockItems(request, stockItems);
}

// Line breaks are removed because the document goes out through ReplyLine as a single line of the
// reply.
std::string DocumentXml(const Datacore::TBasicDataObject& document)
{
    std::string xml;
    document.WriteXml(xml, true, false);
    std::erase_if(xml, [](char c) { return c == '\r' || c == '\n'; });
    return xml;
}

} // namespace

void SaveInventoryOperation(TGxRequest& request, int)
{
    const std::optional<std::int64_t> operation = RequestedOperation(request);
    if (!operation) {
        return;
    }
    const std::unique_ptr<Datacore::TBasicDataObject> document = RequestedDocument(request);
    if (!document) {
        return;
    }
    // Owns the order and the supply that moving points to below, so it has to live until the
    // posting is over.
    TOrderAndSupply carried;
    if (!ReadOrderAndSupply(request, carried)) {
        return;
    }
    const auto* invoice = dynamic_cast<const Gxdataspace::TBasicInvoice*>(document.get());
    const auto* note = dynamic_cast<const Gxdataspace::TInventoryDocument*>(document.get());
    // The type check on the request admits any registered object; this one narrows it to the two
    // families that PostedFlag can handle.
    if (invoice == nullptr && note == nullptr) {
        request.ReplyError(Code(TBusinessError::GXERROR_INVALID_REQUEST));
        return;
    }
    // Both branches are brought to the common base, through which LiveItems reads the rows of
    // either kind.
    TStockMovingDocument moving{*static_cast<const Gxdataspace::TStockManagingDocument*>(
        invoice != nullptr ? static_cast<const Gxdataspace::TStockManagingDocument*>(invoice) : note)};
    moving.IsInvoice = invoice != nullptr;
    moving.IsReceivedNote = dynamic_cast<const Gxdataspace::TGoodsReceivedNote*>(document.get()) != nullptr;
    moving.IsDispatchedNote = dynamic_cast<const Gxdataspace::TGoodsDispatchedNote*>(document.get()) != nullptr;
    moving.WithOrder = carried.Order.get();
    moving.WithSupply = carried.Supply.get();
    // Only warehouse documents are asked for these links here; for an invoice both fields keep
    // their initial values.
    if (note != nullptr) {
        moving.OrderId = note->GetInventoryDocumentData()->Prop<"order_id">().GetValue();
        moving.SupplyId = note->GetInventoryDocumentData()->Prop<"supply">().GetValue();
    }
    std::optional<Velmoserver::TTransaction> transaction = request.Database().BeginTransaction(Velmoserver::TOnFailure::ReplyError);
    if (!transaction) {
        return;
    }
    // Returning before the commit abandons everything done so far, the saved order, supply and
    // document included. Operation 1 is passed as an issue, and 2 as a receipt.
    if (!PostDocument(request, moving, *document, carried, *operation == OperationIssue)) {
        return;
    }
    // The framework never commits after an error reply: a retry posts the document once.
    if (request.Database().CommitTransaction(*transaction, Velmoserver::TOnFailure::ReplyError)) {
        // Serialised from the object that was posted, so the client gets it back as the save left
        // it.
        request.ReplyLine(DocumentXml(*document));
    }
}

} // namespace Gxserver
