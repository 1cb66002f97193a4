// The dispatch and return window's decisions as tables, in its four modes: the texts' keys, the
// stock choices with and without stock-managed items, the refusal of the typed moves (-1, above the
// limit, all 0; a pending 0.3 - 0.1 takes 0.2, durations read h:mm), the stock check before OK, the
// document's refusals in their order and the question of each mode and operation.
#include "client/warehouse/rules/MoveRules.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace Clientwarehouse;
using enum TMoveMode;
using enum TStockOperation;

TEST(MoveRulesTest, TextKeysJoinTheModesPrefixAndTheControl)
{
    // The mode's name comes first and the control's name follows unchanged, so one control has a
    // separate text in each mode.
    EXPECT_EQ(MoveModeKey(Dispatch, "BOK"), "DispatchBOK");
    EXPECT_EQ(MoveModeKey(Acceptance, "Caption"), "AcceptanceCaption");
    EXPECT_EQ(MoveModeKey(OrderReturn, "BFullMove"), "OrderReturnBFullMove");
    EXPECT_EQ(MoveModeKey(DeliveryReturn, "RBSkipStockOperation"), "DeliveryReturnRBSkipStockOperation");
    // A value outside the four modes gives an empty key, not a bare "BOK" that could pass for a
    // control's own key.
    EXPECT_EQ(MoveModeKey(static_cast<TMoveMode>(5), "BOK"), "");
}

// The count matters only as zero or more. With at least one stock-managed item the choices are
// enabled and the window starts on MoveOnly; with none they are disabled and it starts on Skip.
TEST(MoveRulesTest, StockChoicesNeedStockManagedItems)
{
    struct TCase
    {
        TMoveMode mode;
        int stock;
        TMoveControls controls;
    };
    // Whether a document can be made depends on the mode alone: a delivery return hides that
    // choice even with stock-managed items, and the other modes show it even where the table has
    // none. Verifying is shown only for the two modes that take goods out, and only when there is
    // stock to verify.
    const TCase cases[] = {
        {Dispatch, 2, {true, true, true, MoveOnly}},
        {Dispatch, 0, {false, true, false, Skip}},
        {Acceptance, 1, {true, true, false, MoveOnly}},
        {OrderReturn, 1, {true, true, false, MoveOnly}},
        {OrderReturn, 0, {false, true, false, Skip}},
        {DeliveryReturn, 1, {true, false, true, MoveOnly}},
        {DeliveryReturn, 0, {false, false, false, Skip}},
    };
    for (const TCase& test : cases) {
        const TMoveControls controls = MoveControlsOf(test.mode, test.stock);
        // Plain auto copies the message while the temporary is still alive. A reference here would
        // dangle, because the stream operator returns a reference to that temporary.
        const auto label = ::testing::Message() << static_cast<int>(test.mode) << " with " << test.stock;
        EXPECT_EQ(controls.stockChoicesEnabled, test.controls.stockChoicesEnabled) << label;
        EXPECT_EQ(controls.makeDocumentShown, test.controls.makeDocumentShown) << label;
        EXPECT_EQ(controls.verifyShown, test.controls.verifyShown) << label;
        EXPECT_EQ(controls.initial, test.controls.initial) << label;
    }
}

TEST(MoveRulesTest, MovesFitBetweenZeroAndTheLimitInStepsOfTheirResolution)
{
    struct TCase
    {
        // A row is the typed text, its limit and a flag that is false for durations; rows that
        // leave the flag out are read as plain quantities.
        TMoveRow row;
        bool fits;
    };
    // Both ends of the range fit, an empty text counts as 0, and comma and point both work as the
    // decimal separator. The limit is compared with a tolerance, so 0.2 passes a pending
    // 0.19999999999999998 while 0.21 does not. For durations the limit is in hours: 1:30 is
    // exactly 1.5, and 1:31 is one minute too many.
    const TCase cases[] = {
        {{"0", 5}, true},
        {{"", 5}, true},
        {{"5", 5}, true},
        {{"5,5", 5}, false},
        {{"5.01", 5}, false},
        {{"-1", 5}, false},
        {{"3", 2.5}, false},
        {{"2,5", 2.5}, true},
        // Ordered 0.3 and 0.1 dispatched leave a pending 0.19999999999999998.
        {{"0.2", 0.3 - 0.1}, true},
        {{"0,2", 0.3 - 0.1}, true},
        {{"0.21", 0.3 - 0.1}, false},
        {{"1:30", 1.5, false}, true},
        {{"1:31", 1.5, false}, false},
        {{"1:75", 2.25, false}, true},
    };
    for (const TCase& test : cases)
        EXPECT_EQ(MoveFits(test.row), test.fits) << test.row.text << " of " << test.row.limit;
    // Minutes above 59 are carried, not refused: 1:75 is 1 + 75/60 = 2.25 hours.
    EXPECT_DOUBLE_EQ(MoveValue({"1:75", 3, false}), 2.25);
    EXPECT_DOUBLE_EQ(MoveValue({"2,5", 3}), 2.5);
}

TEST(MoveRulesTest, ARowOutOfRangeRefusesBeforeNoMoveAtAll)
{
    struct TCase
    {
        TMoveMode mode;
        std::vector<TMoveRow> rows;
        std::string_view refusal;
    };
    // A single row out of range refuses the whole list, even when another row moves something, as
    // with 2 of 5 beside -1. Negative and too large share one error. Only when the rows are all in
    // range does the second rule look for a move: zeros, blanks or an empty list refuse, and one
    // positive row is enough. An unknown mode has no error to name, so even 9 of 1 returns an
    // empty refusal.
    const TCase cases[] = {
        {Dispatch, {{"2", 5}, {"-1", 4}}, "ErrorTooBigDispatch"},
        {Dispatch, {{"6", 5}, {"0", 4}}, "ErrorTooBigDispatch"},
        {Dispatch, {{"0", 5}, {"", 4}}, "ErrorNoDispatch"},
        {Dispatch, {{"1", 5}, {"0", 4}}, ""},
        {OrderReturn, {{"2", 1}}, "ErrorTooBigOrderReturn"},
        {OrderReturn, {{"0", 1}}, "ErrorNoOrderReturn"},
        {Acceptance, {{"9", 8}}, "ErrorTooBigAcceptance"},
        {Acceptance, {{"0", 8}}, "ErrorNoAcceptance"},
        {DeliveryReturn, {{"-0,5", 8}}, "ErrorTooBigDeliveryReturn"},
        {DeliveryReturn, {}, "ErrorNoDeliveryReturn"},
        {DeliveryReturn, {{"8", 8}}, ""},
        {static_cast<TMoveMode>(7), {{"9", 1}}, ""},
    };
    for (const TCase& test : cases)
        EXPECT_EQ(MovesRefusal(test.mode, test.rows), test.refusal) << static_cast<int>(test.mode);
}

TEST(MoveRulesTest, OnlyMovesOutOfTheWarehouseCheckTheStockUnlessItIsSkipped)
{
    EXPECT_TRUE(ChecksStockOnOk(Dispatch, MoveOnly));
    EXPECT_TRUE(ChecksStockOnOk(Dispatch, MoveAndDocument));
    EXPECT_TRUE(ChecksStockOnOk(DeliveryReturn, MoveOnly));
    EXPECT_FALSE(ChecksStockOnOk(Dispatch, Skip));
    // An order return brings goods in, so there is no stock to run short of, even when a document
    // is made.
    EXPECT_FALSE(ChecksStockOnOk(OrderReturn, MoveAndDocument));
    EXPECT_FALSE(ChecksStockOnOk(Acceptance, MoveOnly));
}

TEST(MoveRulesTest, ADocumentNeedsAutomaticNumberingFirstThenTheDispatchsRecipient)
{
    // Both conditions fail here, and the numbering error wins; the next line turns numbering on
    // and the recipient's error appears.
    EXPECT_EQ(DocumentRefusal(Dispatch, MoveAndDocument, false, true), "ErrorNoAutoNumbering");
    EXPECT_EQ(DocumentRefusal(Dispatch, MoveAndDocument, true, true), "ErrorNoRecipient");
    EXPECT_EQ(DocumentRefusal(Dispatch, MoveAndDocument, true, false), "");
    // The missing recipient matters to a dispatch only; a return's document is made without one.
    EXPECT_EQ(DocumentRefusal(OrderReturn, MoveAndDocument, true, true), "");
    EXPECT_EQ(DocumentRefusal(Acceptance, MoveAndDocument, false, false), "ErrorNoAutoNumbering");
    // Neither condition is looked at unless a document is to be made, so these two pass with both
    // failing.
    EXPECT_EQ(DocumentRefusal(Dispatch, MoveOnly, false, true), "");
    EXPECT_EQ(DocumentRefusal(Dispatch, Skip, false, true), "");
}

TEST(MoveRulesTest, EachModeAndOperationAsksItsQuestion)
{
    struct TCase
    {
        TMoveMode mode;
        TStockOperation operation;
        std::string_view prompt;
    };
    // The key is the mode's name, then "AndDocument" for MoveAndDocument, "AndAccept" for MoveOnly
    // or nothing for Skip, then "Prompt".
    const TCase cases[] = {
        {Dispatch, MoveAndDocument, "DispatchAndDocumentPrompt"},
        {Dispatch, MoveOnly, "DispatchAndAcceptPrompt"},
        {Dispatch, Skip, "DispatchPrompt"},
        {Acceptance, MoveAndDocument, "AcceptanceAndDocumentPrompt"},
        {Acceptance, Skip, "AcceptancePrompt"},
        {OrderReturn, MoveOnly, "OrderReturnAndAcceptPrompt"},
        {OrderReturn, MoveAndDocument, "OrderReturnAndDocumentPrompt"},
        {DeliveryReturn, MoveOnly, "DeliveryReturnAndAcceptPrompt"},
        {DeliveryReturn, Skip, "DeliveryReturnPrompt"},
    };
    for (const TCase& test : cases)
        EXPECT_EQ(MovePrompt(test.mode, test.operation), test.prompt);
}

TEST(MoveRulesTest, AFullMoveTextFitsItsLimit)
{
    // The difference is 0.19999999999999998 in binary, and the text must come out as three
    // characters, such as 0.2. Checking the length leaves the decimal separator open.
    EXPECT_EQ(MoveText(0.3 - 0.1, true).size(), 3u);
    EXPECT_EQ(MoveText(1.5, false), "1:30");
    // The text offered for a full move must pass the check applied to typed texts, or the window
    // would refuse its own proposal. One third has no finite decimal form, so its text is
    // necessarily rounded, and 0 covers a row with nothing left to move.
    for (const double limit : {0.3 - 0.1, 5.0, 2.5, 1.0 / 3.0, 0.0}) {
        EXPECT_TRUE(MoveFits({MoveText(limit, true), limit})) << limit;
        // Near, not equal, because rounding in the text may lose the last binary digits of the
        // limit.
        EXPECT_NEAR(MoveValue({MoveText(limit, true), limit}), limit, 1e-12) << limit;
    }
    EXPECT_TRUE(MoveFits({MoveText(1.75, false), 1.75, false}));
}

} // namespace
