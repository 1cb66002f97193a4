// The fiscal receipt window's decisions by table: the controls of an unprinted, printed, read-only
// and printed-but-unsaved receipt, the number label's padding, the refusal of an unprinted receipt
// linked to an invoice outside printing, the order of the draw-invoice refusals and the question
// before a printed receipt is dropped.
#include "client/sales/rules/FiscalReceiptRules.h"

#include <gtest/gtest.h>

namespace {

using namespace Clientsales;

TEST(FiscalReceiptRules, ControlsFollowThePrintedStateAndTheNipBox)
{
    struct TCase
    {
        const char* name;
        TFiscalReceiptFacts facts;
        TFiscalReceiptControls controls;
    };
    const TCase cases[] = {
        {"new, NIP off", {}, {true, true, false, true, true, true, true, false}},
        {"new, NIP on", {.nipTicked = true}, {true, true, true, true, true, true, true, false}},
        {"read-only copy", {.readOnly = true}, {true, true, false, true, true, false, true, false}},
        {"printed and stored",
         {.printed = true, .nipTicked = true},
         {false, false, false, false, false, false, true, true}},
        {"printed and invoiced",
         {.printed = true, .invoiceId = 7, .invoiceObjectType = 28},
         {false, false, false, false, false, false, false, true}},
        // The server refused the save after printing: Save stays for a retry, Print never again.
        {"printed, save refused",
         {.printed = true, .printedUnsaved = true, .readOnly = false},
         {false, false, false, false, false, true, false, true}},
    };
    for (const TCase& c : cases) {
        const TFiscalReceiptControls got = FiscalReceiptControlsOf(c.facts);
        EXPECT_EQ(got.paymentMode, c.controls.paymentMode) << c.name;
        EXPECT_EQ(got.nipBox, c.controls.nipBox) << c.name;
        EXPECT_EQ(got.nipEdit, c.controls.nipEdit) << c.name;
        EXPECT_EQ(got.print, c.controls.print) << c.name;
        EXPECT_EQ(got.device, c.controls.device) << c.name;
        EXPECT_EQ(got.save, c.controls.save) << c.name;
        EXPECT_EQ(got.invoice, c.controls.invoice) << c.name;
        EXPECT_EQ(got.closeCaption, c.controls.closeCaption) << c.name;
    }
}

TEST(FiscalReceiptRules, TheNumberIsPaddedToSixDigitsOrUnknown)
{
    const std::pair<std::int32_t, const char*> cases[] = {
        {42, "000042"}, {1, "000001"}, {999999, "999999"}, {1234567, "1234567"}, {0, "???"}, {-3, "???"},
    };
    for (const auto& [number, text] : cases)
        EXPECT_EQ(ReceiptNumberText(number), text) << number;
}

TEST(FiscalReceiptRules, OnlyPrintingStoresAnUnprintedReceiptThatAnInvoiceNames)
{
    const TFiscalReceiptFacts linked{.invoiceId = 5, .invoiceObjectType = 28};
    EXPECT_TRUE(RefusesUnprintedLinkedSave(linked, false));
    EXPECT_FALSE(RefusesUnprintedLinkedSave(linked, true)) << "the print's own save";
    EXPECT_FALSE(RefusesUnprintedLinkedSave({.invoiceId = 5}, false)) << "no invoice type: no link";
    EXPECT_FALSE(RefusesUnprintedLinkedSave({.invoiceObjectType = 28}, false)) << "no invoice id: no link";
    EXPECT_FALSE(RefusesUnprintedLinkedSave({.printed = true, .invoiceId = 5, .invoiceObjectType = 28}, false));
    EXPECT_FALSE(RefusesUnprintedLinkedSave({}, false));
}

TEST(FiscalReceiptRules, AnInvoiceIsDrawnOnceAndOnlyFromAPrintedReceipt)
{
    EXPECT_EQ(DrawInvoiceRefusal({.printed = true}), TDrawInvoiceRefusal::None);
    EXPECT_EQ(DrawInvoiceRefusal({}), TDrawInvoiceRefusal::NotPrinted);
    EXPECT_EQ(DrawInvoiceRefusal({.printed = true, .invoiceId = 3}), TDrawInvoiceRefusal::AlreadyInvoiced);
    // An invoice already linked is named first, whatever the printed state.
    EXPECT_EQ(DrawInvoiceRefusal({.invoiceId = 3}), TDrawInvoiceRefusal::AlreadyInvoiced);
}

TEST(FiscalReceiptRules, ClosingAsksOnlyForAPrintedReceiptNeverStored)
{
    EXPECT_TRUE(AsksBeforeDroppingPrinted({.printed = true, .printedUnsaved = true}));
    EXPECT_FALSE(AsksBeforeDroppingPrinted({.printed = true}));
    EXPECT_FALSE(AsksBeforeDroppingPrinted({}));
}

} // namespace
