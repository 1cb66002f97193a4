#pragma once

#include <cstdint>
#include <string>

// What the fiscal receipt window decides, without widgets: which controls a receipt in its state
// enables, the texts of its number and printed labels, whether a save is refused for an unprinted
// receipt that an invoice names, whether an invoice may be drawn from it, and what closing asks.
// A receipt printed during the showing whose save the server refused stays printed: it keeps Save
// for a retry, never offers Print again, and closing asks before it is dropped. Any thread.
namespace Clientsales {

struct TFiscalReceiptFacts
{
    bool printed = false;
    // Printed during this showing and not stored since.
    bool printedUnsaved = false;
    bool readOnly = false;
    bool nipTicked = false;
    std::uint32_t invoiceId = 0;
    std::uint32_t invoiceObjectType = 0;
};

struct TFiscalReceiptControls
{
    bool paymentMode = false;
    bool nipBox = false;
    bool nipEdit = false;
    bool print = false;
    bool device = false;
    bool save = false;
    bool invoice = false;
    // The cancel button reads "Close" (key BClose) rather than "Discard".
    bool closeCaption = false;
};

TFiscalReceiptControls FiscalReceiptControlsOf(const TFiscalReceiptFacts& facts);

// The device's number padded with zeros to six digits; "???" while it has none (0 or below).
std::string ReceiptNumberText(std::int32_t ordinalNumber);

// A save outside printing refuses an unprinted receipt linked to an invoice: only printing may
// store it.
bool RefusesUnprintedLinkedSave(const TFiscalReceiptFacts& facts, bool printing);

enum class TDrawInvoiceRefusal {
    None,
    // ErrorInvoiceAlreadyExists
    AlreadyInvoiced,
    // ErrorDrawInvoiceNotPrinted
    NotPrinted,
};

// Whether an invoice may be drawn from the receipt; an invoice already linked is refused first.
TDrawInvoiceRefusal DrawInvoiceRefusal(const TFiscalReceiptFacts& facts);

// Closing asks before a printed receipt that was never stored is dropped.
bool AsksBeforeDroppingPrinted(const TFiscalReceiptFacts& facts);

} // namespace Clientsales
