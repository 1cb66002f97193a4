#include "client/render/preview/PreviewRules.h"

#include "client/render/engine/output/ZevuzodereLib.h"

#include <algorithm>
#include <cmath>

namespace Docoutput {

void TPreviewRules::Reset(int pageCount)
{
    FPageCount = std::max(0, pageCount);
    FCurrentPage = 0;
    FScale = std::clamp(1.0, MinScale, MaxScale);
}

bool TPreviewRules::First()
{
    const int old = FCurrentPage;
    FCurrentPage = 0;
    return old != FCurrentPage;
}

bool TPreviewRules::Previous()
{
    if (FCurrentPage <= 0) {
        return false;
    }
    --FCurrentPage;
    return true;
}

TPageKeyStep TPreviewRules::PageKeyStep(bool forward, bool atEnd) const
{
    if (!atEnd) {
        return TPageKeyStep::Scroll;
    }
    const bool another = forward ? FCurrentPage < FPageCount - 1 : FCurrentPage > 0;
    return another ? TPageKeyStep::TurnPage : TPageKeyStep::None;
}

bool TPreviewRules::Next()
{
    if (FCurrentPage >= FPageCount - 1) {
        return false;
    }
    ++FCurrentPage;
    return true;
}

bool TPreviewRules::Last()
{
    const int old = FCurrentPage;
    FCurrentPage = std::max(0, FPageCount - 1);
    return old != FCurrentPage;
}

void TPreviewRules::ZoomIn()
{
    FScale = std::min(FScale + ZoomStep, MaxScale);
}

void TPreviewRules::ZoomOut()
{
    FScale = std::max(FScale - ZoomStep, MinScale);
}

bool TPreviewRules::ApplyScaleText(const std::string& text)
{
    long long number = 0;
    bool any = false;
    for (const char c : text) {
        if (c >= '0' && c <= '9') {
            number = std::min(number * 10 + (c - '0'), 1000000LL);
            any = true;
        }
    }
    if (!any || number == 0) {
        return false;
    }
    FScale = std::clamp(double(number) / 100, MinScale, MaxScale);
    return true;
}

bool TPreviewRules::Fit(int pageWidth, int pageHeight, int areaWidth, int areaHeight)
{
    if (pageWidth == 0 || pageHeight == 0) {
        return false;
    }
    Renderengine::TRect rect{0, 0, pageWidth - 1, pageHeight - 1};
    Renderengine::Geom_FitRectangleIntoArea(areaWidth, areaHeight, &rect, true);
    FScale = double(Renderengine::Geom_RectWidth(rect)) / pageWidth;
    return true;
}

int TPreviewRules::PreviewWidth(int pageWidth) const
{
    return FCanScale ? int(std::floor(pageWidth * FScale)) : pageWidth;
}

int TPreviewRules::PreviewHeight(int pageHeight) const
{
    return FCanScale ? int(std::floor(pageHeight * FScale)) : pageHeight;
}

TPreviewStates TPreviewRules::States() const
{
    TPreviewStates states;
    if (FPageCount > 1) {
        states.First = states.Previous = FCurrentPage > 0;
        states.Next = states.Last = FCurrentPage < FPageCount - 1;
    }
    states.ZoomIn = FScale < MaxScale && FCanScale;
    states.ZoomOut = FScale > MinScale && FCanScale;
    states.Fit = states.ScaleBox = FCanScale;
    // A hair below a whole percentage (0.29 x 100) still shows that percentage.
    states.ScaleText = std::to_string(int(std::floor(FScale * 100 + 1e-9))) + "%";
    return states;
}

std::string PrintRangeError(bool pageNumbers, int pageFrom, int pageTo)
{
    if (pageNumbers && pageTo < pageFrom) {
        return "Strona od nie może być większa niż strona do.";
    }
    return {};
}

} // namespace Docoutput
