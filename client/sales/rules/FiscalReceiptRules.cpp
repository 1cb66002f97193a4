/*
 * Derives what the receipt window allows from one snapshot of facts. Nothing is kept between
 * calls, so the caller has to ask again after a print, a save or a change of the NIP box.
 */
#include "client/sales/rules/FiscalReceiptRules.h"

namespace Clientsales {

TFiscalReceiptControls FiscalReceiptControlsOf(const TFiscalReceiptFacts& facts)
{
    const bool editable = !facts.printed;
    TFiscalReceiptControls controls;
    controls.paymentMode = editable;
    controls.nipBox = editable;
    controls.nipEdit = editable && facts.nipTicked;
    controls.print = editable;
    controls.device = editable;
    // The second term ignores readOnly, so a printed receipt that is not stored yet keeps Save.
    // Once it is stored, printed alone turns Save off.
    controls.save = (editable && !facts.readOnly) || facts.printedUnsaved;
    controls.invoice = facts.invoiceId == 0 && !facts.printedUnsaved;
    controls.closeCaption = facts.printed;
    return controls;
}

std::string ReceiptNumberText(std::int32_t ordinalNumber)
{
    if (ordinalNumber <= 0)
        return "???";
    std::string digits = std::to_string(ordinalNumber);
    // 42 becomes "000042"; 1234567 is longer than six digits and stays whole.
    if (digits.size() < 6)
        digits.insert(0, 6 - digits.size(), '0');
    return digits;
}

bool RefusesUnprintedLinkedSave(const TFiscalReceiptFacts& facts, bool printing)
{
    // The link counts only when both the invoice's id and its object type are set.
    return !facts.printed && facts.invoiceId != 0 && facts.invoiceObjectType != 0 && !printing;
}

TDrawInvoiceRefusal DrawInvoiceRefusal(const TFiscalReceiptFacts& facts)
{
    if (facts.invoiceId != 0)
        return TDrawInvoiceRefusal::AlreadyInvoiced;
    if (!facts.printed)
        return TDrawInvoiceRefusal::NotPrinted;
    return TDrawInvoiceRefusal::None;
}

bool AsksBeforeDroppingPrinted(const TFiscalReceiptFacts& facts)
{
    return facts.printedUnsaved;
}

} // namespace Clientsales
