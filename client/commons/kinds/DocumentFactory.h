#pragma once

// The factories that make a new document (client/commons/factories, client/commons/documentfactories),
// one per family of kinds; a kind's row (ClientKindTable.h) names the one that makes its documents.
// Any thread.
namespace Clientcommons {

enum class TDocumentFactory {
    Invoice,
    PaymentDocument,
    Reminder,
    InterestNote,
    AccountingNote,
    DispatchedNote,
    ReceivedNote,
    Order,
    Supply,
    FiscalReceipt,
};

} // namespace Clientcommons
