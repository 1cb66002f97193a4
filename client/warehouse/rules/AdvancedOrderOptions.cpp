/*
 * Carries the advanced options between an order and a plain TAdvancedOptions state. One function
 * copies the order's values into a state, others derive from states alone which controls are
 * usable and what has changed, and ApplyAdvancedOptions writes a state back. Since applying
 * overwrites the order, the "before" state for AdvancedOrderChangesOf has to be read first.
 */
#include "client/warehouse/rules/AdvancedOrderOptions.h"

#include "shared/datamodel/orders/Order.h"
#include "shared/datamodel/orders/OrderItem.h"
#include "shared/datamodel/orders/OrderItemsList.h"
#include "shared/datamodel/products/Product.h"
#include "shared/foundation/numbers/InvoiceArithmetic.h"

namespace Clientwarehouse {

using Clientdocuments::TAdvancedOptions;
using Clientdocuments::TAdvancedOptionsEnabling;
using Clientdocuments::TAdvancedOptionsFacts;

namespace {

// Compared with the state's territoriality. A value that is neither of the two shows no rate list
// and selects no rate item.
constexpr std::uint32_t OrderEuTransaction = 1;
constexpr std::uint32_t OrderExportTransaction = 2;
constexpr std::uint32_t PlnCurrency = 1;

// True when both currencies are chosen and exactly one of them is PLN. Currencies 1 and 3 give
// true; 1 and 1, or 3 and 4, give false. The pair 1 and 0 passes the first comparison, so the
// tests against 0 are what reject a currency not yet chosen.
bool RecalculatesWithPln(const TAdvancedOptions& state)
{
    return (state.baseCurrency == PlnCurrency) != (state.recalcCurrency == PlnCurrency) &&
           state.baseCurrency != 0 && state.recalcCurrency != 0;
}

// A rate list shows its item only while its transaction kind is chosen: 0 "0%", 1 "n/a".
std::optional<int> OrderRateItem(std::uint32_t territoriality, std::uint32_t kind, double rate)
{
    if (territoriality != kind)
        return std::nullopt;
    // Only the exact marker value selects item 1; whatever other rate is stored falls to item 0.
    return rate == Clientdocuments::NotApplicableRate ? 1 : 0;
}

// Strips spaces, tabs and line ends from both ends and keeps those inside. For two spaces, "ab c"
// and a newline, first is 2 and last is 5, so 4 characters are taken.
std::string TrimmedText(const std::string& text)
{
    const std::size_t first = text.find_first_not_of(" \t\r\n");
    const std::size_t last = text.find_last_not_of(" \t\r\n");
    // Blank or empty text has no first character to keep. It must be caught here, because substr
    // throws when it starts at npos.
    return first == std::string::npos ? std::string() : text.substr(first, last - first + 1);
}

} // namespace

// Needs an order with its order data present, as the pointer is dereferenced at once. The state is
// a snapshot: later edits to it reach the order only through ApplyAdvancedOptions.
TAdvancedOptions AdvancedOptionsOf(const Gxdataspace::TOrder& order)
{
    const Gxdataspace::TOrderData& data = *order.GetOrderData();
    TAdvancedOptions state;
    state.territoriality = data.Prop<"territoriality">().GetValue();
    state.storedEuRate = data.Prop<"eu_transaction_rate">().GetValue();
    state.storedExportRate = data.Prop<"export_transaction_rate">().GetValue();
    // The items are derived from the stored rates, so those are read first. At most one item gets
    // a value: with territoriality 2 and the not-applicable marker as export rate, the EU item
    // stays empty and the export item is 1.
    state.euRateItem = OrderRateItem(state.territoriality, OrderEuTransaction, state.storedEuRate);
    state.exportRateItem = OrderRateItem(state.territoriality, OrderExportTransaction, state.storedExportRate);
    state.taxatedByCustomer = data.Prop<"taxated_by_customer">().GetValue();
    state.oss = data.Prop<"oss">().GetValue();
    state.isg = data.Prop<"isg">().GetValue();
    state.reverseCharge = data.Prop<"reverse_charge">().GetValue();
    state.splitPayment = data.Prop<"split_payment">().GetValue();
    state.exempted = data.Prop<"exempted">().GetValue();
    state.exemptionTitle = data.Prop<"exemption_title">().GetValue();
    state.exemptionTitleDescription = data.Prop<"exemption_title_description">().GetValue();
    state.tp = data.Prop<"tp">().GetValue();
    state.calculationMode = data.Prop<"calculation_mode">().GetValue();
    state.baseCurrency = order.Header<"base_currency">().GetValue();
    state.recalcCurrency = order.Header<"recalc_currency">().GetValue();
    state.recalc = order.Header<"recalc_between_currencies">().GetValue();
    state.currencyRecalcMode = order.Header<"currency_recalc_mode">().GetValue();
    state.renderCurrencyRecalc = order.Header<"render_currency_recalc">().GetValue();
    state.currencyRecalcVisibility = order.Header<"currency_recalc_visibility">().GetValue();
    state.language = order.Header<"language">().GetValue();
    state.useLanguage2 = order.Header<"use_language_2">().GetValue();
    state.language2 = order.Header<"language_2">().GetValue();
    return state;
}

// Depends on the state alone, so it has to be asked again after an edit to the state.
TAdvancedOptionsEnabling AdvancedOrderOptionsEnablingOf(const TAdvancedOptions& state)
{
    TAdvancedOptionsEnabling enabling;
    enabling.currencies = true;
    enabling.recalcModeShown = state.recalc && RecalculatesWithPln(state);
    // Unlike the shown flag above, this ignores state.recalc: a PLN pair with recalculation off
    // leaves the mode enabled but not shown.
    enabling.recalcModeEnabled = RecalculatesWithPln(state);
    // Builds on recalcModeShown, which must be set before this line. The visibility choice
    // therefore needs recalculation on, a PLN pair and rendering on.
    enabling.recalcVisibilityShown = enabling.recalcModeShown && state.renderCurrencyRecalc;
    enabling.languages = true;
    enabling.language2 = state.useLanguage2;
    enabling.isg = enabling.oss = enabling.taxatedByCustomer = true;
    enabling.reverseCharge = enabling.splitPayment = enabling.exempted = true;
    enabling.tpAndFp = true;
    // The exemption title and the invoice mode exclude each other: one follows the exemption, the
    // other its opposite.
    enabling.exemptionTitle = state.exempted;
    enabling.territoriality = true;
    enabling.euRateShown = state.territoriality == OrderEuTransaction;
    enabling.exportRateShown = state.territoriality == OrderExportTransaction;
    enabling.invoiceMode = !state.exempted;
    enabling.productGroups = true;
    return enabling;
}

TAdvancedOrderChanges AdvancedOrderChangesOf(const TAdvancedOptions& before, const TAdvancedOptions& after)
{
    TAdvancedOrderChanges changes;
    changes.rowsShown = before.calculationMode != after.calculationMode || before.exempted != after.exempted;
    changes.baseCurrency = before.baseCurrency != after.baseCurrency;
    // The EU rate is compared through EuRateOf, the same function ApplyAdvancedOptions stores
    // with, so the resulting rate counts and not the raw fields behind it.
    changes.transactionRates = before.reverseCharge != after.reverseCharge ||
                               before.territoriality != after.territoriality ||
                               Clientdocuments::EuRateOf(before) != Clientdocuments::EuRateOf(after) || before.taxatedByCustomer != after.taxatedByCustomer ||
                               before.oss != after.oss || before.isg != after.isg;
    // One direction only. Going from exempted to not exempted sets both this and rowsShown; going
    // the other way sets rowsShown alone.
    changes.ratesFromProducts = before.exempted && !after.exempted;
    return changes;
}

TAdvancedOptionsFacts AdvancedOptionsFactsOf(const Gxdataspace::TOrder& order)
{
    TAdvancedOptionsFacts facts;
    const Gxdataspace::TOrderItemsList& items = *order.GetItems();
    for (int index = 0; index < items.GetItemCount(); ++index) {
        // Needs a product on each item. A rate other than the exempt marker counts as taxed.
        const bool exempt = items.GetOrderItem(index)->GetProduct()->Prop<"tax_rate">().GetValue() ==
                            Velmocommons::VatRateExempt;
        // Both flags only accumulate, so a mixed order reports both: one exempt and one taxed item
        // set exemptRows and taxedRows.
        facts.exemptRows = facts.exemptRows || exempt;
        facts.taxedRows = facts.taxedRows || !exempt;
    }
    return facts;
}

void ApplyAdvancedOptions(const TAdvancedOptions& state, Gxdataspace::TOrder& order)
{
    Gxdataspace::TOrderData& data = *order.GetOrderData();
    data.Prop<"territoriality">().SetValue(state.territoriality);
    // Both rates are computed from the whole state, not copied from its stored rate fields.
    data.Prop<"export_transaction_rate">().SetValue(Clientdocuments::ExportRateOf(state));
    data.Prop<"eu_transaction_rate">().SetValue(Clientdocuments::EuRateOf(state));
    data.Prop<"taxated_by_customer">().SetValue(state.taxatedByCustomer);
    order.Header<"language">().SetValue(state.language);
    order.Header<"language_2">().SetValue(state.language2);
    order.Header<"use_language_2">().SetValue(state.useLanguage2);
    order.Header<"currency_recalc_mode">().SetValue(state.currencyRecalcMode);
    order.Header<"render_currency_recalc">().SetValue(state.renderCurrencyRecalc);
    order.Header<"currency_recalc_visibility">().SetValue(state.currencyRecalcVisibility);
    data.Prop<"calculation_mode">().SetValue(state.calculationMode);
    data.Prop<"oss">().SetValue(state.oss);
    data.Prop<"isg">().SetValue(state.isg);
    data.Prop<"reverse_charge">().SetValue(state.reverseCharge);
    data.Prop<"split_payment">().SetValue(state.splitPayment);
    // The order's own flag is read before anything changes it, so SetExempted or ClearExempted
    // runs only on a real switch. Applying the same state twice calls neither the second time.
    const bool wasExempted = data.Prop<"exempted">().GetValue();
    if (!wasExempted && state.exempted)
        order.SetExempted();
    else if (wasExempted && !state.exempted)
        order.ClearExempted();
    // Written after the exemption switch, so the state's title and description are what remain,
    // whatever the switch did to them. A description of blanks alone is stored empty.
    data.Prop<"exemption_title">().SetValue(state.exemptionTitle);
    data.Prop<"exemption_title_description">().SetValue(TrimmedText(state.exemptionTitleDescription));
    data.Prop<"tp">().SetValue(state.tp);
}

} // namespace Clientwarehouse
