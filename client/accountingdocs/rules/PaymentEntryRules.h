#pragma once

#include "shared/foundation/numbers/Currency.h"

#include <optional>
#include <string_view>

// What the payment dialogs decide without Qt: reading a typed amount whichever decimal separator
// the user types, and the KSeF flags of a payment, where a down payment is always reported.
namespace Clientaccountingdocs {

// Digits with at most one leading minus, "." or "," as separators (the last is the decimal one) and
// blanks; nullopt for anything else, an empty text or a value beyond the range of money.
std::optional<Velmocommons::Currency> ReadTypedAmount(std::string_view text);

struct TKsefPaymentFlags
{
    bool onInvoice = false;
    bool downpayment = false;
    bool operator==(const TKsefPaymentFlags&) const = default;
};

// The flags after the user set the down payment box to its new state: ticking it ticks the report.
TKsefPaymentFlags AfterDownpaymentSet(TKsefPaymentFlags flags);
// The flags after the user set the report box to its new state: unticking it clears the down payment.
TKsefPaymentFlags AfterOnInvoiceSet(TKsefPaymentFlags flags);

} // namespace Clientaccountingdocs
