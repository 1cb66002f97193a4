#pragma once

#include "shared/foundation/numbers/Currency.h"
#include "shared/foundation/settings/FormatSettings.h"

#include <string>

// The people-facing number texts that follow the active language shell (section "NUMBERS").
namespace Velmocommons {

// The shell's "Yes" or "No"; "TAK" or "NIE" when the shell has no text for it.
std::string YesNoText(bool value);

// Default settings with the separators of the shell: the first character of "DecimalSeparator"
// and of "ThousandSeparator", an empty text standing for " ".
TFormatSettings TranslatedFormatSettings();

// With the user's regional settings, or with the shell's separators.
std::string FloatToLocalText(double value, int decimals, bool useRegionalSettings, bool plusSign = false);
std::string CurrencyToLocalText(Currency value, int decimals, bool useRegionalSettings,
                                bool plusSign = false);

} // namespace Velmocommons
