// Cash payment receipts, remittance forms, payment reminders and demands, interest notes and
// accounting notes: lists and CSV exports.
#include "server/business/queries/ListViewCheck.h"
#include "server/business/queries/QueryBuild.h"
#include "server/business/queries/QueryFamilies.h"
#include "server/business/queries/SalesQueryTexts.h"
#include "server/business/sqlnames/SqlNames.h"
#include "shared/datamodel/accounting/AccountingNote.h"
#include "shared/datamodel/accounting/AccountingNoteData.h"
#include "shared/datamodel/accounting/AccountingNoteRecord.h"
#include "shared/datamodel/dictionaries/Currency.h"
#include "shared/datamodel/documents/BasicDocumentData.h"
#include "shared/datamodel/documents/BasicInvoice.h"
#include "shared/datamodel/documents/PaymentTerms.h"
#include "shared/datamodel/interestnotes/InterestNote.h"
#include "shared/datamodel/interestnotes/InterestNoteData.h"
#include "shared/datamodel/interestnotes/InterestNoteRecord.h"
#include "shared/datamodel/parties/Customer.h"
#include "shared/datamodel/paymentdocs/PaymentDocument.h"
#include "shared/datamodel/paymentdocs/PaymentDocumentData.h"
#include "shared/datamodel/paymentdocs/PaymentReceipt.h"
#include "shared/datamodel/paymentdocs/RemittanceForm.h"
#include "shared/datamodel/paymentdocs/RemittanceFormData.h"
#include "shared/datamodel/payments/Payment.h"
#include "shared/datamodel/vindication/Reminder.h"
#include "shared/datamodel/vindication/ReminderRecord.h"
#include "shared/protocol/AccountingNoteListViews.h"
#include "shared/protocol/VindicationListViews.h"
#include "shared/protocol/PaymentDocumentListViews.h"
#include "shared/schema/CoreSchemaTables.h"

namespace Gxserver {

using Gxdataspace::TAccountingNote;
using Gxdataspace::TAccountingNoteData;
using Gxdataspace::TAccountingNoteRecord;
using Gxdataspace::TBasicDocumentData;
using Gxdataspace::TBasicInvoice;
using Gxdataspace::TCurrency;
using Gxdataspace::TCustomer;
using Gxdataspace::TInterestNote;
using Gxdataspace::TInterestNoteData;
using Gxdataspace::TInterestNoteRecord;
using Gxdataspace::TPayment;
using Gxdataspace::TPaymentDocument;
using Gxdataspace::TPaymentDocumentData;
using Gxdataspace::TPaymentReceipt;
using Gxdataspace::TPaymentTerms;
using Gxdataspace::TReminder;
using Gxdataspace::TReminderRecord;
using Gxdataspace::TRemittanceForm;
using Gxdataspace::TRemittanceFormData;

namespace {

// The column constants here are shared by several queries below, so a change to one reaches each
// table that names it. This one reads tb_basicdocumentdata directly, so a branch used with it has
// to list that table and join it to its document.
constexpr TQueryColumn SerialNo{ColumnId<TBasicDocumentData, "serial_no">(), "BASICDOCUMENTDATA_SERIAL_NO", 6, "tb_basicdocumentdata.serial_no"};
// Placed straight after SerialNo wherever it is used. The list views are compared with their
// queries column by column in order, so moving it in a list's table without changing the view
// stops the build.
constexpr TQueryColumn IssueDate{ColumnId<TBasicDocumentData, "date_of_issue">(), "BASICDOCUMENTDATA_DATE_OF_ISSUE", 8, "tb_basicdocumentdata.date_of_issue"};
// Used by the reminder, interest note and accounting note exports, where it is the last column. No
// list's column table here holds it.
constexpr TQueryColumn Remarks{ColumnId<TBasicDocumentData, "remarks">(), "BASICDOCUMENTDATA_REMARKS", 10, "tb_basicdocumentdata.remarks"};
// Used by the interest note and accounting note exports, whose branches all join tb_paymentterms.
// The lists take their payment terms from KV_PAYMENT_TERM_COLUMNS instead.
constexpr TQueryColumn PaymentMode{ColumnId<TPaymentTerms, "mode">(), "PAYMENTTERMS_MODE", 12, KV_PAYMENT_MODE};
// Unlike the other dates in this group, this is read through a numbered text and not a plain table
// column. It follows PaymentMode in both exports that use it.
constexpr TQueryColumn PaymentDate{ColumnId<TPaymentTerms, "date">(), "PAYMENTTERMS_DATE", 8, "{2797}"};

// Payment receipts (branch 0) and remittance forms (branch 1). SwitchA: the remittance export's
// account columns; SwitchB: no history (exports).
constexpr TQueryColumn PaymentDocumentColumns[] = {
    {Kvschema::ColumnId(Kvschema::Core::Objects, "objtype"), "", 3, "52|51"},
    {ColumnId<TPaymentDocument, "id">(), "", 3, "tb_paymentreceipts.id|tb_remittanceforms.id"},
    {ColumnId<TBasicDocumentData, "document_type">(), "", 3, "tb_basicdocumentdata.document_type"},
    SerialNo,
    IssueDate,
    {ColumnId<TPaymentDocumentData, "recipient">(), "PAYMENTDOCUMENTDATA_RECIPIENT", 6, "{847}|{824}"},
    {ColumnId<TPaymentDocumentData, "remitter">(), "PAYMENTDOCUMENTDATA_REMITTER", 6, "{848}|{825}"},
    {ListColumnId<"PAYMENTDOCUMENT_TITLE">(), "PAYMENTDOCUMENT_TITLE", 6, "{849}|{827}"},
    {ColumnId<TPaymentDocument, "payment_document_invoice">(), "PAYMENTDOCUMENT_INVOICE", 6, "{846}|{826}"},
    {ColumnId<TBasicInvoice, "basic_invoice_data">(), "", 3, "payment_receipt_invoice|remittance_form_invoice"},
    {ColumnId<TPaymentDocumentData, "amount">(), "PAYMENTDOCUMENTDATA_AMOUNT", 5, "{851}|{828}"},
    {ListColumnId<"PAYMENTDOCUMENT_BALANCE">(), "PAYMENTDOCUMENT_BALANCE", 5, "{850}|{829}"},
    {ListColumnId<"PAYMENTDOCUMENT_CURRENCY">(), "PAYMENTDOCUMENT_CURRENCY", 12, "{853}|{830}"},
    {ListColumnId<"PAYMENTDOCUMENT_CUSTOMER">(), "PAYMENTDOCUMENT_CUSTOMER", 12, "{854}|{831}"},
    {ColumnId<TRemittanceFormData, "recipients_account">(), "REMITTANCEFORMDATA_RECIPIENTS_ACCOUNT", 6, "tb_remittanceformdata.recipients_account", SwitchA},
    {ColumnId<TRemittanceFormData, "remitters_account">(), "REMITTANCEFORMDATA_REMITTERS_ACCOUNT", 6, "tb_remittanceformdata.remitters_account", SwitchA},
    {ColumnId<TRemittanceFormData, "purpose">(), "REMITTANCEFORMDATA_PURPOSE", 12, "REMITTANCEPURPOSEDESC(tb_remittanceformdata.purpose, {L})", SwitchA},
    {ColumnId<TRemittanceFormData, "payment_mode">(), "REMITTANCEFORMDATA_PAYMENT_MODE", 12,
     "REMITTANCEPAYMENTMODEDESC(tb_remittanceformdata.payment_mode, {L})", SwitchA},
    {Kvschema::ColumnId(Kvschema::Core::ObjectsHistory, "created_by"), "OBJECTSHISTORY_CREATED_BY", 12, "{855}|{835}", History, SwitchB},
    {Kvschema::ColumnId(Kvschema::Core::ObjectsHistory, "modified_by"), "OBJECTSHISTORY_MODIFIED_BY", 12, "{856}|{836}", History, SwitchB},
    {ListColumnId<"OBJECTSHISTORY_LAST_CHANGE">(), "OBJECTSHISTORY_LAST_CHANGE", 7, "{857}|{837}", History, SwitchB},
};
// Ties a payment document to its basic data and its payment data. The table argument must be a
// string literal, because it is joined to the neighbouring literals at compile time. The named
// table needs the columns basic_document_data and payment_document_data, and the branch must list
// both data tables in its sources. These are inner joins, so a document with either link empty
// gives no row.
#define KV_PAYMENT_JOINS(table)                                                                                      \
    "{R0} AND tb_basicdocumentdata.id = " table ".basic_document_data AND tb_paymentdocumentdata.id = " table      \
    ".payment_document_data"
// The argument is extra SQL put directly after the joins, so it must be a string literal that
// starts with a space and AND, or "" for no further condition. Without the space it would run into
// the column name payment_document_data.
#define KV_RECEIPT_BRANCH(type)                                                                                      \
    TQueryBranch                                                                                                     \
    {                                                                                                                \
        "tb_paymentreceipts, tb_paymentdocumentdata, tb_basicdocumentdata",                                         \
            KV_PAYMENT_JOINS("tb_paymentreceipts") type                                                             \
    }
// The remittance form counterpart of the receipt branch, with the same joins over
// tb_remittanceforms. It takes no extra condition, as no query here narrows remittance forms by
// document type.
#define KV_REMITTANCE_BRANCH                                                                                         \
    TQueryBranch                                                                                                     \
    {                                                                                                                \
        "tb_remittanceforms, tb_paymentdocumentdata, tb_basicdocumentdata", KV_PAYMENT_JOINS("tb_remittanceforms")  \
    }
// The branch index picks the remittance form sources.
constexpr TQueryBranch IncomingFrom[] = {KV_RECEIPT_BRANCH(" AND tb_basicdocumentdata.document_type = 11")};
// Differs from IncomingFrom only in the document type, 12 in place of 11. Its single branch has
// index 0, so a column written "a|b" uses its first, receipt text.
constexpr TQueryBranch OutgoingFrom[] = {KV_RECEIPT_BRANCH(" AND tb_basicdocumentdata.document_type = 12")};
// The order is fixed by the columns: receipts must be branch 0 and remittance forms branch 1, as
// in "tb_paymentreceipts.id|tb_remittanceforms.id". Swapped, each branch would name the other's
// table. The PaymentDocuments query uses both branches, while RemittanceForms keeps only the
// second through PrepareRemittances.
constexpr TQueryBranch PaymentDocumentFrom[] = {KV_RECEIPT_BRANCH(""), KV_REMITTANCE_BRANCH};
// The export's second branch also joins tb_remittanceformdata, which the SwitchA columns read. The
// receipt branch does not list that table and is not run for this export, since PrepareRemittances
// selects index 1. It is there to hold index 0, so that the remittance branch keeps the index its
// column texts expect.
constexpr TQueryBranch RemittanceExportFrom[] = {
    KV_RECEIPT_BRANCH(""),
    {"tb_remittanceforms, tb_paymentdocumentdata, tb_basicdocumentdata, tb_remittanceformdata",
     KV_PAYMENT_JOINS("tb_remittanceforms") " AND tb_remittanceformdata.id=tb_remittanceforms.remittance_form_data"}};

// Narrows a two-branch table to remittance forms. The list and the export of remittance forms both
// use it, so each of their source tables must keep the remittance branch at index 1.
bool PrepareRemittances(TQueryBuild& build)
{
    // The index chooses the column texts as well as the sources. With branch 1 the recipient
    // "{847}|{824}" is read through {824} and the object type "52|51" is 51. A table holding the
    // remittance branch alone would give it index 0, and with it the receipt texts.
    build.Branches = {1};
    return true;
}

// Returns bare ids with an empty column name, for finding the receipts that belong to one invoice.
constexpr TQueryColumn InvoiceReceiptColumns[] = {{ColumnId<TPaymentReceipt, "id">(), "", 3, "tb_paymentreceipts.id"}};
// {N0} stands for the first parameter, the invoice id, which is why the definition names
// NeedsFirstParameter. There is no test on the document type, so receipts of types 11 and 12 both
// match.
constexpr TQueryBranch InvoiceReceiptFrom[] = {{"tb_paymentreceipts", "payment_receipt_invoice = {N0}"}};
// The same id-only result for remittance forms. It is a separate query from the receipts one, so
// the invoice's two kinds of payment document are asked for separately.
constexpr TQueryColumn InvoiceRemittanceColumns[] = {{ColumnId<TRemittanceForm, "id">(), "", 3, "tb_remittanceforms.id"}};
// Matches on the form's own invoice link and, like the receipt query, depends on the first
// parameter being given.
constexpr TQueryBranch InvoiceRemittanceFrom[] = {{"tb_remittanceforms", "remittance_form_invoice = {N0}"}};

// Serves reminders and demands together, since both are kept in tb_reminders and differ in
// document_type, which is therefore returned with each row. The order and the set of columns are
// compared at compile time with ReminderListView, both with and without the history columns, so a
// column added here must also be shown or hidden there.
constexpr TQueryColumn ReminderColumns[] = {
    {ColumnId<TReminder, "id">(), "", 3, "tb_reminders.id"},
    {ColumnId<TBasicDocumentData, "document_type">(), "", 3, "tb_basicdocumentdata.document_type"},
    SerialNo,
    IssueDate,
    {ColumnId<TCustomer, "name">(), "REMINDER_RECIPIENT", 6, "{1273}"},
    {ComputedFieldId<"customer_vat_number">(), "REMINDER_RECIPIENT_VAT_NUMBER", 6, "{1289}"},
    {ComputedFieldId<"reminder_delayed_amount">(), "REMINDER_DELAYED_AMOUNT", 5, "{1279}"},
    {ComputedFieldId<"reminder_interest_amount">(), "REMINDER_INTEREST_AMOUNT", 5, "{1275}"},
    {ComputedFieldId<"reminder_total_amount">(), "REMINDER_TOTAL_AMOUNT", 5, "{1276}"},
    {ColumnId<TCurrency, "iso">(), "REMINDER_CURRENCY", 12, "{1277}"},
    {ComputedFieldId<"reminder_requested_payment_date">(), "REMINDER_REQUESTED_PAYMENT_DATE", 8, "{1278}"},
    KV_HISTORY_COLUMNS("{1286}", "{1287}", "{1288}"),
};
// {type} is filled in by PrepareReminders and follows {R1} with no space between them. The first
// parameter is the document type here, hence {R1} where the exports in this group write {R0}.
constexpr TQueryBranch ReminderFrom[] = {
    {"tb_reminders, tb_basicdocumentdata", "tb_basicdocumentdata.id = tb_reminders.basic_document_data AND {R1}{type}"}};

// Makes the document type filter optional, so one definition serves both a list of one type and a
// list of reminders and demands together.
bool PrepareReminders(TQueryBuild& build)
{
    // The text begins with a space because {type} directly follows {R1}. With the flag set and 14
    // as first parameter, the condition ends in "AND tb_basicdocumentdata.document_type = 14".
    // Without the flag the value is empty and both types are listed; it is still assigned, so
    // {type} is always replaced. The inserted text contains {N0}, which has to be filled in after
    // {type}.
    build.Values["type"] = build.Params.Flag(0) ? " AND tb_basicdocumentdata.document_type = {N0}" : "";
    return true;
}

// The columns marked Option describe one reminder record each and read tb_reminderrecords, which
// only the second branch of the export lists. Turning Option on with the first branch would name a
// table missing from the sources. The columns without a switch describe the document and are valid
// in both branches. The currency uses the list's text {1277} under another id and name, which the
// interest note export shares.
constexpr TQueryColumn ReminderExportColumns[] = {
    SerialNo,
    IssueDate,
    {ListColumnId<"VINDICATIONDOCUMENT_CURRENCY">(), "VINDICATIONDOCUMENT_CURRENCY", 12, "{1277}"},
    KV_RECIPIENT_COLUMNS("{1280}", "{1281}", "{1282}"),
    KV_ISSUER_COLUMNS("{1283}", "{1284}", "{1285}"),
    {ColumnId<TReminderRecord, "document_seq_no">(), "REMINDERRECORD_DOCUMENT_SEQ_NO", 6, "tb_reminderrecords.document_seq_no", Option},
    {ColumnId<TReminderRecord, "document_date">(), "REMINDERRECORD_DOCUMENT_DATE", 8, "tb_reminderrecords.document_date", Option},
    {ColumnId<TReminderRecord, "total_amount">(), "REMINDERRECORD_TOTAL_AMOUNT", 5, "tb_reminderrecords.total_amount", Option},
    {ColumnId<TReminderRecord, "paid_amount">(), "REMINDERRECORD_PAID_AMOUNT", 5, "tb_reminderrecords.paid_amount", Option},
    {ComputedFieldId<"reminderrecord_pending_amount">(), "REMINDERRECORD_PENDING_AMOUNT", 5, "{1231}", Option},
    {ColumnId<TReminderRecord, "payment_maturity">(), "REMINDERRECORD_PAYMENT_MATURITY", 8, "tb_reminderrecords.payment_maturity", Option},
    {ComputedFieldId<"reminderrecord_delay">(), "REMINDERRECORD_DELAY", 2, "{1232}", Option},
    {ColumnId<TReminderRecord, "interest_rate">(), "REMINDERRECORD_INTEREST_RATE", 4, "tb_reminderrecords.interest_rate", Option},
    {ComputedFieldId<"reminderrecord_interest_amount">(), "REMINDERRECORD_INTEREST_AMOUNT", 5, "{1233}", Option},
    {ComputedFieldId<"reminder_pending_amount">(), "REMINDER_PENDING_AMOUNT", 5, "{1274}"},
    {ComputedFieldId<"reminder_interest_amount">(), "REMINDER_INTEREST_AMOUNT", 5, "{1275}"},
    {ComputedFieldId<"reminder_total_amount">(), "REMINDER_TOTAL_AMOUNT", 5, "{1276}"},
    {ComputedFieldId<"reminder_requested_payment_date">(), "REMINDER_REQUESTED_PAYMENT_DATE", 8, "{1278}"},
    Remarks,
};
// Expands to two branches separated by a comma, so one use fills a whole array: index 0 reads
// documents only, index 1 joins their records. In the second, a reminder with 3 records gives 3
// rows with the document's columns repeated on each, and a reminder with no records gives none.
// The type must be a quoted number, because it is joined to the SQL literal before it.
#define KV_REMINDER_EXPORT(type)                                                                                     \
    {"tb_reminders, tb_basicdocumentdata",                                                                           \
     "tb_basicdocumentdata.id = tb_reminders.basic_document_data AND {R0} AND tb_basicdocumentdata.document_type = " \
     type},                                                                                                          \
    {                                                                                                                \
        "tb_reminders, tb_basicdocumentdata, tb_reminderrecords",                                                   \
            "tb_basicdocumentdata.id = tb_reminders.basic_document_data AND tb_reminderrecords.reminder = "          \
            "tb_reminders.id AND {R0} AND tb_basicdocumentdata.document_type = " type                               \
    }
// Document type 14 selects reminders. The branch order, documents and then item rows, is the same
// in all the exports that use PrepareItemRows.
constexpr TQueryBranch ReminderExportFrom[] = {KV_REMINDER_EXPORT("14")};
// Demands are the same tables with document type 15, so this export shares ReminderExportColumns,
// and a column changed there changes both exports.
constexpr TQueryBranch DemandExportFrom[] = {KV_REMINDER_EXPORT("15")};

// The payment terms are reached in two steps, from the note to its data and from the data to its
// terms, so a branch using this must list tb_interestnotedata even when it shows nothing from it.
// The joins are inner: a note whose data has no payment terms is left out of the list and the
// export.
#define KV_INTEREST_NOTE_JOINS                                                                                       \
    "{R0} AND tb_basicdocumentdata.id = tb_interestnotes.basic_document_data AND tb_interestnotedata.id = "        \
    "tb_interestnotes.interest_note_data AND tb_paymentterms.id = tb_interestnotedata.payment_terms"
// Parameter 2 turns on Option, which adds the payment date, the paid and remaining amounts and
// store_payment_information. With it off, the currency follows the amount directly. History and
// Option can each be on or off, so the compile-time check compares four column sets with
// InterestNoteListView, and the Option columns must belong to the view's Payment group or be
// hidden.
constexpr TQueryColumn InterestNoteColumns[] = {
    {ColumnId<TInterestNote, "id">(), "", 3, "tb_interestnotes.id"},
    SerialNo,
    IssueDate,
    {ColumnId<TCustomer, "name">(), "INTERESTNOTE_RECIPIENT", 6, "{1363}"},
    {ComputedFieldId<"customer_vat_number">(), "INTERESTNOTE_RECIPIENT_VAT_NUMBER", 6, "{1378}"},
    KV_PAYMENT_TERM_COLUMNS,
    {ComputedFieldId<"interestnote_amount">(), "INTERESTNOTE_AMOUNT", 5, "{1364}"},
    {ColumnId<TPayment, "date">(), "PAYMENT_DATE", 8, "{1374}", Option},
    {ComputedFieldId<"interestnote_paid_amount">(), "INTERESTNOTE_PAID_AMOUNT", 5, "{1365}", Option},
    {ComputedFieldId<"interestnote_remaining_amount">(), "INTERESTNOTE_REMAINING_AMOUNT", 5, "{1366}", Option},
    {ColumnId<TInterestNoteData, "store_payment_information">(), "", 1, "tb_interestnotedata.store_payment_information", Option},
    {ComputedFieldId<"interestnote_currency">(), "INTERESTNOTE_CURRENCY", 12, "{1367}"},
    KV_HISTORY_COLUMNS("{1375}", "{1376}", "{1377}"),
};
// One branch is enough, because the Option columns of this list need no further table in the
// sources. That is why its definition has an option parameter but no PrepareItemRows.
constexpr TQueryBranch InterestNoteFrom[] = {
    {"tb_interestnotes, tb_basicdocumentdata, tb_paymentterms, tb_interestnotedata", KV_INTEREST_NOTE_JOINS}};

// The Option columns read tb_interestnoterecords and so need the second branch. The issuer comes
// before the recipient here, the other way round from the reminder export. The amount uses the
// same text {1364} as the list, where no record table is joined, so it is the whole note's amount
// and repeats on every record row. Adding it up over the rows would count a note once per record.
constexpr TQueryColumn InterestNoteExportColumns[] = {
    SerialNo,
    IssueDate,
    {ListColumnId<"VINDICATIONDOCUMENT_CURRENCY">(), "VINDICATIONDOCUMENT_CURRENCY", 12, "{1367}"},
    KV_ISSUER_COLUMNS("{1371}", "{1372}", "{1373}"),
    KV_RECIPIENT_COLUMNS("{1368}", "{1369}", "{1370}"),
    PaymentMode,
    PaymentDate,
    {ColumnId<TInterestNoteRecord, "document_seq_no">(), "INTERESTNOTERECORD_DOCUMENT_SEQ_NO", 6, "tb_interestnoterecords.document_seq_no", Option},
    {ColumnId<TInterestNoteRecord, "document_date">(), "INTERESTNOTERECORD_DOCUMENT_DATE", 8, "tb_interestnoterecords.document_date", Option},
    {ColumnId<TInterestNoteRecord, "amount">(), "INTERESTNOTERECORD_AMOUNT", 5, "tb_interestnoterecords.amount", Option},
    {ColumnId<TInterestNoteRecord, "payment_maturity">(), "INTERESTNOTERECORD_PAYMENT_MATURITY", 8, "tb_interestnoterecords.payment_maturity", Option},
    {ColumnId<TInterestNoteRecord, "payment_date">(), "INTERESTNOTERECORD_PAYMENT_DATE", 8, "tb_interestnoterecords.payment_date", Option},
    {ComputedFieldId<"interestnoterecord_delay">(), "INTERESTNOTERECORD_DELAY", 2, "{1321}", Option},
    {ColumnId<TInterestNoteRecord, "interest_rate">(), "INTERESTNOTERECORD_INTEREST_RATE", 4, "tb_interestnoterecords.interest_rate", Option},
    {ComputedFieldId<"interestnoterecord_interest_amount">(), "INTERESTNOTERECORD_INTEREST_AMOUNT", 5, "{1322}", Option},
    {ComputedFieldId<"interestnote_amount">(), "INTERESTNOTE_AMOUNT", 5, "{1364}"},
    Remarks,
};
// Index 0 gives one row per note, index 1 one row per record of the note. Notes without records do
// not appear in the second. The extra condition begins with a space because it is appended to the
// joins literal.
constexpr TQueryBranch InterestNoteExportFrom[] = {
    {"tb_interestnotes, tb_basicdocumentdata, tb_paymentterms, tb_interestnotedata", KV_INTEREST_NOTE_JOINS},
    {"tb_interestnotes, tb_interestnoterecords, tb_basicdocumentdata, tb_paymentterms, tb_interestnotedata",
     KV_INTEREST_NOTE_JOINS " AND tb_interestnoterecords.interest_note = tb_interestnotes.id"}};

// Same two-step path to the payment terms as for interest notes, over the accounting note tables.
// The second export branch below does not use this macro but repeats its conditions, so a change
// to these joins has to be made there too.
#define KV_ACCOUNTING_NOTE_JOINS                                                                                     \
    "{R0} AND tb_basicdocumentdata.id = tb_accountingnotes.basic_document_data AND tb_accountingnotedata.id = "    \
    "tb_accountingnotes.accounting_note_data AND tb_paymentterms.id = tb_accountingnotedata.payment_terms"
// Parameter 2 adds the payment columns, as in the interest note list, and the result is checked
// against AccountingNoteListView in the same four combinations. The text numbers do not follow the
// column order: the paid amount is {1476} and the remaining amount {1475}, so take care when
// copying one from its neighbour.
constexpr TQueryColumn AccountingNoteColumns[] = {
    {ColumnId<TAccountingNote, "id">(), "", 3, "tb_accountingnotes.id"},
    SerialNo,
    IssueDate,
    {ColumnId<TCustomer, "name">(), "ACCOUNTINGNOTE_RECIPIENT", 6, "{1477}"},
    {ComputedFieldId<"customer_vat_number">(), "ACCOUNTINGNOTE_RECIPIENT_VAT_NUMBER", 6, "{1493}"},
    KV_PAYMENT_TERM_COLUMNS,
    {ComputedFieldId<"accountingnote_debited">(), "ACCOUNTINGNOTE_DEBITED", 5, "{1473}"},
    {ComputedFieldId<"accountingnote_credited">(), "ACCOUNTINGNOTE_CREDITED", 5, "{1474}"},
    {ColumnId<TPayment, "date">(), "PAYMENT_DATE", 8, "{1489}", Option},
    {ComputedFieldId<"accountingnote_paid_amount">(), "ACCOUNTINGNOTE_PAID_AMOUNT", 5, "{1476}", Option},
    {ComputedFieldId<"accountingnote_remaining_amount">(), "ACCOUNTINGNOTE_REMAINING_AMOUNT", 5, "{1475}", Option},
    {ColumnId<TAccountingNoteData, "store_payment_information">(), "", 1, "tb_accountingnotedata.store_payment_information", Option},
    {ComputedFieldId<"accountingnote_currency">(), "ACCOUNTINGNOTE_CURRENCY", 12, "{1478}"},
    {ComputedFieldId<"accountingnote_title">(), "ACCOUNTINGNOTE_TITLE", 10, "{1481}"},
    KV_HISTORY_COLUMNS("{1490}", "{1491}", "{1492}"),
};
// The record table is left out on purpose of the sources: joining it would repeat a note once for
// each of its records.
constexpr TQueryBranch AccountingNoteFrom[] = {
    {"tb_accountingnotes, tb_basicdocumentdata, tb_paymentterms, tb_accountingnotedata", KV_ACCOUNTING_NOTE_JOINS}};

// Option adds the title, debit and credit of one record, read from tb_accountingnoterecords in the
// second branch. The debited and credited totals have their own texts here, {1479} and {1480}, in
// place of the list's {1473} and {1474}, so a change to the list's totals does not reach the
// export by itself.
constexpr TQueryColumn AccountingNoteExportColumns[] = {
    SerialNo,
    IssueDate,
    {ComputedFieldId<"accountingnote_currency">(), "ACCOUNTINGNOTE_CURRENCY", 12, "{1478}"},
    KV_ISSUER_COLUMNS("{1486}", "{1487}", "{1488}"),
    KV_RECIPIENT_COLUMNS("{1483}", "{1484}", "{1485}"),
    PaymentMode,
    PaymentDate,
    {ColumnId<TAccountingNoteRecord, "title">(), "ACCOUNTINGNOTERECORD_TITLE", 6, "tb_accountingnoterecords.title", Option},
    {ColumnId<TAccountingNoteRecord, "debit">(), "ACCOUNTINGNOTERECORD_DEBIT", 5, "tb_accountingnoterecords.debit", Option},
    {ColumnId<TAccountingNoteRecord, "credit">(), "ACCOUNTINGNOTERECORD_CREDIT", 5, "tb_accountingnoterecords.credit", Option},
    {ComputedFieldId<"accountingnote_csv_debited">(), "ACCOUNTINGNOTE_CSV_DEBITED", 5, "{1479}"},
    {ComputedFieldId<"accountingnote_csv_credited">(), "ACCOUNTINGNOTE_CSV_CREDITED", 5, "{1480}"},
    Remarks,
};
// The second branch writes out the conditions of KV_ACCOUNTING_NOTE_JOINS in another order, which
// does not change the result, and adds the link from the record to its note. As in the other
// exports, index 0 is the documents and index 1 the record rows.
constexpr TQueryBranch AccountingNoteExportFrom[] = {
    {"tb_accountingnotes, tb_basicdocumentdata, tb_paymentterms, tb_accountingnotedata", KV_ACCOUNTING_NOTE_JOINS},
    {"tb_accountingnotes, tb_basicdocumentdata, tb_paymentterms, tb_accountingnoterecords, tb_accountingnotedata",
     "{R0} AND tb_basicdocumentdata.id = tb_accountingnotes.basic_document_data AND tb_paymentterms.id = "
     "tb_accountingnotedata.payment_terms AND tb_accountingnotedata.id = tb_accountingnotes.accounting_note_data "
     "AND tb_accountingnotes.id = tb_accountingnoterecords.note"}};

using Q = Protocol::TPredefinedQuery;

// After the id, columns and sources come the option parameter's index, with -1 for none, the
// switches that are on for every request, and the prepare step. For RemittanceFormsExport, SwitchA
// lets the account columns in, while SwitchB drops created_by even when History is requested,
// because that column is marked "unless SwitchB". Keep ids unique: the view check takes the last
// definition with a matching id. The table must stay constexpr for the checks below.
constexpr TQueryDefinition Definitions[] = {
    {Q::InvoicePaymentReceipts, InvoiceReceiptColumns, InvoiceReceiptFrom, -1, Always, NeedsFirstParameter},
    {Q::InvoiceRemittanceForms, InvoiceRemittanceColumns, InvoiceRemittanceFrom, -1, Always,
     NeedsFirstParameter},
    {Q::IncomingPaymentReceipts, PaymentDocumentColumns, IncomingFrom},
    {Q::OutgoingPaymentReceipts, PaymentDocumentColumns, OutgoingFrom},
    {Q::RemittanceForms, PaymentDocumentColumns, PaymentDocumentFrom, -1, Always, PrepareRemittances},
    {Q::PaymentDocuments, PaymentDocumentColumns, PaymentDocumentFrom},
    {Q::IncomingPaymentReceiptsExport, PaymentDocumentColumns, IncomingFrom, -1, SwitchB},
    {Q::OutgoingPaymentReceiptsExport, PaymentDocumentColumns, OutgoingFrom, -1, SwitchB},
    {Q::RemittanceFormsExport, PaymentDocumentColumns, RemittanceExportFrom, -1, SwitchA | SwitchB,
     PrepareRemittances},
    {Q::Reminders, ReminderColumns, ReminderFrom, -1, Always, PrepareReminders},
    {Q::InterestNotes, InterestNoteColumns, InterestNoteFrom, 2},
    {Q::RemindersExport, ReminderExportColumns, ReminderExportFrom, 2, Always, PrepareItemRows},
    {Q::DemandsExport, ReminderExportColumns, DemandExportFrom, 2, Always, PrepareItemRows},
    {Q::InterestNotesExport, InterestNoteExportColumns, InterestNoteExportFrom, 2, Always, PrepareItemRows},
    {Q::AccountingNotes, AccountingNoteColumns, AccountingNoteFrom, 2},
    {Q::AccountingNotesExport, AccountingNoteExportColumns, AccountingNoteExportFrom, 2, Always,
     PrepareItemRows},
};

// The payment documents' list sizes its columns from the shared view table.
static_assert(ViewsMatchQueries(Definitions, Protocol::PaymentDocumentListViews),
              "a payment documents list view and its query disagree on the columns");
// So does the accounting notes' list.
static_assert(ViewsMatchQueries(Definitions, std::span(&Protocol::AccountingNoteListView, 1)),
              "the accounting notes list view and its query disagree on the columns");
// So does the interest notes' list.
static_assert(ViewsMatchQueries(Definitions, std::span(&Protocol::InterestNoteListView, 1)),
              "the interest notes list view and its query disagree on the columns");
// So does the reminders' list.
static_assert(ViewsMatchQueries(Definitions, std::span(&Protocol::ReminderListView, 1)),
              "the reminders list view and its query disagree on the columns");

} // namespace

// The only way into this group from outside, as everything above has internal linkage.
std::span<const TQueryDefinition> PaymentQueries()
{
    // The span points at a constant with static storage, so it stays valid for the whole run and
    // the caller owns nothing.
    return Definitions;
}

} // namespace Gxserver
