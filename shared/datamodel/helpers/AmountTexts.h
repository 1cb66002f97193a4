#pragma once

#include "shared/foundation/numbers/Currency.h"
#include "shared/foundation/settings/FormatSettings.h"

#include <cstdint>
#include <string>

namespace Gxdataspace {

// Money amounts as printed text, in the number format of the active translation shell (the
// document language while a document is printed). Uses the cached currency list.

// Separators and date and time formats from the shell's section "NUMBERS": an empty decimal
// separator means ",", an empty thousand separator a space; the date and time separators are the
// first characters of the formats that are no format letters. The other fields stay empty.
void LoadNumberFormatSettings(Velmocommons::TFormatSettings& format);
// The amount with exactly that many decimals, grouped, then the currency's sign or ISO code.
std::string FormatCurrencyAmount(Velmocommons::Currency amount, std::uint32_t currencyId, bool useSign,
                                 unsigned decimals);
// The same with 0 decimals meaning 2.
std::string FormatCurrencyAmountDigits(Velmocommons::Currency amount, unsigned decimals,
                                       std::uint32_t currencyId, bool useSign);
// Puts the currency's sign (when asked for and it has one) or its ISO code before or after the
// text, as the shell's "CurrencySignPos" or "CurrencyISOCodePos" says; nothing for currency 0 or
// one the list does not hold.
void AppendCurrencySymbol(std::string& text, std::uint32_t currencyId, bool useSign);

} // namespace Gxdataspace
