#pragma once

// The emulator's texts that must not vary with the user's locale: numbers with "." and a fixed
// count of decimals, date-times with ":" and ".", the contained VAT of a gross amount, and XML text.

#include "shared/foundation/dates/DateTimeCore.h"
#include "shared/foundation/numbers/Currency.h"

#include <optional>
#include <string>
#include <string_view>

namespace Clientfiscal {

// The amount rounded half away from zero to the decimals (0 to 4), written with exactly them.
std::string CurrencyText(Velmocommons::Currency amount, unsigned decimals);
// The value with exactly the decimals.
std::string FixedText(double value, unsigned decimals);
// "yyyy-mm-dd hh:nn:ss.zzz".
std::string DateTimeText(Velmocommons::TDateTime value);
// The inverse of DateTimeText; nullopt for any other text.
std::optional<Velmocommons::TDateTime> DateTimeFromText(std::string_view text);
// "yyyymmdd hhnnss", for file names.
std::string FileStampText(Velmocommons::TDateTime value);
// The VAT contained in a gross amount at the rate in percent: gross x R / (100 + R), rounded half
// away from zero to whole grosze; 0 for a negative rate (the special codes).
Velmocommons::Currency ContainedTax(Velmocommons::Currency gross, double rate);
// &, < and > as entity references.
std::string XmlText(std::string_view text);

} // namespace Clientfiscal
