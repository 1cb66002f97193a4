// Which buttons and stock menu items the grid offers, by mode, document, rights and selection.
#include "client/documents/itemsgrid/rules/GridCommandStates.h"

#include <gtest/gtest.h>

namespace {

using namespace Clientdocuments;
using M = TProductsGridMode;

// Hands hand-built inputs to CommandStatesOf and compares the flags it returns, with no grid or
// document object involved. The cases start from the input made here, a document of the given kind
// with write access and three rows, and then change the facts they are about. Inputs are plain
// values returned by copy, so the tests share no state and can run in any order. The returned
// states are a snapshot: a test that changes its input further must call CommandStatesOf again to
// see the effect.
TGridCommandInput Invoice(std::uint32_t kind)
{
    // Fields not set below keep their defaults. The cases that switch off enabled or
    // stockCommandsAllowed rely on both being on by default.
    TGridCommandInput input;
    input.facts.hasDocument = true;
    input.facts.kind = kind;
    input.warehouseWrite = true;
    input.rowCount = 3;
    // Row 1 of rows 0 to 2 has a neighbour on both sides, so neither edge blocks a move unless a
    // case changes the selection.
    input.selectedRow = 1;
    return input;
}

TEST(GridCommandStates, StockMenusFollowTheDocument)
{
    struct TCase
    {
        const char* what;
        TGridCommandInput input;
        bool gdnShown, drawGdn, accept, verify, grn;
    };
    // A VAT RR invoice shows the goods received note in place of the dispatched one.
    TGridCommandInput updated = Invoice(1);
    updated.facts.stocksUpdated = true;
    TGridCommandInput fromNote = Invoice(1);
    fromNote.facts.madeFromInventoryDocument = true;
    TGridCommandInput noRights = Invoice(1);
    noRights.warehouseWrite = false;
    TGridCommandInput rr = Invoice(3);
    TGridCommandInput rrBySupplier = Invoice(3);
    // Compared with the plain VAT RR input this changes a single result: the goods received note
    // menu stays shown but is no longer enabled.
    rrBySupplier.facts.printedBy = 1;
    TGridCommandInput notAllowed = Invoice(1);
    notAllowed.stockCommandsAllowed = false;
    // Shown and enabled are judged apart: with stocks updated the dispatched note menu stays shown
    // while its draw command goes off. Missing write access turns off drawing and accepting but
    // leaves the availability check, and a daily summary loses the draw command alone.
    const TCase cases[] = {
        {"VAT invoice", Invoice(1), true, true, true, true, false},
        {"stocks already updated", updated, true, false, false, false, false},
        {"made from a goods dispatched note", fromNote, true, false, false, false, false},
        {"daily summary", Invoice(10), true, false, true, true, false},
        {"no warehouse write access", noRights, true, false, false, true, false},
        {"VAT RR printed by the purchaser", rr, false, true, true, true, true},
        {"VAT RR printed by the supplier", rrBySupplier, false, true, true, true, false},
        {"stock commands switched off", notAllowed, false, false, false, false, false},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.what);
        const TGridCommandStates states = CommandStatesOf(c.input);
        EXPECT_EQ(states.gdnShown, c.gdnShown);
        EXPECT_EQ(states.drawGdnEnabled, c.drawGdn);
        EXPECT_EQ(states.acceptStocksEnabled, c.accept);
        EXPECT_EQ(states.verifyAvailabilityEnabled, c.verify);
        EXPECT_EQ(states.grnMenuEnabled, c.grn);
        // Both flags follow the kind alone in these cases, so they are worked out here instead of
        // taking a table column. They hold for the supplier-printed document too, whose menu is
        // disabled.
        const bool farmer = c.input.facts.kind == Protocol::Code(Protocol::TDocumentKind::VatRr);
        EXPECT_EQ(states.grnShown, farmer);
        EXPECT_EQ(states.fundsShown, farmer);
    }
}

TEST(GridCommandStates, StocksUpdatedLockAddingAndDeleting)
{
    TGridCommandInput input = Invoice(1);
    input.facts.stocksUpdated = true;
    const TGridCommandStates states = CommandStatesOf(input);
    EXPECT_FALSE(states.addEmptyEnabled);
    EXPECT_FALSE(states.deleteEnabled);
    // stocksUpdated is still true here; the mode alone lifts the lock, because an order
    // specification does not heed the stock state of the document.
    input.mode = M::OrderSpecification;
    EXPECT_TRUE(CommandStatesOf(input).addEmptyEnabled);
    EXPECT_TRUE(CommandStatesOf(input).deleteEnabled);
}

TEST(GridCommandStates, AnOrderOffersDispatchOnceItHasItems)
{
    TGridCommandInput input = Invoice(23);
    input.mode = M::Order;
    input.rowCount = 0;
    // With no rows there is no selection, which is written as -1.
    input.selectedRow = -1;
    TGridCommandStates states = CommandStatesOf(input);
    EXPECT_TRUE(states.dispatchAndReturnShown);
    EXPECT_FALSE(states.dispatchAndReturnEnabled);
    EXPECT_TRUE(states.changeStripShown);
    EXPECT_FALSE(states.gdnShown);
    // rowCount is still 0 at this point, so it is hasActiveItems, not the number of rows, that
    // enables the dispatch command.
    input.hasActiveItems = true;
    EXPECT_TRUE(CommandStatesOf(input).dispatchAndReturnEnabled);
}

// A correction item takes two rows, so two rows are one item and leave nothing to sort or move.
// With four rows, row 1 belongs to the first pair (0 and 1) and can go down only, and row 2 opens
// the last pair (2 and 3) and can go up only. Without a selection (-1) sorting stays on and both
// moves are off.
TEST(GridCommandStates, RowsMoveAndSortInPairsInACorrection)
{
    struct TCase
    {
        M mode;
        int rows, selected;
        bool sort, up, down;
    } const cases[] = {
        {M::Regular, 3, 0, true, false, true}, {M::Regular, 3, 2, true, true, false},
        {M::Regular, 1, 0, false, false, false}, {M::Correction, 2, 1, false, false, false},
        {M::Correction, 4, 1, true, false, true}, {M::Correction, 4, 2, true, true, false},
        {M::Regular, 3, -1, true, false, false},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.mode) << " " << c.rows << " " << c.selected);
        TGridCommandInput input = Invoice(1);
        input.mode = c.mode;
        input.rowCount = c.rows;
        input.selectedRow = c.selected;
        const TGridCommandStates states = CommandStatesOf(input);
        EXPECT_EQ(states.sortEnabled, c.sort);
        EXPECT_EQ(states.upEnabled, c.up);
        EXPECT_EQ(states.downEnabled, c.down);
    }
}

TEST(GridCommandStates, MovingPastTheLastRowAddsOneWhereRowsMayBeAdded)
{
    struct TCase
    {
        const char* what;
        M mode;
        std::uint32_t kind;
        bool stocksUpdated;
        bool adds;
    } const cases[] = {
        {"VAT invoice", M::Regular, 1, false, true},
        {"stocks updated", M::Regular, 1, true, false},
        {"fiscal receipt", M::FiscalReceipt, 11, false, false},
        {"goods dispatched note", M::Regular, 19, false, false},
    };
    for (const TCase& c : cases) {
        // The selection stays on the middle row, and the VAT invoice still expects true: the flag
        // says whether the document accepts a new row, not whether the selection has reached the
        // last one.
        TGridCommandInput input = Invoice(c.kind);
        input.mode = c.mode;
        input.facts.stocksUpdated = c.stocksUpdated;
        EXPECT_EQ(CommandStatesOf(input).newRowByKeyboard, c.adds) << c.what;
    }
}

TEST(GridCommandStates, ADisabledFrameDisablesItsButtonsAtOnce)
{
    TGridCommandInput input = Invoice(1);
    // Three rows can be sorted and row 1 can move both ways, so the disabled frame is what turns
    // these commands off.
    input.enabled = false;
    const TGridCommandStates states = CommandStatesOf(input);
    EXPECT_FALSE(states.addEmptyEnabled);
    EXPECT_FALSE(states.deleteEnabled);
    EXPECT_FALSE(states.sortEnabled);
    EXPECT_FALSE(states.upEnabled);
    EXPECT_FALSE(states.downEnabled);
}

TEST(GridCommandStates, FiscalReceiptsPickFiscalProductsUntilPrinted)
{
    TGridCommandInput input = Invoice(11);
    input.mode = M::FiscalReceipt;
    EXPECT_TRUE(CommandStatesOf(input).addFiscalShown);
    EXPECT_FALSE(CommandStatesOf(input).addEmptyShown);
    // Printing locks the receipt's rows: adding a fiscal product and deleting both go off.
    input.facts.fiscalReceiptPrinted = true;
    EXPECT_FALSE(CommandStatesOf(input).addFiscalEnabled);
    EXPECT_FALSE(CommandStatesOf(input).deleteEnabled);
    // A default input has none of the document facts that Invoice sets, and the function must
    // still answer, with these commands off.
    TGridCommandInput none;
    const TGridCommandStates empty = CommandStatesOf(none);
    EXPECT_FALSE(empty.gdnShown);
    EXPECT_FALSE(empty.deleteEnabled);
}

TEST(GridCommandStates, TheRemarksButtonAndThePricesMenuFollowTheMode)
{
    struct TCase
    {
        M mode;
        // Matters in receipt mode, where remarks that are there change the caption. In regular,
        // correction and margin modes the button opens a menu instead and the caption stays
        // unfilled, even with remarks present.
        bool remarksEmpty;
        bool shown, menu, filledCaption, prices;
    } const cases[] = {
        {M::Regular, false, true, true, false, true},      {M::Correction, false, true, true, false, true},
        {M::Margin, false, true, true, false, true},       {M::Receipt, false, true, false, true, true},
        {M::Receipt, true, true, false, false, true},      {M::FiscalReceipt, false, false, false, false, true},
        {M::Order, false, false, false, false, true},      {M::OrderSpecification, false, false, false, false, false},
    };
    for (const TCase& c : cases) {
        TGridCommandInput input = Invoice(1);
        // The kind stays 1 throughout, so the differences between the cases come from the mode and
        // remarksEmpty.
        input.mode = c.mode;
        input.facts.remarksEmpty = c.remarksEmpty;
        const TGridCommandStates states = CommandStatesOf(input);
        const int mode = static_cast<int>(c.mode);
        EXPECT_EQ(states.remarksShown, c.shown) << mode;
        EXPECT_EQ(states.remarksMenu, c.menu) << mode;
        EXPECT_EQ(states.remarksCaptionFilled, c.filledCaption) << mode << " " << c.remarksEmpty;
        EXPECT_EQ(states.pricesShown, c.prices) << mode;
    }
    TGridCommandInput printed = Invoice(22);
    printed.mode = M::FiscalReceipt;
    // The table above shows the prices menu in fiscal receipt mode; a printed receipt disables it.
    printed.facts.fiscalReceiptPrinted = true;
    EXPECT_FALSE(CommandStatesOf(printed).pricesMenuEnabled);
    TGridCommandInput invoice = Invoice(1);
    invoice.facts.basicInvoice = true;
    EXPECT_TRUE(CommandStatesOf(invoice).ksefDescriptionsShown);
    EXPECT_TRUE(CommandStatesOf(invoice).pricesMenuEnabled);
    invoice.enabled = false;
    EXPECT_FALSE(CommandStatesOf(invoice).remarksEnabled);
    EXPECT_FALSE(CommandStatesOf(invoice).pricesMenuEnabled);
    EXPECT_FALSE(CommandStatesOf(Invoice(19)).ksefDescriptionsShown);
}

} // namespace
