#pragma once

#include "shared/foundation/numbers/Currency.h"

#include <string>

// What an invoice's payments say of it, for its editor: paid, paid in part with what is left, due
// whole, or overpaid with what is owed back. Amounts are signed by the direction of the money (a
// correction that lowers the gross is due negative); an amount due of nothing is paid. No Qt; any
// thread.
namespace Clientsales {

enum class TPaymentState { Paid, PartPaid, Due, Overpaid };

struct TPaymentStateOf
{
    TPaymentState state = TPaymentState::Paid;
    // What is left to pay: the amount due less the payments; negative when overpaid.
    Velmocommons::Currency remaining;

    bool operator==(const TPaymentStateOf&) const = default;
};

TPaymentStateOf PaymentStateOf(Velmocommons::Currency due, Velmocommons::Currency paid);

// The state's text of section INVOICEBASEWND, with the amount left (or owed back) in the local form.
std::string PaymentStateText(const TPaymentStateOf& state);

} // namespace Clientsales
