#pragma once

#include "shared/foundation/numbers/Currency.h"

#include <string>

// Amounts in words for the "słownie" lines of printed documents.
namespace Velmocommons {

// A currency as the currency dictionary holds it. Only the Polish names and the ISO code are
// written into amounts.
struct TCurrencyData
{
    std::string NamePL;         // for exactly one
    std::string NamePLPlural24; // for numbers ending in 2, 3 or 4, except 12 to 14
    std::string NamePLPlural59; // for the rest
    std::string NameEN;
    std::string ISO;
    std::string Sign;
};
using PCurrencyData = TCurrencyData*;

// The amount, rounded to hundredths (halves away from zero), as "minus " when negative, the whole
// units in words, the currency word in the form the number asks for, and the hundredths as "56/100".
// language: 0 Polish, 1 English, 2 German, 5 Dutch; -1 takes the language from key "NumbersToWords"
// of section "Numbers" in the active shell. Any other code, and -1 with a value naming none of the
// four, gives the digit-by-digit form spelt with the shell's "Digits" list. Without a currency
// record the currency words are left out. Words reach up to 999 999 999 units: EConvertError above.
std::string FloatToLiteral(Currency amount, const TCurrencyData* currency, int language);
// The double is taken to ten-thousandths first; EConvertError when it is no finite money amount.
std::string FloatToLiteral(double amount, const TCurrencyData* currency, int language);

} // namespace Velmocommons
