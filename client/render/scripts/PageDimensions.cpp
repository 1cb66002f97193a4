#include "client/render/scripts/PageDimensions.h"

#include <algorithm>
#include <cmath>

namespace Docoutput {

namespace {

double WholeMm(double mm)
{
    return mm > 0 ? std::floor(mm) : 0;
}

bool HoldsPage(double width, double height, double minLong, double minShort)
{
    if (width == height) {
        return false;
    }
    return std::max(width, height) >= minLong && std::min(width, height) >= minShort;
}

bool CheckSource(const TSheetSizeSource& source, bool (*check)(double, double))
{
    double width = 0;
    double height = 0;
    GetPrintablePageDimensionsMm(source, width, height);
    return check(width, height);
}

} // namespace

void GetPrintablePageDimensionsMm(const TSheetSizeSource& source, double& width, double& height)
{
    const TSheetSize size = source.SheetSizeMm();
    width = WholeMm(size.WidthMm);
    height = WholeMm(size.HeightMm);
}

bool IsSheetA5(double width, double height)
{
    return HoldsPage(width, height, 208, 146);
}

bool IsSheetA4(double width, double height)
{
    return HoldsPage(width, height, 295, 208);
}

bool IsPaperA5(const TSheetSizeSource& source)
{
    return CheckSource(source, IsSheetA5);
}

bool IsPaperA4(const TSheetSizeSource& source)
{
    return CheckSource(source, IsSheetA4);
}

} // namespace Docoutput
