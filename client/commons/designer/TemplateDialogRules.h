#pragma once

#include <cstdint>

// What the template settings dialogs compute, free of Qt: an image's size in millimetres at a
// resolution and with its proportions kept, the largest image file taken, and the spacing fields'
// whole percents. Any thread.
namespace Clientcommons {

// A picture file larger than this is refused.
inline constexpr std::uintmax_t MaxDesignerImageBytes = 1024 * 1024;
// The size fields' range in millimetres.
inline constexpr int MinImageMillimetres = 1;
inline constexpr int MaxImageMillimetres = 1000;

// Pixels printed 1:1 at dpi: pixels / dpi x 25.4 + 0.5, rounded down.
int ImageMillimetresAtDpi(int pixels, int dpi);
// The other side of the image when one side is given and the proportions kept, within the fields'
// range; the side itself when the native size is unknown.
int ProportionalSide(int givenSide, int nativeGiven, int nativeOther);

// A stored spacing (a fraction of the line height) as the field's whole percent, the nearest one,
// so 0.29 shows 29 and is stored back as 0.29.
int SpacingPercent(double fraction);
double SpacingFraction(int percent);

} // namespace Clientcommons
