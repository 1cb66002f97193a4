/*
 * Builds the reply to a sales register request. The options are read first, then a transaction is
 * opened and the document classes are scanned in a fixed order: SQL picks ids by VAT date, each
 * document is loaded whole, and IsListed and AddRegisterRows decide on it and add its rows to one
 * shared record list. After the commit that list is written out as a select result. Helpers that
 * fail have already replied the error, so their callers just return.
 */
#include "server/business/salesregister/SalesRegister.h"

#include "server/business/request/GxRequest.h"
#include "server/business/salesregister/SalesRegisterOptions.h"
#include "server/business/salesregister/SalesRegisterRows.h"
#include "server/business/sqlnames/SqlNames.h"
#include "server/catalog/captions/ColumnCaptions.h"
#include "server/framework/db/SQLiteSelectQuery.h"
#include "shared/datacore/catalogue/ColumnSets.h"
#include "shared/datacore/requests/SelectResult.h"
#include "shared/datamodel/corrections/CrtInvoice.h"
#include "shared/datamodel/dailyreports/DailyReport.h"
#include "shared/datamodel/documents/BasicInvoiceData.h"
#include "shared/datamodel/factory/GxDataObjectFactory.h"
#include "shared/datamodel/fiscalreceipts/FiscalReceiptData.h"
#include "shared/datamodel/sales/RegularInvoice.h"
#include "shared/datamodel/salesregister/SalesRegister.h"
#include "shared/protocol/Errors.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace Gxserver {

using Gxdataspace::TBasicInvoiceData;
using Gxdataspace::TFiscalReceiptData;

namespace {

using Velmoserver::TOnFailure;

// The document classes scanned, in this order, and whether a request queries each.
struct TDocumentClass
{
    std::uint32_t typeId;
    // A plain function pointer: the lambdas below capture nothing, so they convert to it and the
    // table can be constexpr.
    bool (*queried)(const TSalesRegisterOptions&);
};

// The order here is the order of the documents in the reply. VAT, VAT MP and internal invoices
// share the regular invoice class, so one of their three switches is enough to scan it, and
// IsListed sorts out the kinds later. With no kind switched on nothing is queried and the register
// is empty.
constexpr std::array DocumentClasses{
    TDocumentClass{Gxdataspace::TRegularInvoice::TypeId,
                   [](const TSalesRegisterOptions& o) { return o.vat || o.mp || o.internal; }},
    TDocumentClass{Gxdataspace::TDailyReport::TypeId, [](const TSalesRegisterOptions& o) { return o.daily; }},
    TDocumentClass{Gxdataspace::TCrtInvoice::TypeId,
                   [](const TSalesRegisterOptions& o) { return o.corrections; }},
};

// The ids of the class's documents with a VAT date between ?1 and ?2.
std::string SelectionSql(std::uint32_t typeId, bool skipFiscalReceiptAssociated)
{
    // The VAT date is kept in the shared invoice data table, hence the join through
    // basic_invoice_data. Table and column names cannot be bound as SQL parameters, so they are
    // concatenated, while the two bounds stay placeholders.
    const std::string& table = TableById(typeId);
    const std::string& vatDate = Column<TBasicInvoiceData, "vat_date">();
    std::string sql = "SELECT " + table + ".id FROM " + table + ", " + Table<TBasicInvoiceData>() +
                      " WHERE " + Table<TBasicInvoiceData>() + ".id = " + table +
                      ".basic_invoice_data AND " + vatDate + " >= ?1 AND " + vatDate + " <= ?2";
    // A receipt points to its document by id and object type together. Ids are counted per table,
    // so matching the id alone could drop an invoice because of a receipt for a document of
    // another class with the same id.
    if (skipFiscalReceiptAssociated) {
        const std::string& receipts = Table<TFiscalReceiptData>();
        sql += " AND NOT EXISTS (SELECT " + receipts + ".id FROM " + receipts + " WHERE " +
               Column<TFiscalReceiptData, "invoice_id">() + " = " + table + ".id AND " +
               Column<TFiscalReceiptData, "invoice_object_type">() + " = " + std::to_string(typeId) + " )";
    }
    return sql;
}

// The stored document whole; null once an error is replied or, with nothing replied, when it is gone.
std::unique_ptr<Datacore::TBasicDataObject> LoadDocument(TGxRequest& request, std::uint32_t typeId,
                                                         std::uint32_t id, bool& failed)
{
    std::unique_ptr<Datacore::TBasicDataObject> document =
        Gxdataspace::DataObjectFactory().CreateObject(typeId, false);
    // Set before the checks so that the early error returns report it without further code; it is
    // cleared once the structure has loaded.
    failed = true;
    if (!document) {
        request.ReplyError(Protocol::ERROR_UNKNOWN_OBJECT_TYPE);
        return nullptr;
    }
    document->SetId(id);
    bool found = false;
    if (!request.LoadObjectStructure(*document, found, true)) {
        request.ReplyError(Protocol::ERROR_DBQUERY_FAILED);
        return nullptr;
    }
    failed = false;
    // A document gone since the selection is no error: null with failed false makes the caller
    // pass over this row.
    if (!found) {
        return nullptr;
    }
    Datacore::TRetrieveColsRange allColumns;
    // Rows and filters read header, invoice data, buyer and rate totals, so the columns are not
    // narrowed down.
    allColumns.Include(Datacore::AllColumns);
    document->SetRetrieveColumns(allColumns);
    int code = 0;
    if (!request.LoadObjectValues(*document, code, false)) {
        // The code set by the load is replied as it is, unlike the fixed code for a failed
        // structure load.
        request.ReplyError(code);
        failed = true;
        return nullptr;
    }
    return document;
}

// Adds the rows of the class's listed documents; false once an error is replied.
bool AddDocumentsOfClass(TGxRequest& request, std::uint32_t typeId, const TSalesRegisterOptions& options,
                         Gxdataspace::TSalesRegisterRecordsList& records)
{
    Velmoserver::TSQLiteSelectQuery query(&request.Database());
    query.SetSql(SelectionSql(typeId, options.skipFiscalReceiptAssociated));
    // Bound in placeholder order: start is ?1, end is ?2.
    query.SetParams({options.start, options.end});
    if (!query.Execute(TOnFailure::Quiet)) {
        request.ReplyError(Protocol::ERROR_DBQUERY_FAILED);
        return false;
    }
    for (int row = 0; row < query.GetRowCount(); ++row) {
        bool failed = false;
        const std::unique_ptr<Datacore::TBasicDataObject> object =
            LoadDocument(request, typeId, static_cast<std::uint32_t>(query.GetRow(row).GetInt64(0)), failed);
        if (failed) {
            return false;
        }
        // The cast of a null pointer is null, so this one test covers both a document that is gone
        // and an object that is no basic invoice.
        const auto* document = dynamic_cast<const Gxdataspace::TBasicInvoice*>(object.get());
        // SQL has checked just the date and the receipt; number, duplicate flag, currency, kind
        // and territoriality are judged here on the loaded document.
        if (document != nullptr && IsListed(*document, options)) {
            AddRegisterRows(*document, records);
        }
    }
    return true;
}

// Symbols, captions and types are parallel lists with one entry per column; values is flat, 13
// texts per record in the same column order. Two records thus give 26 values, and no records give
// a result with columns but no rows.
std::vector<std::string> RegisterReply(const Gxdataspace::TSalesRegisterRecordsList& records,
                                       Velmocommons::TShellIndex language)
{
    std::vector<std::string> symbols;
    std::vector<std::string> captions;
    std::vector<std::string> types;
    for (const TRegisterColumn& column : RegisterColumns) {
        symbols.push_back(std::to_string(column.id));
        captions.push_back(Gxserverdatabase::ColumnCaption(static_cast<std::int32_t>(column.id), language));
        types.push_back(std::to_string(column.typeCode));
    }
    std::vector<std::string> values;
    AppendRegisterValues(records, values);
    Datacore::TSelectResult result;
    result.LoadFromLists(symbols, captions, types, values);
    std::vector<std::string> lines;
    result.WriteXml(lines);
    return lines;
}

} // namespace

void GetSalesRegister(TGxRequest& request, int)
{
    // Read before the transaction begins, so an invalid request never opens one.
    const std::optional<TSalesRegisterOptions> options = ReadSalesRegisterOptions(request.Fields());
    if (!options) {
        request.ReplyError(Protocol::ERROR_INVALID_REQUEST);
        return;
    }
    Gxdataspace::TSalesRegister salesRegister;
    std::optional<Velmoserver::TTransaction> transaction = request.Database().BeginTransaction(TOnFailure::ReplyError);
    if (!transaction) {
        return;
    }
    for (const TDocumentClass& documentClass : DocumentClasses) {
        if (documentClass.queried(*options) &&
            !AddDocumentsOfClass(request, documentClass.typeId, *options, *salesRegister.GetRecords())) {
            // The error has been replied already; leaving here skips the commit and the register
            // collected so far is dropped.
            return;
        }
    }
    // The register is sent only once the commit has succeeded, so a request gets either the error
    // or the register, not both.
    if (request.Database().CommitTransaction(*transaction, TOnFailure::ReplyError)) {
        request.SendReply(RegisterReply(*salesRegister.GetRecords(), request.Language()));
    }
}

} // namespace Gxserver
