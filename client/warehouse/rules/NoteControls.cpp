#include "client/warehouse/rules/NoteControls.h"

namespace Clientwarehouse {

TNoteControls NoteControlsOf(const TNoteControlFacts& facts)
{
    TNoteControls controls;
    controls.captionKey = facts.accepted ? "CaptionAccepted" : "Caption";
    controls.recipientEnabled = !facts.undefinedRecipient;
    controls.stockCommandsEnabled = !facts.accepted;
    controls.correctedDocumentShown = facts.kind == facts.kinds.correction;
    controls.drawInvoiceEnabled = !facts.invoiced && !facts.openedFromSaleWindow && facts.invoicingRight;
    return controls;
}

} // namespace Clientwarehouse
