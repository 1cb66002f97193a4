// The new invoice in an order's group as tables: what an order without invoices and one of 1 000,00
// with 300,00 invoiced open with; an order total of 0 shows no percent; the scope and settlement
// choices switch the invoicing and the enabled controls; OK's warnings in order up to the net
// order's margin warning; a percent of 0 or 150 and an amount of 0 refused; the choices as the
// record the new invoice fills itself from.
#include "client/sales/rules/GroupedInvoiceRules.h"

#include "shared/datamodel/sales/OrderInvoices.h"
#include "shared/foundation/settings/FormatSettings.h"

#include <gtest/gtest.h>

namespace GroupedInvoiceRulesTest {
namespace {

using namespace Clientsales;
using Velmocommons::Currency;

// Amounts and percents go in and come out as text here, so the tests hold only under fixed
// separators: "1 234,565" needs the space for thousands and the comma for decimals. The settings
// are shared by the process, which is why the fixture puts them back after each test.
class GroupedInvoiceRules : public testing::Test
{
protected:
    // The Polish separators users type and see.
    void SetUp() override
    {
        // Starts from a copy of the saved settings so that only the two separators differ.
        Velmocommons::TFormatSettings polish = saved;
        polish.decimalSeparator = ',';
        polish.thousandSeparator = ' ';
        Velmocommons::SetUserFormatSettings(polish);
    }
    void TearDown() override { Velmocommons::SetUserFormatSettings(saved); }
    // Read while the fixture is constructed, before SetUp replaces the settings; read any later,
    // it would save the Polish ones.
    Velmocommons::TFormatSettings saved = Velmocommons::UserFormatSettings();
};

// The total is in whole units, and the scaled form has four decimals: 1000 becomes 10 000 000.
// With nothing invoiced, the remainder equals the total; the flags keep their defaults.
TInvoiceGroupFacts NoInvoices(std::int64_t total)
{
    TInvoiceGroupFacts facts;
    facts.orderTotal = Currency::FromScaled(total * 10000);
    facts.remaining = facts.orderTotal;
    return facts;
}

// Builds on the group without invoices and turns the flags to a group where a whole invoice is no
// longer possible but a final one is. For 1000 and 300 the remainder is 700 * 10000 = 7 000 000,
// shown as 700,00.
TInvoiceGroupFacts OneDownpayment(std::int64_t total, std::int64_t invoiced)
{
    TInvoiceGroupFacts facts = NoInvoices(total);
    facts.canWhole = false;
    facts.canFinal = true;
    facts.hasNonMargin = true;
    facts.remaining = Currency::FromScaled((total - invoiced) * 10000);
    return facts;
}

TEST_F(GroupedInvoiceRules, TheDialogOpensOnWhatTheGroupAllows)
{
    const TOrderLineFacts items{2, "Wiertarka", "szt.", "W-1", "ZAM/5/2026"};
    // With 2 in the first field of the line facts, the order's number becomes the title, with the
    // unit "zam." and no symbol; with 1, as in the next preset, the line's own name, unit and
    // symbol are used.
    const TGroupedInvoicePreset empty = PresetFromGroup(NoInvoices(0), items, 2);
    EXPECT_EQ(empty.state.scope, TGroupScope::Whole);
    EXPECT_EQ(empty.state.parsing, TOrderParsing::ByItems);
    EXPECT_EQ(empty.amountText, "0,00");
    EXPECT_EQ(empty.percentText, "0,00");
    EXPECT_EQ(empty.title, "ZAM/5/2026");
    EXPECT_EQ(empty.unit, "zam.");
    EXPECT_EQ(empty.symbol, "");
    EXPECT_EQ(empty.state.invoiceKindIndex, 1) << "the settings' VAT MP";

    const TGroupedInvoicePreset partly = PresetFromGroup(OneDownpayment(1000, 300), {1, "Wiertarka", "szt.", "W-1", "Z"}, 0);
    EXPECT_EQ(partly.state.scope, TGroupScope::Downpayment);
    EXPECT_EQ(partly.state.parsing, TOrderParsing::Single);
    EXPECT_EQ(partly.amountText, "700,00");
    // The share of the remainder in the order: 700 / 1000 = 70,00 percent.
    EXPECT_EQ(partly.percentText, "70,00");
    EXPECT_EQ(partly.title, "Wiertarka");
    EXPECT_EQ(partly.unit, "szt.");
    EXPECT_EQ(partly.symbol, "W-1");
    EXPECT_EQ(partly.state.invoiceKindIndex, 0);

    // Nothing to divide by: no percent.
    TInvoiceGroupFacts zero = NoInvoices(0);
    // A total of 0 alone does not blank the percent: with nothing remaining, the first preset
    // showed 0,00. Here 50 remains over a total of 0, so the percent is empty while the amount is
    // still shown.
    zero.remaining = Currency::FromScaled(50 * 10000);
    EXPECT_EQ(PresetFromGroup(zero, items, 1).percentText, "");
    EXPECT_EQ(PresetFromGroup(zero, items, 1).amountText, "50,00");

    TInvoiceGroupFacts onlyFinal = OneDownpayment(1000, 300);
    // With the whole invoice already ruled out, this leaves the final one as the only scope to
    // open on.
    onlyFinal.canDownpayment = false;
    const TGroupedInvoicePreset final = PresetFromGroup(onlyFinal, items, 9);
    EXPECT_EQ(final.state.scope, TGroupScope::Final);
    EXPECT_EQ(final.state.parsing, TOrderParsing::Single) << "the remaining amount in bulk";
    // The 700,00 that remains is not offered as an amount, because that text belongs to a down
    // payment.
    EXPECT_EQ(final.amountText, "0,00");
    EXPECT_EQ(final.state.invoiceKindIndex, 2);
}

TEST_F(GroupedInvoiceRules, KindsAndSettlementIndices)
{
    // Indices outside the list give kind 0 rather than a neighbour's kind.
    const std::pair<int, std::uint32_t> kinds[] = {{0, 1}, {1, 2}, {2, 9}, {3, 6}, {-1, 0}, {4, 0}};
    for (const auto& [index, kind] : kinds)
        EXPECT_EQ(InvoiceKindOfIndex(index), kind) << index;
    // The way back is not a strict inverse: a kind the list lacks falls to index 0, so 7 gives 0,
    // which in turn stands for kind 1.
    const std::pair<std::uint32_t, int> defaults[] = {{2, 1}, {6, 3}, {9, 2}, {1, 0}, {7, 0}, {0, 0}};
    for (const auto& [kind, index] : defaults)
        EXPECT_EQ(InvoiceKindIndexOf(kind), index) << kind;
    EXPECT_EQ(FinalSettlementOf(1), TFinalSettlement::NegativeItems);
    EXPECT_EQ(FinalSettlementOf(0), TFinalSettlement::RemainingOnly);
    // Only index 1 selects negative items; -1 falls back to the remaining amount.
    EXPECT_EQ(FinalSettlementOf(-1), TFinalSettlement::RemainingOnly);
}

TEST_F(GroupedInvoiceRules, ChoicesSwitchTheInvoicingAndTheControls)
{
    const struct
    {
        const char* name;
        TGroupScope scope;
        int settlement;
        TDownpaymentKind kind;
        TOrderParsing parsing;
        TGroupedInvoiceControls controls;
    } cases[] = {
        {"whole", TGroupScope::Whole, 0, TDownpaymentKind::Amount, TOrderParsing::ByItems,
         {false, false, false, false, true, false}},
        {"amount", TGroupScope::Downpayment, 0, TDownpaymentKind::Amount, TOrderParsing::Single,
         {true, true, false, true, false, false}},
        {"percent", TGroupScope::Downpayment, 0, TDownpaymentKind::Percent, TOrderParsing::Single,
         {true, false, true, true, false, false}},
        {"final, remaining", TGroupScope::Final, 0, TDownpaymentKind::Amount, TOrderParsing::Single,
         {false, false, false, true, false, true}},
        {"final, negative items", TGroupScope::Final, 1, TDownpaymentKind::Percent, TOrderParsing::ByItems,
         {false, false, false, false, true, true}},
    };
    for (const auto& c : cases) {
        TGroupedInvoiceState state;
        // The kind and settlement are set before the scope, because choosing the scope derives the
        // parsing from the settlement: Final with 1 gives ByItems, with 0 Single. The last case
        // also shows that Percent enables no edit outside a down payment.
        state.downpaymentKind = c.kind;
        state.finalSettlementIndex = c.settlement;
        ScopeChosen(state, c.scope);
        EXPECT_EQ(state.parsing, c.parsing) << c.name;
        const TGroupedInvoiceControls controls = ControlsOf(state);
        EXPECT_EQ(controls.downpaymentKinds, c.controls.downpaymentKinds) << c.name;
        EXPECT_EQ(controls.amountEdit, c.controls.amountEdit) << c.name;
        EXPECT_EQ(controls.percentEdit, c.controls.percentEdit) << c.name;
        EXPECT_EQ(controls.lineTexts, c.controls.lineTexts) << c.name;
        EXPECT_EQ(controls.byItems, c.controls.byItems) << c.name;
        EXPECT_EQ(controls.finalSettlement, c.controls.finalSettlement) << c.name;
    }
    // The settlement changes after the scope here, so the parsing has to be derived again on each
    // choice, in both directions.
    TGroupedInvoiceState state;
    ScopeChosen(state, TGroupScope::Final);
    FinalSettlementChosen(state, 1);
    EXPECT_EQ(state.parsing, TOrderParsing::ByItems);
    FinalSettlementChosen(state, 0);
    EXPECT_EQ(state.parsing, TOrderParsing::Single);
}

TEST_F(GroupedInvoiceRules, OkAsksTheWarningsInOrder)
{
    // The flags are set together, beyond what one real group need hold, so that a single group can
    // raise each scope's warnings along with the mixed margins one.
    TInvoiceGroupFacts all = OneDownpayment(1000, 300);
    all.canDownpayment = false;
    all.hasWhole = true;
    all.hasFinal = true;
    all.hasMargin = true;
    const struct
    {
        const char* name;
        TInvoiceGroupFacts group;
        TGroupScope scope;
        int kindIndex;
        std::vector<const char*> warnings;
    } cases[] = {
        {"nothing to ask", NoInvoices(100), TGroupScope::Whole, 0, {}},
        {"whole after a down payment", OneDownpayment(1000, 300), TGroupScope::Whole, 0, {"WholeInvoiceWarn"}},
        {"whole again", all, TGroupScope::Whole, 0, {"WholeInvoiceWarn", "WholeInvoiceExistsWarn", "MixedMarginsWarn"}},
        {"down payment refused", all, TGroupScope::Downpayment, 1, {"DownpaymentInvoiceWarn", "MixedMarginsWarn"}},
        {"final again, margin of a net order", all, TGroupScope::Final, 2,
         {"FinalInvoiceExistsWarn", "MixedMarginsWarn", "NetValueMarginWarn"}},
        {"final without a down payment", NoInvoices(100), TGroupScope::Final, 3, {"FinalInvoiceWarn"}},
    };
    for (const auto& c : cases) {
        TGroupedInvoiceState state;
        state.invoiceKindIndex = c.kindIndex;
        ScopeChosen(state, c.scope);
        // Both texts are valid, 10,00 as an amount and 10 as a percent, so a down payment is not
        // refused for its numbers and only the warnings vary.
        const TGroupedInvoiceOk ok = OkChecks(c.group, state, "10,00", "10");
        // Stops the test on a different count, as the loop below indexes both lists by the
        // expected size.
        ASSERT_EQ(ok.warnings.size(), c.warnings.size()) << c.name;
        for (std::size_t index = 0; index < c.warnings.size(); ++index)
            EXPECT_STREQ(ok.warnings[index], c.warnings[index]) << c.name;
        EXPECT_EQ(ok.refusal, "") << c.name;
    }
    // A gross order asks nothing of a margin invoice.
    TInvoiceGroupFacts gross = NoInvoices(100);
    // The same margin kind at index 2 raised NetValueMarginWarn above under the default mode. The
    // empty texts do no harm because a whole invoice does not read them.
    gross.calculationMode = 2;
    TGroupedInvoiceState margin;
    margin.invoiceKindIndex = 2;
    ScopeChosen(margin, TGroupScope::Whole);
    EXPECT_TRUE(OkChecks(gross, margin, "", "").warnings.empty());
}

TEST_F(GroupedInvoiceRules, APercentOutsideTheRangeAndAnAmountNotAboveZeroAreRefused)
{
    const struct
    {
        TDownpaymentKind kind;
        const char* amount;
        const char* percent;
        const char* refusal;
        // The refused percent as the dialog formats it, with two decimals: "-5,5" comes back as
        // "-5,50". It stays empty when the percent passes or the amount is what counts.
        const char* shown;
    } cases[] = {
        {TDownpaymentKind::Percent, "100,00", "0", "ErrorPercentageOutOfRange", "0,00"},
        {TDownpaymentKind::Percent, "100,00", "150", "ErrorPercentageOutOfRange", "150,00"},
        {TDownpaymentKind::Percent, "0", "-5,5", "ErrorPercentageOutOfRange", "-5,50"},
        {TDownpaymentKind::Percent, "0", "100", "", ""},
        {TDownpaymentKind::Percent, "0", "0,01", "", ""},
        {TDownpaymentKind::Amount, "0", "30", "ErrorDownpaymentAmountNotPositive", ""},
        {TDownpaymentKind::Amount, "-1", "30", "ErrorDownpaymentAmountNotPositive", ""},
        {TDownpaymentKind::Amount, "0,004", "30", "ErrorDownpaymentAmountNotPositive", ""},
        {TDownpaymentKind::Amount, "0,01", "0", "", ""},
    };
    for (const auto& c : cases) {
        TGroupedInvoiceState state;
        state.downpaymentKind = c.kind;
        ScopeChosen(state, TGroupScope::Downpayment);
        // Only the text of the chosen kind is judged: an amount of 0 passes under Percent, and a
        // percent of 0 passes under Amount. The percent range excludes 0 and includes 100; an
        // amount of 0,004 is refused as not above zero, while 0,01 passes.
        const TGroupedInvoiceOk ok = OkChecks(NoInvoices(1000), state, c.amount, c.percent);
        EXPECT_EQ(ok.refusal, c.refusal) << c.amount << " " << c.percent;
        // Tells a refused percent from a refused amount, so it must stay false when the amount is
        // the one refused.
        EXPECT_EQ(ok.refusesPercent, c.kind == TDownpaymentKind::Percent && *c.refusal != '\0') << c.percent;
        EXPECT_EQ(ok.percentShown, c.shown) << c.percent;
    }
}

TEST_F(GroupedInvoiceRules, TheChoicesBecomeTheFillRecord)
{
    TGroupedInvoiceState percent;
    percent.downpaymentKind = TDownpaymentKind::Percent;
    percent.invoiceKindIndex = 1;
    ScopeChosen(percent, TGroupScope::Downpayment);
    // One record is filled three times on purpose: a value left by an earlier call, such as the
    // fraction or the amount, must not survive into the next.
    Gxdataspace::GroupedInvoiceParams params;
    FillGroupedInvoiceParams(percent, "12,345", "30,25", "  Zaliczka ", " zam. ", "", params);
    EXPECT_EQ(params.kind, 2u);
    EXPECT_EQ(params.scope, 2);
    EXPECT_EQ(params.rowsMode, 1);
    EXPECT_EQ(params.amountKind, 2);
    EXPECT_EQ(params.amount, Currency()) << "the amount's edit is off";
    // 30,25 / 100 gives the fraction; the tolerant comparison allows for the rounding of the
    // division.
    EXPECT_DOUBLE_EQ(params.fraction, 0.3025);
    EXPECT_EQ(params.itemName, "Zaliczka");
    EXPECT_EQ(params.unit, "zam.");

    TGroupedInvoiceState amount;
    ScopeChosen(amount, TGroupScope::Downpayment);
    FillGroupedInvoiceParams(amount, "1 234,565", "30", "", "", "", params);
    EXPECT_EQ(params.amountKind, 1);
    // The text has three decimals and the amount is rounded to two: 1 234,565 becomes 1 234,57,
    // which is 12 345 700 scaled.
    EXPECT_EQ(params.amount, Currency::FromScaled(12345700));
    // The 0.3025 of the call before has to be cleared, although a percent text was passed again.
    EXPECT_EQ(params.fraction, 0.0);

    TGroupedInvoiceState final;
    ScopeChosen(final, TGroupScope::Final);
    FillGroupedInvoiceParams(final, "700,00", "70,00", "ZAM/5", "zam.", "", params);
    EXPECT_EQ(params.scope, 3);
    // A final invoice carries neither amount nor fraction kind, so the 700,00 passed in is ignored
    // and the amount of the previous fill is reset.
    EXPECT_EQ(params.amountKind, 0);
    EXPECT_EQ(params.finalRowsMode, 2) << "the remaining amount only";
    EXPECT_EQ(params.amount, Currency());
}

} // namespace
} // namespace GroupedInvoiceRulesTest
