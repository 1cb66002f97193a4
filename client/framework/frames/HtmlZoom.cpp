/*
 * Computes the starting percentage in whole numbers (120 dpi gives 125) and clamps later ones, the
 * upper bound having the last word.
 */
#include "client/framework/frames/HtmlZoom.h"

namespace Velmocommons {

THtmlZoom::THtmlZoom(int screenDpi) : FReset(screenDpi * 100 / 96), FZoom(FReset) {}

int THtmlZoom::Set(int percent)
{
    if (percent < FMinZoom)
        percent = FMinZoom;
    if (percent > FMaxZoom)
        percent = FMaxZoom;
    FZoom = percent;
    return FZoom;
}

} // namespace Velmocommons
