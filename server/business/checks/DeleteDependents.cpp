#include "server/business/checks/DeleteDependents.h"

#include "server/business/checks/StoredObjects.h"
#include "server/business/links/ProductLinks.h"
#include "server/business/request/GxRequest.h"
#include "server/framework/db/SQLiteSelectQuery.h"
#include "server/framework/schema/CoreSchemaIds.h"
#include "server/framework/sessions/SessionTimeout.h"

#include "shared/datacore/objects/BasicDataObject.h"
#include "shared/protocol/Errors.h"

#include <memory>

namespace Gxserver {

using Datacore::TBasicDataObject;
using Velmoserver::TOnFailure;

namespace {

constexpr std::uint16_t RegularInvoiceType = 28;
constexpr std::uint16_t CustomerType = 16;
constexpr std::uint16_t ProductType = 17;
constexpr std::uint16_t StockItemType = 74;

constexpr std::uint16_t FiscalReceiptType = 86;
constexpr std::uint16_t FiscalReceiptDataType = 85;
constexpr std::uint32_t FiscalReceiptsTable = 86;
constexpr std::uint32_t FiscalReceiptId = 1761;
constexpr std::uint32_t FiscalReceiptData = 1762;
constexpr std::uint32_t FiscalReceiptDataTable = 85;
constexpr std::uint32_t FiscalReceiptDataId = 1751;
constexpr std::uint32_t FiscalReceiptInvoice = 1753;
constexpr std::uint32_t FiscalReceiptInvoiceType = 1754;

constexpr std::uint32_t SupplierAssignmentsTable = 100;
constexpr std::uint16_t SupplierAssignmentType = 100;
constexpr std::uint32_t SupplierAssignmentId = 2281;
constexpr std::uint32_t SupplierAssignmentSupplier = 2282;
constexpr std::uint32_t StockEventsTable = 76;
constexpr std::uint16_t StockEventType = 76;
constexpr std::uint32_t StockEventId = 1551;
constexpr std::uint32_t StockEventItem = 1552;

// The fiscal receipts of the invoice lose their link; 6 while another session edits one of them
// (the receipt or its data row).
bool UnlinkFiscalReceipts(TGxRequest& request, std::uint32_t invoiceId, int& code)
{
    Velmoserver::TSQLiteSelectQuery query(&request.Database());
    query.SetSql("SELECT " + Column(FiscalReceiptId) + ", " + Column(FiscalReceiptDataId) + " FROM " +
                 Table(FiscalReceiptsTable) + ", " + Table(FiscalReceiptDataTable) + " WHERE " +
                 Column(FiscalReceiptInvoice) + " = ?1 AND " + Column(FiscalReceiptInvoiceType) + " = ?2 AND " +
                 Column(FiscalReceiptDataId) + " = " + Column(FiscalReceiptData));
    query.SetParams({std::int64_t{invoiceId}, std::int64_t{RegularInvoiceType}});
    if (!query.Execute(TOnFailure::Quiet)) {
        return QueryFailed(code);
    }
    for (int i = 0; i < query.GetRowCount(); ++i) {
        TBasicDataObject receipt(FiscalReceiptType);
        receipt.SetId(static_cast<std::uint32_t>(query.GetRow(i).GetInt64(0)));
        // The tree owns its data row and deletes it.
        auto* data = new TBasicDataObject(FiscalReceiptDataType, &receipt, FiscalReceiptData);
        data->SetId(static_cast<std::uint32_t>(query.GetRow(i).GetInt64(1)));
        if (!request.IsTreeNotLockedByOther(receipt)) {
            code = Protocol::ERROR_OBJECT_IN_USE;
            return false;
        }
        if (!request.Database().ExecuteSql("UPDATE " + Table(FiscalReceiptDataTable) + " SET " +
                                    BareColumn(FiscalReceiptInvoice) + " = 0, " +
                                    BareColumn(FiscalReceiptInvoiceType) + " = 0 WHERE " +
                                    Column(FiscalReceiptDataId) + " = ?1",
                                {std::int64_t{data->GetId()}}, TOnFailure::Quiet)) {
            return QueryFailed(code);
        }
    }
    return true;
}

// Deletes the rows of the table whose owner column holds ownerId, except those under a live edit
// lock of any session.
bool DeleteUnlockedRows(TGxRequest& request, std::uint32_t table, std::uint32_t idColumn,
                        std::uint32_t ownerColumn, std::uint16_t rowType, std::uint32_t ownerId, int& code)
{
    using namespace Velmoserver::CoreSchema;
    const std::string& locks = Table(ObjectsTable);
    const bool deleted = request.Database().ExecuteSql(
        "DELETE FROM " + Table(table) + " WHERE " + Column(ownerColumn) + " = ?1 AND NOT EXISTS (SELECT " +
            Column(ObjectLockId) + " FROM " + locks + " WHERE " + locks + ".lastaccess >= ?2 AND " +
            Column(ObjectLockType) + " = ?3 AND " + Column(ObjectLockObjectId) + " = " + Column(idColumn) + ")",
        {std::int64_t{ownerId}, Velmoserver::OldestLiveAccess(request.GetSessionTimeout(), request.ClockNow()),
         std::int64_t{rowType}},
        TOnFailure::Quiet);
    return deleted || QueryFailed(code);
}

} // namespace

bool CheckDeleteObject(TGxRequest& request, const TBasicDataObject& object, int& code)
{
    switch (object.GetTypeId()) {
    case RegularInvoiceType:
        return UnlinkFiscalReceipts(request, object.GetId(), code);
    case CustomerType:
        return DeleteUnlockedRows(request, SupplierAssignmentsTable, SupplierAssignmentId,
                                  SupplierAssignmentSupplier, SupplierAssignmentType, object.GetId(), code);
    case StockItemType:
        return DeleteUnlockedRows(request, StockEventsTable, StockEventId, StockEventItem, StockEventType,
                                  object.GetId(), code);
    case ProductType:
        return UnlinkProductCopies(request, object, code);
    default:
        return true;
    }
}

} // namespace Gxserver
