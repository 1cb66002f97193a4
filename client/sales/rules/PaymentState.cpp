/*
 * Classifies an invoice by its due and paid amounts, then words the result. PaymentStateOf keeps
 * the signed remainder beside the state, and PaymentStateText needs both.
 */
#include "client/sales/rules/PaymentState.h"

#include "shared/foundation/numbers/NumberTexts.h"
#include "shared/foundation/translation/GuiTransl.h"

namespace Clientsales {

using Velmocommons::Currency;

TPaymentStateOf PaymentStateOf(Currency due, Currency paid)
{
    const Currency remaining = due - paid;
    // Both turned to money in, so that a correction paid back reads as an invoice paid.
    const bool refund = due < Currency();
    // With -100 due and -40 paid, owed is 100 and received 40, so the state is PartPaid, while
    // remaining keeps its sign at -60.
    const Currency owed = refund ? -due : due;
    const Currency received = refund ? -paid : paid;
    if (received == owed)
        return {TPaymentState::Paid, remaining};
    if (received > owed)
        return {TPaymentState::Overpaid, remaining};
    if (received > Currency())
        return {TPaymentState::PartPaid, remaining};
    // Also reached when the money went the wrong way: 100 due and -20 paid is Due with 120
    // remaining.
    return {TPaymentState::Due, remaining};
}

std::string PaymentStateText(const TPaymentStateOf& state)
{
    const std::string left = Velmocommons::CurrencyToLocalText(state.remaining, 2, true);
    switch (state.state) {
    case TPaymentState::Paid:
        return Velmocommons::GTL_LngStr("INVOICEBASEWND", "PaymentStatePaid");
    case TPaymentState::PartPaid:
        return Velmocommons::GTL_LngStr("INVOICEBASEWND", "PaymentStatePartPaid", left);
    case TPaymentState::Due:
        return Velmocommons::GTL_LngStr("INVOICEBASEWND", "PaymentStateDue", left);
    case TPaymentState::Overpaid:
        // The sign is turned for the text: 100 due and 130 paid leaves -30, shown as 30.
        return Velmocommons::GTL_LngStr("INVOICEBASEWND", "PaymentStateOverpaid",
                                        Velmocommons::CurrencyToLocalText(-state.remaining, 2, true));
    }
    return {};
}

} // namespace Clientsales
