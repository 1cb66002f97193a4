#pragma once

#include "shared/foundation/numbers/FloatToLiteral.h"

#include <array>
#include <string_view>

// The words amounts are written with, one table per language.
namespace Velmocommons {

using TDigitWords = std::array<std::string_view, 10>;

// A scale word in its three forms (for exactly one; for numbers ending in 2 to 4 but not 12 to 14;
// for the rest) and what is written before and after it.
struct TScaleWords
{
    std::array<std::string_view, 3> forms;
    std::string_view before;
    std::string_view after;
};

// Indexed by digit; entries no number reaches are empty.
struct TNumberWords
{
    TDigitWords units;
    // The units word written on after the hundreds word of its own group.
    TDigitWords unitsAfterHundreds;
    TDigitWords teens;
    TDigitWords tens;
    TDigitWords hundreds;
    // Where the units come before the tens in one word ("einund" + "zwanzig"), the units part;
    // empty where tens and units are written in that order.
    TDigitWords unitsBeforeTens;
    std::string_view afterDigit;
    // After the hundreds word when tens or units follow it.
    std::string_view afterHundreds;
    TScaleWords thousand;
    TScaleWords million;
    // The fields of the currency record that name the currency in the three forms.
    std::array<std::string TCurrencyData::*, 3> currencyNames;
};

// The words of document language `language` (0 Polish, 1 English, 2 German, 5 Dutch); nullptr for
// a language without words.
const TNumberWords* FindNumberWords(int language);

} // namespace Velmocommons
