#pragma once

#include <string>

namespace Datacore {
class TSelectResult;
} // namespace Datacore

// What the saved fiscal receipts' list decides without Qt: the commands a selection allows, the
// number column's text, and whether an invoice or a goods dispatched note may be drawn from a
// receipt. The invoice's draw is checked on the list's row and again on the receipt loaded with its
// edit lock, so that two users never draw two invoices from one receipt. Any thread.
namespace Clientinvoicelists {

struct TFiscalReceiptListCommands
{
    bool clone = false;
    // The submenu of the VAT, VAT MP and pro forma invoices.
    bool drawInvoice = false;
    // The goods dispatched note, for a user who may write to the warehouse.
    bool drawGdn = false;

    bool operator==(const TFiscalReceiptListCommands&) const = default;
};

TFiscalReceiptListCommands FiscalReceiptListCommandsOf(int selectedCount, bool inventoryWrite);

// The device's number padded on the left with zeros to six characters; a longer text as it is.
std::string PaddedReceiptNumber(const std::string& number);
// Every row's number of a result of the list's query padded so; nothing without the column.
void PadReceiptNumbers(Datacore::TSelectResult& result);

enum class TReceiptInvoiceRefusal {
    None,
    // ErrorInvoiceAlreadyExists
    AlreadyInvoiced,
    // ErrorReceiptNotPrinted
    NotPrinted,
};

// An invoice already linked is refused first, whatever the printed state.
TReceiptInvoiceRefusal ReceiptInvoiceRefusal(bool invoiced, bool printed);

// What a goods dispatched note drawn from a receipt depends on, read from the receipt loaded with
// its edit lock.
struct TReceiptGdnFacts
{
    bool invoiced = false;
    // Rows of stock-managed products.
    int stockRecords = 0;
    // The receipt names a warehouse document already.
    bool attached = false;
    bool stocksUpdated = false;
};

// The key of the refusal in the list's section, in this order: an invoice linked (its goods go
// through the invoice), no stock-managed product, a warehouse document already, the stock already
// moved; nullptr when the note may be drawn.
const char* ReceiptGdnRefusalKey(const TReceiptGdnFacts& facts);

} // namespace Clientinvoicelists
