#pragma once

#include <string_view>
#include <vector>

// Drawing a sale document from a goods dispatched note in its window, without Qt: what refuses it
// and in which order, and the questions asked before the note is saved. An invoice or a receipt
// (made and stored silently) is refused for an order-related note, a note that already has a sale
// document, numbering that is not automatic and an undefined recipient; a fiscal receipt (shown in
// its window) for an order-related or already invoiced note, then, after the strict checks, for a
// note in a foreign currency or with a product that is not fiscal. Any thread.
namespace Clientwarehouse {

enum class TNoteDraw { Invoice, FiscalReceipt };

struct TNoteDrawFacts
{
    bool orderRelated = false;
    // A sale document names the note as its inventory parent.
    bool invoiced = false;
    bool autoNumbering = false;
    bool undefinedRecipient = false;
    // The note's base currency is the home one (PLN).
    bool homeCurrency = true;
    // Every row's product is fiscal with a fiscal name.
    bool fiscalProducts = true;
    // The note was never saved.
    bool newNote = false;
    // The note is calculated from gross prices, as a fiscal receipt always is.
    bool grossCalculation = true;
};

// A refusal's key and its section (empty for the window's own); none when the key is empty.
struct TNoteDrawRefusal
{
    const char* section = "";
    const char* key = "";
    // The message names the note's number.
    bool namesNumber = false;

    bool Refused() const { return *key != '\0'; }
    // The keys are compared as texts: equal literals need not share an address.
    bool operator==(const TNoteDrawRefusal& other) const
    {
        return std::string_view(section) == other.section && std::string_view(key) == other.key &&
               namesNumber == other.namesNumber;
    }
};

// Before the note's strict checks.
TNoteDrawRefusal NoteDrawStart(TNoteDraw draw, const TNoteDrawFacts& facts);
// After them.
TNoteDrawRefusal NoteDrawAfterChecks(TNoteDraw draw, const TNoteDrawFacts& facts);

// The Yes/No questions in order, keys of the window's section; any answer but Yes stops.
std::vector<std::string_view> NoteDrawQuestions(TNoteDraw draw, const TNoteDrawFacts& facts);

// Whether the window that opened the note is one from which no sale document is drawn (the fiscal
// receipt window and the fiscal receipts and invoices lists).
bool IsSaleDocumentOpener(std::string_view windowName);

} // namespace Clientwarehouse
