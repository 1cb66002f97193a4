#pragma once

#include "shared/printouts/markup/GraphicsTypes.h"

// The designer's colour arithmetic on RGB colours (red + 256 x green + 65536 x blue), each channel
// on its own, products of a channel and a percentage rounded up. Any thread.
namespace Clientcommons {

// Each channel towards white; above 100 % counts as 100 %.
Docoutput::TColor LightenColor(Docoutput::TColor color, int percent);
// Each channel towards black; above 100 % counts as 100 %.
Docoutput::TColor DarkenColor(Docoutput::TColor color, int percent);
// The channels' mean, rounded up, in all three.
Docoutput::TColor GrayColor(Docoutput::TColor color);
// Each channel raised by the percentage of itself, at most 255.
Docoutput::TColor DimColor(Docoutput::TColor color, int percent);

inline constexpr Docoutput::TColor RgbColor(int red, int green, int blue)
{
    return red | green << 8 | blue << 16;
}

} // namespace Clientcommons
