#pragma once

#include "shared/foundation/numbers/Currency.h"

#include <optional>
#include <string>
#include <string_view>

// What a row of an invoice's charges and deductions holds once typed, without Qt: its amount read
// exactly (never through a double) and rounded to grosze with halves away from zero, whichever
// decimal separator the user types, and its reason trimmed. A text that is no amount is refused
// rather than read as 0, so a typing slip never lowers what the buyer pays.
namespace Clientsales {

// An empty or blank text is 0. Digits, blanks, one leading "-" and "." or "," (the last one is the
// decimal separator, the others group); nullopt for anything else or beyond the range of money.
std::optional<Velmocommons::Currency> ReadSettlementAmount(std::string_view text);

enum class TSettlementFault { None, NoAmount, NoReason };

struct TSettlementRow
{
    std::string reason;
    std::optional<Velmocommons::Currency> amount; // nullopt: the typed text is no amount
    TSettlementFault fault = TSettlementFault::None;
};

// The row as typed. The amount is checked before the reason, in the order they are read; a blank
// reason is a fault only when strict (OK), while editing a cell it is kept blank.
TSettlementRow ReadSettlementRow(std::string_view reasonText, std::string_view amountText, bool strict);

} // namespace Clientsales
