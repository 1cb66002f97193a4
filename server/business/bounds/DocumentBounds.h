#pragma once

// Extended actions that answer the first and last issue date or the number of the documents of one
// kind or group of kinds (tb_basicdocumentdata). Each handler ignores its scope argument.
// Threads: the request's; they only read.

#include "shared/fieldnames/ComputedFieldNames.h"

#include <cstdint>

namespace Gxserver {

class TGxRequest;

// A kind filter: a computed catalog field that names a group of kinds, or a single kind.
enum TDocumentKindFilter : std::uint32_t {
    InterestNoteKind = 16,
    AccountingNoteKind = 17,
    FiscalReceiptKind = 22,
    OrderKind = 23,
    SupplyKind = 24,
    StocktakingKind = 25,
    InvoiceKinds = Fieldnames::ComputedFieldId<"invoice_kinds">(),
    PaymentDocumentKinds = Fieldnames::ComputedFieldId<"payment_document_kinds">(),
    ReminderKinds = Fieldnames::ComputedFieldId<"reminder_kinds">(),
    WarehouseDocumentKinds = Fieldnames::ComputedFieldId<"warehouse_document_kinds">(),
};

// Two dates, "1899-12-30" twice unless the lowest and highest issue date are both non-zero.
void ReplyDocumentsDateRange(TGxRequest& request, TDocumentKindFilter kinds);
void ReplyDocumentsCount(TGxRequest& request, TDocumentKindFilter kinds);
// Only documents whose number is not blank.
void ReplyNumberedDocumentsCount(TGxRequest& request, TDocumentKindFilter kinds);

template <TDocumentKindFilter Kinds>
void DocumentsDateRange(TGxRequest& request, int)
{
    ReplyDocumentsDateRange(request, Kinds);
}

template <TDocumentKindFilter Kinds>
void DocumentsCount(TGxRequest& request, int)
{
    ReplyDocumentsCount(request, Kinds);
}

template <TDocumentKindFilter Kinds>
void NumberedDocumentsCount(TGxRequest& request, int)
{
    ReplyNumberedDocumentsCount(request, Kinds);
}

// Two dates taken whenever an invoice exists, so a stored 0 reads as 1970-01-01.
void GetInvoicesDateRange(TGxRequest& request, int scope);
inline constexpr auto CountNumberedInvoices = &NumberedDocumentsCount<InvoiceKinds>;
inline constexpr auto GetPaymentDocumentsDateRange = &DocumentsDateRange<PaymentDocumentKinds>;
inline constexpr auto CountPaymentDocuments = &DocumentsCount<PaymentDocumentKinds>;
inline constexpr auto GetRemindersDateRange = &DocumentsDateRange<ReminderKinds>;
inline constexpr auto CountReminders = &DocumentsCount<ReminderKinds>;
inline constexpr auto GetInterestNotesDateRange = &DocumentsDateRange<InterestNoteKind>;
inline constexpr auto CountInterestNotes = &DocumentsCount<InterestNoteKind>;
inline constexpr auto CountAccountingNotes = &DocumentsCount<AccountingNoteKind>;
inline constexpr auto GetAccountingNotesDateRange = &DocumentsDateRange<AccountingNoteKind>;
inline constexpr auto CountNumberedWarehouseDocuments = &NumberedDocumentsCount<WarehouseDocumentKinds>;
inline constexpr auto GetWarehouseDocumentsDateRange = &DocumentsDateRange<WarehouseDocumentKinds>;
inline constexpr auto CountFiscalReceipts = &DocumentsCount<FiscalReceiptKind>;
inline constexpr auto GetFiscalReceiptsDateRange = &DocumentsDateRange<FiscalReceiptKind>;
inline constexpr auto CountOrders = &DocumentsCount<OrderKind>;
inline constexpr auto GetOrdersDateRange = &DocumentsDateRange<OrderKind>;
inline constexpr auto GetSuppliesDateRange = &DocumentsDateRange<SupplyKind>;
inline constexpr auto CountSupplies = &DocumentsCount<SupplyKind>;
inline constexpr auto CountStocktakings = &DocumentsCount<StocktakingKind>;
inline constexpr auto GetStocktakingsDateRange = &DocumentsDateRange<StocktakingKind>;

} // namespace Gxserver
