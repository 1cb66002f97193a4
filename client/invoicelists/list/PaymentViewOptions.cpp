/*
 * Moves the payment view choices between the settings and the dialog. Loading and storing should
 * get the same allowed flags: loading shows a disallowed choice as false, and storing skips it so
 * that this false does not overwrite the saved value.
 */
#include "client/invoicelists/list/PaymentViewOptions.h"

#include "client/invoicelists/list/InvoiceListViewPlan.h"

#include "shared/companysettings/MySettings.h"

#include <algorithm>

namespace Clientinvoicelists {

TPaymentViewChoices LoadPaymentViewChoices(const Companysettings::TMySettings& settings, TPaymentViewAllowed allowed)
{
    TPaymentViewChoices choices;
    choices.showPaymentTerms = settings.ShowPaymentTerms;
    choices.highlightOverdue = settings.HilightOverduePayments;
    // The count is unsigned, so only the upper bound needs holding.
    choices.overdueDays = std::min(settings.PaymentOverdue, MaxOverdueDays);
    choices.showOrderTerms = allowed.orderTerms && settings.ShowOrderTerms;
    choices.showAccountingInformation = allowed.accountingInformation && settings.ShowAccountingInformation;
    return choices;
}

TPaymentViewEnabling PaymentViewEnabling(const TPaymentViewChoices& choices, TPaymentViewAllowed allowed)
{
    return {choices.showPaymentTerms, allowed.orderTerms, allowed.accountingInformation};
}

void StorePaymentViewChoices(const TPaymentViewChoices& choices, TPaymentViewAllowed allowed,
                             Companysettings::TMySettings& settings)
{
    settings.ShowPaymentTerms = choices.showPaymentTerms;
    settings.HilightOverduePayments = choices.highlightOverdue;
    settings.PaymentOverdue = std::min(choices.overdueDays, MaxOverdueDays);
    // With order terms not allowed, a stored true loads as false and is still true after storing.
    if (allowed.orderTerms) {
        settings.ShowOrderTerms = choices.showOrderTerms;
    }
    if (allowed.accountingInformation) {
        settings.ShowAccountingInformation = choices.showAccountingInformation;
    }
}

TInvoiceListSwitches InvoiceListSwitchesOf(const Companysettings::TMySettings& settings, bool objectsHistory)
{
    // The values fill the struct by position, so their order must match its fields. The stored
    // settings are read as they are, without the allowed flags.
    return {settings.ShowPaymentTerms, settings.ShowOrderTerms, settings.ShowAccountingInformation, objectsHistory};
}

std::uint32_t StepOverdueDays(std::uint32_t days, int step)
{
    // The sum is taken in signed 64 bits: 0 with step -1 becomes -1 and is clamped to 0, where
    // unsigned arithmetic would wrap to a huge count and be clamped to the maximum.
    const std::int64_t next = static_cast<std::int64_t>(days) + step;
    return static_cast<std::uint32_t>(std::clamp<std::int64_t>(next, 0, MaxOverdueDays));
}

} // namespace Clientinvoicelists
