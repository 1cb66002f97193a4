// Goods received and dispatched notes and their corrections, stock item events, fiscal receipts,
// orders, supplies and stocktakings: lists and CSV exports.
#include "server/business/queries/ListViewCheck.h"
#include "server/business/queries/QueryBuild.h"
#include "server/business/queries/QueryFamilies.h"
#include "server/business/queries/SalesQueryTexts.h"
#include "server/business/sqlnames/SqlNames.h"
#include "shared/datamodel/dictionaries/Currency.h"
#include "shared/datamodel/dictionaries/CustomerAssistant.h"
#include "shared/datamodel/documents/BasicDocumentData.h"
#include "shared/datamodel/documents/PaymentTerms.h"
#include "shared/datamodel/fiscalreceipts/FiscalReceipt.h"
#include "shared/datamodel/fiscalreceipts/FiscalReceiptData.h"
#include "shared/datamodel/fiscalreceipts/FiscalReceiptRecord.h"
#include "shared/datamodel/orders/Order.h"
#include "shared/datamodel/orders/OrderData.h"
#include "shared/datamodel/orders/OrderItem.h"
#include "shared/datamodel/parties/Customer.h"
#include "shared/datamodel/products/Product.h"
#include "shared/datamodel/supplies/Supply.h"
#include "shared/datamodel/supplies/SupplyData.h"
#include "shared/datamodel/warehouse/GoodsDispatchedNoteRecord.h"
#include "shared/datamodel/warehouse/GoodsReceivedNoteSimpleRecord.h"
#include "shared/datamodel/warehouse/InventoryDocument.h"
#include "shared/datamodel/warehouse/InventoryDocumentData.h"
#include "shared/datamodel/warehouse/StockItemEvent.h"
#include "shared/datamodel/warehouse/StockTaking.h"
#include "shared/datamodel/warehouse/StockTakingData.h"
#include "shared/protocol/OrderListViews.h"
#include "shared/protocol/FiscalReceiptListViews.h"
#include "shared/protocol/StockListViews.h"
#include "shared/protocol/WarehouseListViews.h"
#include "shared/schema/CoreSchemaTables.h"

namespace Gxserver {

using Gxdataspace::TBasicDocumentData;
using Gxdataspace::TCurrency;
using Gxdataspace::TCustomer;
using Gxdataspace::TCustomerAssistant;
using Gxdataspace::TFiscalReceipt;
using Gxdataspace::TFiscalReceiptData;
using Gxdataspace::TFiscalReceiptRecord;
using Gxdataspace::TGoodsDispatchedNoteRecord;
using Gxdataspace::TGoodsReceivedNoteSimpleRecord;
using Gxdataspace::TInventoryDocument;
using Gxdataspace::TInventoryDocumentData;
using Gxdataspace::TOrder;
using Gxdataspace::TOrderData;
using Gxdataspace::TOrderItem;
using Gxdataspace::TPaymentTerms;
using Gxdataspace::TProduct;
using Gxdataspace::TStockItemEvent;
using Gxdataspace::TStockTaking;
using Gxdataspace::TStockTakingData;
using Gxdataspace::TSupply;
using Gxdataspace::TSupplyData;

namespace {

// Single columns such as this one are copied into several tables below, so a change here reaches
// all of them. Any query using it must have tb_basicdocumentdata in its FROM text and tie it to
// its own table.
constexpr TQueryColumn SerialNo{ColumnId<TBasicDocumentData, "serial_no">(), "BASICDOCUMENTDATA_SERIAL_NO", 6, "tb_basicdocumentdata.serial_no"};
// Orders, supplies and stocktakings read the same database field in their lists under ids and
// headings of their own, so this constant is not used there. The order export does use it.
constexpr TQueryColumn IssueDate{ColumnId<TBasicDocumentData, "date_of_issue">(), "BASICDOCUMENTDATA_DATE_OF_ISSUE", 8, "tb_basicdocumentdata.date_of_issue"};
// Holds 18 or 19 for dispatched notes and their corrections and 20 or 21 for received ones, the
// values KV_NOTE_TYPE filters by. In the combined list it is what separates a note from a
// correction.
constexpr TQueryColumn DocumentType{ColumnId<TBasicDocumentData, "document_type">(), "", 3, "tb_basicdocumentdata.document_type"};
// The stored id of the order, selected beside its number so that a row can lead back to the order
// object.
constexpr TQueryColumn OrderId{ColumnId<TInventoryDocumentData, "order_id">(), "", 3, "tb_inventorydocumentdata.order_id"};
// Computed from {1587} and used by the note lists and exports alike.
constexpr TQueryColumn OrderNumber{ComputedFieldId<"inventorydocumentdata_order_serial_no">(), "INVENTORYDOCUMENTDATA_ORDER_SERIAL_NO", 12, "{1587}"};
// Only the order export includes this column; the note exports leave remarks out.
constexpr TQueryColumn Remarks{ColumnId<TBasicDocumentData, "remarks">(), "BASICDOCUMENTDATA_REMARKS", 10, "tb_basicdocumentdata.remarks"};

// Used for received notes and for their corrections, which sit in the same table. The first column
// is the constant 84 and not a stored field: it marks the rows with the same object type that
// InventoryColumns gives to its first branch. The supplier and product texts are numbered
// expressions written for tb_grns, so they cannot be reused with tb_gdns.
constexpr TQueryColumn GrnColumns[] = {
    {Kvschema::ColumnId(Kvschema::Core::Objects, "objtype"), "", 3, "84"},
    {ColumnId<TInventoryDocument, "id">(), "", 3, "tb_grns.id"},
    DocumentType,
    SerialNo,
    IssueDate,
    OrderId,
    OrderNumber,
    {ColumnId<TCustomer, "name">(), "GRN_SUPPLIER", 6, "{1713}"},
    {ComputedFieldId<"customer_vat_number">(), "GRN_SUPPLIER_VAT_NUMBER", 6, "{1726}"},
    {ListColumnId<"INVENTORYDOCUMENT_PRODUCTS">(), "INVENTORYDOCUMENT_PRODUCTS", 10, "{1718}"},
    {ColumnId<TInventoryDocumentData, "accepted">(), "INVENTORYDOCUMENTDATA_ACCEPTED", 2, "{1719}"},
    KV_HISTORY_COLUMNS("{1723}", "{1724}", "{1725}"),
};
// The counterpart for dispatched notes and their corrections, marked with 81. It adds net, tax and
// gross values and a currency, which the received notes do not have.
constexpr TQueryColumn GdnColumns[] = {
    {Kvschema::ColumnId(Kvschema::Core::Objects, "objtype"), "", 3, "81"},
    {ColumnId<TInventoryDocument, "id">(), "", 3, "tb_gdns.id"},
    DocumentType,
    SerialNo,
    IssueDate,
    OrderId,
    OrderNumber,
    {ColumnId<TCustomer, "name">(), "GDN_RECIPIENT", 6, "{1663}"},
    {ComputedFieldId<"customer_vat_number">(), "GDN_RECIPIENT_VAT_NUMBER", 6, "{1685}"},
    {ComputedFieldId<"gdn_net_value">(), "GDN_NET_VALUE", 5, "{1665}"},
    {ComputedFieldId<"gdn_tax_amount">(), "GDN_TAX_AMOUNT", 5, "{1666}"},
    {ComputedFieldId<"gdn_gross_value">(), "GDN_GROSS_VALUE", 5, "{1667}"},
    {ColumnId<TCurrency, "iso">(), "GDN_CURRENCY", 12, "{1668}"},
    {ListColumnId<"INVENTORYDOCUMENT_PRODUCTS">(), "INVENTORYDOCUMENT_PRODUCTS", 10, "{1675}"},
    {ColumnId<TInventoryDocumentData, "accepted">(), "INVENTORYDOCUMENTDATA_ACCEPTED", 2, "{1676}"},
    KV_HISTORY_COLUMNS("{1681}", "{1682}", "{1683}"),
};
// Query 82: GRNs, then GDNs.
constexpr TQueryColumn InventoryColumns[] = {
    {Kvschema::ColumnId(Kvschema::Core::Objects, "objtype"), "", 3, "84|81"},
    {ColumnId<TInventoryDocument, "id">(), "", 3, "tb_grns.id|tb_gdns.id"},
    DocumentType,
    SerialNo,
    IssueDate,
    OrderId,
    OrderNumber,
    {ColumnId<TCustomer, "name">(), "INVENTORYDOCUMENT_CUSTOMER", 6, "{1713}|{1663}"},
    {ComputedFieldId<"customer_vat_number">(), "CUSTOMER_VAT_NUMBER", 6, "{1726}|{1685}"},
    {ListColumnId<"INVENTORYDOCUMENT_PRODUCTS">(), "INVENTORYDOCUMENT_PRODUCTS", 10, "{1718}|{1675}"},
    {ColumnId<TInventoryDocumentData, "accepted">(), "INVENTORYDOCUMENTDATA_ACCEPTED", 2, "{1719}|{1676}"},
    KV_HISTORY_COLUMNS("{1723}|{1681}", "{1724}|{1682}", "{1725}|{1683}"),
};
// The argument must be a string literal, because neighbouring literals are joined at compile time;
// a variable would not compile. KV_NOTE_FROM("tb_gdns") becomes "tb_gdns, tb_basicdocumentdata,
// tb_inventorydocumentdata".
#define KV_NOTE_FROM(table) table ", tb_basicdocumentdata, tb_inventorydocumentdata"
// The tables are listed with commas, so these conditions are what pairs a note with its own data
// rows. Without one of them every note would be combined with every row of that table. {R0} comes
// first and the others follow with AND, so it has to expand to a complete condition.
#define KV_NOTE_JOINS(table)                                                                                         \
    "{R0} AND tb_basicdocumentdata.id = " table ".basic_document_data AND tb_inventorydocumentdata.id = " table    \
    ".inventory_document_data"
// Starts with " AND ", so it can only come after another condition. The type is passed as a
// literal such as "18" and not as a number.
#define KV_NOTE_TYPE(type) " AND tb_basicdocumentdata.document_type = " type
// The order of the two branches must match the two sides of the | in InventoryColumns. The left
// text, for example tb_grns.id, goes with the first branch and tb_gdns.id with the second;
// swapped, the SQL would name a table missing from its FROM text. No document type is tested, so
// corrections are listed along with the notes.
constexpr TQueryBranch InventoryFrom[] = {{KV_NOTE_FROM("tb_grns"), KV_NOTE_JOINS("tb_grns")},
                                          {KV_NOTE_FROM("tb_gdns"), KV_NOTE_JOINS("tb_gdns")}};
// Notes and corrections share tb_gdns, so the type condition is what keeps corrections out of this
// list.
constexpr TQueryBranch GdnFrom[] = {{KV_NOTE_FROM("tb_gdns"), KV_NOTE_JOINS("tb_gdns") KV_NOTE_TYPE("18")}};
// Received notes are type 20 and come from tb_grns. The table and the type have to be changed
// together, since a mismatched pair would compile and then find no suitable rows.
constexpr TQueryBranch GrnFrom[] = {{KV_NOTE_FROM("tb_grns"), KV_NOTE_JOINS("tb_grns") KV_NOTE_TYPE("20")}};
// The same table as GdnFrom, with type 19 for the corrections; the columns are shared too.
constexpr TQueryBranch GdnCorrectionFrom[] = {{KV_NOTE_FROM("tb_gdns"), KV_NOTE_JOINS("tb_gdns") KV_NOTE_TYPE("19")}};
// The same table as GrnFrom, with type 21 for the corrections.
constexpr TQueryBranch GrnCorrectionFrom[] = {{KV_NOTE_FROM("tb_grns"), KV_NOTE_JOINS("tb_grns") KV_NOTE_TYPE("21")}};

// For the exports: it reads the stored field directly, while the lists show the expressions {1676}
// and {1719} with a different column kind.
constexpr TQueryColumn Accepted{ColumnId<TInventoryDocumentData, "accepted">(), "INVENTORYDOCUMENTDATA_ACCEPTED", 6, "tb_inventorydocumentdata.accepted"};
// Columns marked Option describe one record of the note. They read tb_products and
// tb_productquantities, which only the second branch of KV_GDN_EXPORT has in its FROM text, so
// they must be left out when the first one is used. The net, tax and gross values at the end
// belong to the whole note and are repeated on each of its record rows; adding them up over those
// rows would count them more than once.
constexpr TQueryColumn GdnExportColumns[] = {
    SerialNo,
    IssueDate,
    OrderNumber,
    {ComputedFieldId<"gdn_currency">(), "GDN_CURRENCY", 12, "{1668}"},
    KV_ISSUER_COLUMNS("{1677}", "{1678}", "{1679}"),
    {ComputedFieldId<"gdn_recipient_name">(), "GDN_RECIPIENT_NAME", 6, "{1669}"},
    {ComputedFieldId<"gdn_recipient_address">(), "GDN_RECIPIENT_ADDRESS", 10, "{1670}"},
    {ComputedFieldId<"gdn_recipient_nip">(), "GDN_RECIPIENT_NIP", 6, "{1671}"},
    Accepted,
    {ColumnId<TGoodsDispatchedNoteRecord, "product">(), "GDNRECORD_PRODUCT", 6, "tb_products.name", Option},
    {ColumnId<TGoodsDispatchedNoteRecord, "quantity">(), "GDNRECORD_QUANTITY", 4, "tb_productquantities.value", Option},
    {ColumnId<TProduct, "unit_type">(), "PRODUCT_UNIT_TYPE", 6, "tb_products.unit_type", Option},
    {ColumnId<TProduct, "symbol">(), "PRODUCT_SYMBOL", 12, "tb_products.symbol", Option},
    {ColumnId<TProduct, "discount">(), "PRODUCT_DISCOUNT", 4, "{1618}", Option},
    {ColumnId<TProduct, "net_price">(), "PRODUCT_NET_PRICE", 5, "{1620}", Option},
    {ColumnId<TProduct, "gross_price">(), "PRODUCT_GROSS_PRICE", 5, "{1621}", Option},
    {ColumnId<TProduct, "tax_rate">(), "PRODUCT_TAX_RATE", 4, "{492}", Option},
    {ComputedFieldId<"gdnrecord_net_amount">(), "GDNRECORD_NET_AMOUNT", 5, "{1615}", Option},
    {ComputedFieldId<"gdnrecord_tax_amount">(), "GDNRECORD_TAX_AMOUNT", 5, "{1616}", Option},
    {ComputedFieldId<"gdnrecord_gross_amount">(), "GDNRECORD_GROSS_AMOUNT", 5, "{1617}", Option},
    {ComputedFieldId<"gdn_net_value">(), "GDN_NET_VALUE", 5, "{1665}"},
    {ComputedFieldId<"gdn_tax_amount">(), "GDN_TAX_AMOUNT", 5, "{1666}"},
    {ComputedFieldId<"gdn_gross_value">(), "GDN_GROSS_VALUE", 5, "{1667}"},
};
// Received notes are exported with quantities but without prices or amounts. As in the dispatched
// export, the Option columns need the tables that only the record branch brings in.
constexpr TQueryColumn GrnExportColumns[] = {
    SerialNo,
    IssueDate,
    OrderNumber,
    KV_ISSUER_COLUMNS("{1720}", "{1721}", "{1722}"),
    {ComputedFieldId<"grn_supplier_name">(), "GRN_SUPPLIER_NAME", 6, "{1714}"},
    {ComputedFieldId<"grn_supplier_address">(), "GRN_SUPPLIER_ADDRESS", 10, "{1715}"},
    {ComputedFieldId<"grn_supplier_nip">(), "GRN_SUPPLIER_NIP", 6, "{1716}"},
    Accepted,
    {ColumnId<TGoodsReceivedNoteSimpleRecord, "product">(), "GRNSIMPLERECORD_PRODUCT", 6, "tb_products.name", Option},
    {ColumnId<TGoodsReceivedNoteSimpleRecord, "quantity">(), "GRNSIMPLERECORD_QUANTITY", 4, "tb_productquantities.value", Option},
    {ColumnId<TProduct, "unit_type">(), "PRODUCT_UNIT_TYPE", 6, "tb_products.unit_type", Option},
};
// Ties a record to its product, its note and its quantity row. These are inner joins, so a note
// without records gives no row in this form, and neither does a record whose product is missing.
// It starts with " AND " and therefore has to follow KV_NOTE_JOINS.
#define KV_NOTE_ITEM_JOINS(records, table)                                                                           \
    " AND tb_products.id = " records ".product AND " records ".note = " table ".id AND tb_productquantities.id = "  \
    records ".quantity"
// Expands to two branches, the first with one row per note and the second with one row per record.
// A note with three records gives one row in the first form and three in the second. Both repeat
// the same note conditions and type, so they select from the same notes.
#define KV_GDN_EXPORT(type)                                                                                          \
    {KV_NOTE_FROM("tb_gdns"), KV_NOTE_JOINS("tb_gdns") KV_NOTE_TYPE(type)},                                          \
    {                                                                                                                \
        "tb_gdns, tb_gdnrecords, tb_basicdocumentdata, tb_inventorydocumentdata, tb_products, tb_productquantities", \
            KV_NOTE_JOINS("tb_gdns") KV_NOTE_ITEM_JOINS("tb_gdnrecords", "tb_gdns") KV_NOTE_TYPE(type)              \
    }
// The same pair for received notes, whose records are in tb_grnsimplerecords. The order of tables
// in the FROM text does not matter, because the WHERE conditions do the joining.
#define KV_GRN_EXPORT(type)                                                                                          \
    {KV_NOTE_FROM("tb_grns"), KV_NOTE_JOINS("tb_grns") KV_NOTE_TYPE(type)},                                          \
    {                                                                                                                \
        "tb_grns, tb_basicdocumentdata, tb_inventorydocumentdata, tb_products, tb_productquantities, "              \
        "tb_grnsimplerecords",                                                                                       \
            KV_NOTE_JOINS("tb_grns") KV_NOTE_ITEM_JOINS("tb_grnsimplerecords", "tb_grns") KV_NOTE_TYPE(type)        \
    }
// The array has two elements although one macro is written, since the macro brings both branches
// with the comma between them.
constexpr TQueryBranch GdnExportFrom[] = {KV_GDN_EXPORT("18")};
constexpr TQueryBranch GrnExportFrom[] = {KV_GRN_EXPORT("20")};
// Differs from GdnExportFrom only in the type. The columns are the same, so a correction is
// exported in the same layout as a note.
constexpr TQueryBranch GdnCorrectionExportFrom[] = {KV_GDN_EXPORT("19")};
constexpr TQueryBranch GrnCorrectionExportFrom[] = {KV_GRN_EXPORT("21")};

// The quantity change and updated quantity keep the ids of the stored fields but are filled from
// numbered expressions, not from the fields themselves.
constexpr TQueryColumn StockEventColumns[] = {
    {ColumnId<TStockItemEvent, "id">(), "", 3, "tb_stockitemevents.id"},
    {ColumnId<TStockItemEvent, "time">(), "STOCKITEMEVENT_TIME", 7, "tb_stockitemevents.time"},
    {ColumnId<TStockItemEvent, "description">(), "STOCKITEMEVENT_DESCRIPTION", 10, "tb_stockitemevents.description"},
    {ComputedFieldId<"stockitemevent_customer_name">(), "STOCKITEMEVENT_CUSTOMER_NAME", 6, "{1572}"},
    {ColumnId<TStockItemEvent, "quantity_change">(), "STOCKITEMEVENT_QUANTITY_CHANGE", 12, "{1569}"},
    {ColumnId<TStockItemEvent, "updated_quantity">(), "STOCKITEMEVENT_UPDATED_QUANTITY", 12, "{1570}"},
};
// The range includes its start and excludes its end, so PrepareStockEvents has to pass the first
// second after the last wanted day. {N0} limits the list to one stock item.
constexpr TQueryBranch StockEventFrom[] = {
    {"tb_stockitemevents", "tb_stockitemevents.stock_item = {N0} AND tb_stockitemevents.time >= {from} AND "
                           "tb_stockitemevents.time < {end}"}};

// The events of P1 to P2 inclusive, at any time of day.
bool PrepareStockEvents(TQueryBuild& build)
{
    // Parameter 0 is the stock item, and the WHERE text cannot be completed without it. The step
    // then returns false before setting any value.
    if (!build.Params.Has(0)) {
        return false;
    }
    // Index 1 is where the pair of dates starts, as index 0 is taken by the stock item. The
    // variables are not const because the end may still be moved.
    auto [from, end] = build.Params.DateRange(1);
    // The extra day is added only to an end date that was really given. Otherwise the end stays as
    // DateRange returned it.
    if (build.Params.Has(2)) {
        // Moves the end to the start of the next day to suit the < comparison. An end date that
        // begins at 86400 becomes 172800, so an event at 172799 is included and one at 172800 is
        // not.
        end += 86400;
    }
    // The names must match {from} and {end} in StockEventFrom. Both are set on each successful
    // path, so neither placeholder is left unfilled.
    build.Values["from"] = std::to_string(from);
    build.Values["end"] = std::to_string(end);
    return true;
}

// SwitchA: the list's own columns (query 93).
constexpr TQueryColumn FiscalReceiptColumns[] = {
    {ColumnId<TFiscalReceipt, "id">(), "", 3, "tb_fiscalreceipts.id", SwitchA},
    {ColumnId<TBasicDocumentData, "date_of_issue">(), "BASICDOCUMENTDATA_DATE_OF_ISSUE", 8, "tb_basicdocumentdata.date_of_issue", SwitchA},
    {ColumnId<TFiscalReceiptData, "ordinal_number">(), "FISCALRECEIPTDATA_ORDINAL_NUMBER", 2, "tb_fiscalreceiptdata.ordinal_number"},
    {ComputedFieldId<"fiscalreceipt_datetime">(), "FISCALRECEIPT_DATETIME", 7, "{1766}"},
    {ComputedFieldId<"fiscalreceipt_gross_value">(), "FISCALRECEIPT_GROSS_VALUE", 5, "{1763}"},
    {ComputedFieldId<"fiscalreceipt_tax_amount">(), "FISCALRECEIPT_TAX_AMOUNT", 5, "{1764}"},
    {ColumnId<TFiscalReceiptData, "payment_mode">(), "FISCALRECEIPTDATA_PAYMENT_MODE", 12, "FISCALPAYMENTMODEDESC(tb_fiscalreceiptdata.payment_mode, {L})"},
    {ColumnId<TFiscalReceiptData, "printed">(), "FISCALRECEIPTDATA_PRINTED", 1, "tb_fiscalreceiptdata.printed"},
    {ComputedFieldId<"fiscalreceipt_invoice">(), "FISCALRECEIPT_INVOICE", 12, "{1767}"},
    {ComputedFieldId<"basicinvoicedata_order_serial_no">(), "BASICINVOICEDATA_ORDER_SERIAL_NO", 12, "{1917}"},
    {ColumnId<TProduct, "fiscal_name">(), "PRODUCT_FISCAL_NAME", 6, "tb_products.fiscal_name", Option},
    {ColumnId<TFiscalReceiptRecord, "quantity">(), "FISCALRECEIPTRECORD_QUANTITY", 4, "tb_productquantities.value", Option},
    {ColumnId<TProduct, "unit_type">(), "PRODUCT_UNIT_TYPE", 6, "tb_products.unit_type", Option},
    {ColumnId<TProduct, "symbol">(), "PRODUCT_SYMBOL", 12, "tb_products.symbol", Option},
    {ColumnId<TProduct, "discount">(), "PRODUCT_DISCOUNT", 4, "{1788}", Option},
    {ColumnId<TProduct, "gross_price">(), "PRODUCT_GROSS_PRICE", 5, "{1789}", Option},
    {ColumnId<TProduct, "tax_rate">(), "PRODUCT_TAX_RATE", 4, "{492}", Option},
    {ComputedFieldId<"fiscalreceiptrecord_gross_amount">(), "FISCALRECEIPTRECORD_GROSS_AMOUNT", 5, "{1786}", Option},
    {ComputedFieldId<"fiscalreceipt_products">(), "FISCALRECEIPT_PRODUCTS", 10, "{1765}", SwitchA},
    {Kvschema::ColumnId(Kvschema::Core::ObjectsHistory, "created_by"), "OBJECTSHISTORY_CREATED_BY", 12, "{1770}", History | SwitchA},
    {Kvschema::ColumnId(Kvschema::Core::ObjectsHistory, "modified_by"), "OBJECTSHISTORY_MODIFIED_BY", 12, "{1771}", History | SwitchA},
    {ListColumnId<"OBJECTSHISTORY_LAST_CHANGE">(), "OBJECTSHISTORY_LAST_CHANGE", 7, "{1772}", History | SwitchA},
};
// No plain column reads tb_basicinvoicedata, but the list also has numbered expressions such as
// {1917} for the order number. Look at what those use before taking the table out. A receipt
// missing any of its three data rows does not appear, because these are inner joins.
constexpr TQueryBranch FiscalReceiptFrom[] = {
    {"tb_fiscalreceipts, tb_fiscalreceiptdata, tb_basicinvoicedata, tb_basicdocumentdata",
     "{R0} AND tb_basicinvoicedata.id = tb_fiscalreceipts.basic_invoice_data AND tb_basicdocumentdata.id = "
     "tb_fiscalreceipts.basic_document_data AND tb_fiscalreceiptdata.id = tb_fiscalreceipts.fiscal_receipt_data"}};
// Both export branches start from these conditions, so they select from the same receipts
// whichever form is used. Further conditions have to begin with AND.
#define KV_FISCAL_EXPORT_JOINS                                                                                       \
    "{R0} AND tb_basicdocumentdata.id = tb_fiscalreceipts.basic_document_data AND tb_basicinvoicedata.id = "       \
    "tb_fiscalreceipts.basic_invoice_data AND tb_fiscalreceiptdata.id = tb_fiscalreceipts.fiscal_receipt_data"
// The first branch gives one row per receipt and the second one row per receipt record. The
// columns marked Option in FiscalReceiptColumns read the product and quantity tables and so depend
// on the second. A receipt without records is absent from the record form.
constexpr TQueryBranch FiscalReceiptExportFrom[] = {
    {"tb_fiscalreceipts, tb_fiscalreceiptdata, tb_basicdocumentdata, tb_basicinvoicedata", KV_FISCAL_EXPORT_JOINS},
    {"tb_fiscalreceipts, tb_fiscalreceiptdata, tb_basicdocumentdata, tb_basicinvoicedata, tb_products, "
     "tb_productquantities, tb_fiscalreceiptrecords",
     KV_FISCAL_EXPORT_JOINS " AND tb_products.id = tb_fiscalreceiptrecords.product AND tb_productquantities.id = "
                            "tb_fiscalreceiptrecords.quantity AND tb_fiscalreceiptrecords.receipt = tb_fiscalreceipts.id"}};

// The status is selected twice: as text through ORDERSTATUSALIAS for display and as the stored
// number for code that has to decide by it. Progress is likewise a plain number here, whereas the
// export turns it into text.
constexpr TQueryColumn OrderColumns[] = {
    {ColumnId<TOrder, "id">(), "", 3, "tb_orders.id"},
    SerialNo,
    {ListColumnId<"ORDERDATA_STATUS_ALIAS">(), "ORDERDATA_STATUS_ALIAS", 12, "ORDERSTATUSALIAS(tb_orderdata.status, {L})"},
    {ColumnId<TOrderData, "status">(), "ORDERDATA_STATUS", 3, "tb_orderdata.status"},
    {ListColumnId<"ORDER_DATE_OF_ISSUE">(), "ORDER_DATE_OF_ISSUE", 8, "tb_basicdocumentdata.date_of_issue"},
    {ColumnId<TCustomer, "name">(), "ORDER_PURCHASER", 6, "{2193}"},
    {ComputedFieldId<"customer_vat_number">(), "ORDER_PURCHASER_VAT_NUMBER", 6, "{2215}"},
    {ColumnId<TCustomerAssistant, "full_name">(), "ORDERDATA_CUSTOMER_ASSISTANT", 6, "tb_customerassistants.full_name"},
    {ComputedFieldId<"order_net_value">(), "ORDER_NET_VALUE", 5, "{2194}"},
    {ComputedFieldId<"order_tax_amount">(), "ORDER_TAX_AMOUNT", 5, "{2195}"},
    {ComputedFieldId<"order_gross_value">(), "ORDER_GROSS_VALUE", 5, "{2196}"},
    {ColumnId<TCurrency, "iso">(), "ORDER_CURRENCY", 12, "{2197}"},
    {ComputedFieldId<"order_products">(), "ORDER_PRODUCTS", 10, "{2198}"},
    {ColumnId<TOrderData, "completion_date">(), "ORDERDATA_COMPLETION_DATE", 8, "tb_orderdata.completion_date"},
    {ComputedFieldId<"order_progress">(), "ORDER_PROGRESS", 3, "{2199}"},
    KV_HISTORY_COLUMNS("{2209}", "{2210}", "{2211}"),
};
// The assistant is attached with a LEFT JOIN, so orders without one stay in the list. tb_orderdata
// stands directly before the join because the ON condition refers to it. KV_NUMBERED adds a
// condition that the export's KV_ORDER_JOINS does not contain.
constexpr TQueryBranch OrderFrom[] = {
    {"tb_orders, tb_basicdocumentdata, tb_orderdata LEFT JOIN tb_customerassistants ON "
     "tb_orderdata.customer_assistant = tb_customerassistants.id",
     "{R0} AND " KV_NUMBERED " AND tb_orderdata.id = tb_orders.order_data AND tb_basicdocumentdata.id = "
     "tb_orders.basic_document_data"}};

// Codes such as type, status and progress go through alias functions, so the exported file holds
// readable text and not numbers. The Option columns describe one item, while the order's values,
// remarks and payment terms repeat on each item row. Ordered and dispatched quantities come from
// different places: tb_productquantities and the item itself.
constexpr TQueryColumn OrderExportColumns[] = {
    SerialNo,
    IssueDate,
    {ColumnId<TOrderData, "completion_date">(), "ORDERDATA_COMPLETION_DATE", 8, "tb_orderdata.completion_date"},
    {ColumnId<TOrderData, "type">(), "ORDERDATA_TYPE", 12, "ORDERTYPEALIAS(tb_orderdata.type, {L})"},
    {ColumnId<TOrderData, "status">(), "ORDERDATA_STATUS", 12, "ORDERSTATUSALIAS(tb_orderdata.status, {L})"},
    {ComputedFieldId<"order_currency">(), "ORDER_CURRENCY", 12, "{2197}"},
    {ColumnId<TBasicDocumentData, "exchange_rate">(), "BASICDOCUMENTDATA_EXCHANGE_RATE", 4, "tb_basicdocumentdata.exchange_rate"},
    {ColumnId<TOrderData, "reverse_charge">(), "ORDERDATA_REVERSE_CHARGE", 1, "tb_orderdata.reverse_charge"},
    {ColumnId<TBasicDocumentData, "agreement">(), "BASICDOCUMENTDATA_AGREEMENT", 6, "tb_basicdocumentdata.agreement"},
    {ComputedFieldId<"order_issuer_name">(), "ORDER_ISSUER_NAME", 6, "{2203}"},
    {ComputedFieldId<"order_issuer_address">(), "ORDER_ISSUER_ADDRESS", 10, "{2204}"},
    {ComputedFieldId<"order_issuer_nip">(), "ORDER_ISSUER_NIP", 6, "{2205}"},
    {ComputedFieldId<"order_recipient_name">(), "ORDER_RECIPIENT_NAME", 6, "{2206}"},
    {ComputedFieldId<"order_recipient_address">(), "ORDER_RECIPIENT_ADDRESS", 10, "{2207}"},
    {ComputedFieldId<"order_recipient_nip">(), "ORDER_RECIPIENT_NIP", 6, "{2208}"},
    {ColumnId<TOrderItem, "product">(), "ORDERITEM_PRODUCT", 6, "tb_products.name", Option},
    {ColumnId<TOrderItem, "quantity">(), "ORDERITEM_QUANTITY", 4, "tb_productquantities.value", Option},
    {ColumnId<TOrderItem, "dispatched_qty">(), "ORDERITEM_DISPATCHED_QTY", 4, "tb_orderitems.dispatched_qty", Option},
    {ColumnId<TProduct, "unit_type">(), "PRODUCT_UNIT_TYPE", 6, "tb_products.unit_type", Option},
    {ColumnId<TProduct, "symbol">(), "PRODUCT_SYMBOL", 12, "tb_products.symbol", Option},
    {ColumnId<TProduct, "discount">(), "PRODUCT_DISCOUNT", 4, "{2113}", Option},
    {ColumnId<TProduct, "net_price">(), "PRODUCT_NET_PRICE", 5, "{2114}", Option},
    {ColumnId<TProduct, "gross_price">(), "PRODUCT_GROSS_PRICE", 5, "{2115}", Option},
    {ColumnId<TProduct, "tax_rate">(), "PRODUCT_TAX_RATE", 4, "{492}", Option},
    {ComputedFieldId<"orderitem_net_amount">(), "ORDERITEM_NET_AMOUNT", 5, "{2109}", Option},
    {ComputedFieldId<"orderitem_tax_amount">(), "ORDERITEM_TAX_AMOUNT", 5, "{2110}", Option},
    {ComputedFieldId<"orderitem_gross_amount">(), "ORDERITEM_GROSS_AMOUNT", 5, "{2111}", Option},
    {ColumnId<TOrderItem, "status">(), "ORDERITEM_STATUS", 12, "ORDERITEMSTATUSALIAS(tb_orderitems.status, {L})", Option},
    {ComputedFieldId<"order_net_value">(), "ORDER_NET_VALUE", 5, "{2194}"},
    {ComputedFieldId<"order_tax_amount">(), "ORDER_TAX_AMOUNT", 5, "{2195}"},
    {ComputedFieldId<"order_gross_value">(), "ORDER_GROSS_VALUE", 5, "{2196}"},
    Remarks,
    {ColumnId<TOrderData, "production_remarks">(), "ORDERDATA_PRODUCTION_REMARKS", 10, "tb_orderdata.production_remarks"},
    {ColumnId<TOrderData, "management_remarks">(), "ORDERDATA_MANAGEMENT_REMARKS", 10, "tb_orderdata.management_remarks"},
    {ColumnId<TPaymentTerms, "mode">(), "PAYMENTTERMS_MODE", 12, KV_PAYMENT_MODE},
    {ColumnId<TPaymentTerms, "date">(), "PAYMENTTERMS_DATE", 8, "{2797}"},
    {ComputedFieldId<"order_progress">(), "ORDER_PROGRESS", 12, "PROGRESSALIAS({2199}, {L})"},
};
// Shared by both order branches. Payment terms are an inner join, so an order whose terms row is
// missing is not exported. The list does not read that table.
#define KV_ORDER_JOINS                                                                                               \
    "{R0} AND tb_paymentterms.id = tb_orderdata.payment_terms AND tb_orderdata.id = tb_orders.order_data AND "     \
    "tb_basicdocumentdata.id = tb_orders.basic_document_data"
// One row per order, then one row per order item. An order with four items gives four rows in the
// second form and none if it has no items.
constexpr TQueryBranch OrderExportFrom[] = {
    {"tb_orderdata, tb_basicdocumentdata, tb_orders, tb_paymentterms", KV_ORDER_JOINS},
    {"tb_orderitems, tb_orderdata, tb_basicdocumentdata, tb_orders, tb_paymentterms, tb_products, "
     "tb_productquantities",
     KV_ORDER_JOINS " AND tb_products.id = tb_orderitems.product AND tb_productquantities.id = "
                    "tb_orderitems.quantity AND tb_orderitems.order_id = tb_orders.id"}};

// The creation date is the issue date of the document data under an id and heading of its own.
// Customer fields are read from tb_customers, including the {2550} expression that the customer
// lists use too. The status appears as a number and again as text.
constexpr TQueryColumn SupplyColumns[] = {
    {ColumnId<TSupply, "id">(), "", 3, "tb_supplies.id"},
    SerialNo,
    {ListColumnId<"SUPPLY_CREATION_DATE">(), "SUPPLY_CREATION_DATE", 8, "tb_basicdocumentdata.date_of_issue"},
    {ColumnId<TCustomer, "name">(), "BASICINVOICE_CUSTOMER", 6, "tb_customers.name"},
    {ComputedFieldId<"customer_vat_number">(), "CUSTOMER_VAT_NUMBER", 6, "{2550}"},
    {ColumnId<TBasicDocumentData, "agreement">(), "BASICDOCUMENTDATA_AGREEMENT", 6, "tb_basicdocumentdata.agreement"},
    {ColumnId<TSupplyData, "planned_delivery">(), "SUPPLYDATA_PLANNED_DELIVERY", 8, "tb_supplydata.planned_delivery"},
    {ComputedFieldId<"supply_progress">(), "SUPPLY_PROGRESS", 3, "{2254}"},
    {ColumnId<TSupplyData, "status">(), "SUPPLYDATA_STATUS", 3, "tb_supplydata.status"},
    {ListColumnId<"SUPPLYDATA_STATUS_STR">(), "SUPPLYDATA_STATUS_STR", 12, "SUPPLYSTATUSALIAS(tb_supplydata.status, {L})"},
    {ComputedFieldId<"supply_products">(), "SUPPLY_PRODUCTS", 10, "{2253}"},
    KV_HISTORY_COLUMNS("{2257}", "{2258}", "{2259}"),
};
// The supply's customer is the recipient stored in its document data. The inner join drops a
// supply whose recipient has no row in tb_customers. {R0} stands last here, which makes no
// difference as the conditions are joined by AND.
constexpr TQueryBranch SupplyFrom[] = {
    {"tb_supplies, tb_supplydata, tb_basicdocumentdata, tb_customers",
     "tb_supplydata.id = tb_supplies.supply_data AND tb_basicdocumentdata.id = tb_supplies.basic_document_data AND "
     "tb_customers.id = tb_basicdocumentdata.recipient AND {R0}"}};

// Acceptance is given by a flag and a separate time, both read directly from tb_stocktakingdata.
constexpr TQueryColumn StocktakingColumns[] = {
    {ColumnId<TStockTaking, "id">(), "", 3, "tb_stocktakings.id"},
    SerialNo,
    {ListColumnId<"STOCKTAKING_DATE_OF_MAKING_OUT">(), "STOCKTAKING_DATE_OF_MAKING_OUT", 8, "tb_basicdocumentdata.date_of_issue"},
    {ColumnId<TStockTakingData, "description">(), "STOCKTAKINGDATA_DESCRIPTION", 6, "tb_stocktakingdata.description"},
    {ColumnId<TStockTakingData, "accepted">(), "STOCKTAKINGDATA_ACCEPTED", 1, "tb_stocktakingdata.accepted"},
    {ColumnId<TStockTakingData, "acceptation_time">(), "STOCKTAKINGDATA_ACCEPTATION_TIME", 7, "tb_stocktakingdata.acceptation_time"},
    KV_HISTORY_COLUMNS("{2405}", "{2406}", "{2407}"),
};
// Each stocktaking is paired with its two data rows by id; both conditions are needed, as the
// tables are only listed with commas.
constexpr TQueryBranch StocktakingFrom[] = {
    {"tb_stocktakings, tb_stocktakingdata, tb_basicdocumentdata",
     "tb_stocktakingdata.id = tb_stocktakings.stock_taking_data AND tb_basicdocumentdata.id = "
     "tb_stocktakings.basic_document_data AND {R0}"}};

using Q = Protocol::TPredefinedQuery;

// The queries with item rows pass 2 and PrepareItemRows together; keep that pair when adding an
// export whose branches come as a document form and an item form. FiscalReceiptColumns serves both
// list and export, and only the list turns on SwitchA. Stock item events need their own step to
// fill {from} and {end}, while the other lists use just {R0} and have none.
constexpr TQueryDefinition Definitions[] = {
    {Q::StockItemEvents, StockEventColumns, StockEventFrom, -1, Always, PrepareStockEvents},
    {Q::InventoryDocuments, InventoryColumns, InventoryFrom},
    {Q::GoodsDispatchedNotes, GdnColumns, GdnFrom},
    {Q::GoodsReceivedNotes, GrnColumns, GrnFrom},
    {Q::GoodsDispatchedCorrections, GdnColumns, GdnCorrectionFrom},
    {Q::GoodsReceivedCorrections, GrnColumns, GrnCorrectionFrom},
    {Q::GoodsDispatchedNotesExport, GdnExportColumns, GdnExportFrom, 2, Always, PrepareItemRows},
    {Q::GoodsReceivedNotesExport, GrnExportColumns, GrnExportFrom, 2, Always, PrepareItemRows},
    {Q::GoodsDispatchedCorrectionsExport, GdnExportColumns, GdnCorrectionExportFrom, 2, Always,
     PrepareItemRows},
    {Q::GoodsReceivedCorrectionsExport, GrnExportColumns, GrnCorrectionExportFrom, 2, Always,
     PrepareItemRows},
    {Q::FiscalReceipts, FiscalReceiptColumns, FiscalReceiptFrom, -1, SwitchA},
    {Q::FiscalReceiptsExport, FiscalReceiptColumns, FiscalReceiptExportFrom, 2, Always, PrepareItemRows},
    {Q::Orders, OrderColumns, OrderFrom},
    {Q::OrdersExport, OrderExportColumns, OrderExportFrom, 2, Always, PrepareItemRows},
    {Q::Supplies, SupplyColumns, SupplyFrom},
    {Q::Stocktakings, StocktakingColumns, StocktakingFrom},
};

// The inventory documents list sizes its columns from the shared view table.
static_assert(ViewsMatchQueries(Definitions, Protocol::InventoryListViews),
              "an inventory documents list view and its query disagree on the columns");
// The pick views are checked against the same definitions as the lists, so changing a column table
// may require both view tables to change.
static_assert(ViewsMatchQueries(Definitions, Protocol::InventoryPickViews),
              "an inventory documents pick view and its query disagree on the columns");
// The check sees columns only. A wrong join or document type in a branch still compiles and shows
// up only in the rows returned.
static_assert(ViewsMatchQueries(Definitions, Protocol::StockListViews::WarehouseViews),
              "a stock list's view and its query disagree on the columns");
// Covers the orders list; adding, removing or moving a column in OrderColumns without changing its
// view stops the build here.
static_assert(ViewsMatchQueries(Definitions, Protocol::OrderListViews::Views),
              "the orders list's view and its query disagree on the columns");
// The list and the export share one column table, so a column added for the export alone must not
// be tied to SwitchA, or it would appear in the list and not in the export.
static_assert(ViewsMatchQueries(Definitions, Protocol::FiscalReceiptListViews::Views),
              "the fiscal receipts list's view and its query disagree on the columns");

} // namespace

// Gives other code read access to the table, which is otherwise hidden in the unnamed namespace.
std::span<const TQueryDefinition> WarehouseQueries()
{
    // Returns a view of static data, so the caller owns nothing and may keep the span.
    return Definitions;
}

} // namespace Gxserver
