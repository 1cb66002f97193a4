#pragma once

#include <cstdint>

namespace Companysettings {
class TMySettings;
} // namespace Companysettings

// What the payment view dialog of the document lists decides, without widgets: the choices it
// shows from the settings, which of its controls are enabled, what OK writes back, and the column
// switches the invoices list reads from the same settings. The order and accounting choices are
// offered only where the caller allows them (the invoices list does, the note lists do not); a
// choice not offered keeps its stored value. Any thread.
namespace Clientinvoicelists {

inline constexpr std::uint32_t MaxOverdueDays = 10000;

struct TPaymentViewChoices
{
    bool showPaymentTerms = false;
    bool highlightOverdue = false;
    std::uint32_t overdueDays = 1;
    bool showOrderTerms = false;
    bool showAccountingInformation = false;

    bool operator==(const TPaymentViewChoices&) const = default;
};

struct TPaymentViewAllowed
{
    bool orderTerms = false;
    bool accountingInformation = false;
};

struct TPaymentViewEnabling
{
    // The highlight box and the day count with its label and arrows.
    bool overdueControls = false;
    bool orderTerms = false;
    bool accountingInformation = false;

    bool operator==(const TPaymentViewEnabling&) const = default;
};

// A choice not allowed shows unchecked; the day count is held to 0..MaxOverdueDays.
TPaymentViewChoices LoadPaymentViewChoices(const Companysettings::TMySettings& settings, TPaymentViewAllowed allowed);
// The overdue controls follow "Show payment information" alone.
TPaymentViewEnabling PaymentViewEnabling(const TPaymentViewChoices& choices, TPaymentViewAllowed allowed);
void StorePaymentViewChoices(const TPaymentViewChoices& choices, TPaymentViewAllowed allowed,
                             Companysettings::TMySettings& settings);
// The column switches of the invoices list; the object history is the user's, not a setting.
struct TInvoiceListSwitches;
TInvoiceListSwitches InvoiceListSwitchesOf(const Companysettings::TMySettings& settings, bool objectsHistory);
// One step of the day count's arrows, held to 0..MaxOverdueDays.
std::uint32_t StepOverdueDays(std::uint32_t days, int step);

} // namespace Clientinvoicelists
