/*
 * Takes a colour apart into its three channels, applies a rule to each and puts them together
 * again; only the gray needs all three at once.
 */
#include "client/commons/designer/ColorArithmetic.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace Clientcommons {

using Docoutput::TColor;

namespace {

template <typename TChannelRule> TColor EachChannel(TColor color, TChannelRule rule)
{
    TColor result = 0;
    for (int shift : {0, 8, 16}) {
        const int channel = (color >> shift) & 0xFF;
        // The mask wraps a result above 255 instead of capping it, so a rule has to stay in range
        // itself.
        result |= (rule(channel) & 0xFF) << shift;
    }
    return result;
}

int RoundedUpPercentOf(int value, int percent)
{
    return static_cast<int>(std::ceil(static_cast<double>(value * percent) / 100.0));
}

} // namespace

TColor LightenColor(TColor color, int percent)
{
    const int p = std::min(percent, 100);
    // At 50 % a channel of 100 gains 77.5, rounded up to 78, and becomes 178.
    return EachChannel(color, [p](int c) { return c + RoundedUpPercentOf(255 - c, p); });
}

TColor DarkenColor(TColor color, int percent)
{
    const int p = std::min(percent, 100);
    // c - c x p / 100, the whole difference rounded up.
    return EachChannel(color, [p](int c) {
        // At 50 % a channel of 101 gives 50.5 and becomes 51.
        return static_cast<int>(std::ceil(c - static_cast<double>(c * p) / 100.0));
    });
}

TColor GrayColor(TColor color)
{
    const int sum = (color & 0xFF) + ((color >> 8) & 0xFF) + ((color >> 16) & 0xFF);
    const int gray = static_cast<int>(std::ceil(sum / 3.0));
    return RgbColor(gray, gray, gray);
}

TColor DimColor(TColor color, int percent)
{
    // A channel of 200 raised by 50 % would be 300 and is held at 255.
    return EachChannel(color, [percent](int c) { return std::min(255, c + RoundedUpPercentOf(c, percent)); });
}

} // namespace Clientcommons
