/*
 * Builds the SQL text and column entries of document queries entirely in the preprocessor. The
 * FROM and JOINS macros expand to adjacent string literals that the compiler merges, so a table
 * argument has to be a quoted literal, not a variable. A FROM list and its JOINS text belong
 * together: the tables are comma-joined, and leaving out the conditions would pair every row with
 * every other. The column macros expand to comma-separated TQueryColumn initialisers with no comma
 * at the end, so the table using them writes the comma between groups. Option and History are
 * looked up where a macro is expanded and must be visible there.
 */
#pragma once

// Pieces shared by the document query tables: the header joins of each document kind, the
// numbered-document condition and the columns every document list repeats. String literals and
// declared column ids only, so that the tables stay constant data.
#include "server/business/sqlnames/SqlNames.h"
#include "shared/datamodel/documents/BasicDocumentData.h"
#include "shared/datamodel/documents/PaymentTerms.h"
#include "shared/schema/CoreSchemaTables.h"

// Documents with a number (drafts have none).
#define KV_NUMBERED "TRIM(tb_basicdocumentdata.serial_no) != ''"

// Reads tb_paymentterms, which KV_SALE_FROM lists but the CRT and daily FROM texts do not, so a
// query built on those has to add and join that table first. The {L} is plain text to the
// preprocessor and stays in the string as written.
#define KV_PAYMENT_MODE "PAYMENTMODEDESC(tb_paymentterms.mode, {L})"
// Needs only tb_basicinvoicedata, which every FROM text below includes.
#define KV_KSEF_STATUS "KSEFSTATUSALIAS(tb_basicinvoicedata.ksef_status, {L})"
#define KV_SCOPE "INVOICESCOPEALIAS(tb_basicinvoicedata.scope, {L})"
// Just the qualified column, with no alias function or comparison; a caller that needs a test
// against a value adds it.
#define KV_STORES_PAYMENTS "tb_basicinvoicedata.store_payment_information"

// The document data and invoice data joins of a document table.
#define KV_INVOICE_JOINS(table)                                                                                      \
    "tb_basicinvoicedata.id = " table ".basic_invoice_data AND tb_basicdocumentdata.id = " table                  \
    ".basic_document_data"

// Sale documents: regular, RR and margin invoices and receipts, with their payment terms.
#define KV_SALE_FROM(table) "tb_basicinvoicedata, tb_basicdocumentdata, " table ", tb_paymentterms, tb_saledocumentdata"
// Payment terms are reached in two steps, from the document table to tb_saledocumentdata and from
// there to tb_paymentterms. With "tb_x" as the table, the text holds four equalities linking five
// tables, ending in "tb_basicdocumentdata.id = tb_x.basic_document_data". These are inner joins,
// so a document lacking any of the linked rows drops out of the result. Extra conditions can
// follow after " AND ", but one containing OR needs its own parentheses.
#define KV_SALE_JOINS(table)                                                                                         \
    "tb_paymentterms.id = tb_saledocumentdata.payment_terms AND tb_saledocumentdata.id = " table                   \
    ".sale_document_data AND " KV_INVOICE_JOINS(table)

// The table name is fixed here, so this pair takes no argument.
#define KV_CRT_INVOICE_FROM "tb_basicinvoicedata, tb_basicdocumentdata, tb_crtinvoices, tb_crtdocumentdata"
// Three equalities tie the four tables together. The space after AND inside the literal matters,
// because the next literal is glued on directly and would otherwise read "ANDtb_basicinvoicedata".
#define KV_CRT_INVOICE_JOINS                                                                                         \
    "tb_crtdocumentdata.id = tb_crtinvoices.crt_document_data AND " KV_INVOICE_JOINS("tb_crtinvoices")
#define KV_CRT_NOTE_FROM "tb_basicdocumentdata, tb_basicinvoicedata, tb_crtnotes, tb_crtdocumentdata"
// Notes link to the same tb_crtdocumentdata table as CRT invoices, through their own
// crt_document_data column.
#define KV_CRT_NOTE_JOINS "tb_crtdocumentdata.id = tb_crtnotes.crt_document_data AND " KV_INVOICE_JOINS("tb_crtnotes")
// Daily reports join no tb_crtdocumentdata, so column texts that read that table cannot be used
// with this list.
#define KV_DAILY_FROM "tb_basicdocumentdata, tb_basicinvoicedata, tb_dailyreports"
// The same two links as KV_INVOICE_JOINS("tb_dailyreports"), written out with the document data
// first; the order of the equalities does not change the result.
#define KV_DAILY_JOINS                                                                                               \
    "tb_basicdocumentdata.id = tb_dailyreports.basic_document_data AND tb_basicinvoicedata.id = "                  \
    "tb_dailyreports.basic_invoice_data"

// Number, duplicate mark and issue date of a document list.
#define KV_DOCUMENT_HEAD_COLUMNS                                                                                     \
    TQueryColumn{ColumnId<Gxdataspace::TBasicDocumentData, "serial_no">(), "BASICDOCUMENTDATA_SERIAL_NO", 6, "tb_basicdocumentdata.serial_no"},                         \
        TQueryColumn{ColumnId<Gxdataspace::TBasicDocumentData, "duplicate">(), "BASICDOCUMENTDATA_DUPLICATE", 6, "tb_basicdocumentdata.duplicate"},                     \
        TQueryColumn                                                                                                 \
    {                                                                                                                \
        ColumnId<Gxdataspace::TBasicDocumentData, "date_of_issue">(), "BASICDOCUMENTDATA_DATE_OF_ISSUE", 8, "tb_basicdocumentdata.date_of_issue"                            \
    }

// Payment mode and due date, with the Option switch.
#define KV_PAYMENT_TERM_COLUMNS                                                                                      \
    TQueryColumn{ColumnId<Gxdataspace::TPaymentTerms, "mode">(), "PAYMENTTERMS_MODE", 12, KV_PAYMENT_MODE, Option},                                           \
        TQueryColumn                                                                                                 \
    {                                                                                                                \
        ColumnId<Gxdataspace::TPaymentTerms, "date">(), "PAYMENTTERMS_DATE", 8, "{2797}", Option                                                              \
    }

// Created by, modified by and last change, from the document's own history fields.
#define KV_HISTORY_COLUMNS(created, modified, changed)                                                               \
    TQueryColumn{Kvschema::ColumnId(Kvschema::Core::ObjectsHistory, "created_by"), "OBJECTSHISTORY_CREATED_BY", 12, created, History},                                            \
        TQueryColumn{Kvschema::ColumnId(Kvschema::Core::ObjectsHistory, "modified_by"), "OBJECTSHISTORY_MODIFIED_BY", 12, modified, History},                                      \
        TQueryColumn                                                                                                 \
    {                                                                                                                \
        ListColumnId<"OBJECTSHISTORY_LAST_CHANGE">(), "OBJECTSHISTORY_LAST_CHANGE", 7, changed, History                                                       \
    }

// Issuer name, address and VAT number, from three fields.
#define KV_ISSUER_COLUMNS(name, address, nip)                                                                        \
    TQueryColumn{ListColumnId<"BASICDOCUMENT_ISSUER_NAME">(), "BASICDOCUMENT_ISSUER_NAME", 6, name},                                                       \
        TQueryColumn{ListColumnId<"BASICDOCUMENT_ISSUER_ADDRESS">(), "BASICDOCUMENT_ISSUER_ADDRESS", 10, address},                                            \
        TQueryColumn                                                                                                 \
    {                                                                                                                \
        ListColumnId<"BASICDOCUMENT_ISSUER_NIP">(), "BASICDOCUMENT_ISSUER_NIP", 6, nip                                                                    \
    }
// Recipient counterpart of the issuer columns. The ids and names stay the same whichever fields
// are passed, so document kinds that keep the recipient in different places still fill the same
// list columns. They differ from the issuer ids, so one list can hold both groups. Commas inside a
// quoted argument do not split it.
#define KV_RECIPIENT_COLUMNS(name, address, nip)                                                                     \
    TQueryColumn{ListColumnId<"BASICDOCUMENT_RECIPIENT_NAME">(), "BASICDOCUMENT_RECIPIENT_NAME", 6, name},                                                    \
        TQueryColumn{ListColumnId<"BASICDOCUMENT_RECIPIENT_ADDRESS">(), "BASICDOCUMENT_RECIPIENT_ADDRESS", 10, address},                                         \
        TQueryColumn                                                                                                 \
    {                                                                                                                \
        ListColumnId<"BASICDOCUMENT_RECIPIENT_NIP">(), "BASICDOCUMENT_RECIPIENT_NIP", 6, nip                                                                 \
    }
