// What a goods note window shows and enables, as a table of notes: accepted or not, a correction, an undefined recipient, and the three conditions of drawing a sale document.
#include "client/warehouse/rules/NoteControls.h"

#include <gtest/gtest.h>

namespace {

using namespace Clientwarehouse;

// An open dispatched note that may be invoiced; each case below departs from it in as few facts as
// possible. The kinds preset here are the dispatched pair, so a received note must replace them as
// well as pass its own kind.
TNoteControlFacts Open(std::uint32_t kind)
{
    TNoteControlFacts facts;
    facts.kinds = DispatchedNoteKinds;
    facts.kind = kind;
    facts.invoicingRight = true;
    return facts;
}

TEST(NoteControlsTest, StatesFollowTheNote)
{
    // Acceptance changes the caption and disables the stock commands, but a sale document can
    // still be drawn.
    TNoteControlFacts accepted = Open(18);
    accepted.accepted = true;
    TNoteControlFacts undefined = Open(18);
    undefined.undefinedRecipient = true;
    // This case and the next two each break one condition of drawing and leave the rest intact,
    // which shows that any one of them is enough to disable the button.
    TNoteControlFacts invoiced = Open(18);
    invoiced.invoiced = true;
    TNoteControlFacts fromSale = Open(18);
    fromSale.openedFromSaleWindow = true;
    TNoteControlFacts noRight = Open(18);
    noRight.invoicingRight = false;
    // Kind 21 is the correction in the received pair, as 19 is in the dispatched pair. Both show
    // the corrected document, so the choice follows the kind's place in its pair.
    TNoteControlFacts receivedCorrection = Open(21);
    receivedCorrection.kinds = ReceivedNoteKinds;

    const struct
    {
        const char* name;
        TNoteControlFacts facts;
        TNoteControls expected;
    } cases[] = {
        {"open WZ", Open(18), {"Caption", true, true, false, true}},
        {"open WZK", Open(19), {"Caption", true, true, true, true}},
        {"accepted", accepted, {"CaptionAccepted", true, false, false, true}},
        {"undefined recipient", undefined, {"Caption", false, true, false, true}},
        {"already invoiced", invoiced, {"Caption", true, true, false, false}},
        {"opened from a sale window", fromSale, {"Caption", true, true, false, false}},
        {"no invoicing right", noRight, {"Caption", true, true, false, false}},
        {"PZK", receivedCorrection, {"Caption", true, true, true, true}},
    };
    // Comparing field by field names the control that differs, and one wrong field does not hide
    // the others.
    for (const auto& c : cases) {
        const TNoteControls controls = NoteControlsOf(c.facts);
        EXPECT_STREQ(controls.captionKey, c.expected.captionKey) << c.name;
        EXPECT_EQ(controls.recipientEnabled, c.expected.recipientEnabled) << c.name;
        EXPECT_EQ(controls.stockCommandsEnabled, c.expected.stockCommandsEnabled) << c.name;
        EXPECT_EQ(controls.correctedDocumentShown, c.expected.correctedDocumentShown) << c.name;
        EXPECT_EQ(controls.drawInvoiceEnabled, c.expected.drawInvoiceEnabled) << c.name;
    }
}

TEST(NoteControlsTest, TheRemarksButtonSaysWhetherThereAreRemarks)
{
    EXPECT_STREQ(RemarksCaptionKey(""), "BCommentEmpty");
    // Spaces, tabs and line breaks alone count as no remarks.
    EXPECT_STREQ(RemarksCaptionKey(" \r\n\t "), "BCommentEmpty");
    EXPECT_STREQ(RemarksCaptionKey("Odbiór własny"), "BCommentEdit");
}

} // namespace
