// Cash payment receipts, remittance forms, payment reminders and demands, interest notes and
// accounting notes: lists and CSV exports.
#include "server/business/queries/QueryBuild.h"
#include "server/business/queries/QueryFamilies.h"
#include "server/business/queries/SalesQueryTexts.h"
#include "server/business/sqlnames/SqlNames.h"
#include "shared/datamodel/accounting/AccountingNoteData.h"
#include "shared/datamodel/accounting/AccountingNoteRecord.h"
#include "shared/datamodel/dictionaries/Currency.h"
#include "shared/datamodel/documents/BasicDocumentData.h"
#include "shared/datamodel/documents/BasicInvoice.h"
#include "shared/datamodel/documents/PaymentTerms.h"
#include "shared/datamodel/interestnotes/InterestNoteData.h"
#include "shared/datamodel/interestnotes/InterestNoteRecord.h"
#include "shared/datamodel/parties/Customer.h"
#include "shared/datamodel/paymentdocs/PaymentDocument.h"
#include "shared/datamodel/paymentdocs/PaymentDocumentData.h"
#include "shared/datamodel/paymentdocs/RemittanceFormData.h"
#include "shared/datamodel/payments/Payment.h"
#include "shared/datamodel/vindication/ReminderRecord.h"

namespace Gxserver {

using Gxdataspace::TAccountingNoteData;
using Gxdataspace::TAccountingNoteRecord;
using Gxdataspace::TBasicDocumentData;
using Gxdataspace::TBasicInvoice;
using Gxdataspace::TCurrency;
using Gxdataspace::TCustomer;
using Gxdataspace::TInterestNoteData;
using Gxdataspace::TInterestNoteRecord;
using Gxdataspace::TPayment;
using Gxdataspace::TPaymentDocument;
using Gxdataspace::TPaymentDocumentData;
using Gxdataspace::TPaymentTerms;
using Gxdataspace::TReminderRecord;
using Gxdataspace::TRemittanceFormData;

namespace {

constexpr TQueryColumn SerialNo{ColumnId<TBasicDocumentData, "serial_no">(), "BASICDOCUMENTDATA_SERIAL_NO", 6, "tb_basicdocumentdata.serial_no"};
constexpr TQueryColumn IssueDate{ColumnId<TBasicDocumentData, "date_of_issue">(), "BASICDOCUMENTDATA_DATE_OF_ISSUE", 8, "tb_basicdocumentdata.date_of_issue"};
constexpr TQueryColumn Remarks{ColumnId<TBasicDocumentData, "remarks">(), "BASICDOCUMENTDATA_REMARKS", 10, "tb_basicdocumentdata.remarks"};
constexpr TQueryColumn PaymentMode{ColumnId<TPaymentTerms, "mode">(), "PAYMENTTERMS_MODE", 12, KV_PAYMENT_MODE};
constexpr TQueryColumn PaymentDate{ColumnId<TPaymentTerms, "date">(), "PAYMENTTERMS_DATE", 8, "{2797}"};

// Payment receipts (branch 0) and remittance forms (branch 1). SwitchA: the remittance export's
// account columns; SwitchB: no history (exports).
constexpr TQueryColumn PaymentDocumentColumns[] = {
    {12, "", 3, "52|51"},
    {791, "", 3, "tb_paymentreceipts.id|tb_remittanceforms.id"},
    {ColumnId<TBasicDocumentData, "document_type">(), "", 3, "tb_basicdocumentdata.document_type"},
    SerialNo,
    IssueDate,
    {ColumnId<TPaymentDocumentData, "recipient">(), "PAYMENTDOCUMENTDATA_RECIPIENT", 6, "{847}|{824}"},
    {ColumnId<TPaymentDocumentData, "remitter">(), "PAYMENTDOCUMENTDATA_REMITTER", 6, "{848}|{825}"},
    {795, "PAYMENTDOCUMENT_TITLE", 6, "{849}|{827}"},
    {ColumnId<TPaymentDocument, "payment_document_invoice">(), "PAYMENTDOCUMENT_INVOICE", 6, "{846}|{826}"},
    {ColumnId<TBasicInvoice, "basic_invoice_data">(), "", 3, "payment_receipt_invoice|remittance_form_invoice"},
    {ColumnId<TPaymentDocumentData, "amount">(), "PAYMENTDOCUMENTDATA_AMOUNT", 5, "{851}|{828}"},
    {794, "PAYMENTDOCUMENT_BALANCE", 5, "{850}|{829}"},
    {796, "PAYMENTDOCUMENT_CURRENCY", 12, "{853}|{830}"},
    {797, "PAYMENTDOCUMENT_CUSTOMER", 12, "{854}|{831}"},
    {ColumnId<TRemittanceFormData, "recipients_account">(), "REMITTANCEFORMDATA_RECIPIENTS_ACCOUNT", 6, "tb_remittanceformdata.recipients_account", SwitchA},
    {ColumnId<TRemittanceFormData, "remitters_account">(), "REMITTANCEFORMDATA_REMITTERS_ACCOUNT", 6, "tb_remittanceformdata.remitters_account", SwitchA},
    {ColumnId<TRemittanceFormData, "purpose">(), "REMITTANCEFORMDATA_PURPOSE", 12, "REMITTANCEPURPOSEDESC(tb_remittanceformdata.purpose, {L})", SwitchA},
    {ColumnId<TRemittanceFormData, "payment_mode">(), "REMITTANCEFORMDATA_PAYMENT_MODE", 12,
     "REMITTANCEPAYMENTMODEDESC(tb_remittanceformdata.payment_mode, {L})", SwitchA},
    {27, "OBJECTSHISTORY_CREATED_BY", 12, "{855}|{835}", History, SwitchB},
    {28, "OBJECTSHISTORY_MODIFIED_BY", 12, "{856}|{836}", History, SwitchB},
    {30, "OBJECTSHISTORY_LAST_CHANGE", 7, "{857}|{837}", History, SwitchB},
};
#define KV_PAYMENT_JOINS(table)                                                                                      \
    "{R0} AND tb_basicdocumentdata.id = " table ".basic_document_data AND tb_paymentdocumentdata.id = " table      \
    ".payment_document_data"
#define KV_RECEIPT_BRANCH(type)                                                                                      \
    TQueryBranch                                                                                                     \
    {                                                                                                                \
        "tb_paymentreceipts, tb_paymentdocumentdata, tb_basicdocumentdata",                                         \
            KV_PAYMENT_JOINS("tb_paymentreceipts") type                                                             \
    }
#define KV_REMITTANCE_BRANCH                                                                                         \
    TQueryBranch                                                                                                     \
    {                                                                                                                \
        "tb_remittanceforms, tb_paymentdocumentdata, tb_basicdocumentdata", KV_PAYMENT_JOINS("tb_remittanceforms")  \
    }
// The branch index picks the remittance form sources.
constexpr TQueryBranch IncomingFrom[] = {KV_RECEIPT_BRANCH(" AND tb_basicdocumentdata.document_type = 11")};
constexpr TQueryBranch OutgoingFrom[] = {KV_RECEIPT_BRANCH(" AND tb_basicdocumentdata.document_type = 12")};
constexpr TQueryBranch PaymentDocumentFrom[] = {KV_RECEIPT_BRANCH(""), KV_REMITTANCE_BRANCH};
constexpr TQueryBranch RemittanceExportFrom[] = {
    KV_RECEIPT_BRANCH(""),
    {"tb_remittanceforms, tb_paymentdocumentdata, tb_basicdocumentdata, tb_remittanceformdata",
     KV_PAYMENT_JOINS("tb_remittanceforms") " AND tb_remittanceformdata.id=tb_remittanceforms.remittance_form_data"}};

bool PrepareRemittances(TQueryBuild& build)
{
    build.Branches = {1};
    return true;
}

constexpr TQueryColumn InvoiceReceiptColumns[] = {{841, "", 3, "tb_paymentreceipts.id"}};
constexpr TQueryBranch InvoiceReceiptFrom[] = {{"tb_paymentreceipts", "payment_receipt_invoice = {N0}"}};
constexpr TQueryColumn InvoiceRemittanceColumns[] = {{821, "", 3, "tb_remittanceforms.id"}};
constexpr TQueryBranch InvoiceRemittanceFrom[] = {{"tb_remittanceforms", "remittance_form_invoice = {N0}"}};

constexpr TQueryColumn ReminderColumns[] = {
    {1271, "", 3, "tb_reminders.id"},
    {ColumnId<TBasicDocumentData, "document_type">(), "", 3, "tb_basicdocumentdata.document_type"},
    SerialNo,
    IssueDate,
    {ColumnId<TCustomer, "name">(), "REMINDER_RECIPIENT", 6, "{1273}"},
    {2550, "REMINDER_RECIPIENT_VAT_NUMBER", 6, "{1289}"},
    {1279, "REMINDER_DELAYED_AMOUNT", 5, "{1279}"},
    {1275, "REMINDER_INTEREST_AMOUNT", 5, "{1275}"},
    {1276, "REMINDER_TOTAL_AMOUNT", 5, "{1276}"},
    {ColumnId<TCurrency, "iso">(), "REMINDER_CURRENCY", 12, "{1277}"},
    {1278, "REMINDER_REQUESTED_PAYMENT_DATE", 8, "{1278}"},
    KV_HISTORY_COLUMNS("{1286}", "{1287}", "{1288}"),
};
constexpr TQueryBranch ReminderFrom[] = {
    {"tb_reminders, tb_basicdocumentdata", "tb_basicdocumentdata.id = tb_reminders.basic_document_data AND {R1}{type}"}};

bool PrepareReminders(TQueryBuild& build)
{
    build.Values["type"] = build.Params.Flag(0) ? " AND tb_basicdocumentdata.document_type = {N0}" : "";
    return true;
}

constexpr TQueryColumn ReminderExportColumns[] = {
    SerialNo,
    IssueDate,
    {1403, "VINDICATIONDOCUMENT_CURRENCY", 12, "{1277}"},
    KV_RECIPIENT_COLUMNS("{1280}", "{1281}", "{1282}"),
    KV_ISSUER_COLUMNS("{1283}", "{1284}", "{1285}"),
    {ColumnId<TReminderRecord, "document_seq_no">(), "REMINDERRECORD_DOCUMENT_SEQ_NO", 6, "tb_reminderrecords.document_seq_no", Option},
    {ColumnId<TReminderRecord, "document_date">(), "REMINDERRECORD_DOCUMENT_DATE", 8, "tb_reminderrecords.document_date", Option},
    {ColumnId<TReminderRecord, "total_amount">(), "REMINDERRECORD_TOTAL_AMOUNT", 5, "tb_reminderrecords.total_amount", Option},
    {ColumnId<TReminderRecord, "paid_amount">(), "REMINDERRECORD_PAID_AMOUNT", 5, "tb_reminderrecords.paid_amount", Option},
    {1231, "REMINDERRECORD_PENDING_AMOUNT", 5, "{1231}", Option},
    {ColumnId<TReminderRecord, "payment_maturity">(), "REMINDERRECORD_PAYMENT_MATURITY", 8, "tb_reminderrecords.payment_maturity", Option},
    {1232, "REMINDERRECORD_DELAY", 2, "{1232}", Option},
    {ColumnId<TReminderRecord, "interest_rate">(), "REMINDERRECORD_INTEREST_RATE", 4, "tb_reminderrecords.interest_rate", Option},
    {1233, "REMINDERRECORD_INTEREST_AMOUNT", 5, "{1233}", Option},
    {1274, "REMINDER_PENDING_AMOUNT", 5, "{1274}"},
    {1275, "REMINDER_INTEREST_AMOUNT", 5, "{1275}"},
    {1276, "REMINDER_TOTAL_AMOUNT", 5, "{1276}"},
    {1278, "REMINDER_REQUESTED_PAYMENT_DATE", 8, "{1278}"},
    Remarks,
};
#define KV_REMINDER_EXPORT(type)                                                                                     \
    {"tb_reminders, tb_basicdocumentdata",                                                                           \
     "tb_basicdocumentdata.id = tb_reminders.basic_document_data AND {R0} AND tb_basicdocumentdata.document_type = " \
     type},                                                                                                          \
    {                                                                                                                \
        "tb_reminders, tb_basicdocumentdata, tb_reminderrecords",                                                   \
            "tb_basicdocumentdata.id = tb_reminders.basic_document_data AND tb_reminderrecords.reminder = "          \
            "tb_reminders.id AND {R0} AND tb_basicdocumentdata.document_type = " type                               \
    }
constexpr TQueryBranch ReminderExportFrom[] = {KV_REMINDER_EXPORT("14")};
constexpr TQueryBranch DemandExportFrom[] = {KV_REMINDER_EXPORT("15")};

#define KV_INTEREST_NOTE_JOINS                                                                                       \
    "{R0} AND tb_basicdocumentdata.id = tb_interestnotes.basic_document_data AND tb_interestnotedata.id = "        \
    "tb_interestnotes.interest_note_data AND tb_paymentterms.id = tb_interestnotedata.payment_terms"
constexpr TQueryColumn InterestNoteColumns[] = {
    {1361, "", 3, "tb_interestnotes.id"},
    SerialNo,
    IssueDate,
    {ColumnId<TCustomer, "name">(), "INTERESTNOTE_RECIPIENT", 6, "{1363}"},
    {2550, "INTERESTNOTE_RECIPIENT_VAT_NUMBER", 6, "{1378}"},
    KV_PAYMENT_TERM_COLUMNS,
    {1364, "INTERESTNOTE_AMOUNT", 5, "{1364}"},
    {ColumnId<TPayment, "date">(), "PAYMENT_DATE", 8, "{1374}", Option},
    {1365, "INTERESTNOTE_PAID_AMOUNT", 5, "{1365}", Option},
    {1366, "INTERESTNOTE_REMAINING_AMOUNT", 5, "{1366}", Option},
    {ColumnId<TInterestNoteData, "store_payment_information">(), "", 1, "tb_interestnotedata.store_payment_information", Option},
    {1367, "INTERESTNOTE_CURRENCY", 12, "{1367}"},
    KV_HISTORY_COLUMNS("{1375}", "{1376}", "{1377}"),
};
constexpr TQueryBranch InterestNoteFrom[] = {
    {"tb_interestnotes, tb_basicdocumentdata, tb_paymentterms, tb_interestnotedata", KV_INTEREST_NOTE_JOINS}};

constexpr TQueryColumn InterestNoteExportColumns[] = {
    SerialNo,
    IssueDate,
    {1403, "VINDICATIONDOCUMENT_CURRENCY", 12, "{1367}"},
    KV_ISSUER_COLUMNS("{1371}", "{1372}", "{1373}"),
    KV_RECIPIENT_COLUMNS("{1368}", "{1369}", "{1370}"),
    PaymentMode,
    PaymentDate,
    {ColumnId<TInterestNoteRecord, "document_seq_no">(), "INTERESTNOTERECORD_DOCUMENT_SEQ_NO", 6, "tb_interestnoterecords.document_seq_no", Option},
    {ColumnId<TInterestNoteRecord, "document_date">(), "INTERESTNOTERECORD_DOCUMENT_DATE", 8, "tb_interestnoterecords.document_date", Option},
    {ColumnId<TInterestNoteRecord, "amount">(), "INTERESTNOTERECORD_AMOUNT", 5, "tb_interestnoterecords.amount", Option},
    {ColumnId<TInterestNoteRecord, "payment_maturity">(), "INTERESTNOTERECORD_PAYMENT_MATURITY", 8, "tb_interestnoterecords.payment_maturity", Option},
    {ColumnId<TInterestNoteRecord, "payment_date">(), "INTERESTNOTERECORD_PAYMENT_DATE", 8, "tb_interestnoterecords.payment_date", Option},
    {1321, "INTERESTNOTERECORD_DELAY", 2, "{1321}", Option},
    {ColumnId<TInterestNoteRecord, "interest_rate">(), "INTERESTNOTERECORD_INTEREST_RATE", 4, "tb_interestnoterecords.interest_rate", Option},
    {1322, "INTERESTNOTERECORD_INTEREST_AMOUNT", 5, "{1322}", Option},
    {1364, "INTERESTNOTE_AMOUNT", 5, "{1364}"},
    Remarks,
};
constexpr TQueryBranch InterestNoteExportFrom[] = {
    {"tb_interestnotes, tb_basicdocumentdata, tb_paymentterms, tb_interestnotedata", KV_INTEREST_NOTE_JOINS},
    {"tb_interestnotes, tb_interestnoterecords, tb_basicdocumentdata, tb_paymentterms, tb_interestnotedata",
     KV_INTEREST_NOTE_JOINS " AND tb_interestnoterecords.interest_note = tb_interestnotes.id"}};

#define KV_ACCOUNTING_NOTE_JOINS                                                                                     \
    "{R0} AND tb_basicdocumentdata.id = tb_accountingnotes.basic_document_data AND tb_accountingnotedata.id = "    \
    "tb_accountingnotes.accounting_note_data AND tb_paymentterms.id = tb_accountingnotedata.payment_terms"
constexpr TQueryColumn AccountingNoteColumns[] = {
    {1471, "", 3, "tb_accountingnotes.id"},
    SerialNo,
    IssueDate,
    {ColumnId<TCustomer, "name">(), "ACCOUNTINGNOTE_RECIPIENT", 6, "{1477}"},
    {2550, "ACCOUNTINGNOTE_RECIPIENT_VAT_NUMBER", 6, "{1493}"},
    KV_PAYMENT_TERM_COLUMNS,
    {1473, "ACCOUNTINGNOTE_DEBITED", 5, "{1473}"},
    {1474, "ACCOUNTINGNOTE_CREDITED", 5, "{1474}"},
    {ColumnId<TPayment, "date">(), "PAYMENT_DATE", 8, "{1489}", Option},
    {1476, "ACCOUNTINGNOTE_PAID_AMOUNT", 5, "{1476}", Option},
    {1475, "ACCOUNTINGNOTE_REMAINING_AMOUNT", 5, "{1475}", Option},
    {ColumnId<TAccountingNoteData, "store_payment_information">(), "", 1, "tb_accountingnotedata.store_payment_information", Option},
    {1478, "ACCOUNTINGNOTE_CURRENCY", 12, "{1478}"},
    {1481, "ACCOUNTINGNOTE_TITLE", 10, "{1481}"},
    KV_HISTORY_COLUMNS("{1490}", "{1491}", "{1492}"),
};
constexpr TQueryBranch AccountingNoteFrom[] = {
    {"tb_accountingnotes, tb_basicdocumentdata, tb_paymentterms, tb_accountingnotedata", KV_ACCOUNTING_NOTE_JOINS}};

constexpr TQueryColumn AccountingNoteExportColumns[] = {
    SerialNo,
    IssueDate,
    {1478, "ACCOUNTINGNOTE_CURRENCY", 12, "{1478}"},
    KV_ISSUER_COLUMNS("{1486}", "{1487}", "{1488}"),
    KV_RECIPIENT_COLUMNS("{1483}", "{1484}", "{1485}"),
    PaymentMode,
    PaymentDate,
    {ColumnId<TAccountingNoteRecord, "title">(), "ACCOUNTINGNOTERECORD_TITLE", 6, "tb_accountingnoterecords.title", Option},
    {ColumnId<TAccountingNoteRecord, "debit">(), "ACCOUNTINGNOTERECORD_DEBIT", 5, "tb_accountingnoterecords.debit", Option},
    {ColumnId<TAccountingNoteRecord, "credit">(), "ACCOUNTINGNOTERECORD_CREDIT", 5, "tb_accountingnoterecords.credit", Option},
    {1479, "ACCOUNTINGNOTE_CSV_DEBITED", 5, "{1479}"},
    {1480, "ACCOUNTINGNOTE_CSV_CREDITED", 5, "{1480}"},
    Remarks,
};
constexpr TQueryBranch AccountingNoteExportFrom[] = {
    {"tb_accountingnotes, tb_basicdocumentdata, tb_paymentterms, tb_accountingnotedata", KV_ACCOUNTING_NOTE_JOINS},
    {"tb_accountingnotes, tb_basicdocumentdata, tb_paymentterms, tb_accountingnoterecords, tb_accountingnotedata",
     "{R0} AND tb_basicdocumentdata.id = tb_accountingnotes.basic_document_data AND tb_paymentterms.id = "
     "tb_accountingnotedata.payment_terms AND tb_accountingnotedata.id = tb_accountingnotes.accounting_note_data "
     "AND tb_accountingnotes.id = tb_accountingnoterecords.note"}};

constexpr TQueryDefinition Definitions[] = {
    {56, InvoiceReceiptColumns, InvoiceReceiptFrom, -1, Always, NeedsFirstParameter},
    {57, InvoiceRemittanceColumns, InvoiceRemittanceFrom, -1, Always, NeedsFirstParameter},
    {58, PaymentDocumentColumns, IncomingFrom},
    {59, PaymentDocumentColumns, OutgoingFrom},
    {60, PaymentDocumentColumns, PaymentDocumentFrom, -1, Always, PrepareRemittances},
    {61, PaymentDocumentColumns, PaymentDocumentFrom},
    {62, PaymentDocumentColumns, IncomingFrom, -1, SwitchB},
    {63, PaymentDocumentColumns, OutgoingFrom, -1, SwitchB},
    {64, PaymentDocumentColumns, RemittanceExportFrom, -1, SwitchA | SwitchB, PrepareRemittances},
    {67, ReminderColumns, ReminderFrom, -1, Always, PrepareReminders},
    {69, InterestNoteColumns, InterestNoteFrom, 2},
    {70, ReminderExportColumns, ReminderExportFrom, 2, Always, PrepareItemRows},
    {71, ReminderExportColumns, DemandExportFrom, 2, Always, PrepareItemRows},
    {72, InterestNoteExportColumns, InterestNoteExportFrom, 2, Always, PrepareItemRows},
    {76, AccountingNoteColumns, AccountingNoteFrom, 2},
    {77, AccountingNoteExportColumns, AccountingNoteExportFrom, 2, Always, PrepareItemRows},
};

} // namespace

std::span<const TQueryDefinition> PaymentQueries()
{
    return Definitions;
}

} // namespace Gxserver
