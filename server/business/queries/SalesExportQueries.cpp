// Sales document exports to CSV, one per document kind: the full header and, with the option
// flag (P2), one row per item.
#include "server/business/queries/QueryBuild.h"
#include "server/business/queries/QueryFamilies.h"
#include "server/business/queries/SalesQueryTexts.h"
#include "server/business/sqlnames/SqlNames.h"
#include "shared/datamodel/corrections/CrtDocumentData.h"
#include "shared/datamodel/corrections/CrtInvoiceRecord.h"
#include "shared/datamodel/corrections/CrtNoteData.h"
#include "shared/datamodel/documents/BasicDocumentData.h"
#include "shared/datamodel/documents/BasicInvoiceData.h"
#include "shared/datamodel/documents/PaymentTerms.h"
#include "shared/datamodel/invoices/RegInvoiceRecord.h"
#include "shared/datamodel/products/Product.h"
#include "shared/datamodel/rrinvoices/RRInvoiceData.h"
#include "shared/datamodel/sales/SaleDocumentData.h"

namespace Gxserver {

using Gxdataspace::TBasicDocumentData;
using Gxdataspace::TBasicInvoiceData;
using Gxdataspace::TCrtDocumentData;
using Gxdataspace::TCrtInvoiceRecord;
using Gxdataspace::TCrtNoteData;
using Gxdataspace::TPaymentTerms;
using Gxdataspace::TProduct;
using Gxdataspace::TRRInvoiceData;
using Gxdataspace::TRegInvoiceRecord;
using Gxdataspace::TSaleDocumentData;

namespace {

// Product, quantity, unit and symbol of an item row.
#define KV_ITEM_BLOCK                                                                                                \
    TQueryColumn{ColumnId<TRegInvoiceRecord, "product">(), "REGINVOICERECORD_PRODUCT", 6, "tb_products.name", Option},                                   \
        TQueryColumn{ColumnId<TRegInvoiceRecord, "quantity">(), "REGINVOICERECORD_QUANTITY", 4, "tb_productquantities.value", Option},                    \
        TQueryColumn{ColumnId<TProduct, "unit_type">(), "PRODUCT_UNIT_TYPE", 6, "tb_products.unit_type", Option},                                 \
        TQueryColumn                                                                                                 \
    {                                                                                                                \
        ColumnId<TProduct, "symbol">(), "PRODUCT_SYMBOL", 12, "tb_products.symbol", Option                                                     \
    }
// Prices, rate and amounts of an item row.
#define KV_ITEM_AMOUNTS(discount, net, gross, netAmount, taxAmount, grossAmount)                                     \
    TQueryColumn{ColumnId<TProduct, "discount">(), "PRODUCT_DISCOUNT", 4, discount, Option},                                                     \
        TQueryColumn{ColumnId<TProduct, "net_price">(), "PRODUCT_NET_PRICE", 5, net, Option},                                                     \
        TQueryColumn{ColumnId<TProduct, "gross_price">(), "PRODUCT_GROSS_PRICE", 5, gross, Option},                                                 \
        TQueryColumn{ColumnId<TProduct, "tax_rate">(), "PRODUCT_TAX_RATE", 4, "{492}", Option},                                                  \
        TQueryColumn{ComputedFieldId<"reginvoicerecord_net_amount">(), "REGINVOICERECORD_NET_AMOUNT", 5, netAmount, Option},                                     \
        TQueryColumn{ComputedFieldId<"reginvoicerecord_tax_amount">(), "REGINVOICERECORD_TAX_AMOUNT", 5, taxAmount, Option},                                     \
        TQueryColumn                                                                                                 \
    {                                                                                                                \
        ComputedFieldId<"reginvoicerecord_gross_amount">(), "REGINVOICERECORD_GROSS_AMOUNT", 5, grossAmount, Option                                                \
    }
// Opens every export. The macro stands for three initializers and leaves out the closing comma, so
// the array using it writes one after the name. The columns carry no condition, unlike the item
// columns, which ask for Option.
#define KV_EXPORT_HEAD                                                                                               \
    TQueryColumn{ColumnId<TBasicDocumentData, "serial_no">(), "BASICDOCUMENTDATA_SERIAL_NO", 6, "tb_basicdocumentdata.serial_no"},                         \
        TQueryColumn{ColumnId<TBasicDocumentData, "duplicate_date">(), "BASICDOCUMENTDATA_DUPLICATE_DATE", 8, "{1825}"},                                        \
        TQueryColumn                                                                                                 \
    {                                                                                                                \
        ColumnId<Gxdataspace::TBasicDocumentData, "date_of_issue">(), "BASICDOCUMENTDATA_DATE_OF_ISSUE", 8, "tb_basicdocumentdata.date_of_issue"                            \
    }
// The document's own totals, not an item's. They have no Option condition, so the same totals
// repeat beside each item row: adding up these columns counts an invoice with three items three
// times.
#define KV_VALUE_COLUMNS(net, tax, gross)                                                                            \
    TQueryColumn{ListColumnId<"BASICINVOICE_NET_VALUE">(), "BASICINVOICE_NET_VALUE", 5, net}, TQueryColumn{ListColumnId<"BASICINVOICE_TAX_AMOUNT">(), "BASICINVOICE_TAX_AMOUNT", 5, tax},    \
        TQueryColumn                                                                                                 \
    {                                                                                                                \
        ListColumnId<"BASICINVOICE_GROSS_VALUE">(), "BASICINVOICE_GROSS_VALUE", 5, gross                                                                  \
    }

// Serves the correcting invoices and the daily reports. The regular invoices spell the same column
// out in their own array, because there SwitchA must be able to remove it.
constexpr TQueryColumn Vat{ColumnId<TBasicInvoiceData, "vat_date">(), "BASICINVOICEDATA_VAT_DATE", 8, "tb_basicinvoicedata.vat_date"};
// Reads tb_saledocumentdata, so it fits only branches that have this table in FROM. The correcting
// invoices and the daily reports take the date from other tables and write their own column.
constexpr TQueryColumn DateOfSale{ColumnId<TSaleDocumentData, "date_of_sale">(), "SALEDOCUMENTDATA_DATE_OF_SALE", 8, "tb_saledocumentdata.date_of_sale"};
constexpr TQueryColumn OrderNumber{ComputedFieldId<"basicinvoicedata_order_serial_no">(), "BASICINVOICEDATA_ORDER_SERIAL_NO", 12, "{1917}"};
constexpr TQueryColumn ExchangeRate{ColumnId<TBasicDocumentData, "exchange_rate">(), "BASICDOCUMENTDATA_EXCHANGE_RATE", 4, "tb_basicdocumentdata.exchange_rate"};
constexpr TQueryColumn Agreement{ColumnId<TBasicDocumentData, "agreement">(), "BASICDOCUMENTDATA_AGREEMENT", 6, "tb_basicdocumentdata.agreement"};
// Its place differs by kind: regular and RR invoices put it before the payment mode and date,
// margin invoices and receipts after them. The array order is the order of the exported columns,
// so moving it changes the file.
constexpr TQueryColumn Remarks{ColumnId<TBasicDocumentData, "remarks">(), "BASICDOCUMENTDATA_REMARKS", 10, "tb_basicdocumentdata.remarks"};
constexpr TQueryColumn PaymentMode{ColumnId<TPaymentTerms, "mode">(), "PAYMENTTERMS_MODE", 12, KV_PAYMENT_MODE};
constexpr TQueryColumn PaymentDate{ColumnId<TPaymentTerms, "date">(), "PAYMENTTERMS_DATE", 8, "{2797}"};
// Used by both correction kinds, whose branches have tb_crtdocumentdata in FROM. It names the
// corrected document by its number, not by an id.
constexpr TQueryColumn CrtSerialNo{ColumnId<TCrtDocumentData, "ci_serial_no">(), "CRTDOCUMENTDATA_CI_SERIAL_NO", 6, "tb_crtdocumentdata.ci_serial_no"};

// Queries 46 to 49. SwitchA: proforma (no VAT date); SwitchB: internal invoices.
constexpr TQueryColumn RegularInvoiceColumns[] = {
    KV_EXPORT_HEAD,
    {ColumnId<TBasicInvoiceData, "vat_date">(), "BASICINVOICEDATA_VAT_DATE", 8, "tb_basicinvoicedata.vat_date", Always, SwitchA},
    DateOfSale,
    OrderNumber,
    {ListColumnId<"BASICINVOICE_CURRENCY">(), "BASICINVOICE_CURRENCY", 12, "{276}"},
    ExchangeRate,
    Agreement,
    {ColumnId<TBasicInvoiceData, "reverse_charge">(), "BASICINVOICEDATA_REVERSE_CHARGE", 1, "tb_basicinvoicedata.reverse_charge", Always, SwitchB},
    {ColumnId<TBasicInvoiceData, "simplified">(), "BASICINVOICEDATA_SIMPLIFIED", 1, "tb_basicinvoicedata.simplified", Always, SwitchB},
    KV_ISSUER_COLUMNS("{290}", "{291}", "{292}"),
    KV_RECIPIENT_COLUMNS("{293}", "{294}", "{295}"),
    KV_ITEM_BLOCK,
    KV_ITEM_AMOUNTS("{220}", "{222}", "{223}", "{216}", "{217}", "{218}"),
    KV_VALUE_COLUMNS("{273}", "{274}", "{275}"),
    Remarks,
    PaymentMode,
    PaymentDate,
    {ListColumnId<"BASICINVOICE_FISCAL_RECEIPT">(), "BASICINVOICE_FISCAL_RECEIPT", 1, "{279}", Always, SwitchB},
};

// RR invoices add the recipient's identity and account and the fund amounts, and leave out order
// number, currency and exchange rate. The fund text matches the result of a comparison with 1: a
// fund of 100 gives 0 and so an empty text, a fund of 3 gives 1 and so RRFUNDALIAS in language
// {L}. A null fund also ends in the empty text, since null matches no WHEN.
constexpr TQueryColumn RrInvoiceColumns[] = {
    KV_EXPORT_HEAD,
    DateOfSale,
    Agreement,
    KV_ISSUER_COLUMNS("{756}", "{757}", "{758}"),
    KV_RECIPIENT_COLUMNS("{759}", "{760}", "{761}"),
    {ListColumnId<"BASICDOCUMENT_RECIPIENT_PESEL">(), "BASICDOCUMENT_RECIPIENT_PESEL", 6, "{762}"},
    {ListColumnId<"BASICDOCUMENT_RECIPIENT_ACCOUNT">(), "BASICDOCUMENT_RECIPIENT_ACCOUNT", 6, "{766}"},
    {ListColumnId<"BASICDOCUMENT_RECIPIENT_ID">(), "BASICDOCUMENT_RECIPIENT_ID", 6, "{763}"},
    {ListColumnId<"BASICDOCUMENT_RECIPIENT_ID_ISSUER">(), "BASICDOCUMENT_RECIPIENT_ID_ISSUER", 6, "{765}"},
    {ListColumnId<"BASICDOCUMENT_RECIPIENT_ID_DATE">(), "BASICDOCUMENT_RECIPIENT_ID_DATE", 8, "{764}"},
    KV_ITEM_BLOCK,
    KV_ITEM_AMOUNTS("{1949}", "{1950}", "{1951}", "{1945}", "{1946}", "{1947}"),
    KV_VALUE_COLUMNS("{735}", "{736}", "{737}"),
    Remarks,
    PaymentMode,
    PaymentDate,
    {ColumnId<TRRInvoiceData, "fund">(), "RRINVOICEDATA_FUND", 12,
     "(CASE tb_rrinvoicedata.fund != 100 WHEN 1 THEN RRFUNDALIAS(tb_rrinvoicedata.fund, {L}) ELSE '' END)"},
    {ComputedFieldId<"rrinvoice_fund_amount">(), "RRINVOICE_FUND_AMOUNT", 5, "{743}"},
    {ComputedFieldId<"rrinvoice_payable_amount">(), "RRINVOICE_PAYABLE_AMOUNT", 5, "{744}"},
};

// An item has one price and one amount here and the document only a gross total, so the shared
// amount macros, which need net, tax and gross, do not fit. The item columns are written out, and
// each needs its own Option, or it would also appear in the export without items.
constexpr TQueryColumn MarginInvoiceColumns[] = {
    KV_EXPORT_HEAD,
    DateOfSale,
    OrderNumber,
    {ListColumnId<"BASICINVOICE_CURRENCY">(), "BASICINVOICE_CURRENCY", 12, "{544}"},
    ExchangeRate,
    Agreement,
    KV_ISSUER_COLUMNS("{554}", "{555}", "{556}"),
    KV_RECIPIENT_COLUMNS("{557}", "{558}", "{559}"),
    KV_ITEM_BLOCK,
    {ColumnId<TProduct, "discount">(), "PRODUCT_DISCOUNT", 4, "{579}", Option},
    {ListColumnId<"MARGININVOICERECORD_PRICE">(), "MARGININVOICERECORD_PRICE", 5, "{580}", Option},
    {ComputedFieldId<"margininvoicerecord_amount">(), "MARGININVOICERECORD_AMOUNT", 5, "{577}", Option},
    {ColumnId<TProduct, "tax_rate">(), "PRODUCT_TAX_RATE", 4, "{492}", Option},
    {ListColumnId<"BASICINVOICE_GROSS_VALUE">(), "BASICINVOICE_GROSS_VALUE", 5, "{543}"},
    PaymentMode,
    PaymentDate,
    Remarks,
};

// Close to the margin invoices' layout, but with neither an order number nor an item tax rate.
// Price and amount have receipt ids and captions of their own, while the total shares its column
// with the other kinds.
constexpr TQueryColumn ReceiptColumns[] = {
    KV_EXPORT_HEAD,
    DateOfSale,
    {ListColumnId<"BASICINVOICE_CURRENCY">(), "BASICINVOICE_CURRENCY", 12, "{504}"},
    ExchangeRate,
    Agreement,
    KV_ISSUER_COLUMNS("{514}", "{515}", "{516}"),
    KV_RECIPIENT_COLUMNS("{517}", "{518}", "{519}"),
    KV_ITEM_BLOCK,
    {ColumnId<TProduct, "discount">(), "PRODUCT_DISCOUNT", 4, "{2568}", Option},
    {ListColumnId<"RECEIPTRECORD_PRICE">(), "RECEIPTRECORD_PRICE", 5, "{2569}", Option},
    {ComputedFieldId<"receiptrecord_amount">(), "RECEIPTRECORD_AMOUNT", 5, "{2566}", Option},
    {ListColumnId<"BASICINVOICE_GROSS_VALUE">(), "BASICINVOICE_GROSS_VALUE", 5, "{503}"},
    PaymentMode,
    PaymentDate,
    Remarks,
};

// The item columns reuse ids and captions of the regular items but read other sources: the name
// comes from the correcting record itself, the quantity from {1131}, the unit from tb_products.
// KV_ITEM_BLOCK cannot be used, because it reads tb_productquantities, which the item branch in
// CrtFrom does not join.
constexpr TQueryColumn CrtInvoiceColumns[] = {
    KV_EXPORT_HEAD,
    Vat,
    OrderNumber,
    {ColumnId<TCrtDocumentData, "ci_date_of_sale">(), "CRTDOCUMENTDATA_CI_DATE_OF_SALE", 8, "tb_crtdocumentdata.ci_date_of_sale"},
    CrtSerialNo,
    {ListColumnId<"BASICINVOICE_CURRENCY">(), "BASICINVOICE_CURRENCY", 12, "{1166}"},
    ExchangeRate,
    {ColumnId<TBasicInvoiceData, "reverse_charge">(), "BASICINVOICEDATA_REVERSE_CHARGE", 1, "tb_basicinvoicedata.reverse_charge"},
    {ColumnId<TBasicInvoiceData, "simplified">(), "BASICINVOICEDATA_SIMPLIFIED", 1, "tb_basicinvoicedata.simplified"},
    KV_ISSUER_COLUMNS("{1176}", "{1177}", "{1178}"),
    KV_RECIPIENT_COLUMNS("{1179}", "{1180}", "{1181}"),
    {ColumnId<TRegInvoiceRecord, "product">(), "REGINVOICERECORD_PRODUCT", 6, "tb_crtinvoicerecords.name", Option},
    {ColumnId<TRegInvoiceRecord, "quantity">(), "REGINVOICERECORD_QUANTITY", 4, "{1131}", Option},
    {ColumnId<TProduct, "unit_type">(), "PRODUCT_UNIT_TYPE", 6, "tb_products.unit_type", Option},
    {ColumnId<TCrtInvoiceRecord, "title">(), "CRTINVOICERECORD_TITLE", 6, "tb_crtinvoicerecords.title", Option},
    {ComputedFieldId<"reginvoicerecord_net_amount">(), "REGINVOICERECORD_NET_AMOUNT", 5, "{1128}", Option},
    {ComputedFieldId<"reginvoicerecord_tax_amount">(), "REGINVOICERECORD_TAX_AMOUNT", 5, "{1129}", Option},
    {ComputedFieldId<"reginvoicerecord_gross_amount">(), "REGINVOICERECORD_GROSS_AMOUNT", 5, "{1130}", Option},
    KV_VALUE_COLUMNS("{1163}", "{1164}", "{1165}"),
    Remarks,
};

// The order number stands twice, as the correcting-note export has always carried it.
constexpr TQueryColumn CrtNoteColumns[] = {
    KV_EXPORT_HEAD,
    OrderNumber,
    CrtSerialNo,
    OrderNumber,
    KV_ISSUER_COLUMNS("{694}", "{695}", "{696}"),
    KV_RECIPIENT_COLUMNS("{697}", "{698}", "{699}"),
    {ColumnId<TCrtNoteData, "incorrect_data">(), "CRTNOTEDATA_INCORRECT_DATA", 10, "tb_crtnotedata.incorrect_data"},
    {ColumnId<TCrtNoteData, "corrected_data">(), "CRTNOTEDATA_CORRECTED_DATA", 10, "tb_crtnotedata.corrected_data"},
};

// The sale date keeps the usual id and caption but reads tb_dailyreportdata, as
// tb_saledocumentdata is not in these branches. There is an issuer but no recipient and no payment
// column.
constexpr TQueryColumn DailyReportColumns[] = {
    KV_EXPORT_HEAD,
    Vat,
    {ColumnId<TSaleDocumentData, "date_of_sale">(), "SALEDOCUMENTDATA_DATE_OF_SALE", 8, "tb_dailyreportdata.date_of_sale"},
    {ListColumnId<"BASICINVOICE_CURRENCY">(), "BASICINVOICE_CURRENCY", 12, "{606}"},
    ExchangeRate,
    KV_ISSUER_COLUMNS("{608}", "{609}", "{610}"),
    KV_ITEM_BLOCK,
    KV_ITEM_AMOUNTS("{590}", "{591}", "{592}", "{586}", "{587}", "{588}"),
    KV_VALUE_COLUMNS("{603}", "{604}", "{605}"),
    Remarks,
};

// Branch 0 the headers, branch 1 one row per item.
#define KV_EXPORT(type, from, joins, itemsBefore, itemsAfter, itemJoins)                                            \
    {from, type "{R0} AND " KV_NUMBERED " AND " joins},                                                             \
    {                                                                                                                \
        itemsBefore from itemsAfter, type "{R0} AND " KV_NUMBERED " AND " joins " AND " itemJoins                   \
    }
// Ties an item row to its product, quantity and document. For receipts the last part reads
// tb_receiptrecords.receipt = tb_receipts.id; without it each item would pair with every document
// of the period. The arguments must be string literals, since they are only set side by side.
// These are inner joins, so an item without a matching product or quantity row is left out.
#define KV_ITEM_JOINS(records, owner, document)                                                                      \
    "tb_products.id = " records ".product AND tb_productquantities.id = " records ".quantity AND " records "."     \
    owner " = " document ".id"
// type is the number as a string literal, so 6 becomes tb_basicdocumentdata.document_type = 6 AND
// in front of the period. The comma after the record table and the one before the product tables
// are part of the text, because KV_EXPORT joins the three FROM pieces without adding anything.
#define KV_REGULAR_EXPORT(type)                                                                                      \
    KV_EXPORT("tb_basicdocumentdata.document_type = " type " AND ", KV_SALE_FROM("tb_regularinvoices"),             \
              KV_SALE_JOINS("tb_regularinvoices"), "tb_reginvoicerecords, ", ", tb_products, tb_productquantities", \
              KV_ITEM_JOINS("tb_reginvoicerecords", "invoice", "tb_regularinvoices"))
// Four kinds live in tb_regularinvoices, so the document type is the one thing that separates
// these branch pairs. A wrong number would export another kind under the same headings.
constexpr TQueryBranch VatFrom[] = {KV_REGULAR_EXPORT("1")};
constexpr TQueryBranch VatMpFrom[] = {KV_REGULAR_EXPORT("2")};
// Type 6 belongs with SwitchA in Definitions, and type 8 below with SwitchB: the branch picks the
// rows, the switch removes the columns, and neither implies the other.
constexpr TQueryBranch ProformaFrom[] = {KV_REGULAR_EXPORT("6")};
constexpr TQueryBranch InternalFrom[] = {KV_REGULAR_EXPORT("8")};
// The FROM list is written out because the fund column reads tb_rrinvoicedata, which needs both a
// place in the list and a join in front of the common sale joins. The type argument is empty, as
// the table tb_rrinvoices alone picks the kind.
constexpr TQueryBranch RrFrom[] = {KV_EXPORT(
    "",
    "tb_basicinvoicedata, tb_basicdocumentdata, tb_rrinvoices, tb_rrinvoicedata, tb_paymentterms, tb_saledocumentdata",
    "tb_rrinvoicedata.id = tb_rrinvoices.rr_invoice_data AND " KV_SALE_JOINS("tb_rrinvoices"), "tb_rrinvoicerecords, ",
    ", tb_products, tb_productquantities", KV_ITEM_JOINS("tb_rrinvoicerecords", "invoice", "tb_rrinvoices"))};
// All item tables stand before the sale tables, so the first piece ends in a comma and the last is
// empty.
constexpr TQueryBranch MarginFrom[] = {KV_EXPORT("", KV_SALE_FROM("tb_margininvoices"), KV_SALE_JOINS("tb_margininvoices"),
                                                 "tb_margininvoicerecords, tb_products, tb_productquantities, ", "",
                                                 KV_ITEM_JOINS("tb_margininvoicerecords", "invoice", "tb_margininvoices"))};
// The reverse of the margin invoices: the item tables follow the sale tables, so their piece
// starts with the comma. The records point to their document through a column named receipt, not
// invoice.
constexpr TQueryBranch ReceiptFrom[] = {KV_EXPORT("", KV_SALE_FROM("tb_receipts"), KV_SALE_JOINS("tb_receipts"), "",
                                                  ", tb_receiptrecords, tb_products, tb_productquantities",
                                                  KV_ITEM_JOINS("tb_receiptrecords", "receipt", "tb_receipts"))};
// Items reach their product by way of tb_crtsubrecords: the record's after column names the
// subrecord, and that names the product. A record whose after matches no subrecord gives no row.
// The joins are written by hand because KV_ITEM_JOINS expects the product and the quantity
// reference on the record itself.
constexpr TQueryBranch CrtFrom[] = {KV_EXPORT("tb_basicdocumentdata.document_type = 5 AND ", KV_CRT_INVOICE_FROM,
                                              KV_CRT_INVOICE_JOINS, "", ", tb_crtinvoicerecords, tb_products, tb_crtsubrecords",
                                              "tb_crtinvoicerecords.invoice = tb_crtinvoices.id AND tb_crtsubrecords.product = "
                                              "tb_products.id AND tb_crtsubrecords.id = tb_crtinvoicerecords.after")};
// A correcting note carries two texts instead of items, so there is one branch and KV_EXPORT,
// which makes a pair, is not used.
constexpr TQueryBranch NoteFrom[] = {
    {"tb_basicdocumentdata, tb_crtnotes, tb_crtdocumentdata, tb_basicinvoicedata, tb_crtnotedata",
     "{R0} AND " KV_NUMBERED " AND tb_crtdocumentdata.id = tb_crtnotes.crt_document_data AND tb_crtnotedata.id = "
     "tb_crtnotes.crt_note_data AND tb_basicdocumentdata.id = tb_crtnotes.basic_document_data AND "
     "tb_basicinvoicedata.id = tb_crtnotes.basic_invoice_data"}};
// Uses KV_INVOICE_JOINS where the sale kinds use KV_SALE_JOINS, since the sale data table is not
// in this FROM. The join to tb_dailyreportdata is there for the sale date column. The records
// refer to the report through a column named invoice.
constexpr TQueryBranch DailyFrom[] = {
    KV_EXPORT("", "tb_basicinvoicedata, tb_basicdocumentdata, tb_dailyreports, tb_dailyreportdata",
              "tb_dailyreportdata.id = tb_dailyreports.daily_report_data AND " KV_INVOICE_JOINS("tb_dailyreports"),
              "tb_dailyrecords, ", ", tb_products, tb_productquantities",
              KV_ITEM_JOINS("tb_dailyrecords", "invoice", "tb_dailyreports"))};

using Q = Protocol::TPredefinedQuery;

// The columns, branches and switches of an entry must fit together. The 2 is the parameter that
// turns on Option and with it the item rows. RegularInvoiceColumns serves four entries: with
// Always all its columns can appear, SwitchA removes the VAT date, and SwitchB removes reverse
// charge, simplified and fiscal receipt. The correcting notes have no item columns, so their entry
// stops after the branches.
constexpr TQueryDefinition Definitions[] = {
    {Q::VatInvoicesExport, RegularInvoiceColumns, VatFrom, 2, Always, PrepareItemRows},
    {Q::VatMpInvoicesExport, RegularInvoiceColumns, VatMpFrom, 2, Always, PrepareItemRows},
    {Q::ProformaInvoicesExport, RegularInvoiceColumns, ProformaFrom, 2, SwitchA, PrepareItemRows},
    {Q::InternalInvoicesExport, RegularInvoiceColumns, InternalFrom, 2, SwitchB, PrepareItemRows},
    {Q::VatRrInvoicesExport, RrInvoiceColumns, RrFrom, 2, Always, PrepareItemRows},
    {Q::MarginInvoicesExport, MarginInvoiceColumns, MarginFrom, 2, Always, PrepareItemRows},
    {Q::ReceiptsExport, ReceiptColumns, ReceiptFrom, 2, Always, PrepareItemRows},
    {Q::CorrectingInvoicesExport, CrtInvoiceColumns, CrtFrom, 2, Always, PrepareItemRows},
    {Q::CorrectingNotesExport, CrtNoteColumns, NoteFrom},
    {Q::DailyReportsExport, DailyReportColumns, DailyFrom, 2, Always, PrepareItemRows},
};

} // namespace

std::span<const TQueryDefinition> SalesExportQueries()
{
    return Definitions;
}

} // namespace Gxserver
