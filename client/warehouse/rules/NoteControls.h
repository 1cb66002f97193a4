#pragma once

#include "client/commons/commands/ItemsFrameSpec.h"
#include "client/warehouse/rules/NoteKinds.h"

#include <cstdint>
#include <string_view>

// What a goods note window shows and enables, without Qt: the caption's key (accepted or not); the
// recipient block while the recipient is defined; the stock commands, the kind and the corrected
// note's search while the note is not accepted; the corrected note's field only for a correction;
// drawing a sale document from a dispatched note only when none names it yet, the window was not
// opened from a sale window and the user may write invoices; the remarks button says whether there
// are remarks. Any thread.
namespace Clientwarehouse {

struct TNoteControlFacts
{
    TNoteKinds kinds;
    std::uint32_t kind = 0;
    bool accepted = false;
    bool undefinedRecipient = false;
    bool invoiced = false;
    bool openedFromSaleWindow = false;
    bool invoicingRight = false;
};

struct TNoteControls
{
    const char* captionKey = "Caption";
    bool recipientEnabled = true;
    bool stockCommandsEnabled = true;
    bool correctedDocumentShown = false;
    bool drawInvoiceEnabled = false;

    // The keys are compared as texts: equal literals need not share an address.
    bool operator==(const TNoteControls& other) const
    {
        return std::string_view(captionKey) == other.captionKey &&
               recipientEnabled == other.recipientEnabled && stockCommandsEnabled == other.stockCommandsEnabled &&
               correctedDocumentShown == other.correctedDocumentShown && drawInvoiceEnabled == other.drawInvoiceEnabled;
    }
};

TNoteControls NoteControlsOf(const TNoteControlFacts& facts);

// The remarks button's caption key, as every items frame words it.
using Clientcommons::RemarksCaptionKey;

} // namespace Clientwarehouse
