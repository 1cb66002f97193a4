#pragma once

#include <string>

namespace Datacore {
class TSelectResult;
} // namespace Datacore

// What the saved fiscal receipts' list decides without Qt: the commands a selection allows, the
// number column's text, and whether an invoice may be drawn from a receipt. The draw is checked on
// the list's row and again on the receipt loaded with its edit lock, so that two users never draw
// two invoices from one receipt. Any thread.
namespace Clientinvoicelists {

struct TFiscalReceiptListCommands
{
    bool clone = false;
    // The submenu of the VAT, VAT MP and pro forma invoices.
    bool drawInvoice = false;

    bool operator==(const TFiscalReceiptListCommands&) const = default;
};

TFiscalReceiptListCommands FiscalReceiptListCommandsOf(int selectedCount);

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

} // namespace Clientinvoicelists
