#pragma once

#include "shared/foundation/numbers/Currency.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Reading the numbers that users type: the smart list's cells, the time picker's fields, prices and
// shares in the windows' rules.
// Texts are UTF-8. Either "." or "," is the decimal separator: the last of them in a text is, the
// others count as grouping and vanish together with blanks (space, no-break and narrow no-break
// spaces) and every other character but digits and a leading minus. A text without digits reads as
// 0; a number beyond the target type's range is refused (nullopt), never read as 0. No Qt.
namespace Clientcommons {

class TTypedNumbers
{
public:
    // The cleaned text: digits, at most one "." (never in integral mode, where the separators
    // vanish and the digits join) and a minus only in front; "0" when nothing is left.
    static std::string FilterNumberString(std::string_view text, bool integral);
    static std::optional<std::int32_t> StrToIntEx(std::string_view text);
    static std::optional<double> StrToDoubleEx(std::string_view text);
    static std::optional<Velmocommons::Currency> StrToCurrEx(std::string_view text);
    // Rounded to digits decimals, halves away from zero; negative digits: unchanged.
    static double Approx(double value, int digits);
};

} // namespace Clientcommons
