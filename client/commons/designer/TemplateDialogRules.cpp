/*
 * Pure arithmetic between pixels, millimetres, percents and fractions, with no state; results in
 * whole units are rounded to the nearest one.
 */
#include "client/commons/designer/TemplateDialogRules.h"

#include <algorithm>
#include <cmath>

namespace Clientcommons {

int ImageMillimetresAtDpi(int pixels, int dpi)
{
    if (dpi <= 0)
        return 0;
    return static_cast<int>(std::floor(static_cast<double>(pixels) / dpi * 25.4 + 0.5));
}

int ProportionalSide(int givenSide, int nativeGiven, int nativeOther)
{
    // Avoids a division by zero; the given side comes back here without being clamped.
    if (nativeGiven <= 0 || nativeOther <= 0)
        return givenSide;
    // Multiplied as a double, so a large side cannot overflow int: 100 x 591 / 1181 = 50.04 gives
    // 50.
    const int side = static_cast<int>(std::lround(static_cast<double>(givenSide) * nativeOther / nativeGiven));
    return std::clamp(side, MinImageMillimetres, MaxImageMillimetres);
}

int SpacingPercent(double fraction)
{
    return static_cast<int>(std::lround(fraction * 100.0));
}

double SpacingFraction(int percent)
{
    return percent / 100.0;
}

} // namespace Clientcommons
