#pragma once

// The print-range windows of the document lists, one per list that prints its documents in a
// range; a kind's row (ClientKindTable.h) names the one of its list. Any thread.
namespace Clientcommons {

enum class TPrintRangeKind {
    Reminders,
    InterestNotes,
    PaymentDocuments,
    AccountingNotes,
    InventoryDocuments
};

} // namespace Clientcommons
