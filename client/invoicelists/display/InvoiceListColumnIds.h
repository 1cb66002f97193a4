/*
 * Gives names to the column ids by which the list's rules look up fields in a row. All are
 * compile-time constants, which lets InvoiceCellLook.cpp use several as case labels; those must
 * stay distinct or its switch no longer compiles. A result need not carry every column, so a
 * lookup by one of these ids can come back empty.
 */
#pragma once

#include "shared/datamodel/dictionaries/Currency.h"
#include "shared/datamodel/documents/BasicDocumentData.h"
#include "shared/datamodel/documents/BasicInvoice.h"
#include "shared/datamodel/documents/BasicInvoiceData.h"
#include "shared/datamodel/documents/PaymentTerms.h"
#include "shared/datamodel/parties/Customer.h"
#include "shared/datamodel/payments/Payment.h"
#include "shared/fieldnames/FieldIds.h"
#include "shared/schema/CoreSchemaTables.h"

#include <cstdint>

// The result columns of the invoices list's queries that the list's rules read. Constants only.
namespace Clientinvoicelists::InvoiceListColumn {

inline constexpr std::uint32_t DocumentId = Fieldnames::ColumnId<Gxdataspace::TBasicInvoice, "id">();
inline constexpr std::uint32_t ObjectType = Kvschema::ColumnId(Kvschema::Core::Objects, "objtype");
// Read as an unsigned number: it picks the text colour in the all-kinds view and decides whether
// the order columns apply.
inline constexpr std::uint32_t DocumentKind =
    Fieldnames::ColumnId<Gxdataspace::TBasicDocumentData, "document_type">();
// Besides being shown, this is the key by which TInvoiceSumBans finds rows that share a number,
// ignoring case.
inline constexpr std::uint32_t Number = Fieldnames::ColumnId<Gxdataspace::TBasicDocumentData, "serial_no">();
inline constexpr std::uint32_t IssueDate = Fieldnames::ColumnId<Gxdataspace::TBasicDocumentData, "date_of_issue">();
inline constexpr std::uint32_t Customer = Fieldnames::ColumnId<Gxdataspace::TCustomer, "name">();
inline constexpr std::uint32_t VatNumber = Fieldnames::ComputedFieldId<"customer_vat_number">();
inline constexpr std::uint32_t Pesel = Fieldnames::ColumnId<Gxdataspace::TCustomer, "pesel">();
// The single products of the documents.
inline constexpr std::uint32_t Products = Fieldnames::ListColumnId<"BASICINVOICE_PRODUCTS">();
inline constexpr std::uint32_t Duplicate =
    Fieldnames::ColumnId<Gxdataspace::TBasicDocumentData, "duplicate">();
// An id of 0 means no order; a set id with an empty OrderNumber means a deleted one.
inline constexpr std::uint32_t OrderId = Fieldnames::ColumnId<Gxdataspace::TBasicInvoiceData, "order_id">();
inline constexpr std::uint32_t OrderNumber =
    Fieldnames::ComputedFieldId<"basicinvoicedata_order_serial_no">();
// Scope is the id that rules read, ScopeText the column that is displayed: the look of a ScopeText
// cell is decided from Scope.
inline constexpr std::uint32_t Scope = Fieldnames::ColumnId<Gxdataspace::TBasicInvoiceData, "scope">();
inline constexpr std::uint32_t ScopeText = Fieldnames::ListColumnId<"BASICINVOICEDATA_SCOPE_VALUE">();
inline constexpr std::uint32_t StoresPayments =
    Fieldnames::ColumnId<Gxdataspace::TBasicInvoiceData, "store_payment_information">();
// PaymentDue and LastPayment are both named "date" in their tables; the type in the template
// argument tells them apart.
inline constexpr std::uint32_t PaymentDue = Fieldnames::ColumnId<Gxdataspace::TPaymentTerms, "date">();
inline constexpr std::uint32_t Paid = Fieldnames::ListColumnId<"BASICINVOICE_PAID_AMOUNT">();
inline constexpr std::uint32_t Remaining = Fieldnames::ListColumnId<"BASICINVOICE_REMAINING_AMOUNT">();
inline constexpr std::uint32_t LastPayment = Fieldnames::ColumnId<Gxdataspace::TPayment, "date">();
inline constexpr std::uint32_t FiscalReceipt = Fieldnames::ListColumnId<"BASICINVOICE_FISCAL_RECEIPT">();
// HasSingleCurrency falls back to this column when its caller passes 0.
inline constexpr std::uint32_t CurrencyIso = Fieldnames::ColumnId<Gxdataspace::TCurrency, "iso">();

} // namespace Clientinvoicelists::InvoiceListColumn
