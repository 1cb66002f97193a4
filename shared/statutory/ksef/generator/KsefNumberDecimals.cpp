/*
 * Settles how many decimals a number is written with, capped at 6 for quantities and 8 for prices;
 * a quantity without a usable resolution falls back to counting the digits of its own value.
 */
#include "shared/statutory/ksef/generator/KsefNumberDecimals.h"

#include "shared/datamodel/documents/ProductQuantity.h"
#include "shared/foundation/numbers/NumUtils.h"
#include "shared/foundation/values/DbValueUtils.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace KsefGenerator {

int SignificantDecimals(double number)
{
    // Most quantities are whole, and a whole number below 10^15 has no decimals in its 15 digits.
    if (std::trunc(number) == number && std::fabs(number) < 1e15)
        return 0;
    const std::string text =
        Velmocommons::TrimTrailingZeros(Velmocommons::FloatToSqlText(Velmocommons::RoundTo(number, 6), 6));
    const std::size_t point = text.find('.');
    // 7.25 gives the text "7.25" with the point at 1, so 4 - 1 - 1 = 2.
    return point == std::string::npos ? 0 : static_cast<int>(text.size() - point - 1);
}

int QuantityDecimals(const Gxdataspace::TProductQuantity& quantity, bool mimicRender)
{
    if (!mimicRender)
        return 6;
    const int resolution = quantity.Prop<"resolution">().GetValue();
    // A negative resolution counts as none given, so the value decides.
    if (quantity.Prop<"is_decimal">().GetValue() && resolution >= 0)
        return std::min(resolution, 6);
    return SignificantDecimals(quantity.Prop<"value">().GetValue());
}

int PriceDecimals(unsigned resolution, bool mimicRender)
{
    if (!mimicRender)
        return 8;
    // The cap is applied while still unsigned, so a huge resolution gives 8 and cannot turn
    // negative in the cast.
    return resolution == 0 ? 2 : static_cast<int>(std::min(resolution, 8u));
}

} // namespace KsefGenerator
