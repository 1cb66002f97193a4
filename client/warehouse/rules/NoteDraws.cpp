/*
 * Decides in three steps that belong in order: NoteDrawStart before the note's strict checks,
 * NoteDrawAfterChecks once they pass, then NoteDrawQuestions for the user. The first two stop at
 * the first refusal, so the order of their tests picks the message shown.
 */
#include "client/warehouse/rules/NoteDraws.h"

namespace Clientwarehouse {

TNoteDrawRefusal NoteDrawStart(TNoteDraw draw, const TNoteDrawFacts& facts)
{
    if (facts.orderRelated)
        return {"ORDERS", "ErrorInvoiceToOrderRelated"};
    if (facts.invoiced)
        return {"", "ErrorNoteAlreadyInvoiced", true};
    // Numbering and recipient are tested only for an invoice; a fiscal receipt skips both.
    if (draw == TNoteDraw::FiscalReceipt)
        return {};
    if (!facts.autoNumbering)
        return {"", "ErrorDrawInvoiceNoAutoNumbering"};
    if (facts.undefinedRecipient)
        return {"", "ErrorDrawInvoiceNoRecipient"};
    return {};
}

TNoteDrawRefusal NoteDrawAfterChecks(TNoteDraw draw, const TNoteDrawFacts& facts)
{
    // Currency and fiscal products restrict only the receipt.
    if (draw == TNoteDraw::Invoice)
        return {};
    if (!facts.homeCurrency)
        return {"", "ErrorFiscalReceiptNotInPLN"};
    if (!facts.fiscalProducts)
        return {"", "ErrorNonFiscalProducts"};
    return {};
}

std::vector<std::string_view> NoteDrawQuestions(TNoteDraw draw, const TNoteDrawFacts& facts)
{
    std::vector<std::string_view> questions;
    if (draw == TNoteDraw::Invoice) {
        if (facts.newNote)
            questions.emplace_back("BeforeDrawInvoiceSavePrompt");
        questions.emplace_back("DrawInvoicePrompt");
        return questions;
    }
    // A new note not calculated from gross prices gets both questions, the calculation mode first.
    if (!facts.grossCalculation)
        questions.emplace_back("CalculationModesDifferPrompt");
    if (facts.newNote)
        questions.emplace_back("BeforeDrawFiscalReceiptSavePrompt");
    return questions;
}

bool IsSaleDocumentOpener(std::string_view windowName)
{
    return windowName == "FiscalReceiptWnd" || windowName == "FiscalReceiptsListWnd" ||
           windowName == "InvoicesListWnd";
}

} // namespace Clientwarehouse
