#include "client/render/engine/output/ZevuzodereLib.h"

#include <algorithm>
#include <cmath>

namespace Renderengine {

void InitZevuzodereLib(const char* /*path*/)
{
}

int Geom_RectWidth(const TRect& rect)
{
    return rect.Right - rect.Left;
}

int Geom_RectHeight(const TRect& rect)
{
    return rect.Bottom - rect.Top;
}

void Geom_FitRectangleIntoArea(int areaWidth, int areaHeight, TRect* rect, bool centre)
{
    if (rect == nullptr) {
        return;
    }
    const int width = Geom_RectWidth(*rect);
    const int height = Geom_RectHeight(*rect);
    if (width <= 0 || height <= 0 || areaWidth <= 0 || areaHeight <= 0) {
        return;
    }
    const double scale = std::min(double(areaWidth) / width, double(areaHeight) / height);
    const int fittedWidth = std::clamp(int(std::lround(width * scale)), 1, areaWidth);
    const int fittedHeight = std::clamp(int(std::lround(height * scale)), 1, areaHeight);
    const int left = centre ? (areaWidth - fittedWidth) / 2 : rect->Left;
    const int top = centre ? (areaHeight - fittedHeight) / 2 : rect->Top;
    *rect = {left, top, left + fittedWidth, top + fittedHeight};
}

void Geom_NormalizeDoublePrecisionSet(double* values, int count, double total)
{
    if (values == nullptr || count <= 0) {
        return;
    }
    double sum = 0;
    for (int i = 0; i < count; ++i) {
        sum += values[i];
    }
    for (int i = 0; i < count; ++i) {
        values[i] = sum == 0 ? total / count : values[i] * total / sum;
    }
}

}  // namespace Renderengine
