/*
 * Derives the controls' state from the facts alone, so the same facts give equal results and
 * nothing carries over between calls.
 */
#include "client/warehouse/rules/NoteControls.h"

namespace Clientwarehouse {

TNoteControls NoteControlsOf(const TNoteControlFacts& facts)
{
    TNoteControls controls;
    controls.captionKey = facts.accepted ? "CaptionAccepted" : "Caption";
    controls.recipientEnabled = !facts.undefinedRecipient;
    controls.stockCommandsEnabled = !facts.accepted;
    controls.correctedDocumentShown = facts.kind == facts.kinds.correction;
    // Acceptance plays no part here: an accepted note can still be drawn into an invoice.
    controls.drawInvoiceEnabled = !facts.invoiced && !facts.openedFromSaleWindow && facts.invoicingRight;
    return controls;
}

const char* RemarksCaptionKey(std::string_view remarks)
{
    const bool blank = remarks.find_first_not_of(" \t\r\n") == std::string_view::npos;
    return blank ? "BCommentEmpty" : "BCommentEdit";
}

} // namespace Clientwarehouse
