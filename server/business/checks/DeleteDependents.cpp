/*
 * Decides whether an object may be deleted and deals with the rows that refer to it.
 * CheckDeleteObject first lets the owned-row and KSeF seal checks refuse, then acts by object
 * type: it clears links, deletes dependent rows or does nothing more. The statements run on the
 * request's database as they are reached and are not undone here, so taking back partial work
 * after a refusal is up to the caller.
 */
#include "server/business/checks/DeleteDependents.h"

#include "server/business/checks/KsefSeals.h"
#include "server/business/checks/OwnedRows.h"
#include "server/business/checks/StoredObjects.h"
#include "server/business/links/ProductLinks.h"
#include "server/business/request/GxRequest.h"
#include "server/business/sqlnames/SqlNames.h"
#include "server/framework/db/SQLiteSelectQuery.h"
#include "server/framework/schema/CoreSchemaIds.h"
#include "server/framework/sessions/SessionTimeout.h"

#include "shared/datacore/objects/BasicDataObject.h"
#include "shared/datamodel/fiscalreceipts/FiscalReceipt.h"
#include "shared/datamodel/fiscalreceipts/FiscalReceiptData.h"
#include "shared/datamodel/parties/Customer.h"
#include "shared/datamodel/products/Product.h"
#include "shared/datamodel/products/ProductToSupplierAssignment.h"
#include "shared/datamodel/sales/RegularInvoice.h"
#include "shared/datamodel/warehouse/StockItem.h"
#include "shared/datamodel/warehouse/StockItemEvent.h"
#include "shared/protocol/Errors.h"

#include <memory>

namespace Gxserver {

using Datacore::TBasicDataObject;
using Gxdataspace::TFiscalReceipt;
using Gxdataspace::TFiscalReceiptData;
using Gxdataspace::TProductToSupplierAssignment;
using Gxdataspace::TStockItemEvent;
using Velmoserver::TOnFailure;

namespace {

constexpr std::uint16_t RegularInvoiceType = Gxdataspace::TRegularInvoice::TypeId;
constexpr std::uint16_t CustomerType = Gxdataspace::TCustomer::TypeId;
constexpr std::uint16_t ProductType = Gxdataspace::TProduct::TypeId;
constexpr std::uint16_t StockItemType = Gxdataspace::TStockItem::TypeId;

constexpr std::uint16_t FiscalReceiptType = TFiscalReceipt::TypeId;
constexpr std::uint16_t FiscalReceiptDataType = TFiscalReceiptData::TypeId;
// The receipt's column that refers to its data row; it tells the data object below where it hangs
// in the receipt.
constexpr std::uint32_t FiscalReceiptData = TFiscalReceipt::ColumnId<"fiscal_receipt_data">();

// The fiscal receipts of the invoice lose their link; 6 while another session edits one of them
// (the receipt or its data row).
bool UnlinkFiscalReceipts(TGxRequest& request, std::uint32_t invoiceId, int& code)
{
    Velmoserver::TSQLiteSelectQuery query(&request.Database());
    // The link to the invoice sits in the data row, but the lock check needs the receipt as well,
    // so the join returns both ids. The object type is part of the condition because ids alone are
    // ambiguous: an invoice with id 5 and an object of another type with id 5 differ only there.
    query.SetSql("SELECT " + Column<TFiscalReceipt, "id">() + ", " + Column<TFiscalReceiptData, "id">() + " FROM " +
                 Table<TFiscalReceipt>() + ", " + Table<TFiscalReceiptData>() + " WHERE " +
                 Column<TFiscalReceiptData, "invoice_id">() + " = ?1 AND " + Column<TFiscalReceiptData, "invoice_object_type">() + " = ?2 AND " +
                 Column<TFiscalReceiptData, "id">() + " = " + Column<TFiscalReceipt, "fiscal_receipt_data">());
    query.SetParams({std::int64_t{invoiceId}, std::int64_t{RegularInvoiceType}});
    if (!query.Execute(TOnFailure::Quiet)) {
        return QueryFailed(code);
    }
    for (int i = 0; i < query.GetRowCount(); ++i) {
        // Builds a receipt and its data row with nothing but their ids set, without loading them.
        // That is enough to ask about locks on both.
        TBasicDataObject receipt(FiscalReceiptType);
        receipt.SetId(static_cast<std::uint32_t>(query.GetRow(i).GetInt64(0)));
        // The tree owns its data row and deletes it.
        auto* data = new TBasicDataObject(FiscalReceiptDataType, &receipt, FiscalReceiptData);
        data->SetId(static_cast<std::uint32_t>(query.GetRow(i).GetInt64(1)));
        // Tested for each receipt just before its update. The first one in use ends the loop, with
        // the receipts before it already unlinked.
        if (!request.IsTreeNotLockedByOther(receipt)) {
            code = Protocol::ERROR_OBJECT_IN_USE;
            return false;
        }
        // SQLite takes plain column names on the left side in SET, hence BareColumn there and
        // Column in the condition. Id and object type are cleared together, so no half of the link
        // remains.
        if (!request.Database().ExecuteSql("UPDATE " + Table<TFiscalReceiptData>() + " SET " +
                                    BareColumn<TFiscalReceiptData, "invoice_id">() + " = 0, " +
                                    BareColumn<TFiscalReceiptData, "invoice_object_type">() + " = 0 WHERE " +
                                    Column<TFiscalReceiptData, "id">() + " = ?1",
                                {std::int64_t{data->GetId()}}, TOnFailure::Quiet)) {
            return QueryFailed(code);
        }
    }
    return true;
}

// Deletes the rows of the table whose owner column holds ownerId, except those under a live edit
// lock of any session.
template <typename Row, Gxdataspace::TColumnName OwnerColumn>
bool DeleteUnlockedRows(TGxRequest& request, std::uint32_t ownerId, int& code)
{
    using namespace Velmoserver::CoreSchema;
    const std::string& locks = TableById(ObjectsTable);
    // The inner select looks for a lock on the very row being deleted, matched by type and id.
    // Only locks last used at or after the limit in ?2 count: with a limit of 1000, a lock used at
    // 1000 keeps its row and one used at 999 does not. Rows kept this way do not make the call
    // fail; they stay behind and still name the deleted owner.
    const bool deleted = request.Database().ExecuteSql(
        "DELETE FROM " + Table<Row>() + " WHERE " + Column<Row, OwnerColumn>() + " = ?1 AND NOT EXISTS (SELECT " +
            FieldById(ObjectLockId) + " FROM " + locks + " WHERE " + locks + ".lastaccess >= ?2 AND " +
            FieldById(ObjectLockType) + " = ?3 AND " + FieldById(ObjectLockObjectId) + " = " + Column<Row, "id">() +
            ")",
        {std::int64_t{ownerId}, Velmoserver::OldestLiveAccess(request.GetSessionTimeout(), request.ClockNow()),
         std::int64_t{Row::TypeId}},
        TOnFailure::Quiet);
    // Deleting no row at all is a success too; only a failed statement sets the code.
    return deleted || QueryFailed(code);
}

} // namespace

bool CheckDeleteObject(TGxRequest& request, const TBasicDataObject& object, int& code)
{
    // Both checks come before the switch, so a refusal by either leaves the dependent rows
    // untouched. The seal check runs only if the first one passes.
    if (!CheckOwnedRowOnDelete(request, object, code) || !CheckKsefSealOnDelete(request, object, code)) {
        return false;
    }
    switch (object.GetTypeId()) {
    // A receipt being edited elsewhere stops the delete of the invoice. The customer and stock
    // item branches differ: they skip locked rows and go on.
    case RegularInvoiceType:
        return UnlinkFiscalReceipts(request, object.GetId(), code);
    case CustomerType:
        // Removes the assignments in which this customer is the supplier.
        return DeleteUnlockedRows<TProductToSupplierAssignment, "supplier">(request, object.GetId(), code);
    case StockItemType:
        return DeleteUnlockedRows<TStockItemEvent, "stock_item">(request, object.GetId(), code);
    case ProductType:
        return UnlinkProductCopies(request, object, code);
    // Other types have no dependents handled here; for them the two checks above decide alone.
    default:
        return true;
    }
}

} // namespace Gxserver
