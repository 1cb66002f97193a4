#pragma once

#include "shared/foundation/numbers/Currency.h"
#include "shared/foundation/settings/FormatSettings.h"

#include <string>
#include <string_view>

namespace Velmocommons {

// Texts of VAT rates, percentages and amounts for rate pickers, edit fields and printouts. The
// special rates (VatRateExempt, VatRateNotApplicable, VatRateUndefined) have the texts of section
// "Numbers" of the active interface shell.

// A special rate when the lower-cased text is one of the shell's "TaxExemptOptions",
// "TaxNAOptions" or "TaxUndefinedOptions" items, else the absolute value of the number ("-8" is 8,
// "8%" is 8).
double VatRateFromText(std::string_view text, const TFormatSettings& fs = UserFormatSettings());
// Special rates as the shell's "TaxExempt", "TaxNA" or "TaxUndefined" (never with "%"); other rates
// in their shortest form, with the regional separators or the shell's.
std::string VatRateToText(double rate, bool useRegionalSettings, bool appendPercent);
// The rate as a fraction (23 gives 0.23); 0 and the special rates pass unchanged.
double VatRateFraction(std::string_view text, const TFormatSettings& fs = UserFormatSettings());
std::string VatFractionToText(double fraction, bool useRegionalSettings, bool appendPercent);

// A percentage text, rounded to 4 decimals, as a non-negative fraction.
double PercentTextToFraction(std::string_view text, const TFormatSettings& fs = UserFormatSettings());
// The fraction as a percentage with up to 4 decimals.
std::string PercentToText(double fraction, bool appendPercent,
                          const TFormatSettings& fs = UserFormatSettings());

// The amount of the text to 4 decimals; precision receives CountTextDecimals of the text.
Currency ParseAmountText(std::string_view text, unsigned& precision,
                         const TFormatSettings& fs = UserFormatSettings());
// 4 when more than two digits follow the decimal separator, else 2.
unsigned CountTextDecimals(std::string_view text, const TFormatSettings& fs = UserFormatSettings());
// The digits right after the decimal separator; 0 without one.
unsigned CountDecimalDigits(std::string_view text, const TFormatSettings& fs = UserFormatSettings());
// Decimals of the value written with six decimals and its trailing zeros dropped; -1 for a whole
// number.
int CountDecimalPlaces(double value);

// The amount with thousands grouping and decimals places (0 reads as 2).
std::string CurrencyToText(Currency amount, unsigned decimals,
                           const TFormatSettings& fs = UserFormatSettings());

// Unicode lower case.
std::string AnsiLowerText(std::string_view text);
// Without the spaces and control characters at both ends.
std::string AnsiTrimText(std::string_view text);

} // namespace Velmocommons
