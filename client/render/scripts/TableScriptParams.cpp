#include "client/render/scripts/TableScriptParams.h"

#include "client/render/scripts/PageDimensions.h"

#include <cmath>

namespace Docoutput {

void InitTableScriptParams(TTableScriptParams& params, const TSheetSizeSource& sheets)
{
    params.HasHeadingRow = false;
    params.HasSummary = false;
    params.FontName = "Arial";
    params.FontSize = 10;
    params.BorderWidth = 0.1;
    double width = 0;
    double height = 0;
    GetPrintablePageDimensionsMm(sheets, width, height);
    params.PageWidth = static_cast<int>(std::lround(width));
    params.PageHeight = static_cast<int>(std::lround(height));
    params.FooterLeft = 0;
    params.FooterTop = -10;
    params.FooterAlign = TableAlignCenter;
    params.HeaderLeft = 0;
    params.HeaderTop = 10;
    params.HeaderAlign = TableAlignCenter;
    params.PageMargins = {20, 20, 20, 20};
}

} // namespace Docoutput
