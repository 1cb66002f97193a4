#pragma once

// Extended actions that answer the first and last issue date or the number of the documents of one
// kind or group of kinds (tb_basicdocumentdata). Each handler ignores its scope argument.
// Threads: the request's; they only read.

#include "shared/fieldnames/ComputedFieldNames.h"
#include "shared/protocol/DocumentKinds.h"

#include <cstdint>

namespace Gxserver {

class TGxRequest;

// A kind filter: a single kind, or the computed catalog field that names a group of kinds.
struct TDocumentKindFilter
{
    Protocol::TDocumentKind Kind{};
    std::uint32_t GroupField = 0;
};

constexpr TDocumentKindFilter OfKind(Protocol::TDocumentKind kind)
{
    return {kind, 0};
}

constexpr TDocumentKindFilter OfGroup(std::uint32_t computedField)
{
    return {{}, computedField};
}

inline constexpr auto InvoiceKinds = OfGroup(Fieldnames::ComputedFieldId<"invoice_kinds">());
inline constexpr auto PaymentDocumentKinds = OfGroup(Fieldnames::ComputedFieldId<"payment_document_kinds">());
inline constexpr auto ReminderKinds = OfGroup(Fieldnames::ComputedFieldId<"reminder_kinds">());
inline constexpr auto WarehouseDocumentKinds = OfGroup(Fieldnames::ComputedFieldId<"warehouse_document_kinds">());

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
inline constexpr auto GetInterestNotesDateRange =
    &DocumentsDateRange<OfKind(Protocol::TDocumentKind::InterestNote)>;
inline constexpr auto CountInterestNotes = &DocumentsCount<OfKind(Protocol::TDocumentKind::InterestNote)>;
inline constexpr auto CountAccountingNotes = &DocumentsCount<OfKind(Protocol::TDocumentKind::AccountingNote)>;
inline constexpr auto GetAccountingNotesDateRange =
    &DocumentsDateRange<OfKind(Protocol::TDocumentKind::AccountingNote)>;
inline constexpr auto CountNumberedWarehouseDocuments = &NumberedDocumentsCount<WarehouseDocumentKinds>;
inline constexpr auto GetWarehouseDocumentsDateRange = &DocumentsDateRange<WarehouseDocumentKinds>;
inline constexpr auto CountFiscalReceipts = &DocumentsCount<OfKind(Protocol::TDocumentKind::FiscalReceipt)>;
inline constexpr auto GetFiscalReceiptsDateRange =
    &DocumentsDateRange<OfKind(Protocol::TDocumentKind::FiscalReceipt)>;
inline constexpr auto CountOrders = &DocumentsCount<OfKind(Protocol::TDocumentKind::Order)>;
inline constexpr auto GetOrdersDateRange = &DocumentsDateRange<OfKind(Protocol::TDocumentKind::Order)>;
inline constexpr auto GetSuppliesDateRange = &DocumentsDateRange<OfKind(Protocol::TDocumentKind::Supply)>;
inline constexpr auto CountSupplies = &DocumentsCount<OfKind(Protocol::TDocumentKind::Supply)>;
inline constexpr auto CountStocktakings = &DocumentsCount<OfKind(Protocol::TDocumentKind::Stocktaking)>;
inline constexpr auto GetStocktakingsDateRange =
    &DocumentsDateRange<OfKind(Protocol::TDocumentKind::Stocktaking)>;

} // namespace Gxserver
