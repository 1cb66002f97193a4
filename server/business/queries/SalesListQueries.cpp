// Sales document lists: one list per document kind, all sales documents together (with the
// unpaid and paid-late filters), the last number of a document kind, regular invoices by tax rate
// and the sales documents of one order.
#include "server/business/queries/DocumentTotals.h"
#include "server/business/queries/ListViewCheck.h"
#include "server/business/queries/QueryBuild.h"
#include "server/business/queries/QueryFamilies.h"
#include "server/business/queries/SalesQueryTexts.h"
#include "server/business/sqlnames/SqlNames.h"
#include "shared/datamodel/corrections/CrtDocumentData.h"
#include "shared/datamodel/dictionaries/Currency.h"
#include "shared/datamodel/documents/BasicDocumentData.h"
#include "shared/datamodel/documents/BasicInvoice.h"
#include "shared/datamodel/documents/BasicInvoiceData.h"
#include "shared/datamodel/documents/PaymentTerms.h"
#include "shared/datamodel/parties/Customer.h"
#include "shared/datamodel/payments/Payment.h"
#include "shared/datamodel/salesregister/SalesRegisterRecord.h"
#include "shared/protocol/Codes.h"
#include "shared/protocol/InvoiceListViews.h"
#include "shared/schema/CoreSchemaTables.h"

#include <array>

namespace Gxserver {

using Gxdataspace::TBasicDocumentData;
using Gxdataspace::TBasicInvoice;
using Gxdataspace::TBasicInvoiceData;
using Gxdataspace::TCrtDocumentData;
using Gxdataspace::TCurrency;
using Gxdataspace::TCustomer;
using Gxdataspace::TPayment;
using Gxdataspace::TPaymentTerms;
using Gxdataspace::TSalesRegisterRecord;

namespace {

// The order group: the order's id and the scope (both hidden by the list), the order's number and,
// but for the correcting notes, the scope's text. Every sales document has its invoice data.
#define KV_ORDER_NUMBER_COLUMNS                                                                                      \
    TQueryColumn{ColumnId<TBasicInvoiceData, "order_id">(), "", 3, "tb_basicinvoicedata.order_id", OrderTerms},       \
        TQueryColumn{ColumnId<TBasicInvoiceData, "scope">(), "", 3, "tb_basicinvoicedata.scope", OrderTerms},         \
        TQueryColumn                                                                                                 \
    {                                                                                                                \
        ComputedFieldId<"basicinvoicedata_order_serial_no">(), "BASICINVOICEDATA_ORDER_SERIAL_NO", 12, "{1917}",     \
            OrderTerms                                                                                               \
    }
// Adds the scope as words to the hidden column that holds its number; both depend on OrderTerms,
// so they come and go together. The texts differ by no branch, so query 35 uses the macro as it
// stands for all seven.
#define KV_ORDER_COLUMNS                                                                                             \
    KV_ORDER_NUMBER_COLUMNS,                                                                                         \
        TQueryColumn                                                                                                 \
    {                                                                                                                \
        ListColumnId<"BASICINVOICEDATA_SCOPE_VALUE">(), "BASICINVOICEDATA_SCOPE_VALUE", 12, KV_SCOPE, OrderTerms     \
    }
// The accounting group: transaction (its source given: margin invoices and daily reports have a
// fixed one), VAT date, procedures and GTU.
#define KV_OWN_TRANSACTION "TRANSACTIONALIAS(tb_basicinvoicedata.territoriality, {L})"
// Passes 0 in place of the stored territoriality, so the column shows the same text on each row
// whatever tb_basicinvoicedata holds.
#define KV_FIXED_TRANSACTION "TRANSACTIONALIAS(0, {L})"
// A list of one kind passes one text as transaction; query 35 passes seven joined with bars, one
// per branch in the order of SalesDocumentFrom. The other three columns use one text for every
// branch. All four carry Accounting and are shown or hidden together.
#define KV_ACCOUNTING_COLUMNS(transaction)                                                                           \
    TQueryColumn{ColumnId<TBasicInvoiceData, "territoriality">(), "BASICINVOICEDATA_TERRITORIALITY", 12, transaction, \
                 Accounting},                                                                                        \
        TQueryColumn{ColumnId<TBasicInvoiceData, "vat_date">(), "BASICINVOICEDATA_VAT_DATE", 8,                      \
                     "tb_basicinvoicedata.vat_date", Accounting},                                                    \
        TQueryColumn{ColumnId<TBasicInvoiceData, "procedures">(), "BASICINVOICEDATA_PROCEDURES", 12, "{2713}",        \
                     Accounting},                                                                                    \
        TQueryColumn                                                                                                 \
    {                                                                                                                \
        ColumnId<TBasicInvoiceData, "product_groups">(), "BASICINVOICEDATA_PRODUCT_GROUPS", 12,                      \
            "PRODUCTGROUPSALIAS(tb_basicinvoicedata.product_groups)", Accounting                                     \
    }

// Queries 25 to 28. SwitchA: the fiscal receipt column; SwitchB: the KSeF status.
constexpr TQueryColumn RegularInvoiceColumns[] = {
    {Kvschema::ColumnId(Kvschema::Core::Objects, "objtype"), "", 3, "28"},
    {ColumnId<TBasicInvoice, "id">(), "", 3, "tb_regularinvoices.id"},
    KV_DOCUMENT_HEAD_COLUMNS,
    {ColumnId<TCustomer, "name">(), "REGULARINVOICE_PURCHASER", 6, "{278}"},
    {ComputedFieldId<"customer_vat_number">(), "REGULARINVOICE_PURCHASER_VAT_NUMBER", 6, "{307}"},
    KV_ORDER_COLUMNS,
    KV_ACCOUNTING_COLUMNS(KV_OWN_TRANSACTION),
    KV_PAYMENT_TERM_COLUMNS,
    {ComputedFieldId<"regularinvoice_net_value">(), "REGULARINVOICE_NET_VALUE", 5, "{273}"},
    {ComputedFieldId<"regularinvoice_tax_amount">(), "REGULARINVOICE_TAX_AMOUNT", 5, "{274}"},
    {ComputedFieldId<"regularinvoice_gross_value">(), "REGULARINVOICE_GROSS_VALUE", 5, "{275}"},
    {ListColumnId<"BASICINVOICE_GROSS_BALANCE">(), "BASICINVOICE_GROSS_BALANCE", 5, "{282}"},
    {ColumnId<TPayment, "date">(), "PAYMENT_DATE", 8, "{300}", Option},
    {ListColumnId<"BASICINVOICE_PAID_AMOUNT">(), "BASICINVOICE_PAID_AMOUNT", 5, "{280}", Option},
    {ListColumnId<"BASICINVOICE_REMAINING_AMOUNT">(), "BASICINVOICE_REMAINING_AMOUNT", 5, "{281}"},
    {ColumnId<TBasicInvoiceData, "store_payment_information">(), "", 1, "tb_basicinvoicedata.store_payment_information"},
    {ColumnId<TCurrency, "iso">(), "REGULARINVOICE_CURRENCY", 12, "{276}"},
    {ListColumnId<"BASICINVOICE_PRODUCTS">(), "REGULARINVOICE_PRODUCTS", 10, "{277}"},
    {ComputedFieldId<"regularinvoice_gdn">(), "REGULARINVOICE_GDN", 12, "{306}"},
    {ListColumnId<"BASICINVOICE_FISCAL_RECEIPT">(), "BASICINVOICE_FISCAL_RECEIPT", 1, "{279}", SwitchA},
    {ColumnId<TBasicInvoiceData, "ksef_status">(), "BASICINVOICEDATA_KSEF_STATUS", 12, KV_KSEF_STATUS, SwitchB},
    KV_HISTORY_COLUMNS("{303}", "{304}", "{305}"),
};

// The payable amount {752} stands beside the gross value, and it is this one that query 35 uses as
// the balance of RR invoices. There are no order or accounting columns, so the definition names no
// switch parameters. The 45 in the first column must equal the RR entry of query 35, as the same
// holds for each kind's list.
constexpr TQueryColumn RrInvoiceColumns[] = {
    {Kvschema::ColumnId(Kvschema::Core::Objects, "objtype"), "", 3, "45"},
    {ColumnId<TBasicInvoice, "id">(), "", 3, "tb_rrinvoices.id"},
    KV_DOCUMENT_HEAD_COLUMNS,
    {ColumnId<TCustomer, "name">(), "RRINVOICE_RECIPIENT", 6, "{745}"},
    {ComputedFieldId<"rrinvoice_recipient">(), "RRINVOICE_RECIPIENT", 6, "{745}"},
    {ColumnId<TCustomer, "pesel">(), "CUSTOMER_PESEL", 6, "{773}"},
    KV_PAYMENT_TERM_COLUMNS,
    {ComputedFieldId<"rrinvoice_net_value">(), "RRINVOICE_NET_VALUE", 5, "{735}"},
    {ComputedFieldId<"rrinvoice_tax_amount">(), "RRINVOICE_TAX_AMOUNT", 5, "{736}"},
    {ComputedFieldId<"rrinvoice_gross_value">(), "RRINVOICE_GROSS_VALUE", 5, "{737}"},
    {ComputedFieldId<"rrinvoice_fund_amount">(), "RRINVOICE_FUND_AMOUNT", 5, "{743}"},
    {ComputedFieldId<"rrinvoice_payable_amount">(), "RRINVOICE_PAYABLE_AMOUNT", 5, "{752}"},
    {ColumnId<TPayment, "date">(), "PAYMENT_DATE", 8, "{768}", Option},
    {ListColumnId<"BASICINVOICE_PAID_AMOUNT">(), "BASICINVOICE_PAID_AMOUNT", 5, "{750}", Option},
    {ListColumnId<"BASICINVOICE_REMAINING_AMOUNT">(), "BASICINVOICE_REMAINING_AMOUNT", 5, "{751}"},
    {ColumnId<TBasicInvoiceData, "store_payment_information">(), "", 1, "tb_basicinvoicedata.store_payment_information"},
    {ComputedFieldId<"rrinvoice_grn">(), "RRINVOICE_GRN", 12, "{772}"},
    {ListColumnId<"BASICINVOICE_PRODUCTS">(), "RRINVOICE_PRODUCTS", 10, "{739}"},
    KV_HISTORY_COLUMNS("{769}", "{770}", "{771}"),
};

// One value stands for the whole amount; query 35 accordingly shows {543} as both net and gross,
// with a tax of 0.0. The KSeF status needs no switch here, because this array serves a single
// query, while the regular invoices' array serves four.
constexpr TQueryColumn MarginInvoiceColumns[] = {
    {Kvschema::ColumnId(Kvschema::Core::Objects, "objtype"), "", 3, "35"},
    {ColumnId<TBasicInvoice, "id">(), "", 3, "tb_margininvoices.id"},
    KV_DOCUMENT_HEAD_COLUMNS,
    {ColumnId<TCustomer, "name">(), "MARGININVOICE_PURCHASER", 6, "{546}"},
    {ComputedFieldId<"customer_vat_number">(), "MARGININVOICE_PURCHASER_VAT_NUMBER", 6, "{567}"},
    KV_ORDER_COLUMNS,
    KV_ACCOUNTING_COLUMNS(KV_FIXED_TRANSACTION),
    KV_PAYMENT_TERM_COLUMNS,
    {ComputedFieldId<"margininvoice_value">(), "MARGININVOICE_VALUE", 5, "{543}"},
    {ListColumnId<"BASICINVOICE_GROSS_BALANCE">(), "BASICINVOICE_GROSS_BALANCE", 5, "{547}"},
    {ColumnId<TPayment, "date">(), "PAYMENT_DATE", 8, "{560}", Option},
    {ListColumnId<"BASICINVOICE_PAID_AMOUNT">(), "BASICINVOICE_PAID_AMOUNT", 5, "{548}", Option},
    {ListColumnId<"BASICINVOICE_REMAINING_AMOUNT">(), "BASICINVOICE_REMAINING_AMOUNT", 5, "{549}"},
    {ColumnId<TBasicInvoiceData, "store_payment_information">(), "", 1, "tb_basicinvoicedata.store_payment_information"},
    {ColumnId<TCurrency, "iso">(), "RECEIPT_CURRENCY", 12, "{544}"},
    {ListColumnId<"BASICINVOICE_PRODUCTS">(), "MARGININVOICE_PRODUCTS", 10, "{545}"},
    {ComputedFieldId<"margininvoice_gdn">(), "MARGININVOICE_GDN", 12, "{566}"},
    {ColumnId<TBasicInvoiceData, "ksef_status">(), "BASICINVOICEDATA_KSEF_STATUS", 12, KV_KSEF_STATUS},
    KV_HISTORY_COLUMNS("{563}", "{564}", "{565}"),
};

// There is no balance column; query 35 fills its own with the plain value {503} for receipts.
// Without order and accounting columns the definition needs no switch parameters.
constexpr TQueryColumn ReceiptColumns[] = {
    {Kvschema::ColumnId(Kvschema::Core::Objects, "objtype"), "", 3, "32"},
    {ColumnId<TBasicInvoice, "id">(), "", 3, "tb_receipts.id"},
    KV_DOCUMENT_HEAD_COLUMNS,
    {ColumnId<TCustomer, "name">(), "RECEIPT_PURCHASER", 6, "{506}"},
    {ComputedFieldId<"customer_vat_number">(), "RECEIPT_PURCHASER_VAT_NUMBER", 6, "{525}"},
    KV_PAYMENT_TERM_COLUMNS,
    {ComputedFieldId<"receipt_value">(), "RECEIPT_VALUE", 5, "{503}"},
    {ColumnId<TPayment, "date">(), "PAYMENT_DATE", 8, "{520}", Option},
    {ListColumnId<"BASICINVOICE_PAID_AMOUNT">(), "BASICINVOICE_PAID_AMOUNT", 5, "{507}", Option},
    {ListColumnId<"BASICINVOICE_REMAINING_AMOUNT">(), "BASICINVOICE_REMAINING_AMOUNT", 5, "{508}"},
    {ColumnId<TBasicInvoiceData, "store_payment_information">(), "", 1, "tb_basicinvoicedata.store_payment_information"},
    {ColumnId<TCurrency, "iso">(), "RECEIPT_CURRENCY", 12, "{504}"},
    {ListColumnId<"BASICINVOICE_PRODUCTS">(), "RECEIPT_PRODUCTS", 10, "{505}"},
    {ComputedFieldId<"receipt_gdn">(), "RECEIPT_GDN", 12, "{524}"},
    KV_HISTORY_COLUMNS("{521}", "{522}", "{523}"),
};

// The list has no payment term columns, and the filters of query 35 take the issue date as the due
// date instead. The paid and remaining amounts keep the common column ids under captions of their
// own, so code that finds columns by id can treat them like those of the other kinds.
constexpr TQueryColumn CrtInvoiceColumns[] = {
    {Kvschema::ColumnId(Kvschema::Core::Objects, "objtype"), "", 3, "58"},
    {ColumnId<TBasicInvoice, "id">(), "", 3, "tb_crtinvoices.id"},
    KV_DOCUMENT_HEAD_COLUMNS,
    {ColumnId<TCrtDocumentData, "ci_serial_no">(), "CRTDOCUMENTDATA_CI_SERIAL_NO", 6, "tb_crtdocumentdata.ci_serial_no"},
    {ColumnId<TCustomer, "name">(), "BASICDOCUMENTDATA_RECIPIENT", 6, "{1179}"},
    {ComputedFieldId<"customer_vat_number">(), "CRTINVOICE_CI_PURCHASER_VAT_NUMBER", 6, "{1181}"},
    KV_ORDER_COLUMNS,
    KV_ACCOUNTING_COLUMNS(KV_OWN_TRANSACTION),
    {ComputedFieldId<"crtinvoice_net_value">(), "CRTINVOICE_NET_VALUE", 5, "{1163}"},
    {ComputedFieldId<"crtinvoice_tax_amount">(), "CRTINVOICE_TAX_AMOUNT", 5, "{1164}"},
    {ComputedFieldId<"crtinvoice_gross_value">(), "CRTINVOICE_GROSS_VALUE", 5, "{1165}"},
    {ListColumnId<"BASICINVOICE_GROSS_BALANCE">(), "BASICINVOICE_GROSS_BALANCE", 5, "{1172}"},
    {ColumnId<TPayment, "date">(), "PAYMENT_DATE", 8, "{1182}", Option},
    {ListColumnId<"BASICINVOICE_PAID_AMOUNT">(), "CRTINVOICE_SETTLED_AMOUNT", 5, "{1170}", Option},
    {ListColumnId<"BASICINVOICE_REMAINING_AMOUNT">(), "CRTINVOICE_REMAINING_AMOUNT", 5, "{1171}"},
    {ColumnId<TBasicInvoiceData, "store_payment_information">(), "", 1, "tb_basicinvoicedata.store_payment_information"},
    {ColumnId<TCurrency, "iso">(), "CRTINVOICE_CURRENCY", 12, "{1166}"},
    {ListColumnId<"BASICINVOICE_PRODUCTS">(), "CRTINVOICE_PRODUCTS", 10, "{1167}"},
    {ColumnId<TBasicInvoiceData, "ksef_status">(), "BASICINVOICEDATA_KSEF_STATUS", 12, KV_KSEF_STATUS},
    KV_HISTORY_COLUMNS("{1185}", "{1186}", "{1187}"),
};

// There are no value, payment or currency columns, which is why the definition has no prepare
// function and query 35 fills the amounts of this kind with 0.0.
constexpr TQueryColumn CrtNoteColumns[] = {
    {Kvschema::ColumnId(Kvschema::Core::Objects, "objtype"), "", 3, "44"},
    {ColumnId<TBasicInvoice, "id">(), "", 3, "tb_crtnotes.id"},
    KV_DOCUMENT_HEAD_COLUMNS,
    {ColumnId<TCrtDocumentData, "ci_serial_no">(), "CRTDOCUMENTDATA_CI_SERIAL_NO", 6, "tb_crtdocumentdata.ci_serial_no"},
    {ColumnId<TCustomer, "name">(), "CRTNOTE_RECIPIENT", 6, "{693}"},
    {ComputedFieldId<"customer_vat_number">(), "CRTNOTE_RECIPIENT_VAT_NUMBER", 6, "{703}"},
    KV_ORDER_NUMBER_COLUMNS,
    KV_HISTORY_COLUMNS("{700}", "{701}", "{702}"),
};

// No customer, order or payment columns. As no column asks for Option, the definition passes -1 as
// its parameter. Query 35 shows the gross value {605} as the balance too.
constexpr TQueryColumn DailyReportColumns[] = {
    {Kvschema::ColumnId(Kvschema::Core::Objects, "objtype"), "", 3, "38"},
    {ColumnId<TBasicInvoice, "id">(), "", 3, "tb_dailyreports.id"},
    KV_DOCUMENT_HEAD_COLUMNS,
    KV_ACCOUNTING_COLUMNS(KV_FIXED_TRANSACTION),
    {ComputedFieldId<"dailyreport_net_value">(), "DAILYREPORT_NET_VALUE", 5, "{603}"},
    {ComputedFieldId<"dailyreport_tax_amount">(), "DAILYREPORT_TAX_AMOUNT", 5, "{604}"},
    {ComputedFieldId<"dailyreport_gross_value">(), "DAILYREPORT_GROSS_VALUE", 5, "{605}"},
    {ColumnId<TCurrency, "iso">(), "DAILYREPORT_CURRENCY", 12, "{606}"},
    {ListColumnId<"BASICINVOICE_PRODUCTS">(), "DAILYREPORT_PRODUCTS", 10, "{607}"},
    KV_HISTORY_COLUMNS("{612}", "{613}", "{614}"),
};

// The lists of one kind read their totals as the sales list's branch of the kind does.
template <const TDocumentTotals& Kind> bool PrepareKindList(TQueryBuild& build)
{
    // Branch 0 is the only one in these lists. The range must be the same {R1} as in the branch's
    // condition, or the totals would be gathered for other documents than those listed. Kind is a
    // template argument, so each instance is a plain function that fits the definition's prepare
    // field.
    JoinDocumentTotals(build, 0, "{R1}", Kind);
    return true;
}

// type is empty or ends in AND and a space, since the period follows directly: for proforma
// invoices the text starts tb_basicdocumentdata.document_type = 6 AND {R1} AND. The lists take the
// period from {R1} where the exports use {R0}, so parameter numbers do not carry over between the
// two families.
#define KV_KIND_LIST(type, table)                                                                                    \
    TQueryBranch { KV_SALE_FROM(table), type "{R1} AND " KV_NUMBERED " AND " KV_SALE_JOINS(table) }
// This branch and the next three read one table and differ in the type number alone. They share
// RegularInvoiceColumns, which the switches in Definitions adapt to each kind.
constexpr TQueryBranch VatInvoiceFrom[] = {KV_KIND_LIST("tb_basicdocumentdata.document_type = 1 AND ", "tb_regularinvoices")};
constexpr TQueryBranch VatMpInvoiceFrom[] = {KV_KIND_LIST("tb_basicdocumentdata.document_type = 2 AND ", "tb_regularinvoices")};
constexpr TQueryBranch ProformaFrom[] = {KV_KIND_LIST("tb_basicdocumentdata.document_type = 6 AND ", "tb_regularinvoices")};
constexpr TQueryBranch InternalInvoiceFrom[] = {KV_KIND_LIST("tb_basicdocumentdata.document_type = 8 AND ", "tb_regularinvoices")};
constexpr TQueryBranch RrInvoiceFrom[] = {KV_KIND_LIST("", "tb_rrinvoices")};
constexpr TQueryBranch MarginInvoiceFrom[] = {KV_KIND_LIST("", "tb_margininvoices")};
constexpr TQueryBranch ReceiptFrom[] = {KV_KIND_LIST("", "tb_receipts")};
constexpr TQueryBranch CrtInvoiceFrom[] = {{KV_CRT_INVOICE_FROM, "tb_basicdocumentdata.document_type = 5 AND {R1} AND " KV_NUMBERED
                                                                 " AND " KV_CRT_INVOICE_JOINS}};
constexpr TQueryBranch CrtNoteFrom[] = {{KV_CRT_NOTE_FROM, "{R1} AND " KV_NUMBERED " AND " KV_CRT_NOTE_JOINS}};
constexpr TQueryBranch DailyReportFrom[] = {{KV_DAILY_FROM, "{R1} AND " KV_NUMBERED " AND " KV_DAILY_JOINS}};

// Query 35; branches: regular invoices, daily reports, correcting notes, correcting invoices,
// receipts, margin invoices, RR invoices.
constexpr TQueryColumn SalesDocumentColumns[] = {
    {Kvschema::ColumnId(Kvschema::Core::Objects, "objtype"), "", 3, "28|38|44|58|32|35|45"},
    {ColumnId<TBasicInvoice, "id">(), "", 3,
     "tb_regularinvoices.id|tb_dailyreports.id|tb_crtnotes.id|tb_crtinvoices.id|tb_receipts.id|"
     "tb_margininvoices.id|tb_rrinvoices.id"},
    {ColumnId<TBasicDocumentData, "document_type">(), "", 3, "tb_basicdocumentdata.document_type"},
    {ColumnId<TBasicDocumentData, "serial_no">(), "BASICDOCUMENTDATA_SERIAL_NO", 6, "tb_basicdocumentdata.serial_no"},
    {ColumnId<TBasicDocumentData, "duplicate">(), "BASICDOCUMENTDATA_DUPLICATE", 6, "tb_basicdocumentdata.duplicate"},
    {ColumnId<TBasicDocumentData, "date_of_issue">(), "BASICDOCUMENTDATA_DATE_OF_ISSUE", 8, "tb_basicdocumentdata.date_of_issue"},
    {ColumnId<TCustomer, "name">(), "BASICINVOICE_CUSTOMER", 6, "{278}|''|{693}|{1168}|{506}|{546}|{745}"},
    {ComputedFieldId<"customer_vat_number">(), "CUSTOMER_VAT_NUMBER", 6, "{307}|''|{703}|{1188}|{525}|{567}|''"},
    KV_ORDER_COLUMNS,
    KV_ACCOUNTING_COLUMNS(KV_OWN_TRANSACTION "|" KV_FIXED_TRANSACTION "|" KV_OWN_TRANSACTION "|" KV_OWN_TRANSACTION
                          "|" KV_OWN_TRANSACTION "|" KV_FIXED_TRANSACTION "|" KV_OWN_TRANSACTION),
    {ListColumnId<"PAYMENTTERMS_STATUS">(), "PAYMENTTERMS_STATUS", 12,
     KV_PAYMENT_MODE "|''|''|''|" KV_PAYMENT_MODE "|" KV_PAYMENT_MODE "|" KV_PAYMENT_MODE, Option},
    {ColumnId<TPaymentTerms, "date">(), "PAYMENTTERMS_DATE", 8, "{2797}|-2209161600|-2209161600|-2209161600|{2797}|{2797}|{2797}", Option},
    {ListColumnId<"BASICINVOICE_NET_VALUE">(), "BASICINVOICE_NET_VALUE", 5, "{273}|{603}|0.0|{1163}|{503}|{543}|{735}"},
    {ListColumnId<"BASICINVOICE_TAX_AMOUNT">(), "BASICINVOICE_TAX_AMOUNT", 5, "{274}|{604}|0.0|{1164}|0.0|0.0|{736}"},
    {ListColumnId<"BASICINVOICE_GROSS_VALUE">(), "BASICINVOICE_GROSS_VALUE", 5, "{275}|{605}|0.0|{1165}|{503}|{543}|{737}"},
    {ListColumnId<"BASICINVOICE_GROSS_BALANCE">(), "BASICINVOICE_GROSS_BALANCE", 5, "{282}|{605}|0.0|{1172}|{503}|{547}|{752}"},
    {ColumnId<TPayment, "date">(), "PAYMENT_DATE", 8, "{300}|-2209161600|-2209161600|{1182}|{520}|{560}|{768}", Option},
    {ListColumnId<"BASICINVOICE_PAID_AMOUNT">(), "BASICINVOICE_PAID_AMOUNT", 5, "{280}|0.0|0.0|{1170}|{507}|{548}|{750}", Option},
    {ListColumnId<"BASICINVOICE_REMAINING_AMOUNT">(), "BASICINVOICE_REMAINING_AMOUNT", 5, "{281}|0.0|0.0|{1171}|{508}|{549}|{751}"},
    {ColumnId<TBasicInvoiceData, "store_payment_information">(), "", 1, KV_STORES_PAYMENTS "|0|0|" KV_STORES_PAYMENTS "|" KV_STORES_PAYMENTS "|" KV_STORES_PAYMENTS
                  "|" KV_STORES_PAYMENTS},
    {ColumnId<TCurrency, "iso">(), "REGULARINVOICE_CURRENCY", 12, "{276}|{606}|''|{1166}|{504}|{544}|{738}"},
    {ListColumnId<"BASICINVOICE_PRODUCTS">(), "REGULARINVOICE_PRODUCTS", 10, "{277}|{607}|''|{1167}|{505}|{545}|{739}"},
    {ComputedFieldId<"gdn_serial_no">(), "REGULARINVOICE_GDN", 12, "{306}|''|''|''|{524}|{566}|''"},
    {ListColumnId<"BASICINVOICE_FISCAL_RECEIPT">(), "BASICINVOICE_FISCAL_RECEIPT", 1, "{279}|0|0|0|0|0|0"},
    {ColumnId<TBasicInvoiceData, "ksef_status">(), "BASICINVOICEDATA_KSEF_STATUS", 12, "''|''|''|" KV_KSEF_STATUS "|''|" KV_KSEF_STATUS "|''"},
    KV_HISTORY_COLUMNS("{303}|{612}|{700}|{1185}|{521}|{563}|{769}", "{304}|{613}|{701}|{1186}|{522}|{564}|{770}",
                       "{305}|{614}|{702}|{1187}|{523}|{565}|{771}"),
};
// {B} follows the joins with no AND before it, so a branch value must bring its own.
// PrepareSalesDocuments keeps to this: each piece it adds starts with a space and AND.
#define KV_ALL_SALES_WHERE(type, joins) type "{R1} AND " KV_NUMBERED " AND " joins "{B}"
// The position in this array is the branch number, and the bar-separated texts of
// SalesDocumentColumns, PaymentFilterFields, BranchTotals and CrtInvoiceBranch all follow it.
// Moving a branch means changing them together, as the compiler does not notice a wrong order. The
// first branch has no type condition, so proforma and internal invoices are listed too unless the
// kind filter removes them.
constexpr TQueryBranch SalesDocumentFrom[] = {
    {KV_SALE_FROM("tb_regularinvoices"), KV_ALL_SALES_WHERE("", KV_SALE_JOINS("tb_regularinvoices"))},
    {KV_DAILY_FROM, KV_ALL_SALES_WHERE("tb_basicdocumentdata.document_type = 10 AND ", KV_DAILY_JOINS)},
    {KV_CRT_NOTE_FROM, KV_ALL_SALES_WHERE("", KV_CRT_NOTE_JOINS)},
    {KV_CRT_INVOICE_FROM, KV_ALL_SALES_WHERE("", KV_CRT_INVOICE_JOINS)},
    {KV_SALE_FROM("tb_receipts"), KV_ALL_SALES_WHERE("", KV_SALE_JOINS("tb_receipts"))},
    {KV_SALE_FROM("tb_margininvoices"), KV_ALL_SALES_WHERE("", KV_SALE_JOINS("tb_margininvoices"))},
    {KV_SALE_FROM("tb_rrinvoices"), KV_ALL_SALES_WHERE("", KV_SALE_JOINS("tb_rrinvoices"))},
};

// Texts that the unpaid and paid-late filters put into a branch's condition. An empty Due marks a
// branch that cannot be payable, and the filters then leave the whole branch out.
struct TPaymentFilterFields
{
    std::string_view Due;
    // The same field as the branch's remaining-amount column, so the filter and the displayed
    // amount agree. Only the unpaid filter reads it.
    std::string_view Remaining;
};
// By branch of query 35; the correcting invoices fall due on their issue date.
constexpr std::array<TPaymentFilterFields, 7> PaymentFilterFields{{
    {"{2797}", "{281}"},
    {"", ""},
    {"", ""},
    {"tb_basicdocumentdata.date_of_issue", "{1171}"},
    {"{2797}", "{508}"},
    {"{2797}", "{549}"},
    {"{2797}", "{751}"},
}};
// By branch of query 35; none for the correcting notes, which have no totals.
constexpr std::array<const TDocumentTotals*, 7> BranchTotals{&RegularInvoiceTotals, &DailyReportTotals, nullptr,
                                                             &CrtInvoiceTotals,     &ReceiptTotals,     &MarginInvoiceTotals,
                                                             &RrInvoiceTotals};
// Position of tb_crtinvoices in SalesDocumentFrom. It decides the extra test in Unpaid, the
// brackets around PaidLate and the order in which the two conditions are written.
constexpr std::size_t CrtInvoiceBranch = 3;

// Condition for a document with a payment dated after its due date. The due date must exist,
// -2209161600 being the value the lists give for no date, and must lie before today. With a due
// date of 864000, a payment at 864000 is not late and one at 950400 is. One late part payment is
// enough, even if the rest came in time.
std::string PaidLate(std::string_view due, bool parenthesized)
{
    const std::string d(due);
    // The result is still a template: due may be a placeholder such as {2797}, and {today} is
    // filled from build.Values. Payments are matched on the id of tb_basicinvoicedata, not of the
    // document's own table, so one test works for each kind.
    std::string condition = "tb_basicinvoicedata.store_payment_information AND " + d + " <> -2209161600 AND " + d +
                            " < {today} AND EXISTS (SELECT * FROM tb_payments WHERE tb_payments.document_type = 22 "
                            "AND tb_payments.document_id = tb_basicinvoicedata.id AND tb_payments.amount > 0.0 AND "
                            "tb_payments.date > " +
                            d + ")";
    // The condition is a plain chain of ANDs, so the brackets do not change which rows match, only
    // the text.
    return parenthesized ? " AND ( " + condition + ")" : " AND " + condition;
}

// A correcting invoice whose invoice is listed counts in that invoice's remaining amount
// (DocumentTotals.h); a correction's does not.
#define KV_CORRECTS_A_LISTED_INVOICE                                                                                 \
    "tb_crtdocumentdata.ci_type <> 5 AND EXISTS (SELECT * FROM tb_basicdocumentdata AS kv_corrected WHERE " \
    "kv_corrected.serial_no = tb_crtdocumentdata.ci_serial_no AND kv_corrected.document_type = "                    \
    "tb_crtdocumentdata.ci_type)"

// Condition for a document that is overdue with money still open, so an invoice due today or later
// is not listed even when nothing has been paid. A correction already counted in a listed invoice
// is left out, as its amount would otherwise appear twice. A correction of a correction has
// ci_type 5, fails the inner test and so stays in the list.
std::string Unpaid(const TPaymentFilterFields& fields, bool correction)
{
    const std::string due(fields.Due);
    return " AND tb_basicinvoicedata.store_payment_information AND " + std::string(fields.Remaining) +
           " > 0.0 AND " + due + " <> -2209161600 AND " + due + " < {today}" +
           (correction ? " AND NOT (" KV_CORRECTS_A_LISTED_INVOICE ")" : "");
}

// Fills the parts of query 35 that depend on its parameters: which branches run, what stands at
// {B} in each, the value of {today} and the joins for the totals. Parameter 0 lists document
// kinds, 4 asks for unpaid, 5 for paid late and 7 for a scope. Both flags together list the
// documents that meet both conditions.
bool PrepareSalesDocuments(TQueryBuild& build)
{
    const bool unpaid = build.Params.Flag(4);
    const bool paidLate = build.Params.Flag(5);
    std::string kinds;
    if (!build.Params.Text(0).empty()) {
        // The first number opens the bracket and later ones add OR: kinds 1 and 5 give AND
        // (tb_basicdocumentdata.document_type = 1 OR tb_basicdocumentdata.document_type = 5). AND
        // binds tighter than OR, so without the bracket the second kind would escape the period
        // and the joins.
        for (const std::int32_t kind : ParseQueryIntegerList(build.Params.Text(0))) {
            kinds += kinds.empty() ? " AND (" : " OR ";
            // The cast prints a negative number as a large positive one, -1 as 4294967295, so no
            // minus sign gets into the text.
            kinds += "tb_basicdocumentdata.document_type = " + std::to_string(static_cast<std::uint32_t>(kind));
        }
        // A text that yields no numbers leaves kinds empty; then there is no bracket to close and
        // no kind is filtered out.
        if (!kinds.empty()) {
            kinds += ")";
        }
    }
    // The eighth parameter narrows to one scope (a final invoice's chain lists down payments).
    if (const std::vector<std::int32_t> scope = ParseQueryIntegerList(build.Params.Text(7));
        scope.size() == 1 && scope.front() > 0) {
        // Added to kinds so that it reaches each branch. No value, several values, 0 or a negative
        // one leave all scopes in.
        kinds += " AND tb_basicinvoicedata.scope = " + std::to_string(scope.front());
    }
    const std::int64_t day = 86400;
    const std::int64_t now = build.Context.Now;
    // Rounds down to a multiple of 86400, so 100000 gives 86400. Below zero plain division would
    // round up, so the numerator is shifted first: -1 becomes -86400 / 86400 = -1 and then -86400,
    // not 0.
    build.Values["today"] = std::to_string((now >= 0 ? now / day : (now - day + 1) / day) * day);
    for (std::size_t branch = 0; branch < PaymentFilterFields.size(); ++branch) {
        const bool payable = !PaymentFilterFields[branch].Due.empty();
        // Daily reports and correcting notes have no due date, so either flag leaves their
        // branches out. Without a flag all seven run.
        if ((unpaid || paidLate) && !payable) {
            continue;
        }
        // Branches holds the fixed branch numbers: with a filter it reads 0, 3, 4, 5, 6, and the
        // arrays indexed by branch still fit.
        build.Branches.push_back(branch);
        const std::string late =
            paidLate ? PaidLate(PaymentFilterFields[branch].Due, branch != CrtInvoiceBranch) : " AND 1";
        const std::string open = unpaid ? Unpaid(PaymentFilterFields[branch], branch == CrtInvoiceBranch) : " AND 1";
        // Both orders select the same rows, as the pieces are joined by AND. With no kind, scope
        // or filter set, a branch gets AND 1 AND 1, which is true for each row.
        build.BranchValues[branch] = kinds + (branch == CrtInvoiceBranch ? open + late : late + open);
    }
    // Runs over the chosen branches, so a skipped one adds no joins. It has to come after the loop
    // above, which fills Branches.
    for (const std::size_t branch : build.Branches) {
        if (BranchTotals[branch] != nullptr) {
            JoinDocumentTotals(build, branch, "{R1}", *BranchTotals[branch]);
        }
    }
    return true;
}

constexpr TQueryColumn LastNumberColumns[] = {{NoSymbol, "", 0, "tb_basicdocumentdata.serial_no"}};
// Takes the number of the row with the highest id, not the highest number: if id 8 has number 12
// and id 9 has number 7, the result is 7. Rows with an empty number are passed over, and a kind
// without numbered documents gives no row. ORDER BY and LIMIT are part of the condition text, so
// nothing can be added behind them.
constexpr TQueryBranch LastNumberFrom[] = {
    {"tb_basicdocumentdata", "tb_basicdocumentdata.document_type = {N0} AND tb_basicdocumentdata.serial_no != '' "
                             "ORDER BY tb_basicdocumentdata.id DESC LIMIT 0, 1"}};

// The invoice totals repeat on each rate row, so adding up the total columns counts an invoice
// with two rates twice. The definition has no prepare function, so {273} to {275} are not backed
// by joins as they are in the invoice lists.
constexpr TQueryColumn TaxRateColumns[] = {
    {ColumnId<TSalesRegisterRecord, "serial_no">(), "SALESREGISTERRECORD_SERIAL_NO", 6, "tb_basicdocumentdata.serial_no"},
    {ColumnId<TSalesRegisterRecord, "date_of_issue">(), "SALESREGISTERRECORD_DATE_OF_ISSUE", 8, "tb_basicdocumentdata.date_of_issue"},
    {ColumnId<TSalesRegisterRecord, "date_of_sale">(), "SALESREGISTERRECORD_DATE_OF_SALE", 8, "tb_saledocumentdata.date_of_sale"},
    {ColumnId<TSalesRegisterRecord, "customer_name">(), "SALESREGISTERRECORD_CUSTOMER_NAME", 6, "{287}"},
    {ColumnId<TSalesRegisterRecord, "customer_address">(), "SALESREGISTERRECORD_CUSTOMER_ADDRESS", 10, "{288}"},
    {ColumnId<TSalesRegisterRecord, "customer_nip">(), "SALESREGISTERRECORD_CUSTOMER_NIP", 6, "{289}"},
    {ColumnId<TSalesRegisterRecord, "net_value">(), "SALESREGISTERRECORD_NET_VALUE", 5, "{297}"},
    {ColumnId<TSalesRegisterRecord, "tax_rate">(), "SALESREGISTERRECORD_TAX_RATE", 12, "tb_products.tax_rate"},
    {ColumnId<TSalesRegisterRecord, "total_net">(), "SALESREGISTERRECORD_TOTAL_NET", 5, "{273}"},
    {ColumnId<TSalesRegisterRecord, "total_tax">(), "SALESREGISTERRECORD_TOTAL_TAX", 5, "{274}"},
    {ColumnId<TSalesRegisterRecord, "total_gross">(), "SALESREGISTERRECORD_TOTAL_GROSS", 5, "{275}"},
};
// Grouping by invoice and rate gives one row for each rate an invoice uses: items at 23, 23 and 8
// give two rows. There is no condition on the document type, so all kinds that tb_regularinvoices
// holds in the period take part.
constexpr TQueryBranch TaxRateFrom[] = {
    {"tb_regularinvoices, tb_products, tb_reginvoicerecords, tb_basicdocumentdata, tb_saledocumentdata",
     "tb_reginvoicerecords.invoice = tb_regularinvoices.id AND tb_products.id = tb_reginvoicerecords.product AND "
     "tb_basicdocumentdata.id = tb_regularinvoices.basic_document_data AND tb_saledocumentdata.id = "
     "tb_regularinvoices.sale_document_data AND {R0} GROUP BY tb_regularinvoices.id, tb_products.tax_rate"}};

// Query 100; branches: regular invoices, correcting invoices, correcting notes, receipts, margin
// invoices.
constexpr TQueryColumn OrderDocumentColumns[] = {
    {ColumnId<TBasicInvoice, "id">(), "", 3, "tb_regularinvoices.id|tb_crtinvoices.id|tb_crtnotes.id|tb_receipts.id|tb_margininvoices.id"},
    {Kvschema::ColumnId(Kvschema::Core::Objects, "objtype"), "", 3, "28|58|44|32|35"},
    {ColumnId<TBasicDocumentData, "serial_no">(), "BASICDOCUMENTDATA_SERIAL_NO", 6, "tb_basicdocumentdata.serial_no"},
    {ColumnId<TBasicDocumentData, "duplicate">(), "BASICDOCUMENTDATA_DUPLICATE", 1, "tb_basicdocumentdata.duplicate"},
    {ColumnId<TBasicDocumentData, "document_type">(), "BASICDOCUMENTDATA_DOCUMENT_TYPE", 3, "DOCUMENTTYPEALIAS(tb_basicdocumentdata.document_type)"},
    {ColumnId<TBasicDocumentData, "date_of_issue">(), "BASICDOCUMENTDATA_DATE_OF_ISSUE", 8, "tb_basicdocumentdata.date_of_issue"},
    {ListColumnId<"BASICINVOICE_NET_VALUE">(), "BASICINVOICE_NET_VALUE", 5, "{273}|{1163}|0.000000|{503}|{543}"},
    {ListColumnId<"BASICINVOICE_TAX_AMOUNT">(), "BASICINVOICE_TAX_AMOUNT", 5, "{274}|{1164}|0.000000|0.0|0.0"},
    {ListColumnId<"BASICINVOICE_GROSS_VALUE">(), "BASICINVOICE_GROSS_VALUE", 5, "{275}|{1165}|0.000000|{503}|{543}"},
    {ColumnId<TCurrency, "iso">(), "REGULARINVOICE_CURRENCY", 12, "{276}|{1166}|'-'|{504}|{544}"},
    {ColumnId<TBasicInvoiceData, "scope">(), "BASICINVOICEDATA_SCOPE", 12, KV_SCOPE "|" KV_SCOPE "|'-'|" KV_SCOPE "|" KV_SCOPE},
};
// The second test makes an order id of 0 match nothing; without it a parameter of 0 would return
// all documents stored with order id 0. The text starts with AND, so it can follow the joins
// directly.
#define KV_ORDER_ID " AND tb_basicinvoicedata.order_id = {N0} AND tb_basicinvoicedata.order_id != 0"
// table is set into the text at each place: tb_receipts gives tb_saledocumentdata.id =
// tb_receipts.sale_document_data. No period is added, so an order's documents are found whatever
// their date.
#define KV_ORDER_SALE_BRANCH(table)                                                                                  \
    TQueryBranch                                                                                                     \
    {                                                                                                                \
        "tb_basicinvoicedata, tb_basicdocumentdata, tb_saledocumentdata, " table,                                   \
            "tb_saledocumentdata.id = " table ".sale_document_data AND " KV_INVOICE_JOINS(table) KV_ORDER_ID        \
    }
#define KV_ORDER_CRT_BRANCH(table)                                                                                   \
    TQueryBranch                                                                                                     \
    {                                                                                                                \
        "tb_basicinvoicedata, tb_basicdocumentdata, tb_crtdocumentdata, " table,                                    \
            "tb_crtdocumentdata.id = " table ".crt_document_data AND " KV_INVOICE_JOINS(table) KV_ORDER_ID          \
    }
// The order differs from query 35: correcting invoices and notes come second and third. The bars
// in OrderDocumentColumns follow this array, so texts cannot be copied between the two column
// lists. Daily reports and RR invoices have no branch.
constexpr TQueryBranch OrderDocumentFrom[] = {
    KV_ORDER_SALE_BRANCH("tb_regularinvoices"), KV_ORDER_CRT_BRANCH("tb_crtinvoices"),
    KV_ORDER_CRT_BRANCH("tb_crtnotes"),         KV_ORDER_SALE_BRANCH("tb_receipts"),
    KV_ORDER_SALE_BRANCH("tb_margininvoices"),
};

using Q = Protocol::TPredefinedQuery;

// The list's order and accounting groups, by the view's parameters 6 and 8.
constexpr TSwitchParameter OrderAndAccounting[] = {{OrderTerms, 6}, {Accounting, 8}};
constexpr TSwitchParameter OrderOnly[] = {{OrderTerms, 6}};
// For internal invoices and daily reports. Internal invoices share the regular columns, order
// group included, but name no parameter for OrderTerms, so a request cannot switch that group on.
constexpr TSwitchParameter AccountingOnly[] = {{Accounting, 8}};

// The number after the branches is the parameter behind Option, which shows the payment date and
// the paid amount. The switch mask adapts shared columns: VAT and VAT MP invoices get the fiscal
// receipt and the KSeF status, proforma invoices the receipt alone, internal invoices neither. A
// list with order or accounting columns needs their parameters in the last field. The totals given
// to PrepareKindList must be of the same kind as the columns and the branch.
constexpr TQueryDefinition Definitions[] = {
    {Q::VatInvoices, RegularInvoiceColumns, VatInvoiceFrom, 3, SwitchA | SwitchB,
     PrepareKindList<RegularInvoiceTotals>, OrderAndAccounting},
    {Q::VatMpInvoices, RegularInvoiceColumns, VatMpInvoiceFrom, 3, SwitchA | SwitchB,
     PrepareKindList<RegularInvoiceTotals>, OrderAndAccounting},
    {Q::ProformaInvoices, RegularInvoiceColumns, ProformaFrom, 3, SwitchA,
     PrepareKindList<RegularInvoiceTotals>, OrderAndAccounting},
    {Q::InternalInvoices, RegularInvoiceColumns, InternalInvoiceFrom, 3, Always,
     PrepareKindList<RegularInvoiceTotals>, AccountingOnly},
    {Q::VatRrInvoices, RrInvoiceColumns, RrInvoiceFrom, 3, Always, PrepareKindList<RrInvoiceTotals>},
    {Q::MarginInvoices, MarginInvoiceColumns, MarginInvoiceFrom, 3, Always,
     PrepareKindList<MarginInvoiceTotals>, OrderAndAccounting},
    {Q::Receipts, ReceiptColumns, ReceiptFrom, 3, Always, PrepareKindList<ReceiptTotals>},
    {Q::CorrectingInvoices, CrtInvoiceColumns, CrtInvoiceFrom, 3, Always, PrepareKindList<CrtInvoiceTotals>,
     OrderAndAccounting},
    {Q::CorrectingNotes, CrtNoteColumns, CrtNoteFrom, -1, Always, nullptr, OrderOnly},
    {Q::DailyReports, DailyReportColumns, DailyReportFrom, -1, Always, PrepareKindList<DailyReportTotals>,
     AccountingOnly},
    {Q::SalesDocuments, SalesDocumentColumns, SalesDocumentFrom, 3, Always, PrepareSalesDocuments, OrderAndAccounting},
    {Q::LastNumber, LastNumberColumns, LastNumberFrom, -1, Always, NeedsFirstParameter},
    {Q::InvoicesByTaxRate, TaxRateColumns, TaxRateFrom},
    {Q::OrderDocuments, OrderDocumentColumns, OrderDocumentFrom},
};

// The invoices list sizes its columns from the shared view table.
static_assert(ViewsMatchQueries(Definitions, Protocol::InvoiceListViews),
              "an invoices list view and its query disagree on the columns");
// Checks a second view table against the same definitions, so a column change in a query that both
// tables cover must be made in both before the program builds.
static_assert(ViewsMatchQueries(Definitions, Protocol::InvoicePickViews),
              "an invoices pick view and its query disagree on the columns");

} // namespace

std::span<const TQueryDefinition> SalesListQueries()
{
    return Definitions;
}

} // namespace Gxserver
