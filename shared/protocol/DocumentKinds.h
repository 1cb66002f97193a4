#pragma once

#include <cstdint>

// The document kinds: the document_type column of every document header, as it is stored, travels
// in object XML and in list columns, and picks a list view. The numbers never change meaning; 0
// stands for "any kind" in filters and is no kind.
namespace Protocol {

enum class TDocumentKind : std::uint32_t {
    Vat = 1,
    VatMp = 2,
    VatRr = 3,
    CorrectingNote = 4,
    CorrectingInvoice = 5,
    ProForma = 6,
    Receipt = 7,
    Internal = 8,
    Margin = 9,
    DailyReport = 10,
    IncomingPaymentReceipt = 11,
    OutgoingPaymentReceipt = 12,
    RemittanceForm = 13,
    Reminder = 14,
    Demand = 15,
    InterestNote = 16,
    AccountingNote = 17,
    GoodsDispatchedNote = 18,
    GoodsDispatchedCorrection = 19,
    GoodsReceivedNote = 20,
    GoodsReceivedCorrection = 21,
    FiscalReceipt = 22,
    Order = 23,
    Supply = 24,
    Stocktaking = 25,
};

} // namespace Protocol
