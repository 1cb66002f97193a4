#pragma once

#include "shared/printouts/markup/GraphicsTypes.h"
#include "shared/datamodel/dictionaries/PublicCaches.h"

#include <cstdint>
#include <string>

// Texts the layout scripts write into markup: the alignment word of a template block and an
// amount in words with the names of its currency. UTF-8. GUI thread (the shells, the currency
// dictionary).
namespace Docoutput {

// "left", "right", "center"; empty for any other value.
std::string AlignmentToRenderStr(TAlignment alignment);

// The amount (currency units) in words in language (-1: the document shell's "NumbersToWords",
// 0 Polish, 1 English, 2 German, 5 Dutch) with the names of currency currencyId from currencies;
// 0, or an id the dictionary does not hold, gives the words without currency names. precision is
// kept for the callers' sake: the words always show hundredths. Conversion errors propagate.
std::string AmountInWordsStr(double amount, int precision, std::uint32_t currencyId, int language,
                             const Gxdataspace::TCurrenciesList& currencies);
// The same with the program's currency dictionary.
std::string AmountInWordsStr(double amount, int precision, std::uint32_t currencyId, int language);

} // namespace Docoutput
