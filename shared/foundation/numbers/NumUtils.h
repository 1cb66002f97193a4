#pragma once

#include "shared/foundation/numbers/Currency.h"
#include "shared/foundation/settings/FormatSettings.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace Velmocommons {

// Readers of people's number texts. They drop what cannot belong to a number (spaces, grouping,
// currency words) and never read a text as a different number: a text that still is no number
// gives 0 where noted, or EConvertError.

// The number of the text as digits, a leading "-" and the regional decimal separator, grouping
// dropped ("1 234.5 zl" gives "1234,5" under Polish settings). A text that is no number keeps its
// digits, minus signs and separators in order, so that it stays no number.
std::string NormalizeNumberText(std::string_view text, const TFormatSettings& fs = UserFormatSettings());

// 0 for an empty text or one that is no number.
double TextToFloat(std::string_view text, const TFormatSettings& fs = UserFormatSettings());
double TextToFloatRounded(std::string_view text, unsigned decimals,
                          const TFormatSettings& fs = UserFormatSettings());
// Exact decimal reading, rounded to ten-thousandths (halves away from zero); 0 when no number.
Currency TextToCurrency(std::string_view text, const TFormatSettings& fs = UserFormatSettings());
// The same, rounded once from the text's exact value to that many decimals (at most four).
Currency TextToCurrencyRounded(std::string_view text, unsigned decimals,
                               const TFormatSettings& fs = UserFormatSettings());

// The digits of the text with one leading "-" kept.
std::string KeepIntegerChars(std::string_view text);
// 0 for a text without digits; EConvertError for a lone "-", a value outside the range, or a
// fraction that is not zero. A "-" before the first digit makes the value negative; later ones are
// dropped. The settings tell a decimal point from grouping ("12,00" is 12).
std::int64_t TextToInt64(std::string_view text, const TFormatSettings& fs = UserFormatSettings());
// The low 32 bits of TextToInt64.
std::int32_t TextToInt(std::string_view text, const TFormatSettings& fs = UserFormatSettings());

// People-facing number texts with the given separators. decimals < 0: shortest general form
// (up to 15 significant digits, no grouping); otherwise exactly that many decimals with grouping.
std::string FloatToLocalText(double value, int decimals, const TFormatSettings& fs, bool plusSign = false);
std::string CurrencyToLocalText(Currency value, int decimals, const TFormatSettings& fs,
                                bool plusSign = false);

std::string StripLeadingZeros(std::string_view text);
std::string TrimTrailingZeros(std::string_view text);

// Halves away from zero.
double RoundTo(double value, unsigned decimals);
double AbsValue(double value);

} // namespace Velmocommons
