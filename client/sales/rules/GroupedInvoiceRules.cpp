/*
 * Carries the grouped invoice dialog from opening to OK. InvoiceGroupFactsOf copies what the group
 * allows, PresetFromGroup builds the first state and texts, and ScopeChosen and
 * FinalSettlementChosen change that state as the user clicks. ControlsOf derives the enabled
 * fields from the state, and both OkChecks and FillGroupedInvoiceParams go through it, so a field
 * that is disabled is neither checked nor passed on. OkChecks has to come before
 * FillGroupedInvoiceParams, which validates nothing.
 */
#include "client/sales/rules/GroupedInvoiceRules.h"

#include "shared/datamodel/orders/InvoiceGroup.h"
#include "shared/datamodel/sales/OrderInvoices.h"
#include "shared/foundation/numbers/NumUtils.h"
#include "shared/foundation/numbers/NumberTexts.h"
#include "shared/foundation/numbers/VatRateTexts.h"
#include "shared/protocol/Codes.h"
#include "shared/protocol/DocumentKinds.h"

#include <array>
#include <cmath>

namespace Clientsales {

namespace GroupedInvoiceParts {

using Velmocommons::Currency;

using Protocol::Code;
using Protocol::TDocumentKind;

// The kinds of the dialog's combo in its order.
constexpr std::array<std::uint32_t, 4> GroupInvoiceKinds = {Code(TDocumentKind::Vat), Code(TDocumentKind::VatMp),
                                                            Code(TDocumentKind::Margin), Code(TDocumentKind::ProForma)};
constexpr std::uint32_t GroupMarginKind = Code(TDocumentKind::Margin);
constexpr std::uint32_t GroupNetCalculation = 1;
constexpr int GroupNegativeItemsIndex = 1;

std::string AmountText(Currency amount)
{
    return Velmocommons::CurrencyToLocalText(amount, 2, true);
}

// The remaining amount's share of the order total in percent, to two decimals.
std::string PercentText(Currency remaining, Currency total)
{
    // Guards the division below; an order worth nothing gives an empty text.
    if (total.Scaled() == 0)
        return {};
    // Works in hundredths of a percent so that rounding leaves two decimals: 100 remaining of 300
    // gives 3333.33, rounded to 3333 and shown as 33.33. Both amounts carry the same scale, which
    // cancels out.
    const double hundredths = std::round(static_cast<double>(remaining.Scaled()) * 10000.0 /
                                         static_cast<double>(total.Scaled()));
    return Velmocommons::FloatToLocalText(hundredths / 100.0, 2, true);
}

// OkChecks and FillGroupedInvoiceParams both read the field through this function, so the percent
// that was checked is the one that is passed on.
double TypedPercent(const std::string& text)
{
    return Velmocommons::TextToFloatRounded(text, 2);
}

} // namespace GroupedInvoiceParts

using namespace GroupedInvoiceParts;

TInvoiceGroupFacts InvoiceGroupFactsOf(const Gxdataspace::TInvoiceGroup& group)
{
    TInvoiceGroupFacts facts;
    facts.canWhole = group.CanAddWholeInvoice();
    facts.canDownpayment = group.CanAddDownpaymentInvoice();
    facts.canFinal = group.CanAddFinalInvoice();
    facts.hasWhole = group.HasWholeInvoice();
    facts.hasFinal = group.HasFinalInvoice();
    facts.hasMargin = group.HasMarginInvoice();
    facts.hasNonMargin = group.HasNonMarginInvoice();
    facts.calculationMode = group.GetOrderCalculationMode();
    facts.orderTotal = group.GetOrderTotal();
    facts.remaining = group.GetRemainingTotal();
    return facts;
}

std::uint32_t InvoiceKindOfIndex(int index)
{
    // A combo with nothing selected gives -1, which falls outside the range and yields kind 0.
    return index >= 0 && index < static_cast<int>(GroupInvoiceKinds.size()) ? GroupInvoiceKinds[static_cast<std::size_t>(index)]
                                                                          : 0;
}

int InvoiceKindIndexOf(std::uint32_t kind)
{
    // Starts at 1 because index 0, VAT, is also the fallback: a kind the combo does not offer
    // selects VAT. The mapping is therefore not reversible for index -1, which comes back as 0.
    for (std::size_t index = 1; index < GroupInvoiceKinds.size(); ++index) {
        if (GroupInvoiceKinds[index] == kind)
            return static_cast<int>(index);
    }
    return 0;
}

TFinalSettlement FinalSettlementOf(int index)
{
    // The combo order is the reverse of the enum's numbers: index 0 is RemainingOnly (2) and index
    // 1 is NegativeItems (1). Convert through this function and never cast the index.
    return index == GroupNegativeItemsIndex ? TFinalSettlement::NegativeItems : TFinalSettlement::RemainingOnly;
}

TGroupedInvoicePreset PresetFromGroup(const TInvoiceGroupFacts& group, const TOrderLineFacts& line,
                                      std::uint32_t defaultInvoiceKind)
{
    TGroupedInvoicePreset preset;
    preset.amountText = AmountText(Currency());
    preset.percentText = Velmocommons::FloatToLocalText(0, 2, true);
    // Filled whenever a down payment is allowed, even if the dialog opens on the whole invoice, so
    // the figures are ready when the user switches scope. With 250 left of 1000 the percent is
    // 25.00. Otherwise both texts stay at zero.
    if (group.canDownpayment && group.remaining.Scaled() > 0) {
        preset.amountText = AmountText(group.remaining);
        preset.percentText = PercentText(group.remaining, group.orderTotal);
    }
    // The first allowed scope wins, in the order whole, down payment, final. Going through
    // ScopeChosen sets the matching parsing as well. When the group allows none, scope and parsing
    // both stay None.
    TGroupedInvoiceState& state = preset.state;
    if (group.canWhole)
        ScopeChosen(state, TGroupScope::Whole);
    else if (group.canDownpayment)
        ScopeChosen(state, TGroupScope::Downpayment);
    else if (group.canFinal)
        ScopeChosen(state, TGroupScope::Final);
    // Only an order with exactly one item lends its own texts to the line. With none or several
    // the order number is the title and the symbol stays empty.
    if (line.itemCount == 1) {
        preset.title = line.itemName;
        preset.unit = line.itemUnit;
        preset.symbol = line.itemSymbol;
    } else {
        preset.title = line.orderNumber;
        preset.unit = "zam.";
    }
    state.invoiceKindIndex = InvoiceKindIndexOf(defaultInvoiceKind);
    return preset;
}

// Keeps parsing in step with the scope, so set the scope through this function. None leaves the
// earlier parsing as it was.
void ScopeChosen(TGroupedInvoiceState& state, TGroupScope scope)
{
    state.scope = scope;
    if (scope == TGroupScope::Whole)
        state.parsing = TOrderParsing::ByItems;
    else if (scope == TGroupScope::Downpayment)
        state.parsing = TOrderParsing::Single;
    else if (scope == TGroupScope::Final)
        FinalSettlementChosen(state, state.finalSettlementIndex);
}

// Overwrites parsing without looking at the scope, so call it only while the final scope is
// chosen; under Whole, index 0 would switch parsing to Single.
void FinalSettlementChosen(TGroupedInvoiceState& state, int index)
{
    state.finalSettlementIndex = index;
    state.parsing = FinalSettlementOf(index) == TFinalSettlement::NegativeItems ? TOrderParsing::ByItems
                                                                                : TOrderParsing::Single;
}

TGroupedInvoiceControls ControlsOf(const TGroupedInvoiceState& state)
{
    const bool downpayment = state.scope == TGroupScope::Downpayment;
    const bool final = state.scope == TGroupScope::Final;
    TGroupedInvoiceControls controls;
    controls.downpaymentKinds = downpayment;
    controls.amountEdit = downpayment && state.downpaymentKind == TDownpaymentKind::Amount;
    controls.percentEdit = downpayment && state.downpaymentKind == TDownpaymentKind::Percent;
    // Follows parsing and not the scope: the texts describe the one generated line, so they are
    // open for a down payment and for a final invoice over the remaining amount.
    controls.lineTexts = state.parsing == TOrderParsing::Single;
    controls.byItems = state.scope == TGroupScope::Whole ||
                       (final && FinalSettlementOf(state.finalSettlementIndex) == TFinalSettlement::NegativeItems);
    controls.finalSettlement = final;
    return controls;
}

// Collects the questions and the refusal in one pass and asks nothing itself. Both can be filled
// at once; the caller puts the warnings first and shows the refusal after them.
TGroupedInvoiceOk OkChecks(const TInvoiceGroupFacts& group, const TGroupedInvoiceState& state,
                           const std::string& amountText, const std::string& percentText)
{
    TGroupedInvoiceOk ok;
    const bool whole = state.scope == TGroupScope::Whole;
    const bool downpayment = state.scope == TGroupScope::Downpayment;
    const bool final = state.scope == TGroupScope::Final;
    const std::uint32_t kind = InvoiceKindOfIndex(state.invoiceKindIndex);
    const auto ask = [&ok](bool when, const char* key) {
        if (when)
            ok.warnings.push_back(key);
    };
    ask(whole && !group.canWhole, "WholeInvoiceWarn");
    ask(downpayment && !group.canDownpayment, "DownpaymentInvoiceWarn");
    ask(final && !group.canFinal, "FinalInvoiceWarn");
    ask(final && group.hasFinal, "FinalInvoiceExistsWarn");
    ask(whole && group.hasWhole, "WholeInvoiceExistsWarn");
    // This condition and the next exclude each other by kind, so the mixing question enters the
    // list at most once. Kind 0, with no combo entry selected, counts as not margin.
    ask(kind == GroupMarginKind && group.hasNonMargin, "MixedMarginsWarn");
    ask(kind != GroupMarginKind && group.hasMargin, "MixedMarginsWarn");
    ask(kind == GroupMarginKind && group.calculationMode == GroupNetCalculation, "NetValueMarginWarn");
    const TGroupedInvoiceControls controls = ControlsOf(state);
    if (controls.percentEdit) {
        // 100 gives 1.0 and passes, as does 0.01; 0 and 120 are refused.
        const double fraction = TypedPercent(percentText) / 100.0;
        if (fraction <= 0 || fraction > 1) {
            ok.refusal = "ErrorPercentageOutOfRange";
            ok.refusesPercent = true;
            // Shows the value as it was read, so a typed 120 comes back with two decimals.
            ok.percentShown = Velmocommons::FloatToLocalText(fraction * 100.0, 2, true);
        }
    } else if (controls.amountEdit && Velmocommons::TextToCurrencyRounded(amountText, 2).Scaled() <= 0) {
        ok.refusal = "ErrorDownpaymentAmountNotPositive";
    }
    return ok;
}

void FillGroupedInvoiceParams(const TGroupedInvoiceState& state, const std::string& amountText,
                              const std::string& percentText, const std::string& title, const std::string& unit,
                              const std::string& symbol, Gxdataspace::GroupedInvoiceParams& params)
{
    // The enum numbers are written to the record as they are, so renumbering an enumerator changes
    // what the record says.
    const TGroupedInvoiceControls controls = ControlsOf(state);
    params.kind = InvoiceKindOfIndex(state.invoiceKindIndex);
    params.rowsMode = static_cast<std::int32_t>(state.parsing);
    // Outside a down payment the amount kind is 0, a value no enumerator has.
    params.amountKind = controls.downpaymentKinds ? static_cast<std::int32_t>(state.downpaymentKind) : 0;
    // Written for every scope, so it has a meaning only together with the final scope.
    params.finalRowsMode = static_cast<std::int32_t>(FinalSettlementOf(state.finalSettlementIndex));
    params.scope = static_cast<std::int32_t>(state.scope);
    // Just one of amount and fraction is taken from its text; the other stays zero. A typed 25
    // percent is passed as 0.25.
    params.amount = controls.amountEdit ? Velmocommons::TextToCurrencyRounded(amountText, 2) : Currency();
    params.fraction = controls.percentEdit ? TypedPercent(percentText) / 100.0 : 0.0;
    params.itemName = Velmocommons::AnsiTrimText(title);
    params.unit = Velmocommons::AnsiTrimText(unit);
    params.symbol = Velmocommons::AnsiTrimText(symbol);
}

} // namespace Clientsales
